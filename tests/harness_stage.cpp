/*
 * Builds small stage fixtures on top of the harness: an empty in-game world with the hero at rest,
 * optionally a floor of blocks, and frames run through the outer loop. StageFixtureFloor builds on
 * StageFixtureEmpty and then lets three frames settle the hero. StageRunFrame sets the ground kind
 * and swimming from LevelType before each pass.
 */
#include "tests/harness_stage.h"

#include <cstring>

#include "game/global_vars.h"
#include "game/levels.h"
#include "game/player.h"
#include "game/world.h"
#include "tests/harness.h"

void StageFixtureEmpty(int x, int y, int levelType) {
    HarnessStartPlatform();
    HarnessResetGame();
    StageClear();
    currentGame = 0;
    PlimboState = STATE_IN_GAME;
    InGameInitialized = 1;
    TextBoxState = 0;
    scrollx = 0;
    fx = fy = fzx = 0;
    stageonoff = 0;
    LevelType = levelType;
    PlayerX = x;
    PlayerY = y;
    PlayerVelX = PlayerVelY = 0;
    PlayerSizeX = 3000;
    PlayerSizeY = 3600;
    PlayerHealth = 1;
    PlayerState = 0;
    PlayerLookingDirection = 1;
    for (int& a : PlayerAction) a = 0;
    PlayerGrounded = 0;
    PlayerJumpTimer = -1;
    PlayerInputTimer = 0;
    PlayerSwimDelay = 0;
    PlayerNoDamageTimer = 0;
    PlayerMessageTimer = 0;
    PlayerMessageType = 0;
    PlimboSection = 0;
    stagepoint = 0;
}

void StageFixtureFloor(int x, int levelType) {
    StageFixtureEmpty(x, kStandY, levelType);
    // Columns 0 to 16 inclusive, with code 5 on row 13 and code 6 on row 14.
    for (int c = 0; c <= 16; c++) {
        BlockCreate(c, 13, 5, 0, -1);
        BlockCreate(c, 14, 6, 0, -1);
    }
    // Stand still for a few frames so that the floor holds the hero.
    StageRunFrames(3);
}

void StageRunFrame() {
    // Looks 5 and 6 give ground kind 1, and look 10 turns swimming on.
    PlayerGroundType = (LevelType == 5 || LevelType == 6) ? 1 : 0;
    PlayerSwimMode = LevelType == 10;
    HarnessRunFrames(1);
}

void StageRunFrames(int n) {
    for (int i = 0; i < n; i++) StageRunFrame();
}

void StagePress(uint32_t code) { HarnessPressKey(code); }
void StageRelease(uint32_t code) { HarnessReleaseKey(code); }

void StageConvertBlockTiles() {
    for (int c = 0; c <= 1000; c++) {
        for (int r = 0; r < kStageRows; r++) {
            // Codes outside 1 to 19 are skipped. A tile is 29 units with a shift of 12 up,
            // matching kFloorY: column 2, row 13 gives (58, 365), and code 9 is created as 800.
            int code = LegacyStageDate[r][c];
            if (code < 1 || code > 19) continue;
            BlockCreateLegacy(29 * c, 29 * r - 12, code == 9 ? 800 : code);
        }
    }
}
