#include "content/builders.h"
#include "content/pajam_calls.h"
#include "content/stage_rules.h"
#include "game/global_vars.h"
#include "game/levels.h"

// The title's stage: plain tiles around a brick, a bullet and bits of ground.
static const SStageSettings kAttractSettings = {kNoStore, kNoStore, 0, 6000, 33000};
static const SCreatorCall kAttractCalls[] = {
    CallBlock(2, 13, 4, 0),
    CallBlock(2, 10, 1, 0),
    CallBlock(1, 12, 4, 0),
    CallBlock(1, 11, 4, 0),
    CallBlock(1, 10, 4, 0),
    CallBlock(1, 13, 5, 0),
    CallBlock(1, 14, 6, 0),
    CallBlock(2, 13, 5, 0),  // on the plain tile made first
    CallBlock(2, 14, 6, 0),
    CallBlock(3, 12, 4, 0),
    CallBlock(3, 11, 4, 0),
    CallBlock(3, 10, 4, 0),
    CallBlock(3, 13, 5, 0),
    CallBlock(3, 14, 6, 0),
    CallEnemy(16, 11.7, 7, 0, -1, 0),  // a bullet
    CallBlock(6.7, 13, 5, 0),
    CallBlock(6.7, 14, 6, 0),
};

// Level 1: nearly every piece of ground falls, eats or kills.
static const SStageSettings kLevel1Settings = {1, kNoStore, 400000, 6000, 33000};
static const SCreatorCall kLevel1Calls[] = {
    CallObject(1, 13, 3, 1, 503, 0),  // the floor under the start falls when landed on
    CallBlock(2, 10, 1, 0),
    CallEnemy(1, 10, 82, 1),  // a fake block
    CallBlock(1, 12, 4, 0),
    CallBlock(1, 11, 4, 0),
    CallEnemy(3, 10, 82, 1),  // a fake block
    CallBlock(3, 12, 4, 0),
    CallBlock(3, 11, 4, 0),
    CallEnemy(16, 11.7, 7, 0, -1, 0),  // a bullet
    CallEnemy(4, 10, 80, 1),           // scenery eaters
    CallEnemy(5.6, 8.5, 80, 1),
    CallBlock(6.7, 13, 5, 0),  // the one solid piece of ground near the start
    CallBlock(6.7, 14, 6, 0),
    CallBlock(17, 13, 5, 0),  // a pillar down to the bottom row
    CallBlock(17, 14, 6, 0),
    CallBlock(17, 15, 6, 0),
    CallBlock(17, 16, 6, 0),
    CallSpawn(22, 11, 4, 1),            // a walker that hops when the hero jumps
    CallObject(18, 13, 20, 1, 503, 0),  // a long floor that falls when landed on
    CallRepeat(5, 1, 0, 1),             // coins lying on it
    CallBlock(18, 13, 800, 0),
    CallRepeat(4, 1, 0, 1),  // brittle bricks
    CallBlock(27, 10, 115, 0),
    CallSpawn(31, 8, 4, 2),  // a walker that looks like a plain one
    CallBlock(38, 9, 807, 0),
    CallBlock(41, 10.5, 4, 0),
    CallBlock(42, 10.5, 4, 0),
    CallSpawn(43, 10.5, 82, 1),  // fake blocks continuing the row
    CallSpawn(44, 10.5, 82, 1),
    CallSpawn(45, 10.5, 82, 1),
    CallBlock(48, 8.5, 4, 0),
    CallBlock(49, 8.5, 4, 0),
    CallSpawn(50, 8.5, 82, 1),  // a fake block in the middle of the row
    CallBlock(51, 8.5, 4, 0),
    CallBlock(52, 8.5, 4, 0),
    CallBlock(49, 6, 807, 0),  // hidden killers above the row
    CallBlock(50, 6, 807, 0),
    CallLift(61, 10, 1.5, 1, 0, 0),  // crumbling platforms
    CallSpawn(67.3, 8.5, 80, 1),
    CallLift(67.75, 10, 1, 1, 0, 0),
    CallBlock(71, 10, 117, 3),  // an invisible jump block
    CallRepeat(8, 0, 1, 2),     // rows 0 to 7: spikes that kill from the left, backed by plain tiles
    CallBlock(75, 0, 801, 0),
    CallBlock(76, 0, 4, 0),
    CallBlock(76, 8, 10, 0),
    CallObject(76, 11, 1, 2, 500, 0),  // the checkpoint
    CallBlock(76, 13, 8, 0),
};

// The true-action stages start from an empty world; only level 1 of world 1
// has a stage, the same for every section.
void HandlePlimboJXTrueActionLevels() {
    StageClear();
    if (PlimboState == STATE_TITLE) {
        ApplyStageSettings(kAttractSettings);
        RunCreatorCalls(kAttractCalls, sizeof kAttractCalls / sizeof kAttractCalls[0]);
        return;
    }
    if (PlimboWorld == 1 && PlimboLevel == 1) {
        PlimboSection = 0;
        ApplyStageSettings(kLevel1Settings);
        RunCreatorCalls(kLevel1Calls, sizeof kLevel1Calls / sizeof kLevel1Calls[0]);
    }
}
