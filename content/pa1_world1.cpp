// The stages of world 1 of the first game, as the level designers laid them
// out: each stage's scripted entries in creation order (the order fixes their
// slots) and its grid rows.
#include "content/pa1_world1.h"

#define COUNT(a) (int)(sizeof(a) / sizeof((a)[0]))

// Level 1-1: goal pole at column 123, checkpoint flag at (66,7), castle picture at (128,10).
static const SStageEntry kEntries110[] = {
    StageBlock(8, 9, 100),  // b0
    StageBlock(13, 9, 102),  // b1
    StageBlock(14, 5, 101, 0),  // b2
    StageBlock(35, 8, 110),  // b3
    StageBlock(47, 9, 103),  // b4
    StageBlock(59, 9, 112),  // b5
    StageBlock(67, 9, 104),  // b6
    StageObject(58500, -6000, 5000, 70000, 100),  // o0
    StageObject(156100, -6000, 7000, 70000, 101),  // o1
    StageObject(325800, -6000, 3000, 70000, 102),  // o2
    StageObject(339300, 3100, 15000, 3000, 103),  // o3
    StageObject(362500, -6000, 9000, 70000, 101),  // o4
    StageObjectAt(28, 84600, 24900, 6000, 11800, 50),  // o28: the rocket-pipe trap; o5 stays empty
    StageObject(142100, 13300, 8999, 3000, 51, kNotStored, 0),  // o6
    StageObject(208800, 36500, 14999, 3000, 52),  // o7
    StageSpawn(78300, 24900, 0, 1),  // a0
    StageSpawn(298700, 14300, 80, 0),  // a1
};
static const char* const kGrid110[] = {
    "r1: 64:82",
    "r2: 22:82 112:98 123:99",
    "r3: 6:82 52:50",
    "r5: 14:98 49-51:98 52-53:1 57-59:1 74:2 103:98 115-116:4",
    "r6: 89:7 114-116:4",
    "r7: 48:50 66:30 113-116:4",
    "r8: 35:98 112-116:4",
    "r9: 8:98 12:1 13:98 14:1 15:2 16:1 40:7 46:1 47:98 48:1 59:98 66:1 67:98 71:2 74:2 77:2 99-100:1 101:2 102:1 111-116:4",
    "r10: 1:80 13:7 20:40 33:80 84:4 88:4 90-94:7 95:40 110-116:4 128:83",
    "r11: 20:41 83-84:4 88-89:4 95:41 106:40 109-116:4",
    "r12: 10:50 16:50 19:81 20:41 26:81 27:98 46:81 61:50 63:50 66:51 78:81 82-84:4 88-89:4 95:41 101:50 103:50 106:41 108-116:4 123:4 124:81",
    "r13: 0-39:5 43-53:5 57-71:5 77-84:5 88-93:5 95-136:5 138-144:5",
    "r14: 0-39:6 43-53:6 57-71:6 77-84:6 88-93:6 95-136:6 138-145:6",
};
const SGridStage kStage110 = {
    .music = 1,
    .levelType = kNotStored,
    .scroll = kNotStored,
    .startX = kNotStored,
    .startY = kNotStored,
    .entries = kEntries110,
    .entryCount = COUNT(kEntries110),
    .grid = kGrid110,
    .gridRows = COUNT(kGrid110),
};

// Level 1-2 start: the camera stays still; the way on is the pipe o0.
static const SStageEntry kEntries120[] = {
    StageBlock(4, 9, 300, 1),  // b0
    StageBlock(13, 8, 114),  // b1
    StageObject(41100, 24900, 6000, 11800, 50, 1),  // o0: pipe down to section 1
    StageObject(34800, 30700, 3000, 5800, 40, 0),  // o1
    StageObject(41600, -6000, 5000, 70000, 100, 1),  // o2
};
static const char* const kGrid120[] = {
    "r8: 11:7 16:7",
    "r10: 1:83",
    "r11: 13:44",
    "r13: 0-39:5 43-53:5 57-71:5 77-84:5 88-93:5 95-136:5 138-144:5",
    "r14: 0-39:6 43-53:6 57-71:6 77-84:6 88-93:6 95-136:6 138-145:6",
};
const SGridStage kStage120 = {
    .music = 1,
    .levelType = kNotStored,
    .scroll = 0,
    .startX = kNotStored,
    .startY = kNotStored,
    .entries = kEntries120,
    .entryCount = COUNT(kEntries120),
    .grid = kGrid120,
    .gridRows = COUNT(kGrid120),
};

