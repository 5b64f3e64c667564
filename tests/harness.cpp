/*
 * Starts the platform headless and only once per process, with a data folder of the process's own,
 * puts the game's globals back to their start-up values between tests, and feeds input by pushing
 * SDL events that the game's own loop reads in RunOnePass. HarnessStartPlatform must come before
 * frames are run or pixels read, since HarnessScreenRGB reads the screen surface that DxLib_Init
 * sets up.
 */
#include "tests/harness.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "game/global_vars.h"
#include "platform/DxLib.h"
#include "platform/crossplatform.h"
#include "platform/loadg.h"
#include "platform/main.h"
#include "platform/sdl_includer.h"

// Set on the first call to HarnessStartPlatform, so later calls return before touching the
// environment or the platform again.
static bool started = false;

const std::string& HarnessDataFolder() {
    // Built once by the static local; the process id in the name keeps test processes that run
    // side by side out of each other's folders.
    static std::string folder = [] {
        std::string base = std::filesystem::temp_directory_path() / ("plimbo-tests-" + std::to_string(getpid()));
        std::filesystem::create_directories(base);
        return base;
    }();
    return folder;
}

void HarnessStartPlatform() {
    if (started) return;
    started = true;
    // The last argument 0 keeps a driver already chosen in the environment, while XDG_DATA_HOME
    // below is always overwritten.
    setenv("SDL_VIDEO_DRIVER", "offscreen", 0);
    setenv("SDL_AUDIO_DRIVER", "dummy", 0);
    // The offscreen driver's GL surface keeps its first size when the window
    // is resized; the software renderer follows the window like a real one.
    setenv("SDL_RENDER_DRIVER", "software", 0);
    // Saves go to a folder of the test run, never the player's own.
    setenv("XDG_DATA_HOME", HarnessDataFolder().c_str(), 1);
    PlimboPacingDisabled = true;
    if (DxLib_Init() != 0) {
        fprintf(stderr, "harness: the platform did not start\n");
        exit(1);
    }
    // Opens size 20 and then 16, which leaves 16 as the current size.
    SetFontSize(20);
    SetFontSize(16);
}

void HarnessResetGame() {
    PlimboState = STATE_TITLE;
    PlimboStateTimer = 0;
    PlimboQuit = 0;
    ending = 0;
    InGameInitialized = 0;
    PlimboRandomMode = 0;
    PlayerLives = 3;
    pauseKeyPressed = false;
    currentGame = 0;
    LevelType = 1;
    TextBoxState = 0;
    fast = 0;
    DxLibExit = false;
    // Drops events an earlier test queued but never ran, before the held keys are let go.
    SDL_FlushEvents(SDL_EVENT_FIRST, SDL_EVENT_LAST);
    ReleaseAllKeys();
}

static void PushKey(uint32_t code, bool down) {
    SDL_Event e = {};
    e.type = down ? SDL_EVENT_KEY_DOWN : SDL_EVENT_KEY_UP;
    e.key.key = code;
    e.key.down = down;
    SDL_PushEvent(&e);
}

void HarnessPressKey(uint32_t code) { PushKey(code, true); }
void HarnessReleaseKey(uint32_t code) { PushKey(code, false); }

void HarnessPushQuit() {
    SDL_Event e = {};
    e.type = SDL_EVENT_QUIT;
    SDL_PushEvent(&e);
}

void HarnessRunFrames(int n) {
    for (int i = 0; i < n; i++) RunOnePass();
}

uint32_t HarnessScreenRGB(int x, int y) {
    Uint8 r = 0, g = 0, b = 0;
    // Alpha is not read, so the packed value holds only red, green and blue, for example (255, 0,
    // 0) gives 0xFF0000.
    SDL_ReadSurfacePixel(screen, x, y, &r, &g, &b, nullptr);
    return (uint32_t)r << 16 | (uint32_t)g << 8 | b;
}
