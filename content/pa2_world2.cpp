// The stages of world 2 of the first game, as the level designers laid them
// out: each stage's scripted entries in creation order (the order fixes their
// slots), the cursor settings among them, and its grid rows.
#include "content/pa2_world2.h"

#include "content/pa2_script_extra.h"

#define COUNT(a) (int)(sizeof(a) / sizeof((a)[0]))

// Level 2-1: goal pole at (104,2); the wall of column 85 goes on above the screen.
static const SStageEntry kEntries210[] = {
    StageBlock(1, 9, 300, 6),  // b0: hint, message 6
    StageBlock(40, 9, 110, 0),  // b1
    StageBlock(79, 7, 300, 7),  // b2: hint, message 7
    StageBlock(83, 7, 102, 2),  // b3
    StageBlock(83, 2, 114, 0),  // b4
    StageBlock(85, -1, 4),  // b5-b10
    StageBlock(85, -2, 4),
    StageBlock(85, -3, 4),
    StageBlock(85, -4, 4),
    StageBlock(85, -5, 4),
    StageBlock(85, -6, 4),
    StageSetCursor(STAGE_CURSOR_OBJECT, 0),
    StageObject(87000, 36500, 11999, 3000, 52, 0),  // o0
    StageObject(147900, 10400, 8999, 3000, 51, 0),  // o1
    StageObject(243600, 36500, 8999, 3000, 52, 0),  // o2
    StageObject(304500, 36500, 14999, 3000, 52, 0),  // o3
    StageSetCursor(STAGE_CURSOR_SPAWN, 0),
    StageSpawn(17400, 7500, 80, 0),  // a0
    StageSpawn(37700, 16200, 4, 1),  // a1
    StageSpawn(66700, 19100, 80, 0),  // a2
    StageSpawn(72500, 19100, 80, 1),  // a3
    StageSpawn(78300, 19100, 80, 0),  // a4
    StageSpawn(255200, 33600, 82, 1),  // a5
};
static const char* const kGrid210[] = {
    "r0: 7:4 85:4",
    "r1: 7:4 64:82 73:4 85:4",
    "r2: 7:4 73-74:4 77:4 80:4 85:4 88:82 104:99",
    "r3: 7:4 38-41:4 43:82 80:4 85:4",
    "r4: 7:4 23-24:4 34:4 38:4 43-46:4 47-50:1 54-57:1 70:4 80:4 85:4",
    "r5: 7:4 20-21:4 27-28:4 35-37:4 54-57:1 70-73:4 80:4 85:4 95-96:4",
    "r6: 7:4 17-19:4 54-57:1 67:4 70:4 80:4 85:4 94-95:4",
    "r7: 7:4 13:4 17:4 30-33:1 40:7 54-57:1 60-64:4 67:4 68-69:7 70:4 80:4 81-82:2 83:98 84:2 85:4 93-95:4",
    "r8: 7:4 14-16:4 54-57:10 60-63:10 64:4 65-66:1 67:4 85:4 92-95:4 103:7 105-112:4",
    "r9: 7:4 14:4 40:98 85:4 91-96:4",
    "r10: 7:4 8-10:7 11-13:4 18:80 33:80 53:80 85:4 90-95:4",
    "r11: 85:4 86:7 89-95:4",
    "r12: 5:81 26:81 46:81 50:81 59:50 62:50 65:50 66:81 78:81 85:4 88-95:4 104:4",
    "ground 0-1 4-29 34-39 45-83 87-96 103-104 110-112",
};
const SGridStage kStage210 = {
    .music = 1,
    .levelType = 1,
    .scroll = 272600,
    .startX = 5600,
    .startY = 32000,
    .entries = kEntries210,
    .entryCount = COUNT(kEntries210),
    .grid = kGrid210,
    .gridRows = COUNT(kGrid210),
};

