#include "tests/harness_menu.h"

#include <cstdlib>

#include "game/global_vars.h"
#include "game/pause.h"
#include "game/title.h"
#include "platform/config.h"
#include "platform/loadg.h"
#include "tests/harness.h"

// Set before the test main starts the platform: the offscreen driver's
// accelerated window surface has crashed inside the GL software rasteriser
// when the exit screen is shown; the plain surface shows the same picture.
static const int kPlainWindowSurface = setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);

SKeyStep Press(uint32_t key) { return {SKeyStep::PRESS, key, 0}; }
SKeyStep Release(uint32_t key) { return {SKeyStep::RELEASE, key, 0}; }
SKeyStep RunFrames(int frames) { return {SKeyStep::RUN, 0, frames}; }

std::vector<SKeyStep> Tap(uint32_t key) { return {Press(key), Release(key), RunFrames(2)}; }

void RunScript(const std::vector<SKeyStep>& script) {
    for (const SKeyStep& s : script) {
        switch (s.op) {
            case SKeyStep::PRESS:
                HarnessPressKey(s.key);
                break;
            case SKeyStep::RELEASE:
                HarnessReleaseKey(s.key);
                break;
            case SKeyStep::RUN:
                HarnessRunFrames(s.frames);
                break;
        }
    }
}

void HarnessResetMenus() {
    HarnessResetGame();
    MustWaitReleaseKey = false;
    PlimboStartGame = false;
    prevGame = -1;
    prevPlimboState = -1;
    PauseState = PAUSE_STATE_MAIN;
    PADevGamesEnabled = false;
    PlimboWorld = 1;
    PlimboLevel = 1;
    PlimboSection = 0;
    PlimboGlobalConfig.FinishedLevels.clear();
    PlimboGlobalConfig.BetterGraphics = 1;
    // One frame without keys: the title is entered and its arrow latch let go.
    HarnessRunFrames(1);
}
