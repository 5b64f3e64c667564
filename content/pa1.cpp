// The first game's world 1: the demonstration stage behind the title and the
// four levels with their sections. The caller has emptied the world already.
#include "content/builders.h"
#include "content/pa1_world1.h"
#include "content/stage_grid.h"
#include "game/global_vars.h"
#include "game/world.h"

static void BuildAttractStage() {
    scrollx = 0;
    PlayerX = 6000;
    PlayerY = 33000;
    for (int c = 0; c < 20; c++) {
        BlockCreate(c, 13, 5, 0, -1);
        BlockCreate(c, 14, 6, 0, -1);
    }
    CreateBackground(GAME_X_POS_TO_DOUBLE(18000), 12, 1, -1);
    CreateBackground(GAME_X_POS_TO_DOUBLE(36000), 10, 0, -1);
}

static bool At(int world, int level, int section) {
    return PlimboWorld == world && PlimboLevel == level && PlimboSection == section;
}

static void Build(const SGridStage& stage) {
    BuildGridStage(stage);
    CopyStageGridToMap();
}

// Each key is its own test, not an else-chain: a branch that changes the
// section can make a later test match.
void HandlePlimboActionOneLevels() {
    if (PlimboState == STATE_TITLE) {
        BuildAttractStage();
        return;
    }
    if (At(1, 1, 0)) Build(kStage110);
    if (At(1, 2, 0)) Build(kStage120);
    if (At(1, 2, 1)) Build(kStage121);
    if (At(1, 2, 2)) Build(kStage122);
    // The bonus room's pipe leads back to the start of the level.
    if (At(1, 3, 6)) PlimboSection = 0;
    if (At(1, 3, 0)) {
        BuildGridStage(kStage130);
        if (stagepoint == 1) {
            // Back from the bonus room: drop in from above the start.
            PlayerX = 4500;
            PlayerY = -3000;
            stagepoint = 0;
            CurrentPlayerCheckpoint = 0;
        }
        CopyStageGridToMap();
    }
    if (At(1, 3, 1)) {
        BuildGridStage(kStage131);
        // A death in the closed room rebuilds the level's start.
        PlimboSection = 0;
        CopyStageGridToMap();
    }
    if (At(1, 3, 5)) {
        stagepoint = 1;
        Build(kStage135);
    }
    if (At(1, 4, 0)) Build(kStage140);
}