// Level 2-2 start: the camera stays still; the way on is the pipe o3. The
// objects rely on the cursor the clear left.
static const SStageEntry kEntries220[] = {
    StageObject(40800, -6000, 5000, 70000, 100),  // o0
    StageObject(36000, -6000, 7000, 70000, 101),  // o1
    StageObject(34800, 36500, 5999, 3000, 52, kNotStored, 0),  // o2
    StageObject(40600, 24900, 6000, 11800, 50, 1),  // o3: pipe down to section 1
    StageBlock(6, 9, 110),  // b0
};
static const char* const kGrid220[] = {
    "r2: 9:82",
    "r9: 12-13:7",
    "r10: 1:80",
    "ground 0-6 14-16",
};
const SGridStage kStage220 = {
    .music = 1,
    .levelType = 1,
    .scroll = 0,
    .startX = kNotStored,
    .startY = kNotStored,
    .entries = kEntries220,
    .entryCount = COUNT(kEntries220),
    .grid = kGrid220,
    .gridRows = COUNT(kGrid220),
};

// Level 2-2 underground: checkpoint at (52,6); the floor-split trigger o1
// pulls the tiles of block slots 1 and 2 apart; side pipe o6 to section 2.
static const SStageEntry kEntries221[] = {
    StageSetCursor(STAGE_CURSOR_SPAWN, 0),
    StageSpawn(91400, -6500, 86, 0),  // a0
    StageSpawn(88700, 19100, 7, 0),  // a1
    StageSpawn(111700, 17700, 87, 107),  // a2-a7: fire bars in pairs
    StageSpawn(111700, 17700, 88, 107),
    StageSpawn(123300, 17700, 87, 107),
    StageSpawn(123300, 17700, 88, 107),
    StageSpawn(134900, 17700, 87, 107),
    StageSpawn(134900, 17700, 88, 107),
    StageSpawn(168200, 19100, 82, 1),  // a8
    StageSpawn(191400, 19100, 82, 1),  // a9
    StageSpawn(219000, -6500, 86, 0),  // a10
    StageSetCursor(STAGE_CURSOR_OBJECT, 0),
    StageObject(5800, 36500, 293999, 3000, 52, 0),  // o0
    StageObject(8700, 19100, 3000, 3000, 105, 0),  // o1: floor split
    StageObject(310300, 24900, 8999, 24000, 52, 1),  // o2
    StageObject(321900, 19100, 3000, 5800, 40, 0),  // o3
    StageObject(328800, -1200, 4700, 26000, 0, 0),  // o4
    StageObject(371200, 24900, 8999, 24000, 52, 1),  // o5
    StageObject(379900, 24900, 3000, 5800, 40, 2),  // o6: side pipe to section 2
    StageObject(386800, -1200, 4700, 32000, 0, 0),  // o7
    StageSetCursor(STAGE_CURSOR_BLOCK, 0),
    StageBlock(0, 0, 4, 0),  // b0
    StageSetCursor(STAGE_CURSOR_BLOCK, 1),
    StageBlock(2, 9, 4, 0),  // b1: the pair o1 pulls apart
    StageSetCursor(STAGE_CURSOR_BLOCK, 2),
    StageBlock(3, 9, 4, 0),  // b2
    StageBlock(5, 9, 115, 1),  // b3-b10
    StageBlock(6, 9, 115, 1),
    StageBlock(5, 10, 115, 1),
    StageBlock(6, 10, 115, 1),
    StageBlock(5, 11, 115, 1),
    StageBlock(6, 11, 115, 1),
    StageBlock(5, 12, 115, 1),
    StageBlock(6, 12, 115, 1),
    StageBlock(70, 7, 115, 1),  // b11, b12
    StageBlock(71, 7, 115, 1),
};
static const char* const kGrid221[] = {
    "r0: 7-30:4 102-113:4 114:98 115-120:4 124-133:4 134:98 135:1",
    "r1: 0:4 7-30:10 39:7 43:7 102-112:10 115-120:1 124-132:10 135:1",
    "r2: 0:4 34:7 115-120:1 135:1",
    "r3: 0:4 16:7 22:7 28:7 115-120:1 135:1",
    "r4: 0:4 51-54:4 85:51 92:7 115-120:1 135:1",
    "r5: 0:4 51-54:10 84-86:4 100-101:4 115-120:1 121-122:4 135:1",
    "r6: 0:4 38:3 42:3 46:3 52:30 100-101:4 115-120:1 121:4 135:1",
    "r7: 0:4 19:57 25:57 31-33:4 59-65:4 75-77:1 91:7 100:10 101:4 112:44 115-120:1 121:4 135:1",
    "r8: 0:4 51-53:4 101:4 107-109:7 111:97 115-120:1 121:4 135:1",
    "r9: 0:4 1-6:7 7-10:1 101-102:4 106:1 110-120:1 121-122:4 126-127:1 132:44 135:1",
    "r10: 0:4 7-10:1 101:4 106:1 110-120:1 121:4 126-127:1 131:97 135:1",
    "r11-12: 0:4 7-10:1 101:4 106:1 110-120:1 121:4 126-127:1 131-135:1",
    "r13: 0-1:5 100-103:5 106:1 110-120:1 121-123:5 126-127:1 131-135:1",
    "r14: 0-1:6 100-103:6 106:1 110-120:1 121-123:6 126-127:1 131-135:1",
};
const SGridStage kStage221 = {
    .music = 2,
    .levelType = 2,
    .scroll = 342200,
    .startX = 7500,
    .startY = 9000,
    .entries = kEntries221,
    .entryCount = COUNT(kEntries221),
    .grid = kGrid221,
    .gridRows = COUNT(kGrid221),
};

