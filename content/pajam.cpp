#include "content/builders.h"
#include "content/pajam_calls.h"
#include "content/stage_rules.h"
#include "game/global_vars.h"

// The title's stage: a short floor, two pictures and one walker.
static const SStageSettings kAttractSettings = {kNoStore, kNoStore, 0, 7200, 33000};
static const SCreatorCall kAttractCalls[] = {
    CallRepeat(20, 1, 0, 2),  // the ground, columns 0 to 19
    CallBlock(0, 13, 5, 0),
    CallBlock(0, 14, 6, 0),
    CallDecoration(0, 12, 1, 18000),
    CallDecoration(0, 10, 0),
    CallEnemy(18, 12, 4, 0),  // a walker that cannot be stomped
};

// Stage 1-1: a long floor, a row of blocks with one item, and a pipe whose
// trigger lets an enemy out.
static const SStageSettings kStage11Settings = {1, 1, 300000, 7200, 33000};
static const SCreatorCall kStage11Calls[] = {
    CallRepeat(100, 1, 0, 2),  // the ground, columns 0 to 99
    CallBlock(0, 13, 5, 0),
    CallBlock(0, 14, 6, 0),
    CallDecoration(0, 10, 0),
    CallDecoration(11, 12, 1),
    CallEnemy(18, 12, 4, 0),  // a walker that cannot be stomped
    CallBlock(16, 9, 2, 0),
    CallBlock(20, 9, 1, 0),
    CallBlock(21, 9, 101, 11),
    CallBlock(22, 9, 1, 0),
    CallBlock(23, 9, 2, 0),
    CallBlock(24, 9, 1, 0),
    CallObject(28, 11, 2, 2, 2, 0, 500, -1000),  // the pipe's body, drawn with its sides only
    CallObject(28, 11, 2, 1, 1, 0),              // the pipe's top
    CallObject(28, 0, 2, 10.5, 100, 0),          // over the pipe: lets the enemy out
};

// The jam edition has its single stage 1-1; the caller has already emptied
// the world, and every other key builds nothing.
void HandlePlimboActionJAMLevels() {
    if (PlimboState == STATE_TITLE) {
        ApplyStageSettings(kAttractSettings);
        RunCreatorCalls(kAttractCalls, sizeof kAttractCalls / sizeof kAttractCalls[0]);
        return;
    }
    if (PlimboWorld == 1 && PlimboLevel == 1 && PlimboSection == 0) {
        ApplyStageSettings(kStage11Settings);
        RunCreatorCalls(kStage11Calls, sizeof kStage11Calls / sizeof kStage11Calls[0]);
    }
}
