// The fan edition's world 1 as its designer laid it out: each stage's
// scripted entries in creation order (the order fixes their slots) and its
// grid rows. No entry here sits in a slot a rule of the game addresses.
#include "content/vorgapa_world1.h"

#define COUNT(a) (int)(sizeof(a) / sizeof((a)[0]))

// Level 1-1: four goal poles on row 2, checkpoint flag at (50,11), castle picture at (128,10).
static const SStageEntry kVorgaEntries110[] = {
    StageBlock(2, 9, 300, 12),  // b0: hint, message 12
    StageBlock(30, 7, 300, 17),  // b1: hint, message 17
};
static const char* const kVorgaGrid110[] = {
    "r0-1: 50-53:4",
    "r2: 50-53:4 69:99 80:99 112:99 123:99",
    "r3: 50:4 51-52:10 53:4 66:7",
    "r4: 50:4 53-54:4",
    "r5: 5:7 50:4 103:98 115-116:4",
    "r6: 50:4 52-54:4 114-116:4",
    "r7: 35-37:7 50:4 52:10 53:4 65:7 113-116:4",
    "r8: 50:4 53:4 54-63:7 72:4 86:4 113-116:4",
    "r9: 4:7 18:7 50:4 52-53:4 64:7 72:4 86:4 113-116:4",
    "r10: 50:50 52:10 53:4 60:85 63:85 65:7 72:4 86:4 113-116:4 128:83",
    "r11: 36:7 50:30 53:4 66:4 72:4 86:4 109:4 113-116:4",
    "r12: 49:81 53:4 60:4 63:4 66:4 69:4 72:4 80:4 86:4 101:50 103:50 108-109:4 112-116:4 123:4 124:81",
    "r13: 3:5 18:5 30:5 44:5 48-53:5 56:5 60-63:5 66-70:5 72:4 77-84:5 86-89:5 95-135:5 137-143:5",
    "r14: 3:6 18:6 30:6 44:6 48-53:6 56:6 60-63:6 66-70:6 72:4 77-84:6 86-89:6 95-136:6 138-145:6",
    "r15: 33-35:3 38:3 72:4 85:4",
};
const SVorgaStage kVorgaStage110 = {
    .stage =
        {
            .music = 1,
            .levelType = kNotStored,
            .scroll = 360000,
            .startX = kNotStored,
            .startY = kNotStored,
            .entries = kVorgaEntries110,
            .entryCount = COUNT(kVorgaEntries110),
            .grid = kVorgaGrid110,
            .gridRows = COUNT(kVorgaGrid110),
        },
    .groundType = 0,
};

// Level 1-2: two goal poles; the pipe o0 leads into the room of section 1.
static const SStageEntry kVorgaEntries120[] = {
    StageBlock(0, 9, 300, 13),  // b0: hint, message 13
    StageObject(40600, 24900, 6000, 11800, 50, 1),  // o0: pipe down to section 1
};
static const char* const kVorgaGrid120[] = {
    "r0: 0-2:10 3:4 42-57:4",
    "r1: 3:4 42:4 43-44:10 45:4 46-48:10 49:4 50-51:10 52:4 53-56:10 57:4",
    "r2: 0:4 2-3:4 42:4 45:4 52:4 54:99 57:4 82:1 94:7 103:99",
    "r3: 0:10 2-3:10 45:4 49:4 52:4 57:4 78-79:7 92:7",
    "r4: 42:4 45:4 49:4 52:4 57:4 72:7",
    "r5: 0:7 42:4 45:4 49:4 57:4",
    "r6: 36:7 42:4 49:4 52:4 57:4 79:7 93:7",
    "r7: 42:4 45:4 49:4 52:4 57:4 78:1",
    "r8: 26-28:7 42:4 45:4 48-49:4 52:4 57:4",
    "r9: 42:4 45:4 49:4 52:4 57:4 73:7",
    "r10: 35:7 42:4 45:4 49:4 52:4 57:4 92:7",
    "r11: 42:4 45:4 49:4 52:4 57:4 81:1 110:43 111-119:44",
    "r12: 27:1 37:1 42:4 45:4 48-49:4 52:4 54:4 103:4",
    "r13: 0-1:5 14-15:5 45:4 49:4 52-57:4 74:1 91:5 103-119:5",
    "r14: 0-1:6 14-15:6 42:4 45:4 49:4 52:4 91:6 103-119:6",
    "r15: 35:4 42:4 45:4 49:4 52:4 103-106:6 107:5",
};
const SVorgaStage kVorgaStage120 = {
    .stage =
        {
            .music = 2,
            .levelType = 2,
            .scroll = 408000,
            .startX = kNotStored,
            .startY = kNotStored,
            .entries = kVorgaEntries120,
            .entryCount = COUNT(kVorgaEntries120),
            .grid = kVorgaGrid120,
            .gridRows = COUNT(kVorgaGrid120),
        },
    .groundType = 0,
};