// Level 2-2 goal: a staircase of fake blocks to the pole at (27,2).
static const SStageEntry kEntries222[] = {
    StageSetCursor(STAGE_CURSOR_SPAWN, 0),
    StageSpawn(26100, 33600, 82, 1),  // a0-a7: rising one cell per column
    StageSpawn(29000, 30700, 82, 1),
    StageSpawn(31900, 27800, 82, 1),
    StageSpawn(34800, 24900, 82, 1),
    StageSpawn(37700, 22000, 82, 1),
    StageSpawn(40600, 19100, 82, 1),
    StageSpawn(43500, 16200, 82, 1),
    StageSpawn(46400, 13300, 82, 1),
    StageSpawn(49300, 13300, 82, 1),  // a8-a11: along row 5
    StageSpawn(52200, 13300, 82, 1),
    StageSpawn(55100, 13300, 82, 1),
    StageSpawn(58000, 13300, 82, 1),
};
static const char* const kGrid222[] = {
    "r1: 1:82",
    "r2: 27:99",
    "r4: 17:50 18:51",
    "r5: 16-20:4",
    "r6: 15-20:4",
    "r7: 14-20:4",
    "r8: 12:50 13-20:4",
    "r9: 12-20:4",
    "r10: 11-20:4",
    "r11: 2:40 10-20:4",
    "r12: 2:41 9-20:4 27:4 33:54",
    "ground 0-20 27-35",
};
const SGridStage kStage222 = {
    .music = 1,
    .levelType = 1,
    .scroll = 49300,
    .startX = 7500,
    .startY = 27000,
    .entries = kEntries222,
    .entryCount = COUNT(kEntries222),
    .grid = kGrid222,
    .gridRows = COUNT(kGrid222),
};

