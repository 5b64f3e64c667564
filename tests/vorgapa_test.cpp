// The fan edition's world 1 against its designer's own numbers: every
// scripted slot, every grid row, cursors, scroll limits, starts, looks,
// ground kinds and the key changes of the bonus room's round trip.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "content/builders.h"
#include "content/stagep.h"
#include "content/vorgapa_world1.h"
#include "game/global_vars.h"
#include "game/player.h"
#include "game/world.h"
#include "tests/stage_expect.h"

namespace {


// Stage 1-1-0.
const std::vector<ExpectedEntry> kExpected110 = {
    {'b', 0, 300, 12, 5800, 24900, 0, 0, 0, 0},
    {'b', 1, 300, 17, 87000, 19100, 0, 0, 0, 0},
};
// Stage 1-2-0.
const std::vector<ExpectedEntry> kExpected120 = {
    {'b', 0, 300, 13, 0, 24900, 0, 0, 0, 0},
    {'o', 0, 50, 1, 40600, 24900, 6000, 11800, 0, 0},
};
// Stage 1-2-1.
const std::vector<ExpectedEntry> kExpected121 = {
};
// Stage 1-3-0.
const std::vector<ExpectedEntry> kExpected130 = {
    {'b', 0, 300, 14, 0, 22000, 0, 0, 0, 0},
    {'b', 1, 110, 0, 156600, 27800, 0, 0, 0, 0},
    {'b', 2, 110, 0, 145000, 27800, 0, 0, 0, 0},
    {'b', 3, 110, 0, 162400, 27800, 0, 0, 0, 0},
    {'b', 4, 110, 0, 145000, 19100, 0, 0, 0, 0},
    {'b', 5, 110, 0, 150800, 19100, 0, 0, 0, 0},
    {'b', 6, 110, 0, 156600, 19100, 0, 0, 0, 0},
    {'b', 7, 110, 0, 145000, 10400, 0, 0, 0, 0},
    {'b', 8, 110, 0, 150800, 10400, 0, 0, 0, 0},
    {'b', 9, 110, 0, 156600, 10400, 0, 0, 0, 0},
    {'b', 10, 110, 0, 162400, 10400, 0, 0, 0, 0},
    {'b', 11, 115, 1, 171100, 13300, 0, 0, 0, 0},
    {'b', 12, 115, 1, 174000, 13300, 0, 0, 0, 0},
    {'b', 13, 115, 1, 185600, 7500, 0, 0, 0, 0},
    {'b', 14, 115, 1, 188500, 7500, 0, 0, 0, 0},
    {'b', 15, 115, 1, 200100, 13300, 0, 0, 0, 0},
    {'b', 16, 115, 1, 205900, 13300, 0, 0, 0, 0},
    {'b', 17, 115, 1, 214600, 10400, 0, 0, 0, 0},
    {'b', 18, 115, 1, 217500, 10400, 0, 0, 0, 0},
    {'b', 19, 115, 1, 229100, 10400, 0, 0, 0, 0},
    {'b', 20, 115, 1, 234900, 10400, 0, 0, 0, 0},
    {'b', 21, 105, 0, 263900, 30700, 0, 0, 0, 0},
    {'l', 0, 13, 1, 5800, 7500, 18000, 0, 0, 0},
    {'l', 1, 12, 0, 29000, 13300, 15000, 0, 0, 0},
    {'l', 2, 13, 0, 52200, 16200, 18000, 0, 0, 0},
    {'l', 3, 1, 0, 75400, 19100, 9000, 0, 0, 0},
    {'l', 4, 1, 0, 90800, 13300, 9000, 0, 0, 0},
    {'l', 5, 1, 0, 108200, 1700, 9000, 0, 0, 0},
    {'l', 6, 13, 0, 275500, 16200, 19000, 0, 0, 0},
    {'l', 7, 13, 0, 304500, 24900, 39000, 0, 0, 0},
    {'b', 22, 117, 0, 52200, 39400, 0, 0, 0, 0},
    {'b', 23, 117, 0, 55100, 39400, 0, 0, 0, 0},
    {'b', 24, 117, 0, 58000, 39400, 0, 0, 0, 0},
    {'b', 25, 7, 0, 214600, 24900, 0, 0, 0, 0},
    {'o', 0, 52, 0, 26100, 36500, 8999, 3000, 0, 0},
    {'o', 1, 104, 0, 378400, -1300, 15000, 14000, 0, 0},
    {'a', 0, 82, 1, 258100, 30700, 0, 0, 0, 0},
    {'a', 1, 80, 0, 300, 4600, 0, 0, 0, 0},
};
// Stage 1-3-5.
const std::vector<ExpectedEntry> kExpected135 = {
    {'o', 0, 50, 1, 40595, 30700, 6000, 14800, 0, 0},
    {'b', 0, 112, 0, 37700, 7500, 0, 0, 0, 0},
    {'b', 1, 300, 15, 37700, -1200, 0, 0, 0, 0},
};
// Stage 1-4-0.
const std::vector<ExpectedEntry> kExpected140 = {
    {'b', 0, 300, 16, 5800, 4600, 0, 0, 0, 0},
    {'a', 0, 80, 1, 8700, 7500, 0, 0, 0, 0},
};

// Expected 1-1-0 map, written as text for ExpandGrid. Each string gives a row or row range, then
// column ranges with a cell code, so "r0-1: 50-53:4" puts code 4 in rows 0 and 1, columns 50 to
// 53. Cells that are not named are expected to be 0. The highest column, 145, comes from
// "138-145:6" in r14, and it must equal the case's gridMaxColumn.
const std::vector<std::string> kGridRows110 = {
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
// Expected 1-2-0 map in the same form. Its highest column, 119, comes from "111-119:44" in r11 and
// "103-119:5" in r13.
const std::vector<std::string> kGridRows120 = {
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
// The "ground 9 15" line is not a row line. RoomOfSection1RebuildsItselfAfterADeath expects row
// 13, column 9 to hold 5 and row 14, column 15 to hold 6. Column 15, not the 0-5 range, is the
// highest column this case checks.
const std::vector<std::string> kGridRows121 = {
    "r10-12: 0-5:7",
    "ground 9 15",
};
// Expected 1-3-0 map. BonusRoomRoundTrip reuses it, so a change here also changes what the
// section-6 builds must produce. The highest column, 148, comes from "144-148" in rows 13 and 14.
const std::vector<std::string> kGridRows130 = {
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
// Expected 1-3-5 map. Rows 1, 2, 12 and 14 to 16 name no cells, so they must be entirely 0. Column
// 13, in rows 5 and 6, is the highest.
const std::vector<std::string> kGridRows135 = {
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
// Expected 1-4-0 map. The highest column, 175, comes from r10 and r11. Row 3, column 147 holds 99,
// which StagepBuildsTheEditionForGame1500 also reads.
const std::vector<std::string> kGridRows140 = {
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

// A world left over from an earlier stage: the builder must empty it itself.
void LeaveAMessyWorld() {
    // The first zeroing makes the seeded cells below the only nonzero map data. Any of them still
    // present after a build means the map was not cleared.
    memset(LegacyStageDate, 0, sizeof LegacyStageDate);
    LegacyStageDate[13][0] = 5;
    // If this cell survives, ExpectMap reports 1500 as the highest column, so every gridMaxColumn
    // check fails.
    LegacyStageDate[5][1500] = 7;  // beyond the grid's columns
    // Each counter and slot 0 gets a nonzero value that none of the clear's values match. The
    // zero-count checks in the section test can then show that the clear really ran.
    BlockCount = 5;
    BlockType[0] = 1;
    ObjectCount = 3;
    ObjectType[0] = 100;
    EnemyAppearCount = 2;
    EnemyAppearType[0] = 4;
    LiftCount = 9;  // the in-play clear keeps it
    LiftType[0] = 2;
    BackgroundCount = 1;
    BackgroundType[0] = 3;
    // These equal the 1-1-0 and default start values. KeysWithoutABranchGiveAnEmptyWorld zeroes
    // scrollx after calling this, so that the expected 360000 must come from the builder.
    scrollx = 360000;
    PlayerX = 5600;
    PlayerY = 32000;
    LevelType = 1;
    // The title build leaves this 7 in place. Every in-play section in kSections expects 0
    // instead.
    PlayerGroundType = 7;
}

// Every build goes through the same leftover world first. point goes into stagepoint, which acts
// as the bonus room's return flag, and checkpoint into CurrentPlayerCheckpoint. Both default to 0.
void BuildVorgaKey(int world, int level, int section, int point = 0, int checkpoint = 0) {
    LeaveAMessyWorld();
    PlimboState = STATE_IN_GAME;
    PlimboWorld = world;
    PlimboLevel = level;
    PlimboSection = section;
    stagepoint = point;
    CurrentPlayerCheckpoint = checkpoint;
    // The key and flags must all be stored before this call, because the builder reads them from
    // the globals.
    HandleVorgaPlimboLevels();
}


// The whole map, columns 0 to 2000, against the picture; the highest column
// that holds a nonzero cell.
int ExpectMap(const std::vector<std::vector<int>>& grid) {
    // highest starts at -1, so a map with no nonzero cell returns -1.
    int highest = -1, mismatches = 0;
    // The scan covers columns 0 to 2000 and rows 0 to 16. The expanded picture must therefore have
    // at least 17 rows of 2001 columns, or grid[r][col] reads out of range.
    for (int col = 0; col < 2001; col++) {
        for (int r = 0; r < 17; r++) {
            if (LegacyStageDate[r][col] != 0 && col > highest) highest = col;
            // The post-increment reports only the first five differing cells. The rest are still
            // counted, and the final check catches them.
            if (LegacyStageDate[r][col] != grid[r][col] && mismatches++ < 5) {
                ADD_FAILURE() << "cell r" << r << " c" << col << " is " << (int)LegacyStageDate[r][col]
                              << ", want " << grid[r][col];
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
    return highest;
}

// One row per section. The counters are compared exactly after the build.
struct SectionCase {
    const char* name;
    int world, level, section;
    const std::vector<ExpectedEntry>* entries;
    const std::vector<std::string>* grid;
    // music is read from the stage table that stage points to, not from a global. The other values
    // are the globals after the build.
    int music, levelType, scroll, startX, startY, gridMaxColumn, groundType;
    int blocks, objects, spawns, lifts, decorations;  // cursors after the entries
    const SVorgaStage* stage;
};

// Music, look, scroll limit, start, highest grid column and ground kind from
// the stage table (a dash keeps the stage-start value; 7 is the ground kind
// left before the build); cursors from the slots the lists name.
const SectionCase kSections[] = {
    {"1-1-0", 1, 1, 0, &kExpected110, &kGridRows110, 1, 1, 360000, 5600, 32000, 145, 0, 2, 0, 0, 0, 0, &kVorgaStage110},
    {"1-2-0", 1, 2, 0, &kExpected120, &kGridRows120, 2, 2, 408000, 5600, 32000, 119, 0, 1, 1, 0, 0, 0, &kVorgaStage120},
    {"1-2-1", 1, 2, 1, &kExpected121, &kGridRows121, 2, 2, 0, 6000, 3000, 15, 0, 0, 0, 0, 0, 0, &kVorgaStage121},
    {"1-3-0", 1, 3, 0, &kExpected130, &kGridRows130, 1, 6, 390000, 5600, 33720, 148, 1, 26, 2, 2, 8, 0, &kVorgaStage130},
    {"1-3-5", 1, 3, 5, &kExpected135, &kGridRows135, 3, 6, 0, 3000, 33000, 13, 1, 2, 1, 0, 0, 0, &kVorgaStage135},
    {"1-4-0", 1, 4, 0, &kExpected140, &kGridRows140, 6, 4, 440000, 12000, 6000, 175, 7, 1, 0, 1, 0, 0, &kVorgaStage140},
};

}  // namespace

// Every case rebuilds through BuildVorgaKey. The order of cases therefore does not matter, because
// no case reads what the previous one left.
TEST(VorgaWorld1, EverySectionBuildsItsSlotsGridAndStoresExactly) {
    for (const SectionCase& c : kSections) {
        SCOPED_TRACE(c.name);
        BuildVorgaKey(c.world, c.level, c.section);
        ExpectEntries(*c.entries);
        EXPECT_EQ(c.stage->stage.music, c.music);
        EXPECT_EQ(LevelType, c.levelType);
        EXPECT_EQ(scrollx, c.scroll);
        EXPECT_EQ(PlayerX, c.startX);
        EXPECT_EQ(PlayerY, c.startY);
        EXPECT_EQ(PlayerGroundType, c.groundType);
        // The cursors equal the highest slot index plus one for each letter in the entry list. In
        // 1-3-0, 'b' goes up to 25, giving 26 blocks; 'o' 0-1 gives 2 objects; 'a' 0-1 gives 2
        // spawns; 'l' 0-7 gives 8 lifts.
        EXPECT_EQ(BlockCount, c.blocks);
        EXPECT_EQ(ObjectCount, c.objects);
        EXPECT_EQ(EnemyAppearCount, c.spawns);
        EXPECT_EQ(LiftCount, c.lifts);
        EXPECT_EQ(BackgroundCount, c.decorations);
        // Every call starts from the empty world: nothing of the last one stays.
        if (c.blocks == 0) {
            EXPECT_EQ(BlockType[0], INT_MAX);  // parked by the clear
        }
        if (c.objects == 0) {
            EXPECT_EQ(ObjectType[0], INT_MIN);
        }
        if (c.spawns == 0) {
            EXPECT_EQ(EnemyAppearType[0], 0);
        }
        if (c.lifts == 0) {
            EXPECT_EQ(LiftType[0], 0);
        }
        // No section has decorations, so this check runs for every case. The seeded 3 must be
        // replaced by INT_MAX.
        EXPECT_EQ(BackgroundType[0], INT_MAX);
        // The same comparison also proves the seeded cell at column 1500 was cleared, because the
        // highest column must match the case's own picture.
        EXPECT_EQ(ExpectMap(ExpandGrid(*c.grid, kStageColumns)), c.gridMaxColumn);
    }
}

// The key 1-3-5 is the bonus room's key, which sets stagepoint to 1 in play. Here the title state
// must ignore it and build only the two blocks.
TEST(VorgaWorld1, TitleBuildsThePairOfBlocksWhateverTheKey) {
    LeaveAMessyWorld();
    PlimboState = STATE_TITLE;
    PlimboWorld = 1;
    PlimboLevel = 3;
    PlimboSection = 5;
    stagepoint = 0;
    HandleVorgaPlimboLevels();
    EXPECT_EQ(scrollx, 0);
    EXPECT_EQ(PlayerX, 6000);
    EXPECT_EQ(PlayerY, 33000);
    EXPECT_EQ(LevelType, 1);
    // The title build leaves the seeded 7, where in-play builds store 0.
    EXPECT_EQ(PlayerGroundType, 7);
    EXPECT_EQ(stagepoint, 0);  // the bonus room was not built
    EXPECT_EQ(BlockCount, 2);
    EXPECT_EQ(BlockType[0], 5);
    EXPECT_EQ(BlockSubType[0], 0);
    EXPECT_EQ(BlockX[0], DOUBLE_TO_GAME_X_POS(2));
    EXPECT_EQ(BlockY[0], DOUBLE_TO_GAME_Y_POS(13));
    EXPECT_EQ(BlockType[1], 6);
    EXPECT_EQ(BlockX[1], DOUBLE_TO_GAME_X_POS(2));
    EXPECT_EQ(BlockY[1], DOUBLE_TO_GAME_Y_POS(14));
    EXPECT_EQ(ObjectCount, 0);
    EXPECT_EQ(ObjectType[0], INT_MIN);
    EXPECT_EQ(EnemyAppearCount, 0);
    EXPECT_EQ(LiftCount, 0);
    EXPECT_EQ(BackgroundCount, 0);
    EXPECT_EQ(ExpectMap(ExpandGrid({}, kStageColumns)), -1);  // no grid
    // The in-game state is restored, because the globals carry over into later tests.
    PlimboState = STATE_IN_GAME;
}

TEST(VorgaWorld1, KeysWithoutABranchGiveAnEmptyWorld) {
    // Each key is next to a real one, either the next section, level or world, or a section far
    // past the bonus room.
    const int keys[][3] = {{1, 3, 1}, {1, 2, 2}, {1, 1, 1}, {2, 1, 0}, {1, 5, 0}, {1, 3, 10}};
    for (const auto& k : keys) {
        SCOPED_TRACE(std::to_string(k[0]) + "-" + std::to_string(k[1]) + "-" + std::to_string(k[2]));
        LeaveAMessyWorld();
        scrollx = 0;  // the builder itself stores the limit
        PlimboState = STATE_IN_GAME;
        PlimboWorld = k[0];
        PlimboLevel = k[1];
        PlimboSection = k[2];
        stagepoint = 0;
        HandleVorgaPlimboLevels();
        EXPECT_EQ(scrollx, 360000);
        EXPECT_EQ(PlayerX, 5600);
        EXPECT_EQ(PlayerY, 32000);
        EXPECT_EQ(BlockCount, 0);
        EXPECT_EQ(BlockType[0], INT_MAX);  // parked by the clear
        EXPECT_EQ(ObjectCount, 0);
        EXPECT_EQ(EnemyAppearCount, 0);
        EXPECT_EQ(LiftCount, 0);
        EXPECT_EQ(ExpectMap(ExpandGrid({}, kStageColumns)), -1);
        // These keys keep their section. Only 1-3-6 is rewritten to 0.
        EXPECT_EQ(PlimboSection, k[2]);
    }
}

TEST(VorgaWorld1, BonusRoomRoundTrip) {
    // Entering the bonus room sets the return flag. It keeps both the section and the checkpoint
    // it was given.
    BuildVorgaKey(1, 3, 5, 0, 2);
    EXPECT_EQ(stagepoint, 1);
    EXPECT_EQ(PlimboSection, 5);
    EXPECT_EQ(CurrentPlayerCheckpoint, 2);

    // The bonus room's pipe gives section 6, built as the level's start, and
    // the hero drops in from above the screen near the start.
    BuildVorgaKey(1, 3, 6, 1, 2);
    // With the flag set, section 6 becomes 0. The start moves to 4500,-3000, and both the flag and
    // the checkpoint are reset. The rest matches a plain 1-3-0 build.
    EXPECT_EQ(PlimboSection, 0);
    EXPECT_EQ(PlayerX, 4500);
    EXPECT_EQ(PlayerY, -3000);
    EXPECT_EQ(stagepoint, 0);
    EXPECT_EQ(CurrentPlayerCheckpoint, 0);
    EXPECT_EQ(LevelType, 6);
    EXPECT_EQ(PlayerGroundType, 1);
    EXPECT_EQ(scrollx, 390000);
    ExpectEntries(kExpected130);
    EXPECT_EQ(ExpectMap(ExpandGrid(kGridRows130, kStageColumns)), 148);

    // Any return flag but 0 counts.
    BuildVorgaKey(1, 3, 0, 2, 1);
    EXPECT_EQ(PlayerX, 4500);
    EXPECT_EQ(PlayerY, -3000);
    EXPECT_EQ(stagepoint, 0);
    EXPECT_EQ(CurrentPlayerCheckpoint, 0);

    // A death after that rebuilds the start normally, checkpoint kept.
    BuildVorgaKey(1, 3, 0, 0, 1);
    EXPECT_EQ(PlayerX, 5600);
    EXPECT_EQ(PlayerY, 33720);
    EXPECT_EQ(CurrentPlayerCheckpoint, 1);

    // Section 6 without the flag builds the start without the drop.
    BuildVorgaKey(1, 3, 6, 0);
    EXPECT_EQ(PlimboSection, 0);
    EXPECT_EQ(PlayerY, 33720);
    // Slot 25 of kExpected130 has type 7. This shows the full 1-3-0 slot list was built, not a
    // partial one.
    EXPECT_EQ(BlockType[25], 7);
}

TEST(VorgaWorld1, RoomOfSection1RebuildsItselfAfterADeath) {
    // The second pass again starts from the leftover world. Both builds must give the same room,
    // and the section stays 1.
    for (int build = 0; build < 2; build++) {
        BuildVorgaKey(1, 2, 1);
        EXPECT_EQ(PlimboSection, 1);
        EXPECT_EQ(ObjectCount, 0);  // no way out
        // This is row 10, column 0 of the "r10-12: 0-5:7" line in kGridRows121.
        EXPECT_EQ(LegacyStageDate[10][0], 7);
        EXPECT_EQ(LegacyStageDate[13][9], 5);
        EXPECT_EQ(LegacyStageDate[14][15], 6);
    }
}

TEST(VorgaWorld1, StagepBuildsTheEditionForGame1500) {
    // currentGame is saved and restored. The EXPECT checks do not stop the test early, so the
    // restore always runs.
    const int oldGame = currentGame;
    LeaveAMessyWorld();
    currentGame = 1500;
    PlimboState = STATE_IN_GAME;
    PlimboWorld = 1;
    PlimboLevel = 4;
    PlimboSection = 0;
    stagepoint = 0;
    // The test goes through stagep rather than calling the builder directly. It requires that game
    // 1500 with key 1-4-0 yields the 1-4-0 slots and map.
    stagep();
    EXPECT_EQ(BlockType[0], 300);
    EXPECT_EQ(BlockSubType[0], 16);
    EXPECT_EQ(EnemyAppearType[0], 80);
    EXPECT_EQ(scrollx, 440000);
    // This is the "147:99" cell in row 3 of kGridRows140.
    EXPECT_EQ(LegacyStageDate[3][147], 99);
    currentGame = oldGame;
}

#include "game/levels.h"

TEST(VorgaWorld1, FullBuildAppendsTheGridBehindTheScriptedSlots) {
    const int oldGame = currentGame;
    // A return flag left by the first game never reaches the edition.
    currentGame = 0;
    PlimboState = STATE_IN_GAME;
    PlimboWorld = 9;  // a key the first game does not know
    PlimboLevel = 9;
    PlimboSection = 0;
    // This first stage() call runs the first game's path on a key it does not know. Nothing it
    // leaves is checked directly. The seeding and the key below overwrite what the second call
    // reads.
    stage();
    LeaveAMessyWorld();
    currentGame = 1500;
    PlimboWorld = 1;
    PlimboLevel = 3;
    PlimboSection = 6;
    stagepoint = 1;
    CurrentPlayerCheckpoint = 0;
    // Unlike the direct builder call in BonusRoomRoundTrip, 1-3-6 with flag 1 through stage() must
    // end at the normal start 5600,33720. Section and flag must both come back as 0.
    stage();
    EXPECT_EQ(stagepoint, 0);
    EXPECT_EQ(PlimboSection, 0);
    EXPECT_EQ(PlayerX, 5600);
    EXPECT_EQ(PlayerY, 33720);
    // The scripted entries keep their slots; the grid's come after them.
    ExpectEntries(kExpected130);
    // The full build goes beyond the scripted 26 blocks and 2 objects, because the grid's entries
    // are appended behind them.
    EXPECT_GT(BlockCount, 26);
    EXPECT_GT(ObjectCount, 2);
    EXPECT_EQ(LiftCount, 8);  // the grid holds no platform codes
    // currentGame is put back for the tests that follow.
    currentGame = oldGame;
}
