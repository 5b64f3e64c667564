// The jam edition against the level designers' own numbers: every slot of
// the title's stage and of stage 1-1, and nothing for any other key.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "content/builders.h"
#include "content/pajam_calls.h"
#include "content/stagep.h"
#include "game/global_vars.h"
#include "game/levels.h"
#include "game/world.h"
#include "tests/harness.h"

namespace {

// Places and sizes in tiles, as the designers give them.
struct SBlockAt { int slot; double x, y; int type, subtype; };
struct SObjectAt { int slot; double x, y, w, h; int type, subtype; };
struct SEnemyAt { int slot; double x, y; int type, subtype; };
struct SDecorationAt { int slot; double x, y; int type; };

// Each entry's slot is an offset from the caller's cursor, and ExpectStage also checks that the
// count equals the cursor plus the vector's size, so every slot the stage builds must be listed,
// with no gaps.
struct SExpectedStage {
    std::vector<SBlockAt> blocks;
    std::vector<SObjectAt> objects;
    std::vector<SEnemyAt> enemies;
    std::vector<SDecorationAt> decorations;
};

// Ground tiles on rows 13 and 14 for columns 0 to last, column by column.
std::vector<SBlockAt> Ground(int last) {
    std::vector<SBlockAt> g;
    // Column c fills slot 2c (row 13, type 5) and slot 2c+1 (row 14, type 6). So Ground(19) yields
    // 40 blocks in slots 0 to 39, and Ground(99) yields 200 in slots 0 to 199.
    for (int c = 0; c <= last; c++) {
        g.push_back({2 * c, (double)c, 13, 5, 0});
        g.push_back({2 * c + 1, (double)c, 14, 6, 0});
    }
    return g;
}

SExpectedStage Attract() {
    SExpectedStage s;
    s.blocks = Ground(19);
    s.decorations = {{0, GAME_X_POS_TO_DOUBLE(18000), 12, 1}, {1, 0, 10, 0}};
    s.enemies = {{0, 18, 12, 4, 0}};
    return s;
}

SExpectedStage Stage11() {
    SExpectedStage s;
    s.blocks = Ground(99);
    // These slots start at 200 because Ground(99) has already taken 0 to 199.
    const std::vector<SBlockAt> row9 = {
        {200, 16, 9, 2, 0}, {201, 20, 9, 1, 0}, {202, 21, 9, 101, 11},
        {203, 22, 9, 1, 0}, {204, 23, 9, 2, 0}, {205, 24, 9, 1, 0},
    };
    s.blocks.insert(s.blocks.end(), row9.begin(), row9.end());
    s.decorations = {{0, 0, 10, 0}, {1, 11, 12, 1}};
    s.enemies = {{0, 18, 12, 4, 0}};
    // Object 0 is moved 500 world units right of column 28 and made 1000 units narrower than two
    // tiles. GAME_X_POS_TO_DOUBLE turns those units into tiles, so the round trip gives back
    // 28*2900+500 and 5800-1000.
    s.objects = {
        {0, 28 + GAME_X_POS_TO_DOUBLE(500), 11, 2 - GAME_X_POS_TO_DOUBLE(1000), 2, 2, 0},
        {1, 28, 11, 2, 1, 1, 0},
        {2, 28, 0, 2, 10.5, 100, 0},
    };
    return s;
}

// The cursors the caller's clear left: the jam edition appends from them.
struct SCursors { int blocks, objects, enemies, spawns, lifts, decorations; };

// Every expected entry is checked at index cursor plus slot. Enemies must also start with no
// speed, looking direction 0 and no interaction timer.
void ExpectStage(const SExpectedStage& s, const SCursors& from, const std::string& key) {
    EXPECT_EQ(BlockCount, from.blocks + (int)s.blocks.size()) << key;
    for (const SBlockAt& b : s.blocks) {
        const int i = from.blocks + b.slot;
        EXPECT_EQ(BlockX[i], DOUBLE_TO_GAME_X_POS(b.x)) << key << " b" << b.slot;
        EXPECT_EQ(BlockY[i], DOUBLE_TO_GAME_Y_POS(b.y)) << key << " b" << b.slot;
        EXPECT_EQ(BlockType[i], b.type) << key << " b" << b.slot;
        EXPECT_EQ(BlockSubType[i], b.subtype) << key << " b" << b.slot;
    }
    EXPECT_EQ(ObjectCount, from.objects + (int)s.objects.size()) << key;
    for (const SObjectAt& o : s.objects) {
        const int i = from.objects + o.slot;
        EXPECT_EQ(ObjectX[i], DOUBLE_TO_GAME_X_POS(o.x)) << key << " o" << o.slot;
        EXPECT_EQ(ObjectY[i], DOUBLE_TO_GAME_Y_POS(o.y)) << key << " o" << o.slot;
        EXPECT_EQ(ObjectSizeX[i], DOUBLE_TO_GAME_X_POS(o.w)) << key << " o" << o.slot;
        // Heights go through the X conversion, which the pipe test pins at 2900 units per tile
        // with no offset. The Y conversion puts tile 12 at 12*2900-1200.
        EXPECT_EQ(ObjectSizeY[i], DOUBLE_TO_GAME_X_POS(o.h)) << key << " o" << o.slot;
        EXPECT_EQ(ObjectType[i], o.type) << key << " o" << o.slot;
        EXPECT_EQ(ObjectSubType[i], o.subtype) << key << " o" << o.slot;
    }
    EXPECT_EQ(EnemyCount, from.enemies + (int)s.enemies.size()) << key;
    for (const SEnemyAt& e : s.enemies) {
        const int i = from.enemies + e.slot;
        EXPECT_EQ(EnemyX[i], DOUBLE_TO_GAME_X_POS(e.x)) << key << " e" << e.slot;
        EXPECT_EQ(EnemyY[i], DOUBLE_TO_GAME_Y_POS(e.y)) << key << " e" << e.slot;
        EXPECT_EQ(EnemyVelX[i], 0) << key << " e" << e.slot;
        EXPECT_EQ(EnemyVelY[i], 0) << key << " e" << e.slot;
        EXPECT_EQ(EnemyType[i], e.type) << key << " e" << e.slot;
        EXPECT_EQ(EnemySubType[i], e.subtype) << key << " e" << e.slot;
        EXPECT_EQ(EnemyLookingDirection[i], 0) << key << " e" << e.slot;
        EXPECT_EQ(EnemyPlayerNoInteractTimer[i], 0) << key << " e" << e.slot;
    }
    EXPECT_EQ(BackgroundCount, from.decorations + (int)s.decorations.size()) << key;
    for (const SDecorationAt& d : s.decorations) {
        const int i = from.decorations + d.slot;
        EXPECT_EQ(BackgroundX[i], DOUBLE_TO_GAME_X_POS(d.x)) << key << " d" << d.slot;
        EXPECT_EQ(BackgroundY[i], DOUBLE_TO_GAME_Y_POS(d.y)) << key << " d" << d.slot;
        EXPECT_EQ(BackgroundType[i], d.type) << key << " d" << d.slot;
    }
    // The stage adds no spawns or lifts, so both counters must stay where the caller left them.
    EXPECT_EQ(EnemyAppearCount, from.spawns) << key;
    EXPECT_EQ(LiftCount, from.lifts) << key;
}

constexpr SCursors kCleared = {0, 0, 0, 0, 0, 0};

// currentGame 1350 selects the jam edition. The player starts at 5600, 32000 so a test can tell a
// build that places the hero (7200, 33000) from one that leaves it alone.
void SetKey(int state, int world, int level, int section, int levelType = 1) {
    currentGame = 1350;
    PlimboState = state;
    PlimboWorld = world;
    PlimboLevel = level;
    PlimboSection = section;
    LevelType = levelType;
    PlayerX = 5600;
    PlayerY = 32000;
}

// A build after the caller's own clear.
void BuildKey(int state, int world, int level, int section, int levelType = 1) {
    HarnessResetGame();
    StageClear();
    // The counters are zeroed after the clear, so the build appends from kCleared.
    BlockCount = ObjectCount = LiftCount = EnemyCount = EnemyAppearCount = BackgroundCount = 0;
    SetKey(state, world, level, section, levelType);
    stagep();
}

TEST(JamStages, TheTitleStageHasEverySlotInPlace) {
    // Behind the title the attract test comes first, whatever the key.
    for (int section : {0, 5}) {
        // Sections 0 and 5, world 2 and look 3 all give the same attract stage, which shows the
        // title ignores the rest of the key.
        BuildKey(STATE_TITLE, 2, 1, section, 3);
        ExpectStage(Attract(), kCleared, "attract, section " + std::to_string(section));
        EXPECT_EQ(LevelType, 3) << "the title's stage stores no look";
        EXPECT_EQ(scrollx, 0);
        EXPECT_EQ(PlayerX, 7200);
        EXPECT_EQ(PlayerY, 33000);
    }
}

TEST(JamStages, StageOneOneHasEverySlotInPlace) {
    BuildKey(STATE_IN_GAME, 1, 1, 0, 3);
    ExpectStage(Stage11(), kCleared, "1-1-0");
    // The camera starts at 300000 for 1-1. Keys that build nothing leave it at 360000.
    EXPECT_EQ(scrollx, 300000);
    EXPECT_EQ(PlayerX, 7200);
    EXPECT_EQ(PlayerY, 33000);
    EXPECT_EQ(LevelType, 1);
}

TEST(JamStages, ThePipeIsDrawnFivePixelsInAndTenNarrower) {
    BuildKey(STATE_IN_GAME, 1, 1, 0);
    // Within a hundredth of a pixel of the designers' world units.
    EXPECT_NEAR(ObjectX[0], 28 * 2900 + 500, 1);
    EXPECT_NEAR(ObjectSizeX[0], 2 * 2900 - 1000, 1);
    EXPECT_EQ(ObjectSizeY[0], 5800);
    EXPECT_EQ(ObjectSizeY[2], 30450);
}

TEST(JamStages, TheTitlesFirstPictureStandsAtItsWorldPosition) {
    BuildKey(STATE_TITLE, 1, 1, 0);
    EXPECT_NEAR(BackgroundX[0], 18000, 1);
    // DOUBLE_TO_GAME_Y_POS(12) is 12*2900-1200, so the Y conversion carries a 1200-unit offset.
    EXPECT_EQ(BackgroundY[0], 12 * 2900 - 1200);
}

TEST(JamStages, TheStageIsAppendedToWhatTheCallersClearLeft) {
    // The jam edition does not empty the world itself.
    HarnessResetGame();
    StageClear();
    // All six cursors are nonzero and all different, so a slot written from the wrong cursor, or a
    // counter reset by stagep, would show.
    const SCursors from = {3, 2, 1, 4, 5, 1};
    BlockCount = from.blocks;
    ObjectCount = from.objects;
    EnemyCount = from.enemies;
    EnemyAppearCount = from.spawns;
    LiftCount = from.lifts;
    BackgroundCount = from.decorations;
    // A tile-map cell is marked so that any clearing of the legacy map by stagep would show.
    LegacyStageDate[13][40] = 5;
    SetKey(STATE_IN_GAME, 1, 1, 0);
    stagep();
    ExpectStage(Stage11(), from, "1-1-0 after the in-play clear");
    EXPECT_EQ(LegacyStageDate[13][40], 5);
}

TEST(JamStages, EveryOtherKeyInPlayBuildsNothingNotEvenAFloor) {
    // Each row is world, level, section. None of them is 1-1-0, so each must leave every counter,
    // the player, the look and the section as SetKey set them.
    const int keys[][3] = {{1, 1, 1}, {1, 1, 5}, {1, 2, 0}, {2, 1, 0}, {3, 4, 0}};
    for (const auto& k : keys) {
        const std::string key = std::to_string(k[0]) + "-" + std::to_string(k[1]) + "-" + std::to_string(k[2]);
        HarnessResetGame();
        StageClear();
        BlockCount = 7;
        LegacyStageDate[13][40] = 5;
        SetKey(STATE_IN_GAME, k[0], k[1], k[2], 3);
        stagep();
        EXPECT_EQ(BlockCount, 7) << key;
        EXPECT_EQ(ObjectCount, 0) << key;
        EXPECT_EQ(EnemyCount, 0) << key;
        EXPECT_EQ(BackgroundCount, 0) << key;
        EXPECT_EQ(LegacyStageDate[13][40], 5) << key;
        // scrollx 360000 is what stagep leaves for a key it does not build. The title and 1-1
        // tests see 0 and 300000 instead.
        EXPECT_EQ(scrollx, 360000) << key;
        EXPECT_EQ(PlayerX, 5600) << key;
        EXPECT_EQ(PlayerY, 32000) << key;
        EXPECT_EQ(LevelType, 3) << key;
        EXPECT_EQ(PlimboSection, k[2]) << key;
    }
}

}  // namespace

