// The first game's worlds 2 and 3: the four levels of world 2 with their
// sections and the special level. World 1 and the demonstration stage behind
// the title are built by the world-1 builder; the caller has emptied the
// world already.
#include "content/builders.h"
#include "content/pa2_script_extra.h"
#include "content/pa2_world2.h"
#include "content/pa2_world3.h"
#include "content/stage_grid.h"
#include "game/global_vars.h"

static bool At(int world, int level, int section) {
    return PlimboWorld == world && PlimboLevel == level && PlimboSection == section;
}

static void Build(const SGridStage& stage) {
    BuildGridStageWithCursors(stage);
    CopyStageGridToMap();
}

// Each key is its own test, not an else-chain: a branch that changes the
// section can make a later test match.
void HandlePlimboActionTwoLevels() {
    if (PlimboState == STATE_TITLE) return;
    if (At(2, 1, 0)) Build(kStage210);
    if (At(2, 2, 0)) Build(kStage220);
    if (At(2, 2, 1)) Build(kStage221);
    if (At(2, 2, 2)) Build(kStage222);
    if (At(2, 3, 0)) Build(kStage230);
    if (At(2, 4, 0) || At(2, 4, 10) || At(2, 4, 12)) {
        BuildGridStageWithCursors(kStage240);
        if (PlimboSection != 0) {
            // Behind a +10 pipe: the level's start again, further on, and
            // section 0 so that the later sections do not match.
            PlayerX = 19500;
            PlayerY = 33000;
            PlimboSection = 0;
        }
        CopyStageGridToMap();
    }
    if (At(2, 4, 1)) Build(kStage241);
    if (At(2, 4, 2)) Build(kStage242);
    if (At(3, 1, 0)) Build(kStage310);
}