// Level 1-2, section 1: one screen, hidden blocks and two columns of floor.
// It has no way out and no scripted entries; a death builds the same room again.
static const char* const kVorgaGrid121[] = {
    "r10-12: 0-5:7",
    "ground 9 15",
};
const SVorgaStage kVorgaStage121 = {
    .stage =
        {
            .music = 2,
            .levelType = 2,
            .scroll = 0,
            .startX = 6000,
            .startY = 3000,
            .entries = nullptr,
            .entryCount = 0,
            .grid = kVorgaGrid121,
            .gridRows = COUNT(kVorgaGrid121),
        },
    .groundType = 0,
};

// Level 1-3: slippery ground; jump blocks in the pit at columns 18-20 throw
// the hero up into the bonus room; goal poles at (120,1) and (138,2).
static const SStageEntry kVorgaEntries130[] = {
    StageBlock(0, 8, 300, 14),  // b0: hint, message 14
    // b1-b10: hidden endless item spawners in columns 50-56, rows 4, 7 and 10
    StageBlock(54, 10, 110),
    StageBlock(50, 10, 110),
    StageBlock(56, 10, 110),
    StageBlock(50, 7, 110),
    StageBlock(52, 7, 110),
    StageBlock(54, 7, 110),
    StageBlock(50, 4, 110),
    StageBlock(52, 4, 110),
    StageBlock(54, 4, 110),
    StageBlock(56, 4, 110),
    // b11-b20: brittle bricks along the path of platforms
    StageBlock(59, 5, 115, 1),
    StageBlock(60, 5, 115, 1),
    StageBlock(64, 3, 115, 1),
    StageBlock(65, 3, 115, 1),
    StageBlock(69, 5, 115, 1),
    StageBlock(71, 5, 115, 1),
    StageBlock(74, 4, 115, 1),
    StageBlock(75, 4, 115, 1),
    StageBlock(79, 4, 115, 1),
    StageBlock(81, 4, 115, 1),
    StageBlock(91, 11, 105),  // b21: a ?-block that gives nothing
    // l0-l7: the platforms
    StageLift(5800, 7500, 18000, 13, 1, 0, 0),
    StageLift(29000, 13300, 15000, 12, 0, 0, 0),
    StageLift(52200, 16200, 18000, 13, 0, 0, 0),
    StageLift(75400, 19100, 9000, 1, 0, 0, 0),
    StageLift(90800, 13300, 9000, 1, 0, 0, 0),
    StageLift(108200, 1700, 9000, 1, 0, 0, 0),
    StageLift(275500, 16200, 19000, 13, 0, 0, 0),
    StageLift(304500, 24900, 39000, 13, 0, 0, 0),
    // b22-b24: jump blocks at the bottom of the pit, the way to the bonus room
    StageBlock(18, 14, 117),
    StageBlock(19, 14, 117),
    StageBlock(20, 14, 117),
    StageBlock(74, 9, 7),  // b25
    StageObject(26100, 36500, 8999, 3000, 52),  // o0
    StageObject(378400, -1300, 15000, 14000, 104),  // o1
    StageSpawn(258100, 30700, 82, 1),  // a0
    StageSpawn(300, 4600, 80, 0),  // a1
};
static const char* const kVorgaGrid130[] = {
    "r0: 48-57:4 64:7 76-77:7 105:4 106-117:10 118:4",
    "r1: 49:4 50-56:10 57:4 75:7 80-81:7 105:4 117:7 120:99",
    "r2: 49:4 57:4 105:4 117:7 118:4 138:99",
    "r3: 49:4 63:1 105:4 106:2 109-110:4 112:4 118:4",
    "r4: 49:4 51:4 53:4 55:4 57:4 76:1 80:1 105:4 109:4 110:10 112:4 118:4",
    "r5: 49:4 57:4 70:1 105:4 109:4 112:4 118:4",
    "r6: 49:4 57:4 105-109:4 111-112:4 117:7 118:4",
    "r7: 49:4 51:4 53:4 55:4 57:4 111:10 112:4 118:4",
    "r8: 49:4 57:4 105:4 112:4 118:4",
    "r9: 49:4 57:4",
    "r10: 49:4 51:4 53:4 55:4 57:4 125:83 145:83",
    "r11: 0:43 49:4 57:4",
    "r12: 49:4 57:4 120:4 138:4",
    "r13: 0:5 1:50 5:5 48-49:4 51-57:4 120:5 122:5 124-128:5 130:5 136-139:5 144-148:5",
    "r14: 0:6 5:6 51:4 57:4 120:6 122:6 124-128:6 130:6 136-139:6 144-148:6",
    "r15: 48-51:4 57:4",
};
const SVorgaStage kVorgaStage130 = {
    .stage =
        {
            .music = 1,
            .levelType = 6,
            .scroll = 390000,
            .startX = kNotStored,
            .startY = 33720,
            .entries = kVorgaEntries130,
            .entryCount = COUNT(kVorgaEntries130),
            .grid = kVorgaGrid130,
            .gridRows = COUNT(kVorgaGrid130),
        },
    .groundType = 1,
};