// Level 1-2 underground: closed by brick walls, the hero falls in at the top left.
static const SStageEntry kEntries121[] = {
    StageBlock(7, 9, 102, 2),  // b0
    StageBlock(10, 9, 101),  // b1
    StageBlock(49, 9, 114, 2),  // b2
    StageBlock(53, 0, 1),  // b3
    StageBlock(53, -1, 1),  // b4
    StageBlock(53, -2, 1),  // b5
    StageBlock(53, -3, 1),  // b6
    StageBlock(53, -4, 1),  // b7
    StageBlock(53, -5, 1),  // b8
    StageBlock(53, -6, 1),  // b9
    StageBlock(53, -7, 1),  // b10
    StageBlock(80, 5, 104, 1),  // b11
    StageBlock(78, 5, 102, 2),  // b12
    StageObject(5800, 36500, 2999, 3000, 52),  // o0
    StageObject(69600, 36500, 2999, 3000, 52),  // o1
    StageObject(125200, -6000, 3000, 70000, 102, 1),  // o2
    StageObject(154200, -6000, 3000, 70000, 102, 2),  // o3
    StageObject(374100, 19100, 3000, 5800, 40, 2),  // o4: side pipe to section 2
    StageObject(446600, 3000, 9000, 3000, 102, 7),  // o5
    StageObjectAt(27, 200100, 1700, 17999, 3000, 51, 0, 0),  // o27-o29: a chain of falling traps
    StageObjectAt(28, 191400, 1700, 8999, 3000, 51, 1, 0),
    StageObjectAt(29, 191400, -7000, 26999, 3000, 51, 2, 0),
    StageObjectAt(26, 297200, 22900, 3000, 3000, 180, 0, 48, 0),  // o26: generator, releases every 48 frames
    StageObject(295800, 24900, 6000, 11800, 50, 2),  // o10
    StageObject(356700, 24900, 14999, 15000, 52, 1),  // o11
    StageObject(379900, 1700, 4700, 23300, 1, 0),  // o12
    StageObject(414700, 24900, 6000, 11800, 50, 5),  // o13
    StageObject(429200, 24900, 6000, 11800, 50, 5),  // o14
    StageObject(443700, 24900, 6000, 11800, 50, 5),  // o15
    StageSpawn(52200, 27800, 82, 1),  // a0
    StageSpawn(148900, 5600, 80, 1),  // a1
    StageSpawn(278500, 27800, 105, 0),  // a2
    StageLift(321900, 22000, 9000, kNotStored, 5, 0, -300),  // l0
    StageLift(321900, -1200, 9000, kNotStored, 5, 0, -300),  // l1
    StageLiftAt(10, 336400, 10400, 9000, kNotStored, 5, 1, 300),  // l10, l11: standing on either speeds both up
    StageLiftAt(11, 336400, 33600, 9000, kNotStored, 5, 1, 300),
};
static const char* const kGrid121[] = {
    "r0: 147:97",
    "r1: 0:1 4-51:1 53:1 65:1 75:1 76-84:4 85-108:1 121-130:1 131:98 133-153:1 157:1",
    "r2-4: 0:1 84:4 133-140:1 157:1",
    "r5: 0:1 26:7 79:2 84:4 133-140:1 157:1",
    "r6: 0:1 84:4 133-140:1 157:1",
    "r7: 0:1 129:97 130:44 133-140:1 157:1",
    "r8: 0:1 19:7 81:1 84:54 86:1 108:97 123-127:7 133-140:1 157:1",
    "r9: 0:1 7:98 8-9:2 10:98 20:4 21-24:7 25:4 49:98 81:1 82-85:4 86-87:1 121-122:1 128-140:1 157:1",
    "r10: 0:1 20:4 25:4 27:4 29:51 72:7 80-81:1 82-85:4 86-88:1 108:1 121-122:1 128-140:1 157:1",
    "r11: 0:1 16:4 18:4 20:4 25:4 27:4 29:4 54:40 61:30 79-81:1 82-85:4 86-89:1 96:1 107-108:1 121-122:1 128-140:1 157:1",
    "r12: 0:1 2:7 10:50 12:50 14:4 16:4 18:4 20:4 22:50 25:4 27:4 29:4 31:4 36-38:50 39:7 54:41 78-81:1 82-85:4 86-90:1 95-97:1 106-108:1 121-122:1 128-140:1 157:1",
    "r13: 0-1:5 3-23:5 25-42:5 46-48:5 52-57:5 60-61:5 66-71:5 75-108:5 121-122:1 128-140:1 141-157:5",
    "r14: 0-1:6 3-23:6 25-42:6 46-48:6 52-57:6 60-61:6 66-71:6 75-108:6 121-122:1 128-140:1 141-157:6",
};
const SGridStage kStage121 = {
    .music = 2,
    .levelType = 2,
    .scroll = 408000,
    .startX = 6000,
    .startY = 3000,
    .entries = kEntries121,
    .entryCount = COUNT(kEntries121),
    .grid = kGrid121,
    .gridRows = COUNT(kGrid121),
};