namespace {

TEST(CreatorCalls, ARunRepeatsItsRowsAndStopsAtTheTableEnd) {
    HarnessResetGame();
    StageClear();
    BlockCount = EnemyCount = 0;
    const SCreatorCall calls[] = {
        CallRepeat(0, 1, 0, 1),  // no times: the row under it is skipped
        CallBlock(9, 9, 1, 0),
        CallEnemy(2, 3, 4, 0),
        CallRepeat(3, 2, -1, 5),  // only one row left to repeat
        CallBlock(1, 12, 4, 0),
    };
    // Tracing the table: the first repeat runs zero times, so the block at 9,9 is never built. The
    // enemy row runs once. The second repeat runs three times with steps 2 and -1, but only one
    // row follows it, so blocks land at 1,12, 3,11 and 5,10.
    RunCreatorCalls(calls, 5);
    EXPECT_EQ(EnemyCount, 1);
    // Exactly three blocks means the skipped row added none and the run stopped at the table's end
    // instead of reading past it.
    ASSERT_EQ(BlockCount, 3);
    for (int n = 0; n < 3; n++) {
        EXPECT_EQ(BlockX[n], DOUBLE_TO_GAME_X_POS(1 + 2 * n)) << n;
        EXPECT_EQ(BlockY[n], DOUBLE_TO_GAME_Y_POS(12 - n)) << n;
    }
}

}  // namespace