// Level 1-3, section 5: the bonus room; its pipe gives section 6, the way back.
static const SStageEntry kVorgaEntries135[] = {
    StageObject(40595, 30700, 6000, 14800, 50, 1),  // o0: pipe down, back to the level
    StageBlock(13, 3, 112, 0),  // b0
    StageBlock(13, 0, 300, 15),  // b1: hint, message 15
};
static const char* const kVorgaGrid135[] = {
    "r0: 8:7",
    "r3: 4-5:7 7:9",
    "r4: 7:8",
    "r5: 4:9 13:9",
    "r6: 2-3:7 4:8 13:8",
    "r7: 1:7",
    "r8: 10:9",
    "r9: 0:9 10:8",
    "r10: 0:8 2:9",
    "r11: 2:8",
    "r13: 1:8",
};
const SVorgaStage kVorgaStage135 = {
    .stage =
        {
            .music = 3,
            .levelType = 6,
            .scroll = 0,
            .startX = 3000,
            .startY = 33000,
            .entries = kVorgaEntries135,
            .entryCount = COUNT(kVorgaEntries135),
            .grid = kVorgaGrid135,
            .gridRows = COUNT(kVorgaGrid135),
        },
    .groundType = 1,
};

// Level 1-4, the castle: one goal pole at (147,3), which ends the edition.
static const SStageEntry kVorgaEntries140[] = {
    StageBlock(2, 2, 300, 16),  // b0: hint, message 16
    StageSpawn(8700, 7500, 80, 1),  // a0
};
static const char* const kVorgaGrid140[] = {
    "r0: 1:5 3:5 7:5 64:5 87:41",
    "r1: 1:5 3:5 7:5 40-48:5 64:5 81-86:5 87:41 88-91:5 92:1 93-172:5",
    "r2: 1:5 3-7:5 40:5 48:5 64:5 81:5 85:43 86:44 87:41 88:5 93:5 112-113:5 135-136:5 154:5 173:5",
    "r3: 1:5 40:5 48:5 64:5 81:5 87:41 88:5 93:5 112-113:5 135-136:5 140:5 143:5 147:99 154:5 173:5",
    "r4: 1:5 3:5 5-7:5 40:5 48:5 64:5 81:5 84-88:5 93:5 112-113:5 135-136:5 140:5 143:5 154:5 173:5",
    "r5: 1:5 3:5 40:5 48:5 64-72:5 81:5 84-88:5 93:5 111:7 112-113:5 135-136:5 154:5 173:5",
    "r6: 1-3:5 40-46:5 48:5 64-71:10 72:5 77-81:5 83-88:5 91-93:5 107-110:5 111:1 135-136:5 139:5 144:5 154:5 173:5",
    "r7: 40:5 41-46:10 48:5 72:5 77:5 78-81:10 82:7 83-86:10 87-88:5 93-108:5 130:7 135-136:5 140-143:5 154:5 173:5",
    "r8: 48:5 72-77:5 87-88:10 91:60 93:5 105-108:5 116:58 135-136:5 154:5 174:5",
    "r9: 34:5 40-42:5 45:7 46:5 48:5 49-51:7 52:5 72-77:10 91:60 106-108:5 110:5 121-122:5 135-136:5 154:5 174:5",
    "r10: 46:5 48:5 52:5 68:5 80-81:7 88:7 89:5 91:5 93:5 106:5 122:5 154:5 175:5",
    "r11: 40-41:5 46:5 52:5 63:5 77:7 89:60 91:5 93:5 98:51 106:5 122:5 128-129:5 154:5 175:5",
    "r12: 22:5 32:5 41:5 46:5 48:5 52:5 85:5 89:60 91:5 99-105:1 106:7 122:5 129:5 135-136:5 147:5 154:5 174:5",
    "r13: 22:5 32:5 41:5 46:5 48-52:5 72:5 80:5 88:5 89:60 91:5 94-106:5 109:5 122:5 129:5 135-172:5",
    "r14: 22:5 32:5 41-52:5 76:5 91:5 92:86 94-106:5 135-172:5",
};
const SVorgaStage kVorgaStage140 = {
    .stage =
        {
            .music = 6,
            .levelType = 4,
            .scroll = 440000,
            .startX = 12000,
            .startY = 6000,
            .entries = kVorgaEntries140,
            .entryCount = COUNT(kVorgaEntries140),
            .grid = kVorgaGrid140,
            .gridRows = COUNT(kVorgaGrid140),
        },
    .groundType = kNotStored,
};