// Level 1-2 behind the side pipe: a staircase and the goal pole.
static const SStageEntry kEntries122[] = {
    StageObject(15000, -6000, 3000, 70000, 102, 8),  // o0
    StageObjectAt(28, 128100, 27800, 6000, 8800, 50),  // o28: the rocket-pipe trap
    StageSpawn(55100, 4600, 85, 0),  // a0
};
static const char* const kGrid122[] = {
    "r1: 1:82",
    "r2: 26:99 36:82",
    "r5: 12-13:4",
    "r6: 11-13:4",
    "r7: 10-13:4",
    "r8: 9-13:4",
    "r9: 8-13:4",
    "r10: 7-13:4 31:83",
    "r11: 2:40 6-13:4",
    "r12: 2:41 5-20:4 26:1 37:81",
    "r13: 0-53:5 57-71:5 77-84:5 88-93:5 95-136:5 138-144:5",
    "r14: 0-53:6 57-71:6 77-84:6 88-93:6 95-136:6 138-145:6",
};
const SGridStage kStage122 = {
    .music = 1,
    .levelType = kNotStored,
    .scroll = 90000,
    .startX = 7500,
    .startY = 27000,
    .entries = kEntries122,
    .entryCount = COUNT(kEntries122),
    .grid = kGrid122,
    .gridRows = COUNT(kGrid122),
};

// Level 1-3: jump blocks in the pit lead to the bonus room, pipe o1 to the closed room.
static const SStageEntry kEntries130[] = {
    StageBlock(22, 3, 1),  // b0
    StageBlock(54, 9, 116),  // b1
    StageBlock(18, 14, 117),  // b2-b4: jump blocks in the pit, up to the bonus room
    StageBlock(19, 14, 117),  // b3
    StageBlock(20, 14, 117),  // b4
    StageBlock(61, 9, 101, 1),  // b5
    StageBlock(74, 9, 7),  // b6
    StageBlock(28, 9, 300, 2),  // b7
    StageBlock(7, 9, 101, 3),  // b8
    StageBlock(70, 8, 300, 4),  // b9
    StageBlock(58, 13, 115, 1),  // b10
    StageBlock(59, 13, 115, 1),  // b11
    StageBlock(60, 13, 115, 1),  // b12
    StageBlock(111, 6, 301, 0),  // b13
    StageBlock(114, 9, 120, 0),  // b14
    StageSpawn(292900, 13300, 4, 1),  // a0
    StageSpawn(423400, 27800, 6, 1),  // a1
    StageObject(26100, 36500, 8999, 3000, 52),  // o0
    StageObject(189000, 27800, 6000, 8800, 50, 1),  // o1: pipe down to section 1
    StageObject(214600, 20500, 6000, 3000, 103, 1),  // o2
    StageObject(275400, -6000, 9000, 70000, 102, 10),  // o3
    StageObject(378400, -1300, 15000, 14000, 104),  // o4
    StageSpawn(29100, 30700, 105, 1),  // a2
    StageSpawn(124700, 30700, 82, 1),  // a3
    StageSpawn(2900, 4600, 80, 0),  // a4
    StageLift(95700, 7500, 9000, 1, 0, 0, 0),  // l0
    StageLift(111100, 16200, 9000, kNotStored, 1, 0, 0),  // l1
    StageLift(132000, 27800, 9000, 2, 0, 0, 0),  // l2
    StageLift(275500, 19100, 18000, 10, 0, 0, 0),  // l3
    StageLift(301600, 24900, 9000, 12, 0, 0, 0),  // l4
    StageLift(339300, 7500, 9000, 15, 1, 0, 0),  // l5
    StageLift(359600, 13300, 21000, 10, 0, 0, 0),  // l6
};
static const char* const kGrid130[] = {
    "r0: 111:97 117:97",
    "r1: 9:82 28:97 48:84 96:57 100:84 121:84",
    "r2: 26:54 67:82 85:84 128:51 132:84 138:99 145:82",
    "r3: 26-29:1",
    "r4: 124:1 130:1",
    "r5: 57:1 89:97 96:57 104:97 122:58",
    "r6: 57:1 89-91:1",
    "r7: 57:1",
    "r8: 57:1 84:56 110:30",
    "r9: 18:7 57:1 60:1 62:2 92:84 125-129:1",
    "r10: 1:83 35:84 57:1 83-84:4 110-114:1 143:83",
    "r11: 17:97 50:97 57:1 61:30 68-69:85 77:97 82-84:4",
    "r12: 5:81 15:81 51:81 56-57:1 63:81 68:50 70:50 81-84:4 135:81 138:4",
    "ground 0-8 12-17 21-23 27-29 50-57 61-73 77-84 134-146",
};
const SGridStage kStage130 = {
    .music = 1,
    .levelType = kNotStored,
    .scroll = 390000,
    .startX = kNotStored,
    .startY = kNotStored,
    .entries = kEntries130,
    .entryCount = COUNT(kEntries130),
    .grid = kGrid130,
    .gridRows = COUNT(kGrid130),
};