// Level 2-3: checkpoint at (61,11), goal pole at (116,1); the hidden coin
// block of cell (45,11) stands where shells recognise it. Spawn slot 0 and
// object slot 0 stay empty: the designers parked a spawn point of a kind
// with no rules there, which is left out.
static const SStageEntry kEntries230[] = {
    StageBlock(55, -1, 4, 0),  // b0-b5: the column over cell (55,0)
    StageBlock(55, -2, 4),
    StageBlock(55, -3, 4),
    StageBlock(55, -4, 4),
    StageBlock(55, -5, 4),
    StageBlock(55, -6, 4),
    StageBlock(64, 12, 120, 0),  // b6: launcher spring
    StageBlock(66, 3, 115, 1),  // b7-b9
    StageBlock(67, 3, 115, 1),
    StageBlock(68, 3, 115, 1),
    StageBlock(60, 6, 300, 8),  // b10: hint, message 8
    StageSetCursor(STAGE_CURSOR_OBJECT, 1),
    StageSetCursor(STAGE_CURSOR_SPAWN, 1),
    StageSpawn(155400, 1700, 80, 0),  // a1
    StageSetCursor(STAGE_CURSOR_LIFT, 0),
    StageLift(2900, 27800, 15000, 10, 1, 0, 0),  // l0: falls once stood on
    StageLift(52200, 10400, 9000, 10, 0, 0, 0),  // l1
    StageLift(101500, 10400, 15000, 10, 0, 0, 0),  // l2
    StageLift(101500, 22000, 15000, 10, 0, 0, 0),  // l3
    StageLift(272600, 16200, 9000, 1, 0, 0, 0),  // l4: crumbles
};
static const char* const kGrid230[] = {
    "r0: 44-53:4 55:4 77-88:4",
    "r1: 21:82 36:7 38:7 44-46:4 61:82 68:56 77:4 78-88:10 116:99",
    "r2: 35:1 37:51 39:1 44-46:4 75:82 77:4",
    "r3: 6:82 18:50 34:7 35:1 39:1 40:7 44-46:4 77:4 106:7",
    "r4: 44-46:4 77:4 79:4",
    "r5: 44-46:4 77:4 79:10 80-82:4 84:54 86:54 88:4",
    "r6: 28:58 44-46:4 77:4 80:4 83-88:4 105:7",
    "r7: 44:7 45:4 46:7 77:4 80:4 88:4 118:58",
    "r8: 77:4 80:4 88:4 102:7 106:7",
    "r9: 77-78:4 80:4 88:4 103:7 105:7",
    "r10: 54:52 59:4 60-62:1 63:4 77-78:10 80:4 88:4 104:4",
    "r11: 45:7 49:4 54:4 61:30 80:4 88:4 104:4",
    "r12: 59:7 63:3 80:4 88:4 104:4 116:4",
    "r13: 11-12:1 58-64:5 80:4 88:4 103-105:5 116-117:5 119-123:5",
    "r14: 58-64:6 77-80:4 88:4 103-105:6 116-117:6 119-123:6",
};
const SGridStage kStage230 = {
    .music = 1,
    .levelType = 1,
    .scroll = 310300,
    .startX = 7500,
    .startY = 24000,
    .entries = kEntries230,
    .entryCount = COUNT(kEntries230),
    .grid = kGrid230,
    .gridRows = COUNT(kGrid230),
};

// Level 2-4 start (castle): pipe o1 gives section 10 (this stage again from
// further on), pipe o2 section 1.
static const SStageEntry kEntries240[] = {
    StageBlock(0, -1, 5, 0),  // b0, b1: above the screen
    StageBlock(4, -1, 5, 0),
    StageBlock(1, 14, 5, 0),  // b2-b4: in the bottom row
    StageBlock(6, 14, 5, 0),
    StageBlock(7, 14, 5, 0),
    StageSetCursor(STAGE_CURSOR_SPAWN, 0),
    StageSpawn(4400, -6500, 86, 0),  // a0
    StageSpawn(59500, 14800, 87, 107),  // a1
    StageSetCursor(STAGE_CURSOR_OBJECT, 0),
    StageObject(49300, 24900, 20999, 2999, 52, 2),  // o0
    StageObject(78300, 36500, 6000, 6000, 50, 6),  // o1: +10 pipe
    StageObject(98600, 13300, 6000, 30000, 50, 1),  // o2: pipe to section 1
};
static const char* const kGrid240[] = {
    "r0: 0:5 4-37:5",
    "r1: 0-6:5 9:7 17:10 21-23:10 30-37:5",
    "r2: 0-6:5 28-29:7 30-32:10 33-37:5",
    "r3: 0:5 6:5 27:5 36-37:5",
    "r4: 0:5 6:5 12:7 27:5 36-37:5",
    "r5: 0-8:5 13-16:5 17-19:7 20:3 21:7 23:7 24:5 27-29:5 31:58 33:5 36-37:5",
    "r6: 0-8:5 13-16:5 24:5 27-29:5 33-37:5",
    "r7-8: 0-6:5 15-16:5 24:5 27-29:5 33-37:5",
    "r9-10: 0-6:5 13-16:5 24:5 27-29:5 33-37:5",
    "r11: 0:5 10-11:59 13-16:5 24:5 29:5 30:59 33-37:5",
    "r12: 0:5 13-16:5 24:5 29:5 33-37:5",
    "r13: 0-5:5 6:40 8:5 13-16:5 24:5 29:5 31:59 33-37:5",
    "r14: 0:5 1:86 2-5:5 6:41 8:5 9:86 12:86 13-16:5 17:86 20:86 23:86 24:5 26:86 27-29:5 30:86 33-37:5",
    "r15: 10-11:59 32:59",
};
const SGridStage kStage240 = {
    .music = 4,
    .levelType = 4,
    .scroll = 60900,
    .startX = 7500,
    .startY = 12000,
    .entries = kEntries240,
    .entryCount = COUNT(kEntries240),
    .grid = kGrid240,
    .gridRows = COUNT(kGrid240),
};

