// The special level, as the level designers laid it out: scripted entries in
// creation order (the order fixes their slots), then the grid rows.
#include "content/pa2_world3.h"

#include "content/pa2_script_extra.h"

#define COUNT(a) (int)(sizeof(a) / sizeof((a)[0]))

// Level 3-1: checkpoint at (63,11); the goal pole at (100,2) is the last
// goal of the game; a grabbing walker steals it.
static const SStageEntry kEntries310[] = {
    StageBlock(2, 9, 300, 10),  // b0: hint, message 10
    StageBlock(63, 13, 115, 1),  // b1, b2: between the bricks of columns 62 and 65
    StageBlock(64, 13, 115, 1),
    StageSetCursor(STAGE_CURSOR_OBJECT, 0),
    StageObject(37700, 36500, 8999, 3000, 52, 0),  // o0
    StageObject(243600, 36500, 8999, 3000, 52, 0),  // o1
    StageSetCursor(STAGE_CURSOR_SPAWN, 0),
    StageSpawn(313200, 16200, 6, 1),  // a0: steals the goal pole
    StageSpawn(95700, 27800, 82, 1),  // a1
    StageSpawn(104400, -1200, 80, 1),  // a2
    StageSpawn(227700, 20600, 88, 105),  // a3
    StageSpawn(233500, 20600, 87, 105),  // a4
    StageSpawn(246500, 30700, 82, 1),  // a5
    StageSetCursor(STAGE_CURSOR_LIFT, 0),
    StageLift(118900, 7500, 9000, 3, 0, 0, 0),  // l0: throws the hero right
};
static const char* const kGrid310[] = {
    "r0: 33:4 43:7 80:4 85:4",
    "r1: 33:4 64:82 80:4 85:4",
    "r2: 33:4 80:4 85:4 86-99:7 100:99",
    "r3: 6:82 33-35:4 36:7 38-40:4 80:4 81-84:7 85:4 88:82",
    "r4: 33:4 34-35:10 38-39:10 40:4 75-78:4 80:4 85:4 103:4",
    "r5: 3:7 33:4 37:7 40:4 78:4 80:4 85:4 95-96:4",
    "r6: 33:4 40:4 78:4 80:4 85:4 94-95:4",
    "r7: 33:4 40:4 78:3 80:3 81-85:4 93-95:4",
    "r8: 33:4 34:7 35-38:4 40:4 78:4 80-85:4 92-95:4 99:4 101-102:7 103-106:4 108-114:4",
    "r9: 3:7 16:7 33:4 40:4 75:7 78:4 80-85:4 91-96:4 108-114:4",
    "r10: 40:4 78:4 80-85:4 90-95:4 108-114:4",
    "r11: 40:4 63:30 78:4 89-95:4 108-114:4",
    "r12: 21:1 23:51 24:1 26:81 29-33:1 34:7 40:4 78:4 85:7 88-95:4 100:4 108-114:4",
    "r13: 2:5 21-33:5 39-40:5 62:1 65:1 74:5 78-83:5 86:7 87-100:5 103-114:5",
    "r14: 2:6 21-33:6 39-40:6 74:6 78-83:6 87-100:6 103-114:6",
};
const SGridStage kStage310 = {
    .music = 6,
    .levelType = 5,
    .scroll = 269700,
    .startX = 5600,
    .startY = 32000,
    .entries = kEntries310,
    .entryCount = COUNT(kEntries310),
    .grid = kGrid310,
    .gridRows = COUNT(kGrid310),
};