// Level 1-3 closed room with eight walkers that cannot be stomped.
static const char* const kGrid131[] = {
    "r1: 0:1 3-16:1",
    "r2-11: 0:1 16:1",
    "r12: 0:1 1:54 3:54 5:54 7:54 9:54 11:54 13:54 15:54 16:1",
    "r13: 0-15:5 16:1 17-20:8",
    "r14: 0-15:6 16:1",
};
const SGridStage kStage131 = {
    .music = 2,
    .levelType = 2,
    .scroll = 0,
    .startX = 6000,
    .startY = 6000,
    .entries = nullptr,
    .entryCount = 0,
    .grid = kGrid131,
    .gridRows = COUNT(kGrid131),
};

// Level 1-3 bonus room of coins.
static const SStageEntry kEntries135[] = {
    StageObject(40595, 30700, 6000, 14800, 50, 1),  // o0: pipe back to the level's start
    StageBlock(12, 4, 112, 0),  // b0
    StageBlock(12, 8, 300, 3),  // b1
};
static const char* const kGrid135[] = {
    "r8: 2:9 4:9 6:9 8:9 10:9",
    "r9: 3:9 5:9 7:9 9:9",
    "r10: 2:9 4:9 6:9 8:9 10:9",
    "r13: 0-13:8 16-20:8",
};
const SGridStage kStage135 = {
    .music = 3,
    .levelType = 3,
    .scroll = 0,
    .startX = 3000,
    .startY = 33000,
    .entries = kEntries135,
    .entryCount = COUNT(kEntries135),
    .grid = kGrid135,
    .gridRows = COUNT(kGrid135),
};

