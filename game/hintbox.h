// The hint box opened by hint blocks.
#pragma once

// Draws the box's text.
void ttmsg();
// One frame of the box: its state step and timer (may wait for a key).
void HintBoxStep();
