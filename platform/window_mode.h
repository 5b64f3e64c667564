// Full screen on and off for the menu, without SDL in game code.
#pragma once

// Switches the window to full screen when it is windowed (neither the
// full-screen nor the borderless flag set), back to a window otherwise, and
// returns once the window system has carried the change out, so the flags
// read right after (and the save that writes them) are the real ones.
void ToggleWindowFullScreen();