// Level 1-4, the castle: the axe drops the bridge l20.
static const SStageEntry kEntries140[] = {
    StageObject(100750, 20500, 1500, 3000, 105),  // o0
    StageObject(194300, 10400, 8999, 2999, 51, 3, 0),  // o1
    StageObject(211700, 36500, 2999, 3000, 52),  // o2
    StageObject(356700, 1700, 17999, 2800, 51, 10),  // o3
    StageObject(362600, 4600, 2999, 300000, 102, 20),  // o4
    StageObject(430200, -36000, 2999, 300000, 102, 30),  // o5
    StageObject(291000, -6000, 3000, 70000, 102, 12),  // o6
    StageObject(0, 27800, 20999, 14999, 200, 0),  // o7
    StageObject(31900, -1200, 23999, 11999, 200, 0),  // o8
    StageSpawn(21800, 5100, 86, 0),  // a0
    StageSpawn(120400, -6500, 86, 0),  // a1
    StageSpawn(85600, 20600, 87, 105),  // a2
    StageSpawn(137800, 26400, 87, 110),  // a3
    StageSpawn(204500, 26400, 87, 105),  // a4
    StageSpawn(192901, 11900, 87, 101),  // a5
    StageSpawn(248001, 11900, 87, 105),  // a6
    StageSpawn(165300, 5100, 80, 1),  // a7
    StageSpawn(223300, 13300, 82, 2),  // a8
    StageSpawn(377000, 22000, 30, 0),  // a9
    StageSpawn(411800, 27800, 31, 0),  // a10
    StageDecoration(20000, 39400, 6),  // d0
    StageDecoration(118600, 39400, 6),  // d1
    StageDecoration(431000, 28400, 100),  // d2
    StageBlock(29, 3, 130, 1),  // b0
    StageBlock(34, 9, 5),  // b1
    StageBlock(35, 9, 5),  // b2
    StageBlockPixel(1610, 162, 7),  // b3
    StageBlock(50, 9, 114, 10),  // b4
    StageBlock(1, 5, 300, 5),  // b5
    StageBlock(86, 9, 101, 3),  // b6
    StageBlock(86, 6, 117, 2),  // b7
    StageBlock(79, 13, 115, 3),  // b8
    StageBlock(80, 13, 115, 3),  // b9
    StageBlock(81, 13, 115, 3),  // b10
    StageBlock(105, 11, 120, 3),  // b11
    StageBlock(109, 7, 102, 3),  // b12
    StageBlock(111, 7, 101, 4),  // b13
    StageBlockPixel(3828, 217, 140),  // b14: the axe
    StageBlock(131, 9, 141),  // b15
    StageBlock(161, 12, 142),  // b16
    StageBlock(66, 4, 124),  // b17
    StageLift(269700, 27800, 6000, kNotStored, 1, 0, 0),  // l0
    StageLiftAt(20, 345400, 27800, 37000, 21, 0, 0, 0),  // l20: the bridge the axe drops
};
static const char* const kGrid140[] = {
    "r0: 0-2:5 7-10:5 19:5",
    "r1: 0-2:5 7-10:5 19:5 40-72:5 77-91:5 92-95:7 96-99:5 109-122:5 129-150:5 154-172:5",
    "r2: 0-2:5 10:5 19:5 47:5 66-72:5 150:5 169:5",
    "r3: 10:5 19:5 47:5 66-71:5 89:60 99:60 150:5 169:5",
    "r4: 10:5 47:5 70-71:5 85:3 99:60 150:5 169:5",
    "r5: 47:5 70-71:5 84-85:5 93:60 99:60 150:5 169:5",
    "r6: 47:5 70:5 82:50 84:5 87:5 99:60 150:5 169:5",
    "r7: 28:5 29:3 30:5 47:5 70:5 75:30 82-84:5 87:5 99:60 110:2 150:5 169:5",
    "r8: 23-24:5 47:5 70:5 87-88:5 95:7 99:60 150:5 169:5",
    "r9: 40-43:5 47:3 51-52:5 58-59:7 60-61:2 62:7 63-66:5 70:3 75-78:5 87-91:5 96-99:5 132-133:5 150:5 169:5",
    "r10: 15:5 21:59 40-43:5 51-55:5 63-66:5 75-78:5 87-91:5 96-99:5 117-118:5 132-133:5 150:5 169:5",
    "r11: 7-9:5 15-16:5 40-43:5 51-55:5 63-66:5 74-78:5 87-91:5 96-99:5 106-114:5 117-118:5 132-133:5 150:5 169:5",
    "r12: 7-9:5 15-19:5 38:59 40-43:5 51-55:5 57:59 63-66:5 74-78:5 87-91:5 96-99:5 105-114:5 117-118:5 132-133:5 148:40 150:5 169:5",
    "r13: 7-9:5 15-19:5 40-55:5 60-72:5 74-78:5 85-91:5 96-99:5 105-114:5 117-118:5 132-147:5 148:41 150-169:5",
    "r14: 7-9:5 10:86 13:86 15-19:5 20:86 23:86 26:86 29:86 32:86 35:86 38:86 40-55:5 56:86 59:86 60-72:5 73:86 74-78:5 79:86 82:86 85-91:5 92:86 95:86 96-99:5 100:86 103:86 105-114:5 115:86 117-118:5 119:86 122:86 125:86 128:86 131:86 132-147:5 148:41 150-170:5",
};
const SGridStage kStage140 = {
    .music = 4,
    .levelType = 4,
    .scroll = 440000,
    .startX = 12000,
    .startY = 6000,
    .entries = kEntries140,
    .entryCount = COUNT(kEntries140),
    .grid = kGrid140,
    .gridRows = COUNT(kGrid140),
};
