// Worlds 2 and 3 of the first game against the level designers' own numbers:
// every scripted slot, every grid row, cursors, scroll limits, starts, looks
// and the keys that build nothing.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "content/builders.h"
#include "content/pa2_script_extra.h"
#include "content/pa2_world2.h"
#include "content/pa2_world3.h"
#include "content/stage_grid.h"
#include "game/global_vars.h"
#include "game/levels.h"
#include "game/world.h"
#include "tests/stage_expect.h"

namespace {


// Stage 2-1-0.
const std::vector<ExpectedEntry> kExpected210 = {
    {'b', 0, 300, 6, 2900, 24900, 0, 0, 0, 0},
    {'b', 1, 110, 0, 116000, 24900, 0, 0, 0, 0},
    {'b', 2, 300, 7, 229100, 19100, 0, 0, 0, 0},
    {'b', 3, 102, 2, 240700, 19100, 0, 0, 0, 0},
    {'b', 4, 114, 0, 240700, 4600, 0, 0, 0, 0},
    {'b', 5, 4, 0, 246500, -4100, 0, 0, 0, 0},
    {'b', 6, 4, 0, 246500, -7000, 0, 0, 0, 0},
    {'b', 7, 4, 0, 246500, -9900, 0, 0, 0, 0},
    {'b', 8, 4, 0, 246500, -12800, 0, 0, 0, 0},
    {'b', 9, 4, 0, 246500, -15700, 0, 0, 0, 0},
    {'b', 10, 4, 0, 246500, -18600, 0, 0, 0, 0},
    {'o', 0, 52, 0, 87000, 36500, 11999, 3000, 0, 0},
    {'o', 1, 51, 0, 147900, 10400, 8999, 3000, 0, 0},
    {'o', 2, 52, 0, 243600, 36500, 8999, 3000, 0, 0},
    {'o', 3, 52, 0, 304500, 36500, 14999, 3000, 0, 0},
    {'a', 0, 80, 0, 17400, 7500, 0, 0, 0, 0},
    {'a', 1, 4, 1, 37700, 16200, 0, 0, 0, 0},
    {'a', 2, 80, 0, 66700, 19100, 0, 0, 0, 0},
    {'a', 3, 80, 1, 72500, 19100, 0, 0, 0, 0},
    {'a', 4, 80, 0, 78300, 19100, 0, 0, 0, 0},
    {'a', 5, 82, 1, 255200, 33600, 0, 0, 0, 0},
};
// Each string names a row or a row span such as r11-12, then cells given as column:code or
// first-last:code. ExpandGrid turns the list into the table the test compares with LegacyStageDate
// cell by cell. In 2-4-1, "r0: 0-17:5 18:98" puts code 5 in columns 0 to 17 of row 0 and 98 in
// column 18; the codes test reads that last cell back as LegacyStageDate[0][18]. The ground entry
// is a column list that ExpandGrid expands as well.
const std::vector<std::string> kGridRows210 = {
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
// Stage 2-2-0.
const std::vector<ExpectedEntry> kExpected220 = {
    {'o', 0, 100, 0, 40800, -6000, 5000, 70000, 0, 0},
    {'o', 1, 101, 0, 36000, -6000, 7000, 70000, 0, 0},
    {'o', 2, 52, 0, 34800, 36500, 5999, 3000, 0, 0},
    {'o', 3, 50, 1, 40600, 24900, 6000, 11800, 0, 0},
    {'b', 0, 110, 0, 17400, 24900, 0, 0, 0, 0},
};
// Entry letters pick the table a slot lives in: b blocks, o objects, a spawns (EnemyAppear), l
// lifts. Then come slot, type and subtype, x and y, and two sizes. The tests below read these
// fields back: 'o' slot 1 type 105 of 2-2-1 as ObjectType[1], and 'l' slot 20 type 21 size 36000
// of 2-4-2 as LiftType[20] and LiftSizeX[20].
const std::vector<std::string> kGridRows220 = {
    "r2: 9:82",
    "r9: 12-13:7",
    "r10: 1:80",
    "ground 0-6 14-16",
};
// Stage 2-2-1.
const std::vector<ExpectedEntry> kExpected221 = {
    {'a', 0, 86, 0, 91400, -6500, 0, 0, 0, 0},
    {'a', 1, 7, 0, 88700, 19100, 0, 0, 0, 0},
    {'a', 2, 87, 107, 111700, 17700, 0, 0, 0, 0},
    {'a', 3, 88, 107, 111700, 17700, 0, 0, 0, 0},
    {'a', 4, 87, 107, 123300, 17700, 0, 0, 0, 0},
    {'a', 5, 88, 107, 123300, 17700, 0, 0, 0, 0},
    {'a', 6, 87, 107, 134900, 17700, 0, 0, 0, 0},
    {'a', 7, 88, 107, 134900, 17700, 0, 0, 0, 0},
    {'a', 8, 82, 1, 168200, 19100, 0, 0, 0, 0},
    {'a', 9, 82, 1, 191400, 19100, 0, 0, 0, 0},
    {'a', 10, 86, 0, 219000, -6500, 0, 0, 0, 0},
    {'o', 0, 52, 0, 5800, 36500, 293999, 3000, 0, 0},
    {'o', 1, 105, 0, 8700, 19100, 3000, 3000, 0, 0},
    {'o', 2, 52, 1, 310300, 24900, 8999, 24000, 0, 0},
    {'o', 3, 40, 0, 321900, 19100, 3000, 5800, 0, 0},
    {'o', 4, 0, 0, 328800, -1200, 4700, 26000, 0, 0},
    {'o', 5, 52, 1, 371200, 24900, 8999, 24000, 0, 0},
    {'o', 6, 40, 2, 379900, 24900, 3000, 5800, 0, 0},
    {'o', 7, 0, 0, 386800, -1200, 4700, 32000, 0, 0},
    {'b', 0, 4, 0, 0, -1200, 0, 0, 0, 0},
    {'b', 1, 4, 0, 5800, 24900, 0, 0, 0, 0},
    {'b', 2, 4, 0, 8700, 24900, 0, 0, 0, 0},
    {'b', 3, 115, 1, 14500, 24900, 0, 0, 0, 0},
    {'b', 4, 115, 1, 17400, 24900, 0, 0, 0, 0},
    {'b', 5, 115, 1, 14500, 27800, 0, 0, 0, 0},
    {'b', 6, 115, 1, 17400, 27800, 0, 0, 0, 0},
    {'b', 7, 115, 1, 14500, 30700, 0, 0, 0, 0},
    {'b', 8, 115, 1, 17400, 30700, 0, 0, 0, 0},
    {'b', 9, 115, 1, 14500, 33600, 0, 0, 0, 0},
    {'b', 10, 115, 1, 17400, 33600, 0, 0, 0, 0},
    {'b', 11, 115, 1, 203000, 19100, 0, 0, 0, 0},
    {'b', 12, 115, 1, 205900, 19100, 0, 0, 0, 0},
};
// The highest non-zero column here is 135, from r0's 135:1 and the r11 to r14 spans ending at 135,
// matching gridMaxColumn 135 for 2-2-1.
const std::vector<std::string> kGridRows221 = {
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
// Stage 2-2-2.
const std::vector<ExpectedEntry> kExpected222 = {
    {'a', 0, 82, 1, 26100, 33600, 0, 0, 0, 0},
    {'a', 1, 82, 1, 29000, 30700, 0, 0, 0, 0},
    {'a', 2, 82, 1, 31900, 27800, 0, 0, 0, 0},
    {'a', 3, 82, 1, 34800, 24900, 0, 0, 0, 0},
    {'a', 4, 82, 1, 37700, 22000, 0, 0, 0, 0},
    {'a', 5, 82, 1, 40600, 19100, 0, 0, 0, 0},
    {'a', 6, 82, 1, 43500, 16200, 0, 0, 0, 0},
    {'a', 7, 82, 1, 46400, 13300, 0, 0, 0, 0},
    {'a', 8, 82, 1, 49300, 13300, 0, 0, 0, 0},
    {'a', 9, 82, 1, 52200, 13300, 0, 0, 0, 0},
    {'a', 10, 82, 1, 55100, 13300, 0, 0, 0, 0},
    {'a', 11, 82, 1, 58000, 13300, 0, 0, 0, 0},
};
// The widest column used is 35, from "ground 0-20 27-35" and r12's 33:54, which gives 2-2-2 its
// gridMaxColumn of 35.
const std::vector<std::string> kGridRows222 = {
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
// Stage 2-3-0.
const std::vector<ExpectedEntry> kExpected230 = {
    {'b', 0, 4, 0, 159500, -4100, 0, 0, 0, 0},
    {'b', 1, 4, 0, 159500, -7000, 0, 0, 0, 0},
    {'b', 2, 4, 0, 159500, -9900, 0, 0, 0, 0},
    {'b', 3, 4, 0, 159500, -12800, 0, 0, 0, 0},
    {'b', 4, 4, 0, 159500, -15700, 0, 0, 0, 0},
    {'b', 5, 4, 0, 159500, -18600, 0, 0, 0, 0},
    {'b', 6, 120, 0, 185600, 33600, 0, 0, 0, 0},
    {'b', 7, 115, 1, 191400, 7500, 0, 0, 0, 0},
    {'b', 8, 115, 1, 194300, 7500, 0, 0, 0, 0},
    {'b', 9, 115, 1, 197200, 7500, 0, 0, 0, 0},
    {'b', 10, 300, 8, 174000, 16200, 0, 0, 0, 0},
    {'a', 1, 80, 0, 155400, 1700, 0, 0, 0, 0},
    {'l', 0, 10, 1, 2900, 27800, 15000, 0, 0, 0},
    {'l', 1, 10, 0, 52200, 10400, 9000, 0, 0, 0},
    {'l', 2, 10, 0, 101500, 10400, 15000, 0, 0, 0},
    {'l', 3, 10, 0, 101500, 22000, 15000, 0, 0, 0},
    {'l', 4, 1, 0, 272600, 16200, 9000, 0, 0, 0},
};
// Cell (45,11) with code 7 is the one the stage test finds as a block at 45*2900 = 130500,
// (11*29-12)*100 = 30700. The widest column, 123, comes from the r13 and r14 spans 119-123.
const std::vector<std::string> kGridRows230 = {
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
// Stage 2-4-0.
const std::vector<ExpectedEntry> kExpected240 = {
    {'b', 0, 5, 0, 0, -4100, 0, 0, 0, 0},
    {'b', 1, 5, 0, 11600, -4100, 0, 0, 0, 0},
    {'b', 2, 5, 0, 2900, 39400, 0, 0, 0, 0},
    {'b', 3, 5, 0, 17400, 39400, 0, 0, 0, 0},
    {'b', 4, 5, 0, 20300, 39400, 0, 0, 0, 0},
    {'a', 0, 86, 0, 4400, -6500, 0, 0, 0, 0},
    {'a', 1, 87, 107, 59500, 14800, 0, 0, 0, 0},
    {'o', 0, 52, 2, 49300, 24900, 20999, 2999, 0, 0},
    {'o', 1, 50, 6, 78300, 36500, 6000, 6000, 0, 0},
    {'o', 2, 50, 1, 98600, 13300, 6000, 30000, 0, 0},
};
// Shared by 2-4-0, 2-4-10 and 2-4-12, since the two extra sections rebuild this castle and only
// change the start.
const std::vector<std::string> kGridRows240 = {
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
// Stage 2-4-1.
const std::vector<ExpectedEntry> kExpected241 = {
    {'b', 0, 115, 1, 34800, 36500, 0, 0, 0, 0},
    {'b', 1, 115, 1, 37700, 36500, 0, 0, 0, 0},
    {'b', 2, 115, 1, 40600, 36500, 0, 0, 0, 0},
    {'o', 0, 52, 0, 17400, 16200, 17999, 5999, 0, 0},
    {'o', 1, 52, 2, 34800, 22000, 8999, 2999, 0, 0},
    {'o', 2, 40, 2, 43500, 30700, 3000, 6000, 0, 0},
    {'o', 3, 0, 0, 50400, -1200, 4700, 38000, 0, 0},
};
// Holds code 98 at (18,0) and code 97 at (15,12). The stage test expects both cells to produce no
// block, object or spawn.
const std::vector<std::string> kGridRows241 = {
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
// Stage 2-4-2.
const std::vector<ExpectedEntry> kExpected242 = {
    {'b', 0, 5, 0, 2900, 39400, 0, 0, 0, 0},
    {'b', 1, 5, 0, 5800, 39400, 0, 0, 0, 0},
    {'b', 2, 300, 9, 8700, 10400, 0, 0, 0, 0},
    {'b', 3, 115, 1, 92800, 24900, 0, 0, 0, 0},
    {'b', 4, 5, 0, 220400, 39400, 0, 0, 0, 0},
    {'b', 5, 141, 0, 313200, 30700, 0, 0, 0, 0},
    {'b', 6, 140, 0, 316100, 27500, 0, 0, 0, 0},
    {'b', 7, 142, 0, 350900, 27800, 0, 0, 0, 0},
    {'a', 0, 88, 105, 1500, 23500, 0, 0, 0, 0},
    {'a', 1, 80, 1, 5800, -1200, 0, 0, 0, 0},
    {'a', 2, 87, 105, 10200, 23500, 0, 0, 0, 0},
    {'a', 3, 88, 107, 18900, 23500, 0, 0, 0, 0},
    {'a', 4, 88, 107, 27600, 23500, 0, 0, 0, 0},
    {'a', 5, 86, 0, 71100, 4200, 0, 0, 0, 0},
    {'a', 6, 82, 0, 116000, 22000, 0, 0, 0, 0},
    {'a', 7, 82, 0, 121800, 22000, 0, 0, 0, 0},
    {'a', 8, 88, 105, 126200, 17700, 0, 0, 0, 0},
    {'a', 9, 87, 105, 137800, 17700, 0, 0, 0, 0},
    {'a', 10, 82, 0, 165300, 19100, 0, 0, 0, 0},
    {'a', 11, 86, 0, 221900, 4200, 0, 0, 0, 0},
    {'a', 12, 86, 0, 239300, 4200, 0, 0, 0, 0},
    {'a', 13, 87, 105, 256700, 26400, 0, 0, 0, 0},
    {'a', 14, 88, 105, 256700, 26400, 0, 0, 0, 0},
    {'a', 15, 82, 0, 261000, 24900, 0, 0, 0, 0},
    {'a', 16, 30, 0, 310300, 27800, 0, 0, 0, 0},
    {'o', 0, 52, 2, 37700, 22000, 32999, 2999, 0, 0},
    {'o', 1, 51, 3, 37700, -1200, 32999, 2999, 0, 0},
    {'o', 2, 50, 6, 29000, 36500, 6000, 6000, 0, 0},
    {'o', 3, 52, 2, 133400, 33600, 8999, 2999, 0, 0},
    {'o', 4, 50, 6, 168200, 36500, 6000, 6000, 0, 0},
    {'o', 5, 104, 0, 291400, 24800, 12000, 12000, 0, 0},
    {'o', 6, 102, 20, 298800, 4600, 2999, 300000, 0, 0},
    {'l', 0, 0, 1, 213100, 19100, 6000, 0, 0, 0},
    {'l', 20, 21, 0, 281300, 33600, 36000, 0, 0, 0},
};
// Row 15 lies past the rows 13 and 14 that carry the floor codes. The comparison loop walks 17
// rows, so row 15 is checked like any other.
const std::vector<std::string> kGridRows242 = {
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
// Stage 3-1-0.
const std::vector<ExpectedEntry> kExpected310 = {
    {'b', 0, 300, 10, 5800, 24900, 0, 0, 0, 0},
    {'b', 1, 115, 1, 182700, 36500, 0, 0, 0, 0},
    {'b', 2, 115, 1, 185600, 36500, 0, 0, 0, 0},
    {'o', 0, 52, 0, 37700, 36500, 8999, 3000, 0, 0},
    {'o', 1, 52, 0, 243600, 36500, 8999, 3000, 0, 0},
    {'a', 0, 6, 1, 313200, 16200, 0, 0, 0, 0},
    {'a', 1, 82, 1, 95700, 27800, 0, 0, 0, 0},
    {'a', 2, 80, 1, 104400, -1200, 0, 0, 0, 0},
    {'a', 3, 88, 105, 227700, 20600, 0, 0, 0, 0},
    {'a', 4, 87, 105, 233500, 20600, 0, 0, 0, 0},
    {'a', 5, 82, 1, 246500, 30700, 0, 0, 0, 0},
    {'l', 0, 3, 0, 118900, 7500, 9000, 0, 0, 0},
};
// The widest column used is 114, from r8 to r14 ending at 114, matching gridMaxColumn 114 for
// 3-1-0.
const std::vector<std::string> kGridRows310 = {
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


// Runs only the world 2 and 3 builder, not stage(), so LegacyStageDate still holds the raw tile
// codes and the slot tables hold just the scripted entries. ClearWorldForBuild runs first so slots
// and cells left by an earlier key cannot be counted. stagepoint is zeroed because the builder
// reads it along with the world, level and section key.
void BuildKey(int world, int level, int section) {
    ClearWorldForBuild();
    PlimboState = STATE_IN_GAME;
    PlimboWorld = world;
    PlimboLevel = level;
    PlimboSection = section;
    stagepoint = 0;
    HandlePlimboActionTwoLevels();
}

// One row per buildable key. The row holds its expected slot list and grid, the values read back
// after the build, and the stage record whose music field is compared. Several keys may point at
// the same lists, as the 2-4 extra sections do.
struct SectionCase {
    const char* name;
    int world, level, section;
    const std::vector<ExpectedEntry>* entries;
    const std::vector<std::string>* grid;
    int music, levelType, scroll, startX, startY, gridMaxColumn;
    int blocks, objects, spawns, lifts;  // cursors after the entries
    const SGridStage* stage;
};

// Music, look, scroll limit, start and highest grid column from the stage
// table (a dash keeps the stage-start value); cursors from the slots the
// lists name. 2-3-0 keeps object slot 0 free as the designers did.
const SectionCase kSections[] = {
    {"2-1-0", 2, 1, 0, &kExpected210, &kGridRows210, 1, 1, 272600, 5600, 32000, 112, 11, 4, 6, 0, &kStage210},
    {"2-2-0", 2, 2, 0, &kExpected220, &kGridRows220, 1, 1, 0, 5600, 32000, 16, 1, 4, 0, 0, &kStage220},
    {"2-2-1", 2, 2, 1, &kExpected221, &kGridRows221, 2, 2, 342200, 7500, 9000, 135, 13, 8, 11, 0, &kStage221},
    {"2-2-2", 2, 2, 2, &kExpected222, &kGridRows222, 1, 1, 49300, 7500, 27000, 35, 0, 0, 12, 0, &kStage222},
    {"2-3-0", 2, 3, 0, &kExpected230, &kGridRows230, 1, 1, 310300, 7500, 24000, 123, 11, 1, 2, 5, &kStage230},
    {"2-4-0", 2, 4, 0, &kExpected240, &kGridRows240, 4, 4, 60900, 7500, 12000, 37, 5, 3, 2, 0, &kStage240},
    {"2-4-10", 2, 4, 10, &kExpected240, &kGridRows240, 4, 4, 60900, 19500, 33000, 37, 5, 3, 2, 0, &kStage240},
    {"2-4-12", 2, 4, 12, &kExpected240, &kGridRows240, 4, 4, 60900, 19500, 33000, 37, 5, 3, 2, 0, &kStage240},
    {"2-4-1", 2, 4, 1, &kExpected241, &kGridRows241, 4, 4, 5800, 4500, 33000, 18, 3, 4, 0, 0, &kStage241},
    {"2-4-2", 2, 4, 2, &kExpected242, &kGridRows242, 4, 4, 316100, 4500, 33000, 128, 8, 7, 17, 21, &kStage242},
    {"3-1-0", 3, 1, 0, &kExpected310, &kGridRows310, 6, 5, 269700, 5600, 32000, 114, 3, 2, 6, 1, &kStage310},
};

}  // namespace

// Every key in kSections is built fresh, and its slots, counters, start values and full tile grid
// are checked. SCOPED_TRACE tags each failure with the key name, because all keys share one loop.
TEST(Worlds23, EverySectionBuildsItsSlotsGridAndStoresExactly) {
    for (const SectionCase& c : kSections) {
        SCOPED_TRACE(c.name);
        BuildKey(c.world, c.level, c.section);
        ExpectEntries(*c.entries);
        // Music is read from the stage record, not from a game variable, so this checks the table
        // entry rather than anything the build set.
        EXPECT_EQ(c.stage->music, c.music);
        EXPECT_EQ(LevelType, c.levelType);
        EXPECT_EQ(scrollx, c.scroll);
        EXPECT_EQ(PlayerX, c.startX);
        EXPECT_EQ(PlayerY, c.startY);
        EXPECT_EQ(BlockCount, c.blocks);
        EXPECT_EQ(ObjectCount, c.objects);
        EXPECT_EQ(EnemyAppearCount, c.spawns);
        EXPECT_EQ(LiftCount, c.lifts);
        EXPECT_EQ(BackgroundCount, 0);
        // The 2-4 keys with section 10 or more are expected to come back as section 0, e.g. 2-4-10
        // gives 0. Every other key keeps the section it was built with.
        EXPECT_EQ(PlimboSection, c.world == 2 && c.level == 4 && c.section >= 10 ? 0 : c.section);

        auto grid = ExpandGrid(*c.grid);
        int highest = -1;
        int mismatches = 0;
        // Scans columns 0 to 1000 and rows 0 to 16. highest ends as the largest column holding any
        // non-zero code, or -1 if the grid is empty. The post-increment counts every mismatch but
        // only reports the first five, so one bad layout cannot flood the log.
        for (int col = 0; col < 1001; col++) {
            for (int r = 0; r < 17; r++) {
                if (LegacyStageDate[r][col] != 0) highest = col > highest ? col : highest;
                if (LegacyStageDate[r][col] != grid[r][col] && mismatches++ < 5) {
                    ADD_FAILURE() << "cell r" << r << " c" << col << " is " << (int)LegacyStageDate[r][col]
                                  << ", want " << grid[r][col];
                }
            }
        }
        EXPECT_EQ(mismatches, 0);
        EXPECT_EQ(highest, c.gridMaxColumn);
    }
}

// In the title state this builder alone places nothing and leaves scrollx at 360000, the value the
// clear leaves. Calling world 1's builder first, as stagep does, yields the demonstration stage:
// 40 blocks, scroll 0, no objects or spawns.
TEST(Worlds23, TheTitleBuildsOnlyTheDemonstrationStageWhateverTheKey) {
    ClearWorldForBuild();
    PlimboState = STATE_TITLE;
    PlimboWorld = 2;
    PlimboLevel = 1;
    PlimboSection = 0;
    HandlePlimboActionTwoLevels();
    EXPECT_EQ(BlockCount, 0);
    EXPECT_EQ(scrollx, 360000);
    EXPECT_EQ(LegacyStageDate[13][0], 0);

    // As stagep calls them for the first game: world 1's builder, then this one.
    HandlePlimboActionOneLevels();
    HandlePlimboActionTwoLevels();
    EXPECT_EQ(scrollx, 0);
    EXPECT_EQ(BlockCount, 40);
    EXPECT_EQ(ObjectCount, 0);
    EXPECT_EQ(EnemyAppearCount, 0);
    EXPECT_EQ(LegacyStageDate[13][0], 0);
    // The state is put back to in-game because these globals outlive the test and later tests
    // assume play.
    PlimboState = STATE_IN_GAME;
}

// Keys this builder has no branch for must leave everything as the clear set it: zero counts,
// scrollx 360000, PlayerX 5600, LevelType 1, the section untouched and no non-zero cell. {1,1,0}
// is here because world 1 belongs to the other builder.
TEST(Worlds23, KeysWithoutABranchBuildNothing) {
    const int kKeys[][3] = {{2, 1, 1}, {2, 3, 1}, {2, 2, 3}, {2, 4, 3}, {2, 4, 5}, {2, 5, 0}, {3, 1, 1},
                            {3, 2, 0}, {4, 1, 0}, {1, 1, 0}, {0, 0, 0}};
    for (const auto& k : kKeys) {
        SCOPED_TRACE(std::to_string(k[0]) + "-" + std::to_string(k[1]) + "-" + std::to_string(k[2]));
        BuildKey(k[0], k[1], k[2]);
        EXPECT_EQ(BlockCount, 0);
        EXPECT_EQ(ObjectCount, 0);
        EXPECT_EQ(EnemyAppearCount, 0);
        EXPECT_EQ(scrollx, 360000);
        EXPECT_EQ(PlayerX, 5600);
        EXPECT_EQ(LevelType, 1);
        EXPECT_EQ(PlimboSection, k[2]);
        int nonzero = 0;
        for (int r = 0; r < 17; r++)
            for (int c = 0; c < 2001; c++) nonzero += LegacyStageDate[r][c] != 0;
        EXPECT_EQ(nonzero, 0);
    }
}

// Setting LiftCount to 9 after the clear mimics a cursor left over from play. Each lift key must
// reset it before placing lifts, so slot 0 gets filled and slot 9 still reads INT_MIN, the empty
// marker.
TEST(Worlds23, PlatformCursorKeptByTheClearIsSetBeforeThePlatforms) {
    const int kKeys[][3] = {{2, 3, 0}, {2, 4, 2}, {3, 1, 0}};
    for (const auto& k : kKeys) {
        ClearWorldForBuild();
        LiftCount = 9;  // the in-play clear keeps it
        PlimboState = STATE_IN_GAME;
        PlimboWorld = k[0];
        PlimboLevel = k[1];
        PlimboSection = k[2];
        HandlePlimboActionTwoLevels();
        EXPECT_NE(LiftX[0], INT_MIN);
        EXPECT_EQ(LiftX[9], INT_MIN);
    }
    // 2-4-2: the bridge in slot 20, slots 1 to 19 as the clear left them.
    BuildKey(2, 4, 2);
    for (int s = 1; s < 20; s++) EXPECT_EQ(LiftX[s], INT_MIN) << "l" << s;
    EXPECT_EQ(LiftType[20], 21);
    EXPECT_EQ(LiftSizeX[20], 36000);
}

// 2-3-0 starts both its spawn and object lists at slot 1, which is why its cursors in kSections
// are 2 spawns and 1 object.
TEST(Worlds23, Level23LeavesSpawnSlotAndObjectSlotZeroEmpty) {
    BuildKey(2, 3, 0);
    EXPECT_EQ(EnemyAppearX[0], INT_MIN);  // spawn slot 0 stays empty
    EXPECT_EQ(ObjectX[0], INT_MIN);       // and object slot 0
    EXPECT_EQ(EnemyAppearType[1], 80);
}

namespace {
// A build as a stage start makes it: the in-play clear, the builder through
// stagep, then the tile map turned into the world.
void StartStage(int world, int level, int section) {
    // stagecls is the in-play clear, not ClearWorldForBuild, so values it keeps stay as the
    // previous test left them. The player start, checkpoint and LevelType are set by hand to the
    // defaults a fresh start would hold, before stage() runs the builder.
    stagecls();
    currentGame = 0;
    PlimboState = STATE_IN_GAME;
    PlimboWorld = world;
    PlimboLevel = level;
    PlimboSection = section;
    stagepoint = 0;
    CurrentPlayerCheckpoint = 0;
    PlayerX = 5600;
    PlayerY = 32000;
    LevelType = 1;
    stage();
}

// Linear search for a block at exactly (x,y), starting at slot from. Callers pass a starting slot
// past the scripted slots to find only blocks the grid produced.
bool BlockAt(int x, int y, int from = 0) {
    for (int i = from; i < kBlockSlots; i++)
        if (BlockX[i] == x && BlockY[i] == y) return true;
    return false;
}
}  // namespace

// In 2-2-1 the scripted blocks 1 and 2 must keep their slots after the grid is turned into blocks.
// Their positions match cells (2,9) and (3,9): 2*2900 = 5800, 3*2900 = 8700, and (9*29-12)*100 =
// 24900. BlockCount must exceed the 13 scripted blocks, so the grid really added blocks after
// them.
TEST(Worlds23Stage, TheGridFollowsTheScriptedSlotsWhenTheStageIsMade) {
    StartStage(2, 2, 1);
    // The floor-split pair keeps block slots 1 and 2.
    EXPECT_EQ(BlockX[1], 2 * 2900);
    EXPECT_EQ(BlockX[2], 3 * 2900);
    EXPECT_EQ(BlockY[1], (9 * 29 - 12) * 100);
    EXPECT_EQ(ObjectType[1], 105);
    EXPECT_GT(BlockCount, 13);

    // 2-3-0: the hidden coin block of cell (45,11) at the position shells know.
    StartStage(2, 3, 0);
    // The search starts at 11, the 2-3-0 block cursor, so only grid-made blocks count. Block 6
    // must still be the scripted type 120.
    EXPECT_TRUE(BlockAt(130500, 30700, 11));
    EXPECT_EQ(BlockType[6], 120);
}

// ASSERT rather than EXPECT, because the position checks below mean nothing if these codes are
// absent from the map.
TEST(Worlds23Stage, CodesNinetySevenAndNinetyEightMakeNothing) {
    // 2-4-1: code 98 at (18,0), code 97 at (15,12).
    StartStage(2, 4, 1);
    ASSERT_EQ(LegacyStageDate[0][18], 98);
    ASSERT_EQ(LegacyStageDate[12][15], 97);
    const int cells[][2] = {{18, 0}, {15, 12}};
    for (const auto& c : cells) {
        // A cell becomes a position by x = column*2900 and y = (row*29-12)*100. (18,0) gives
        // 52200,-1200, and (15,12) gives 43500,33600. Every block, object and spawn slot is
        // searched for either point.
        int x = c[0] * 2900, y = (c[1] * 29 - 12) * 100;
        EXPECT_FALSE(BlockAt(x, y)) << c[0] << "," << c[1];
        for (int i = 0; i < kObjectSlots; i++) EXPECT_FALSE(ObjectX[i] == x && ObjectY[i] == y) << "o" << i;
        for (int i = 0; i < kEnemyAppearSlots; i++)
            EXPECT_FALSE(EnemyAppearX[i] == x && EnemyAppearY[i] == y) << "a" << i;
    }
}

// The extra castle sections 10 and 12 rebuild the 2-4-0 layout with section reset to 0 and the
// 2-4-0 scroll of 60900. Their slots match kExpected240, e.g. object 1 subtype 6 and object 2 type
// 50 subtype 1.
TEST(Worlds23Stage, TheCastlesExtraPipesRestartItFurtherOn) {
    StartStage(2, 4, 10);
    EXPECT_EQ(PlimboSection, 0);
    EXPECT_EQ(scrollx, 60900);
    EXPECT_EQ(ObjectSubType[1], 6);
    StartStage(2, 4, 12);
    EXPECT_EQ(PlimboSection, 0);
    // Lift slot 20 holds type 21 only in 2-4-2, so 0 here shows the build did not take the bridge
    // branch.
    EXPECT_EQ(LiftType[20], 0);  // not the bridge stage
    EXPECT_EQ(ObjectType[2], 50);
    EXPECT_EQ(ObjectSubType[2], 1);
}

#include "game/player.h"
#include "tests/harness_stage.h"

// The precondition is that the bridge lift in slot 20 starts still. The one frame must switch it
// to movement 1 and LiftON 1. Lift slot 0 is checked only to show the frame keeps its built
// movement of 1.
TEST(Worlds23Stage, TouchingTheAxeOfTheLastCastleDropsTheBridge) {
    StageFixtureEmpty(5600, 32000, 4);
    StartStage(2, 4, 2);
    ASSERT_EQ(LiftMovementType[20], 0);
    // The camera over the axe, the hero standing in it.
    fx = BlockX[6] - 10000;
    fy = 0;
    PlayerX = 10000;
    PlayerY = BlockY[6];
    StageRunFrame();
    EXPECT_EQ(LiftMovementType[20], 1);
    EXPECT_EQ(LiftON[20], 1);
    EXPECT_EQ(LiftMovementType[0], 1);  // the falling platform, as built
}

// Only blocks 1 and 2 may move when the hero drops into trigger object 1 (type 105). Block 1 moves
// left and block 2 right, and every other slot keeps its x. A full copy of BlockX is taken first
// so any stray move shows up per slot.
TEST(Worlds23Stage, TheFloorSplitMovesOnlyTheTwoTilesOfLevel22sUnderground) {
    StageFixtureEmpty(5600, 32000, 2);
    StartStage(2, 2, 1);
    std::vector<int> before(BlockX, BlockX + kBlockSlots);
    // The hero falling through the trigger o1.
    PlayerX = ObjectX[1] + 500;
    PlayerY = ObjectY[1] + 500;
    PlayerVelY = 100;
    PlayerGrounded = 0;
    StageRunFrame();
    EXPECT_LT(BlockX[1], before[1]);
    EXPECT_GT(BlockX[2], before[2]);
    for (int i = 0; i < kBlockSlots; i++) {
        if (i == 1 || i == 2) continue;
        EXPECT_EQ(BlockX[i], before[i]) << "b" << i;
    }
}
