#include "tests/harness_replay.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/global_vars.h"
#include "game/player.h"
#include "game/player_sequences.h"
#include "game/rpaint.h"
#include "platform/config.h"
#include "platform/crossplatform.h"
#include "tests/harness.h"
#include "tests/harness_menu.h"

namespace {

constexpr uint32_t kHeldKeyCodes[] = {keys::Left, keys::Right, keys::Z, keys::Down};

// Presses the keys that are newly held and releases those let go.
void ChangeHeld(unsigned from, unsigned to) {
    for (unsigned bit = 0; bit < 4; bit++) {
        unsigned mask = 1u << bit;
        if ((to & mask) && !(from & mask)) HarnessPressKey(kHeldKeyCodes[bit]);
        if (!(to & mask) && (from & mask)) HarnessReleaseKey(kHeldKeyCodes[bit]);
    }
}

}  // namespace

void ReplayFreshStart(unsigned seed) {
    HarnessResetMenus();
    CurrentPlayerCheckpoint = 0;
    stagepoint = 0;
    // The hero's counters that a stage start leaves alone, as at start-up,
    // so a replay does not depend on what ran before it.
    PlayerAITimer = 0;
    PlayerSubState = 0;
    PlayerJumpTimer = -1;
    PlayerInputTimer = 0;
    PlayerNoDamageTimer = 0;
    PlayerSwimDelay = 0;
    PlayerMessageTimer = 0;
    PlayerMessageType = 0;
    PlayerWalkAnimTimer = 0;
    PlayerWalkAnim = 0;
    PlayerGrounded = 0;
    PlayerRocketPipeTrapVelY = 0;
    for (int& a : PlayerAction) a = 0;
    blackx = 0;
    blacktm = 0;
    // The save goes to the harness's own folder, whatever an earlier test set.
    ResetSavePath();
    PlimboSeedRandom(seed);
    std::error_code ignored;
    std::filesystem::remove(ReplaySaveFilePath(), ignored);
}

void ReplayOpenLevelSelect() { RunScript(Tap(keys::Return)); }

void ReplayPickRow(int row) {
    for (int i = 0; i < row; i++) RunScript(Tap(keys::Down));
    // z goes down: the row is chosen and the menu closes; the title starts
    // the game in the frame z is seen up again, the frame after its release.
    RunScript({Press(keys::Z), RunFrames(1), Release(keys::Z), RunFrames(2)});
}

static bool StageShown() { return PlimboState == STATE_IN_GAME && InGameInitialized == 1; }

int ReplayChooseLevel(int row) {
    ReplayOpenLevelSelect();
    ReplayPickRow(row);
    return ReplayRunUntil(StageShown, 200);
}

int ReplayHeldKeys(const std::vector<SHeldKeys>& script, bool (*onFrame)()) {
    unsigned held = HOLD_NONE;
    int frames = 0;
    bool going = true;
    for (const SHeldKeys& step : script) {
        if (!going) break;
        ChangeHeld(held, step.held);
        held = step.held;
        for (int i = 0; i < step.frames && going; i++) {
            HarnessRunFrames(1);
            frames++;
            if (onFrame && !onFrame()) going = false;
        }
    }
    ChangeHeld(held, HOLD_NONE);
    return frames;
}

int ReplayRunUntil(bool (*done)(), int limit) {
    int frames = 0;
    while (frames < limit && !done()) {
        HarnessRunFrames(1);
        frames++;
    }
    return frames;
}

int ReplayScriptFrames(const std::vector<SHeldKeys>& script) {
    int frames = 0;
    for (const SHeldKeys& step : script) frames += step.frames;
    return frames;
}

int HeroWorldX() { return PlayerX + fx; }

std::string ReplaySaveFilePath() {
    const char* folder = GetSavePath();
    return folder ? std::string(folder) + "/save.txt" : std::string();
}

std::string ReplaySaveFileText() {
    std::ifstream in(ReplaySaveFilePath(), std::ios::binary);
    if (!in) return "";
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
