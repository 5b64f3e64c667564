// World 1 of the first game against the level designers' own numbers: every
// scripted slot, every grid row, cursors, scroll limits, starts and keys.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "content/builders.h"
#include "content/pa1_world1.h"
#include "game/global_vars.h"
#include "game/world.h"
#include "tests/stage_expect.h"

namespace {


// Stage 1-1-0.
const std::vector<ExpectedEntry> kExpected110 = {
    {'b', 0, 100, 0, 23200, 24900, 0, 0, 0, 0},
    {'b', 1, 102, 0, 37700, 24900, 0, 0, 0, 0},
    {'b', 2, 101, 0, 40600, 13300, 0, 0, 0, 0},
    {'b', 3, 110, 0, 101500, 22000, 0, 0, 0, 0},
    {'b', 4, 103, 0, 136300, 24900, 0, 0, 0, 0},
    {'b', 5, 112, 0, 171100, 24900, 0, 0, 0, 0},
    {'b', 6, 104, 0, 194300, 24900, 0, 0, 0, 0},
    {'o', 0, 100, 0, 58500, -6000, 5000, 70000, 0, 0},
    {'o', 1, 101, 0, 156100, -6000, 7000, 70000, 0, 0},
    {'o', 2, 102, 0, 325800, -6000, 3000, 70000, 0, 0},
    {'o', 3, 103, 0, 339300, 3100, 15000, 3000, 0, 0},
    {'o', 4, 101, 0, 362500, -6000, 9000, 70000, 0, 0},
    {'o', 28, 50, 0, 84600, 24900, 6000, 11800, 0, 0},
    {'o', 6, 51, 0, 142100, 13300, 8999, 3000, 0, 0},
    {'o', 7, 52, 0, 208800, 36500, 14999, 3000, 0, 0},
    {'a', 0, 0, 1, 78300, 24900, 0, 0, 0, 0},
    {'a', 1, 80, 0, 298700, 14300, 0, 0, 0, 0},
};
// Grid rows as text: "rN:" or "rA-B:" followed by column:value or first-last:value pairs. The
// "ground" form used for 1-3-0 puts 5 in row 13 and 6 in row 14 at each listed column, as the
// parser case at the end shows.
const std::vector<std::string> kGridRows110 = {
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
// Stage 1-2-0.
const std::vector<ExpectedEntry> kExpected120 = {
    {'b', 0, 300, 1, 11600, 24900, 0, 0, 0, 0},
    {'b', 1, 114, 0, 37700, 22000, 0, 0, 0, 0},
    {'o', 0, 50, 1, 41100, 24900, 6000, 11800, 0, 0},
    {'o', 1, 40, 0, 34800, 30700, 3000, 5800, 0, 0},
    {'o', 2, 100, 1, 41600, -6000, 5000, 70000, 0, 0},
};
// Besides three cells, 1-2-0 shares 1-1-0's ground rows 13 and 14 exactly.
const std::vector<std::string> kGridRows120 = {
    "r8: 11:7 16:7",
    "r10: 1:83",
    "r11: 13:44",
    "r13: 0-39:5 43-53:5 57-71:5 77-84:5 88-93:5 95-136:5 138-144:5",
    "r14: 0-39:6 43-53:6 57-71:6 77-84:6 88-93:6 95-136:6 138-145:6",
};
// Stage 1-2-1.
const std::vector<ExpectedEntry> kExpected121 = {
    {'b', 0, 102, 2, 20300, 24900, 0, 0, 0, 0},
    {'b', 1, 101, 0, 29000, 24900, 0, 0, 0, 0},
    {'b', 2, 114, 2, 142100, 24900, 0, 0, 0, 0},
    {'b', 3, 1, 0, 153700, -1200, 0, 0, 0, 0},
    {'b', 4, 1, 0, 153700, -4100, 0, 0, 0, 0},
    {'b', 5, 1, 0, 153700, -7000, 0, 0, 0, 0},
    {'b', 6, 1, 0, 153700, -9900, 0, 0, 0, 0},
    {'b', 7, 1, 0, 153700, -12800, 0, 0, 0, 0},
    {'b', 8, 1, 0, 153700, -15700, 0, 0, 0, 0},
    {'b', 9, 1, 0, 153700, -18600, 0, 0, 0, 0},
    {'b', 10, 1, 0, 153700, -21500, 0, 0, 0, 0},
    {'b', 11, 104, 1, 232000, 13300, 0, 0, 0, 0},
    {'b', 12, 102, 2, 226200, 13300, 0, 0, 0, 0},
    {'o', 0, 52, 0, 5800, 36500, 2999, 3000, 0, 0},
    {'o', 1, 52, 0, 69600, 36500, 2999, 3000, 0, 0},
    {'o', 2, 102, 1, 125200, -6000, 3000, 70000, 0, 0},
    {'o', 3, 102, 2, 154200, -6000, 3000, 70000, 0, 0},
    {'o', 4, 40, 2, 374100, 19100, 3000, 5800, 0, 0},
    {'o', 5, 102, 7, 446600, 3000, 9000, 3000, 0, 0},
    {'o', 27, 51, 0, 200100, 1700, 17999, 3000, 0, 0},
    {'o', 28, 51, 1, 191400, 1700, 8999, 3000, 0, 0},
    {'o', 29, 51, 2, 191400, -7000, 26999, 3000, 0, 0},
    {'o', 26, 180, 0, 297200, 22900, 3000, 3000, 48, 0},
    {'o', 10, 50, 2, 295800, 24900, 6000, 11800, 0, 0},
    {'o', 11, 52, 1, 356700, 24900, 14999, 15000, 0, 0},
    {'o', 12, 1, 0, 379900, 1700, 4700, 23300, 0, 0},
    {'o', 13, 50, 5, 414700, 24900, 6000, 11800, 0, 0},
    {'o', 14, 50, 5, 429200, 24900, 6000, 11800, 0, 0},
    {'o', 15, 50, 5, 443700, 24900, 6000, 11800, 0, 0},
    {'a', 0, 82, 1, 52200, 27800, 0, 0, 0, 0},
    {'a', 1, 80, 1, 148900, 5600, 0, 0, 0, 0},
    {'a', 2, 105, 0, 278500, 27800, 0, 0, 0, 0},
    {'l', 0, 0, 5, 321900, 22000, 9000, 0, 0, -300},
    {'l', 1, 0, 5, 321900, -1200, 9000, 0, 0, -300},
    {'l', 10, 0, 5, 336400, 10400, 9000, 1, 0, 300},
    {'l', 11, 0, 5, 336400, 33600, 9000, 1, 0, 300},
};
// Rows 13 and 14 of 1-2-1 hold 1 rather than ground at columns 121-122 and 128-140, and column 157
// is the highest in use.
const std::vector<std::string> kGridRows121 = {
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
// Stage 1-2-2.
const std::vector<ExpectedEntry> kExpected122 = {
    {'o', 0, 102, 8, 15000, -6000, 3000, 70000, 0, 0},
    {'o', 28, 50, 0, 128100, 27800, 6000, 8800, 0, 0},
    {'a', 0, 85, 0, 55100, 4600, 0, 0, 0, 0},
};
// 1-2-2's ground differs from 1-1-0's only in running unbroken from 0 to 53.
const std::vector<std::string> kGridRows122 = {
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
// Stage 1-3-0.
const std::vector<ExpectedEntry> kExpected130 = {
    {'b', 0, 1, 0, 63800, 7500, 0, 0, 0, 0},
    {'b', 1, 116, 0, 156600, 24900, 0, 0, 0, 0},
    {'b', 2, 117, 0, 52200, 39400, 0, 0, 0, 0},
    {'b', 3, 117, 0, 55100, 39400, 0, 0, 0, 0},
    {'b', 4, 117, 0, 58000, 39400, 0, 0, 0, 0},
    {'b', 5, 101, 1, 176900, 24900, 0, 0, 0, 0},
    {'b', 6, 7, 0, 214600, 24900, 0, 0, 0, 0},
    {'b', 7, 300, 2, 81200, 24900, 0, 0, 0, 0},
    {'b', 8, 101, 3, 20300, 24900, 0, 0, 0, 0},
    {'b', 9, 300, 4, 203000, 22000, 0, 0, 0, 0},
    {'b', 10, 115, 1, 168200, 36500, 0, 0, 0, 0},
    {'b', 11, 115, 1, 171100, 36500, 0, 0, 0, 0},
    {'b', 12, 115, 1, 174000, 36500, 0, 0, 0, 0},
    {'b', 13, 301, 0, 321900, 16200, 0, 0, 0, 0},
    {'b', 14, 120, 0, 330600, 24900, 0, 0, 0, 0},
    {'a', 0, 4, 1, 292900, 13300, 0, 0, 0, 0},
    {'a', 1, 6, 1, 423400, 27800, 0, 0, 0, 0},
    {'o', 0, 52, 0, 26100, 36500, 8999, 3000, 0, 0},
    {'o', 1, 50, 1, 189000, 27800, 6000, 8800, 0, 0},
    {'o', 2, 103, 1, 214600, 20500, 6000, 3000, 0, 0},
    {'o', 3, 102, 10, 275400, -6000, 9000, 70000, 0, 0},
    {'o', 4, 104, 0, 378400, -1300, 15000, 14000, 0, 0},
    {'a', 2, 105, 1, 29100, 30700, 0, 0, 0, 0},
    {'a', 3, 82, 1, 124700, 30700, 0, 0, 0, 0},
    {'a', 4, 80, 0, 2900, 4600, 0, 0, 0, 0},
    {'l', 0, 1, 0, 95700, 7500, 9000, 0, 0, 0},
    {'l', 1, 0, 1, 111100, 16200, 9000, 0, 0, 0},
    {'l', 2, 2, 0, 132000, 27800, 9000, 0, 0, 0},
    {'l', 3, 10, 0, 275500, 19100, 18000, 0, 0, 0},
    {'l', 4, 12, 0, 301600, 24900, 9000, 0, 0, 0},
    {'l', 5, 15, 1, 339300, 7500, 9000, 0, 0, 0},
    {'l', 6, 10, 0, 359600, 13300, 21000, 0, 0, 0},
};
// 1-3-0 lists its floor with the ground form, so rows 13 and 14 come from that single line.
const std::vector<std::string> kGridRows130 = {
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
// Stage 1-3-1.
const std::vector<ExpectedEntry> kExpected131 = {
};
// 1-3-1 has no slot entries; its highest column is 20, from row 13's run of 8.
const std::vector<std::string> kGridRows131 = {
    "r1: 0:1 3-16:1",
    "r2-11: 0:1 16:1",
    "r12: 0:1 1:54 3:54 5:54 7:54 9:54 11:54 13:54 15:54 16:1",
    "r13: 0-15:5 16:1 17-20:8",
    "r14: 0-15:6 16:1",
};
// Stage 1-3-5.
const std::vector<ExpectedEntry> kExpected135 = {
    {'o', 0, 50, 1, 40595, 30700, 6000, 14800, 0, 0},
    {'b', 0, 112, 0, 34800, 10400, 0, 0, 0, 0},
    {'b', 1, 300, 3, 34800, 22000, 0, 0, 0, 0},
};
// 1-3-5 is a small room whose highest column, 20, also comes from its row 13 run.
const std::vector<std::string> kGridRows135 = {
    "r8: 2:9 4:9 6:9 8:9 10:9",
    "r9: 3:9 5:9 7:9 9:9",
    "r10: 2:9 4:9 6:9 8:9 10:9",
    "r13: 0-13:8 16-20:8",
};
// Stage 1-4-0.
const std::vector<ExpectedEntry> kExpected140 = {
    {'o', 0, 105, 0, 100750, 20500, 1500, 3000, 0, 0},
    {'o', 1, 51, 3, 194300, 10400, 8999, 2999, 0, 0},
    {'o', 2, 52, 0, 211700, 36500, 2999, 3000, 0, 0},
    {'o', 3, 51, 10, 356700, 1700, 17999, 2800, 0, 0},
    {'o', 4, 102, 20, 362600, 4600, 2999, 300000, 0, 0},
    {'o', 5, 102, 30, 430200, -36000, 2999, 300000, 0, 0},
    {'o', 6, 102, 12, 291000, -6000, 3000, 70000, 0, 0},
    {'o', 7, 200, 0, 0, 27800, 20999, 14999, 0, 0},
    {'o', 8, 200, 0, 31900, -1200, 23999, 11999, 0, 0},
    {'a', 0, 86, 0, 21800, 5100, 0, 0, 0, 0},
    {'a', 1, 86, 0, 120400, -6500, 0, 0, 0, 0},
    {'a', 2, 87, 105, 85600, 20600, 0, 0, 0, 0},
    {'a', 3, 87, 110, 137800, 26400, 0, 0, 0, 0},
    {'a', 4, 87, 105, 204500, 26400, 0, 0, 0, 0},
    {'a', 5, 87, 101, 192901, 11900, 0, 0, 0, 0},
    {'a', 6, 87, 105, 248001, 11900, 0, 0, 0, 0},
    {'a', 7, 80, 1, 165300, 5100, 0, 0, 0, 0},
    {'a', 8, 82, 2, 223300, 13300, 0, 0, 0, 0},
    {'a', 9, 30, 0, 377000, 22000, 0, 0, 0, 0},
    {'a', 10, 31, 0, 411800, 27800, 0, 0, 0, 0},
    {'d', 0, 6, 0, 20000, 39400, 0, 0, 0, 0},
    {'d', 1, 6, 0, 118600, 39400, 0, 0, 0, 0},
    {'d', 2, 100, 0, 431000, 28400, 0, 0, 0, 0},
    {'b', 0, 130, 1, 84100, 7500, 0, 0, 0, 0},
    {'b', 1, 5, 0, 98600, 24900, 0, 0, 0, 0},
    {'b', 2, 5, 0, 101500, 24900, 0, 0, 0, 0},
    {'b', 3, 7, 0, 161000, 16200, 0, 0, 0, 0},
    {'b', 4, 114, 10, 145000, 24900, 0, 0, 0, 0},
    {'b', 5, 300, 5, 2900, 13300, 0, 0, 0, 0},
    {'b', 6, 101, 3, 249400, 24900, 0, 0, 0, 0},
    {'b', 7, 117, 2, 249400, 16200, 0, 0, 0, 0},
    {'b', 8, 115, 3, 229100, 36500, 0, 0, 0, 0},
    {'b', 9, 115, 3, 232000, 36500, 0, 0, 0, 0},
    {'b', 10, 115, 3, 234900, 36500, 0, 0, 0, 0},
    {'b', 11, 120, 3, 304500, 30700, 0, 0, 0, 0},
    {'b', 12, 102, 3, 316100, 19100, 0, 0, 0, 0},
    {'b', 13, 101, 4, 321900, 19100, 0, 0, 0, 0},
    {'b', 14, 140, 0, 382800, 21700, 0, 0, 0, 0},
    {'b', 15, 141, 0, 379900, 24900, 0, 0, 0, 0},
    {'b', 16, 142, 0, 466900, 33600, 0, 0, 0, 0},
    {'b', 17, 124, 0, 191400, 10400, 0, 0, 0, 0},
    {'l', 0, 0, 1, 269700, 27800, 6000, 0, 0, 0},
    {'l', 20, 21, 0, 345400, 27800, 37000, 0, 0, 0},
};
// 1-4-0 has no ground form; rows 13 and 14 are listed cell by cell up to column 170, with 172
// reached elsewhere.
const std::vector<std::string> kGridRows140 = {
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


// Clears the world, selects in-game with the given key and stage point, then runs the first game's
// builder, so every call starts from empty tables.
void BuildKey(int world, int level, int section, int point = 0) {
    ClearWorldForBuild();
    PlimboState = STATE_IN_GAME;
    PlimboWorld = world;
    PlimboLevel = level;
    PlimboSection = section;
    stagepoint = point;
    HandlePlimboActionOneLevels();
}

// The complete expectation for one stage section, from its slot lists and grid to its table values
// and cursors.
struct SectionCase {
    const char* name;
    int world, level, section;
    const std::vector<ExpectedEntry>* entries;
    const std::vector<std::string>* grid;
    int music, levelType, scroll, startX, startY, gridMaxColumn;
    // For 1-1-0 the objects fill slots 0-4, 28, 6 and 7. The fixed slot 28 still moves the cursor
    // from 5 to 6, so it ends at 8.
    int blocks, objects, spawns, lifts, decorations;  // cursors after the entries
    const SGridStage* stage;
};

// Music, look, scroll limit, start and highest grid column from the stage
// table; cursors from the slots the lists name (a fixed slot still advances).
const SectionCase kSections[] = {
    {"1-1-0", 1, 1, 0, &kExpected110, &kGridRows110, 1, 1, 360000, 5600, 32000, 145, 7, 8, 2, 0, 0, &kStage110},
    {"1-2-0", 1, 2, 0, &kExpected120, &kGridRows120, 1, 1, 0, 5600, 32000, 145, 2, 3, 0, 0, 0, &kStage120},
    {"1-2-1", 1, 2, 1, &kExpected121, &kGridRows121, 2, 2, 408000, 6000, 3000, 157, 13, 16, 3, 4, 0, &kStage121},
    {"1-2-2", 1, 2, 2, &kExpected122, &kGridRows122, 1, 1, 90000, 7500, 27000, 145, 0, 2, 1, 0, 0, &kStage122},
    {"1-3-0", 1, 3, 0, &kExpected130, &kGridRows130, 1, 1, 390000, 5600, 32000, 146, 15, 5, 5, 7, 0, &kStage130},
    {"1-3-1", 1, 3, 1, &kExpected131, &kGridRows131, 2, 2, 0, 6000, 6000, 20, 0, 0, 0, 0, 0, &kStage131},
    {"1-3-5", 1, 3, 5, &kExpected135, &kGridRows135, 3, 3, 0, 3000, 33000, 20, 2, 1, 0, 0, 0, &kStage135},
    {"1-4-0", 1, 4, 0, &kExpected140, &kGridRows140, 4, 4, 440000, 12000, 6000, 172, 18, 9, 11, 2, 3, &kStage140},
};

}  // namespace

TEST(World1, EverySectionBuildsItsSlotsGridAndStoresExactly) {
    for (const SectionCase& c : kSections) {
        SCOPED_TRACE(c.name);
        BuildKey(c.world, c.level, c.section);
        ExpectEntries(*c.entries);
        // Music is read from the stage table itself, not from a global set by the build.
        EXPECT_EQ(c.stage->music, c.music);
        EXPECT_EQ(LevelType, c.levelType);
        EXPECT_EQ(scrollx, c.scroll);
        EXPECT_EQ(PlayerX, c.startX);
        EXPECT_EQ(PlayerY, c.startY);
        EXPECT_EQ(BlockCount, c.blocks);
        EXPECT_EQ(ObjectCount, c.objects);
        EXPECT_EQ(EnemyAppearCount, c.spawns);
        EXPECT_EQ(LiftCount, c.lifts);
        EXPECT_EQ(BackgroundCount, c.decorations);

        // The text rows are expanded into a full cell grid, compared cell by cell against
        // LegacyStageDate.
        auto grid = ExpandGrid(*c.grid);
        int highest = -1;
        int mismatches = 0;
        // 17 rows by 1001 columns are scanned. highest keeps the largest column with any non-zero
        // cell, for example 145 for 1-1-0, where row 14's ground ends.
        for (int col = 0; col < 1001; col++) {
            for (int r = 0; r < 17; r++) {
                if (LegacyStageDate[r][col] != 0) highest = col > highest ? col : highest;
                // mismatches counts every differing cell, but the post-increment tests its old
                // value, so only the first five are reported.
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

TEST(World1, HolesLeftByFixedSlotsStayAsTheClearLeftThem) {
    BuildKey(1, 1, 0);
    EXPECT_EQ(ObjectX[5], INT_MIN);  // o5: the cursor stepped over it for o28
    EXPECT_EQ(ObjectType[6], 51);
    EXPECT_EQ(ObjectType[28], 50);
    EXPECT_EQ(ObjectSubType[28], 0);

    BuildKey(1, 2, 1);
    // 1-2-1's objects fill 0-5, and then 27, 28, 29 and 26 each advance the cursor from 6 to 10.
    // So slots 6 to 9 stay at INT_MIN, and o10 lands in slot 10.
    for (int s = 6; s <= 9; s++) EXPECT_EQ(ObjectX[s], INT_MIN) << "o" << s;
    EXPECT_EQ(ObjectType[10], 50);
    EXPECT_EQ(ObjectSubType[10], 2);
    // Lifts l0, l1, l10 and l11 leave the cursor at 4 with slot 2 still parked.
    EXPECT_EQ(LiftX[2], INT_MIN);
    EXPECT_EQ(LiftInteractType[10], 1);
    EXPECT_EQ(LiftInteractType[11], 1);
}

// LiftCount starts at 9, so the build must reset it before placing 1-3-0's seven platforms. Slot 0
// then holds the look-1 platform at 95700, and the count ends at 7.
TEST(World1, PlatformCursorIsResetBeforeTheFirstPlatform) {
    ClearWorldForBuild();
    LiftCount = 9;  // the in-play clear keeps it
    PlimboState = STATE_IN_GAME;
    PlimboWorld = 1;
    PlimboLevel = 3;
    PlimboSection = 0;
    stagepoint = 0;
    HandlePlimboActionOneLevels();
    EXPECT_EQ(LiftType[0], 1);
    EXPECT_EQ(LiftX[0], 95700);
    EXPECT_EQ(LiftCount, 7);
}

TEST(World1, BonusRoomRoundTripAndTheClosedRoomKeyChanges) {
    BuildKey(1, 3, 5);
    // Building the bonus room 1-3-5 sets stagepoint to 1 and keeps section 5.
    EXPECT_EQ(stagepoint, 1);
    EXPECT_EQ(PlimboSection, 5);

    // The bonus room's pipe gives section 6, built as the level's start.
    CurrentPlayerCheckpoint = 2;
    // Key 1-3-6 with stage point 1 builds 1-3-0 as the level start. The section becomes 0 and the
    // hero starts at (4500, -3000). The stage point and checkpoint return to 0, and 1-3-0's blocks
    // and scroll limit appear, for example block 6 of look 7.
    BuildKey(1, 3, 6, 1);
    EXPECT_EQ(PlimboSection, 0);
    EXPECT_EQ(PlayerX, 4500);
    EXPECT_EQ(PlayerY, -3000);
    EXPECT_EQ(stagepoint, 0);
    EXPECT_EQ(CurrentPlayerCheckpoint, 0);
    EXPECT_EQ(BlockType[6], 7);
    EXPECT_EQ(scrollx, 390000);

    // A death after that rebuilds the start normally.
    BuildKey(1, 3, 0, 0);
    EXPECT_EQ(PlayerX, 5600);
    EXPECT_EQ(PlayerY, 32000);

    // Key 1-3-1 also reports section 0, but the grid holds the room's 54 at r12 c1 and there are
    // no objects, so the closed room was built, not 1-3-0.
    BuildKey(1, 3, 1);
    EXPECT_EQ(PlimboSection, 0);
    EXPECT_EQ(LegacyStageDate[12][1], 54);
    EXPECT_EQ(ObjectCount, 0);  // the room, not 1-3-0, was built
}

// In the title state the key is ignored and a demonstration floor is built. It has 20 columns of
// two blocks: look 5 at y (13 × 29 - 12) × 100 = 36500 and look 6 at 39400, with x stepping 2900.
// It adds two background pieces and no grid.
TEST(World1, TitleBuildsTheDemonstrationStageWhateverTheKey) {
    ClearWorldForBuild();
    PlimboState = STATE_TITLE;
    PlimboWorld = 1;
    PlimboLevel = 3;
    PlimboSection = 5;
    HandlePlimboActionOneLevels();
    EXPECT_EQ(scrollx, 0);
    EXPECT_EQ(PlayerX, 6000);
    EXPECT_EQ(PlayerY, 33000);
    EXPECT_EQ(BlockCount, 40);
    for (int c = 0; c < 20; c++) {
        EXPECT_EQ(BlockType[2 * c], 5);
        EXPECT_EQ(BlockX[2 * c], c * 2900);
        EXPECT_EQ(BlockY[2 * c], (13 * 29 - 12) * 100);
        EXPECT_EQ(BlockType[2 * c + 1], 6);
        EXPECT_EQ(BlockY[2 * c + 1], (14 * 29 - 12) * 100);
    }
    EXPECT_EQ(BackgroundCount, 2);
    EXPECT_EQ(BackgroundType[0], 1);
    EXPECT_EQ(BackgroundX[0], DOUBLE_TO_GAME_X_POS(GAME_X_POS_TO_DOUBLE(18000)));
    EXPECT_EQ(BackgroundY[0], DOUBLE_TO_GAME_Y_POS(12));
    EXPECT_EQ(BackgroundType[1], 0);
    EXPECT_EQ(BackgroundY[1], DOUBLE_TO_GAME_Y_POS(10));
    EXPECT_EQ(LegacyStageDate[13][0], 0);  // no grid
    EXPECT_EQ(stagepoint, 0);
    PlimboState = STATE_IN_GAME;
}

// Key 1-1-1 has no branch, so it builds no blocks, objects or grid, while scrollx is the same
// 360000 as for 1-1-0. World 2 builds no blocks either.
TEST(World1, KeysWithoutABranchBuildNothing) {
    BuildKey(1, 1, 1);
    EXPECT_EQ(BlockCount, 0);
    EXPECT_EQ(ObjectCount, 0);
    EXPECT_EQ(scrollx, 360000);
    EXPECT_EQ(LegacyStageDate[13][0], 0);
    BuildKey(2, 1, 0);
    EXPECT_EQ(BlockCount, 0);
}

TEST(World1, AGridBuildOverwritesThePreviousMapWhole) {
    BuildKey(1, 4, 0);
    ASSERT_EQ(LegacyStageDate[1][40], 5);
    // The in-play clear keeps the map; the next build overwrites it.
    BlockClearAll();
    ObjectClearAll();
    ClearAllEnemies();
    ClearAllBackgrounds();
    PlimboWorld = 1;
    PlimboLevel = 3;
    PlimboSection = 5;
    HandlePlimboActionOneLevels();
    EXPECT_EQ(LegacyStageDate[1][40], 0);
    EXPECT_EQ(LegacyStageDate[13][0], 8);
}

#include "game/player.h"
#include "tests/harness_stage.h"

namespace {
// Level 1-1's blocks alone (no walls, traps or enemies), the hero at the start.
void StartLevel11BlocksOnly() {
    // The level is built onto an empty stage with the hero at (5600, 32000). The state is set to
    // in-game only after the build, StageConvertBlockTiles runs over the built blocks, objects and
    // enemies are cleared, and the 1-1 scroll limit of 360000 is set again.
    StageFixtureEmpty(5600, 32000);
    PlimboWorld = 1;
    PlimboLevel = 1;
    PlimboSection = 0;
    HandlePlimboActionOneLevels();
    PlimboState = STATE_IN_GAME;
    StageConvertBlockTiles();
    ObjectClearAll();
    ClearAllEnemies();
    scrollx = 360000;
}
}  // namespace

// The player's key script: Right held all the way, the jump key held over
// these frames (counted from the start; each pair is first and last frame).
const int kLevel11Jumps[][2] = {{146, 174}, {198, 234}, {262, 299}, {323, 349},
                                {352, 391}, {443, 534}, {550, 582}};

// Right is held throughout. The loop ends after 700 frames, at world x 123 × 2900 = 356700, or
// when health leaves 1. Each pair presses jump on its first frame and releases it on its last,
// then moves on to the next pair.
TEST(World1Run, AScriptedRunThroughLevel1ReachesTheGoalRegionAlive) {
    StartLevel11BlocksOnly();
    StagePress(kKeyRight);
    int frames = 0;
    size_t next = 0;
    while (frames < 700 && PlayerX + fx < 123 * 2900 && PlayerHealth == 1) {
        // The size ratio gives the seven pairs; once they are used up, no more jumps are pressed.
        if (next < sizeof kLevel11Jumps / sizeof kLevel11Jumps[0]) {
            // A release takes effect on the frame after the one it arrives in.
            if (frames == kLevel11Jumps[next][0]) StagePress(kKeyJump);
            if (frames == kLevel11Jumps[next][1]) {
                StageRelease(kKeyJump);
                next++;
            }
        }
        StageRunFrame();
        frames++;
    }
    // Both keys are released and one more frame is run before the checks.
    StageRelease(kKeyRight);
    StageRelease(kKeyJump);
    StageRunFrame();
    // World x is the hero's screen x plus the camera offset fx.
    EXPECT_EQ(PlayerHealth, 1) << "at world x " << PlayerX + fx << " after " << frames << " frames";
    EXPECT_GE(PlayerX + fx, 123 * 2900);  // the goal pole's column
    EXPECT_GT(fx, 0);                     // the camera followed
}

#include "content/stage_grid.h"
#include "content/stage_script.h"

// Cursors left at or past the table ends (objects at kObjectSlots, spawns 3 past
// kEnemyAppearSlots, blocks at kBlockSlots) wrap to slot 0 before writing. The fixed-slot object
// at 70 writes nothing but still advances the object cursor, which ends at 2.
TEST(StageScript, CursorsLeftAtTheTableEndWrapBeforeAWrite) {
    ClearWorldForBuild();
    ObjectCount = kObjectSlots;  // left at the end by an earlier writer
    EnemyAppearCount = kEnemyAppearSlots + 3;
    BlockCount = kBlockSlots;
    const SStageEntry entries[] = {
        StageObject(100, 200, 300, 400, 52),
        StageSpawn(500, 600, 82, 1),
        StageBlock(2, 3, 1, 4),
        StageObjectAt(70, 1, 2, 3, 4, 50),  // outside the table: nothing is written
    };
    RunStageEntries(entries, 4);
    EXPECT_EQ(ObjectType[0], 52);
    EXPECT_EQ(ObjectX[0], 100);
    EXPECT_EQ(EnemyAppearType[0], 82);
    EXPECT_EQ(BlockType[0], 1);
    EXPECT_EQ(BlockSubType[0], 4);
    EXPECT_EQ(BlockSubType[1], 0);  // the preset touches only its own block
    EXPECT_EQ(ObjectCount, 2);
}

// ParseStageGridRow returns false for a row without its colon, with a prefix other than r or
// ground, or with a bad number.
TEST(StageScript, AMalformedGridRowIsReportedAndSkipped) {
    ClearStageGrid();
    EXPECT_FALSE(ParseStageGridRow("r13 0-5:5"));
    EXPECT_FALSE(ParseStageGridRow("q1: 0:1"));
    EXPECT_FALSE(ParseStageGridRow("r2: 4-x:1"));
    // "r2-3: 4-5:1 7:9" writes 1 at columns 4 and 5 and 9 at column 7 of rows 2 and 3. "ground
    // 10-11 13" writes 5 in row 13 and 6 in row 14 at columns 10, 11 and 13, leaving 12 at 0.
    EXPECT_TRUE(ParseStageGridRow("r2-3: 4-5:1 7:9"));
    EXPECT_TRUE(ParseStageGridRow("ground 10-11 13"));
    EXPECT_EQ(StageGrid[3 * kGridColumns + 5], 1);
    EXPECT_EQ(StageGrid[2 * kGridColumns + 7], 9);
    EXPECT_EQ(StageGrid[13 * kGridColumns + 13], 5);
    EXPECT_EQ(StageGrid[14 * kGridColumns + 11], 6);
    EXPECT_EQ(StageGrid[13 * kGridColumns + 12], 0);
    // Rows and columns outside the grid are clipped, never written past it.
    EXPECT_TRUE(ParseStageGridRow("r40: 0:1"));
    EXPECT_TRUE(ParseStageGridRow("r0-2000000000: 0:1"));
    EXPECT_TRUE(ParseStageGridRow("r0: 990-2000:3"));
    EXPECT_EQ(StageGrid[1000], 3);
}