// Level 2-4, section 1: side pipe o2 to section 2.
static const SStageEntry kEntries241[] = {
    StageBlock(12, 13, 115, 1),  // b0-b2
    StageBlock(13, 13, 115, 1),
    StageBlock(14, 13, 115, 1),
    StageSetCursor(STAGE_CURSOR_OBJECT, 0),
    StageObject(17400, 16200, 17999, 5999, 52, 0),  // o0
    StageObject(34800, 22000, 8999, 2999, 52, 2),  // o1
    StageObject(43500, 30700, 3000, 6000, 40, 2),  // o2: side pipe to section 2
    StageObject(50400, -1200, 4700, 38000, 0, 0),  // o3
};
static const char* const kGrid241[] = {
    "r0: 0-17:5 18:98",
    "r1-4: 8:5",
    "r5: 3-4:7 8:5",
    "r6: 5:5 8:5",
    "r7: 5:5 10:7",
    "r8: 5:5 11:5",
    "r9: 1-2:5 5:5 11:5",
    "r10: 1-2:10 5:5 11:5",
    "r11: 5:5 11:5 16:44",
    "r12: 5:5 11:5 15:97",
    "r13: 1:40 5:5 11:5 15-18:5",
    "r14: 0:86 1:41 3:86 5:5 6:86 9:86 11:5 12:86 15:86 18:86",
};
const SGridStage kStage241 = {
    .music = 4,
    .levelType = 4,
    .scroll = 5800,
    .startX = 4500,
    .startY = 33000,
    .entries = kEntries241,
    .entryCount = COUNT(kEntries241),
    .grid = kGrid241,
    .gridRows = COUNT(kGrid241),
};

