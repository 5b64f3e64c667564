// The fan edition (game 1500): the attract stage behind the title and the
// four levels of its world 1. Every call starts from an empty world.
#include "content/builders.h"
#include "content/stage_grid.h"
#include "content/stage_rules.h"
#include "content/vorgapa_world1.h"
#include "game/global_vars.h"
#include "game/levels.h"
#include "game/player.h"
#include "game/world.h"

static void BuildVorgaAttractStage() {
    scrollx = 0;
    PlayerX = 6000;
    PlayerY = 33000;
    BlockCreate(2, 13, 5, 0, -1);
    BlockCreate(2, 14, 6, 0, -1);
}

static bool At(int world, int level, int section) {
    return PlimboWorld == world && PlimboLevel == level && PlimboSection == section;
}

// Entries and cells first; the hero's ground kind goes with the look.
static void BuildVorgaStage(const SVorgaStage& s) {
    BuildGridStage(s.stage);
    if (s.groundType != kNotStored) PlayerGroundType = s.groundType;
}

static void Build(const SVorgaStage& s) {
    BuildVorgaStage(s);
    CopyStageGridToMap();
}

// Each key is its own test, not an else-chain: the bonus room's way back
// changes the section before the level's start is tested.
void HandleVorgaPlimboLevels() {
    StageClear();
    if (PlimboState == STATE_TITLE) {
        BuildVorgaAttractStage();
        return;
    }
    scrollx = 360000;
    if (At(1, 1, 0)) Build(kVorgaStage110);
    if (At(1, 2, 0)) Build(kVorgaStage120);
    if (At(1, 2, 1)) Build(kVorgaStage121);
    RemapBonusReturnKey();
    if (At(1, 3, 0)) {
        BuildVorgaStage(kVorgaStage130);
        if (stagepoint != 0) StartBackFromBonusRoom();
        CopyStageGridToMap();
    }
    if (At(1, 3, 5)) {
        MarkBonusRoomVisited();
        Build(kVorgaStage135);
    }
    if (At(1, 4, 0)) Build(kVorgaStage140);
}
