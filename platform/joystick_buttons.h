// The buttons of the opened joystick, for game code that does not see SDL.
#pragma once

// 1 while button n of the joystick opened at start-up is held; 0 without one.
int JoystickButtonHeld(int button);