// Level 2-4, section 2: checkpoint at (49,10); pipes o2 and o4 give section
// 12; no goal pole: the axe b6 drops the bridge in platform slot 20.
static const SStageEntry kEntries242[] = {
    StageBlock(1, 14, 5, 0),  // b0, b1
    StageBlock(2, 14, 5, 0),
    StageBlock(3, 4, 300, 9),  // b2: hint, message 9
    StageBlock(32, 9, 115, 1),  // b3
    StageBlock(76, 14, 5, 0),  // b4
    StageBlock(108, 11, 141, 0),  // b5
    StageBlockPixel(3161, 275, 140, 0),  // b6: the axe
    StageBlock(121, 10, 142, 0),  // b7
    StageSetCursor(STAGE_CURSOR_SPAWN, 0),
    StageSpawn(1500, 23500, 88, 105),  // a0
    StageSpawn(5800, -1200, 80, 1),  // a1
    StageSpawn(10200, 23500, 87, 105),  // a2
    StageSpawn(18900, 23500, 88, 107),  // a3
    StageSpawn(27600, 23500, 88, 107),  // a4
    StageSpawn(71100, 4200, 86, 0),  // a5
    StageSpawn(116000, 22000, 82, 0),  // a6
    StageSpawn(121800, 22000, 82, 0),  // a7
    StageSpawn(126200, 17700, 88, 105),  // a8
    StageSpawn(137800, 17700, 87, 105),  // a9
    StageSpawn(165300, 19100, 82, 0),  // a10
    StageSpawn(221900, 4200, 86, 0),  // a11
    StageSpawn(239300, 4200, 86, 0),  // a12
    StageSpawn(256700, 26400, 87, 105),  // a13, a14: both bars at one place
    StageSpawn(256700, 26400, 88, 105),
    StageSpawn(261000, 24900, 82, 0),  // a15
    StageSpawn(310300, 27800, 30, 0),  // a16
    StageSetCursor(STAGE_CURSOR_OBJECT, 0),
    StageObject(37700, 22000, 32999, 2999, 52, 2),  // o0
    StageObject(37700, -1200, 32999, 2999, 51, 3),  // o1: over the falling floor o0
    StageObject(29000, 36500, 6000, 6000, 50, 6),  // o2: +10 pipe
    StageObject(133400, 33600, 8999, 2999, 52, 2),  // o3
    StageObject(168200, 36500, 6000, 6000, 50, 6),  // o4: +10 pipe
    StageObject(291400, 24800, 12000, 12000, 104, 0),  // o5: five beams
    StageObject(298800, 4600, 2999, 300000, 102, 20),  // o6: the camera stops before the bridge
    StageSetCursor(STAGE_CURSOR_LIFT, 0),
    StageLift(213100, 19100, 6000, 0, 1, 0, 0),  // l0: falls once stood on
    StageSetCursor(STAGE_CURSOR_LIFT, 20),
    StageLift(281300, 33600, 36000, 21, 0, 0, 0),  // l20: the bridge
};
static const char* const kGrid242[] = {
    "r0: 0-2:5 4-12:5 24-128:5",
    "r1-2: 0:5 6:5 9:5 12:5 42:5 47:5 53:5 69:60 90-93:5",
    "r3: 0:5 6:5 9:5 12:5 42:5 47:5 49-51:5 53:5 69:60 90-92:5",
    "r4: 0:5 6:5 9:5 12:5 22-23:7 24-26:5 37-39:5 42:5 45:5 47:5 49-50:10 51:5 53:5 69:60 76-78:5 90-92:5",
    "r5: 0:5 6:5 24-26:5 37:5 42:5 45:5 47:5 51:5 53:5 60:5 76-78:5 90-91:5",
    "r6: 0:5 6:5 24-26:5 37:5 42:5 43:3 45:5 47:3 51:5 53:5 60:5 76-78:5 90-91:5",
    "r7: 0:5 6:5 24-26:5 37:5 42:5 45:5 47-49:5 51:5 53:5 60:5 73-75:7 76-78:5 90:5",
    "r8: 0:3 3:3 6:3 7:7 9:3 10-11:7 12:5 24-26:5 37:5 39:5 41:5 45:5 47:5 48-49:10 51:5 53:5 60:5 64:5 76-78:5 79-80:7 90:5",
    "r9: 0:5 3:5 9:5 12:5 24-27:5 36-37:5 45:5 47:5 51:5 53:5 54:7 60:5 64:5 88:3",
    "r10: 0:5 3:5 9:5 12:5 24-26:5 37:5 45:5 49:30 51:5 58-59:7 60:5 64:5 88:5",
    "r11: 0:5 3:5 9:5 12:5 37:5 39-42:5 45:5 48:7 51:5 57:5 60:5 64:5 68-72:5 76-78:5 82-84:5 88:5 109-128:5",
    "r12: 0:5 3:5 9:5 12:5 37:5 45:5 49:5 51:5 57:5 60:5 64:5 65:59 67:59 68-72:5 76-78:5 88-96:5 109-128:5",
    "r13: 0:5 1:40 3:5 6:5 9:5 12:5 24-26:5 37:5 45:5 49:5 51:5 53:5 57:5 60:5 64:5 66:59 68-72:5 76-78:5 88-96:5 109-128:5",
    "r14: 0:5 1:41 3:5 4:86 6:5 7:86 9-12:5 13:86 16:86 19:86 22:86 25:86 28:86 31:86 34:86 37:5 38:86 41:86 44:86 45:5 47:86 49:5 50:86 51:5 53:5 54:86 57-60:5 61:86 64:5 65:86 66:59 68-72:5 73:86 76:86 77-78:5 79:86 82:86 85:86 88-96:5 97:86 100:86 103:86 106:86 109-128:5",
    "r15: 44:59 50:59 52:59 65:59 67:59",
};
const SGridStage kStage242 = {
    .music = 4,
    .levelType = 4,
    .scroll = 316100,
    .startX = 4500,
    .startY = 33000,
    .entries = kEntries242,
    .entryCount = COUNT(kEntries242),
    .grid = kGrid242,
    .gridRows = COUNT(kGrid242),
};
