// The present step and the program folder, for every layer.
#pragma once

// Shows the off-screen picture scaled and centred in the window.
void PresentScreen();
// The program's folder, ending in a path separator ("" when SDL cannot tell).
const char* GetBasePath();
