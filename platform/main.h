// Start-up and shutdown of the whole program.
#pragma once

// The program: command line, platform start-up, assets, loading screen, save
// file, text caches, the frame loop. Returns only with 0 (usage printed) or 1
// (start-up failed); otherwise it ends the process with exit(0).
int PlimboMain(int argc, char** argv);
// The exit handler, registered by DxLib_Init and run at every later exit.
void deinit();
// Ends the program with code. The exit handler runs first, before the
// clean-up that libraries register while the game runs (text shaping, the
// graphics driver): the exit screen still draws through them. It acts only
// once, so its later run from the exit list does nothing.
[[noreturn]] void PlimboExit(int code);

// Which libraries are up, so the exit handler shuts down only those.
extern bool PlimboSdlStarted;
extern bool PlimboTtfStarted;
extern bool can_save_config;

// Font cache housekeeping for start-up and the exit handler.
void ClearFontCache();
void CloseAllFonts();
