// Stage building: the in-play clear, the tile scan and the checkpoint restart.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "game/global_vars.h"
#include "game/levels.h"
#include "game/world.h"

namespace {

// A game no builder knows: the stage is exactly the fixture's map and entries.
constexpr int kFixtureGame = 4242;

// Game 4242 is known to no builder, so stage() only converts the test's own map; every test starts
// with checkpoint 0, the camera at 0, the hero at (5600, 32000) and everything cleared.
class StageBuild : public ::testing::Test {
  protected:
    void SetUp() override {
        currentGame = kFixtureGame;
        CurrentPlayerCheckpoint = 0;
        fx = fy = fzx = 0;
        PlayerX = 5600;
        PlayerY = 32000;
        StageClear();
    }
    void TearDown() override {
        StageClear();
        currentGame = 0;
        CurrentPlayerCheckpoint = 0;
        fx = fzx = 0;
    }
    // The map is indexed row first, but the helper takes the column first, like the X, Y order of
    // the tile helpers.
    static void Tile(int column, int row, unsigned char code) { LegacyStageDate[row][column] = code; }
};

// x and y of tile (c, r) in world units, from the grid's own numbers.
constexpr int TileX(int c) { return 29 * c * 100; }
// Tiles are 29 pixels apart, rows shifted up 12, times 100 for world units: TileX(10) is 29000 and
// TileY(11) is (319 - 12) * 100 = 30700.
constexpr int TileY(int r) { return (29 * r - 12) * 100; }

// Tile entries go after the builder's: two builder blocks put the first tile block in slot 2,
// where it keeps the builder's preset subtype 33, and the builder's object keeps slot 0. The scan
// runs column by column, so column 1 row 16 comes before column 2 row 0.
TEST_F(StageBuild, EveryTileCodeLandsInItsTableAfterTheBuildersEntries) {
    // Two blocks and one object made by a builder before the scan.
    BlockCreate(0, 0, 7, 0, -1);
    BlockCreate(1, 0, 7, 0, -1);
    ObjectCreate(0, 0, 1, 1, 51, 1, -1);
    BlockSubType[2] = 33;  // a builder's preset for the next block
    ObjectVelY[1] = 44;
    LiftMovementType[0] = 6;

    Tile(1, 16, 5);  // column 1 comes before column 2 row 0
    Tile(2, 0, 6);
    Tile(2, 13, 9);
    Tile(3, 8, 20);
    Tile(4, 11, 30);
    Tile(5, 10, 40);
    Tile(6, 10, 41);
    Tile(7, 9, 43);
    Tile(8, 9, 44);
    Tile(9, 12, 57);
    Tile(10, 12, 79);
    Tile(11, 2, 83);
    Tile(12, 1, 99);
    Tile(13, 5, 19);
    // Each code that must give nothing goes in its own column 20 + code % 50 of row 3, for example
    // 31 in column 51 and 255 in column 25, so no two of them share a tile.
    for (unsigned char nothing : {31, 39, 42, 45, 49, 90, 97, 98, 100, 255}) Tile(20 + nothing % 50, 3, nothing);
    // A code written beyond the scanned columns must make nothing.
    Tile(1001, 13, 5);  // beyond the columns the scan reads
    stage();

    struct Block {
        int slot, x, y, type, subtype;
    };
    const Block blocks[] = {
        {2, TileX(1), TileY(16), 5, 33}, {3, TileX(2), TileY(0), 6, 0}, {4, TileX(2), TileY(13), 800, 0},
        {5, TileX(13), TileY(5), 19, 0},
    };
    for (const Block& b : blocks) {
        EXPECT_EQ(BlockX[b.slot], b.x) << b.slot;
        EXPECT_EQ(BlockY[b.slot], b.y) << b.slot;
        EXPECT_EQ(BlockType[b.slot], b.type) << b.slot;
        EXPECT_EQ(BlockSubType[b.slot], b.subtype) << b.slot;
    }
    // Six blocks: the builder's two plus the four tile blocks.
    EXPECT_EQ(BlockCount, 6);

    struct Object {
        int slot, x, y, w, h, type;
    };
    const Object objects[] = {
        {1, TileX(4), TileY(11), 3000, 6000, 500},
        {2, TileX(5), TileY(10), 6000, 3000, 1},
        {3, TileX(6) + 500, TileY(10), 5000, 3000, 2},
        {4, TileX(7), TileY(9) + 500, 2900, 5300, 1},
        {5, TileX(8), TileY(9) + 700, 3900, 5000, 5},
        {6, TileX(12), 1700, 3000, 33000, 300},
    };
    for (const Object& o : objects) {
        EXPECT_EQ(ObjectX[o.slot], o.x) << o.slot;
        EXPECT_EQ(ObjectY[o.slot], o.y) << o.slot;
        EXPECT_EQ(ObjectSizeX[o.slot], o.w) << o.slot;
        EXPECT_EQ(ObjectSizeY[o.slot], o.h) << o.slot;
        EXPECT_EQ(ObjectType[o.slot], o.type) << o.slot;
    }
    EXPECT_EQ(ObjectType[0], 51) << "the builder's object keeps slot 0";
    EXPECT_EQ(ObjectVelY[1], 44) << "tile objects get only position, size and kind";
    // Seven objects: the builder's one plus six from tiles.
    EXPECT_EQ(ObjectCount, 7);

    EXPECT_EQ(LiftX[0], TileX(3));
    EXPECT_EQ(LiftY[0], TileY(8));
    EXPECT_EQ(LiftSizeX[0], 3000);
    EXPECT_EQ(LiftInteractType[0], 0);
    EXPECT_EQ(LiftMovementType[0], 6) << "the slot's movement is kept";
    EXPECT_EQ(LiftCount, 1);

    EXPECT_EQ(EnemyAppearX[0], TileX(9));
    EXPECT_EQ(EnemyAppearY[0], TileY(12));
    EXPECT_EQ(EnemyAppearType[0], 7);
    EXPECT_EQ(EnemyAppearType[1], 29);
    EXPECT_EQ(EnemyAppearMustPlace[0], 1);
    EXPECT_EQ(EnemyAppearCount, 2);

    EXPECT_EQ(BackgroundX[0], TileX(11));
    EXPECT_EQ(BackgroundY[0], TileY(2));
    EXPECT_EQ(BackgroundType[0], 3);
    EXPECT_EQ(BackgroundCount, 1);

    EXPECT_EQ(scrollx, 360000);
    EXPECT_EQ(EnemyCount, 0);
    EXPECT_EQ(EffectCount, 0);
}

// 83 spawn points fill 81 slots and the last two wrap over slots 0 and 1, leaving the count at 2;
// 23 platforms in 21 slots and 43 decorations in 41 behave the same way.
TEST_F(StageBuild, TileCursorsWrapAtTheirTablesAndBeforeAnyWriteWhenLeftPastThem) {
    for (int c = 0; c < 83; c++) Tile(c, 12, 50);  // 83 spawn points for 81 slots
    for (int c = 0; c < 23; c++) Tile(c, 3, 21);   // 23 platforms for 21 slots
    for (int c = 0; c < 43; c++) Tile(c, 2, 80);   // 43 decorations for 41 slots
    stage();
    EXPECT_EQ(EnemyAppearX[0], TileX(81)) << "the oldest entries are overwritten";
    EXPECT_EQ(EnemyAppearX[1], TileX(82));
    EXPECT_EQ(EnemyAppearX[80], TileX(80));
    EXPECT_EQ(EnemyAppearCount, 2);
    EXPECT_EQ(LiftX[1], TileX(22));
    EXPECT_EQ(LiftCount, 2);
    EXPECT_EQ(BackgroundX[1], TileX(42));
    EXPECT_EQ(BackgroundCount, 2);

    // Counts left past their tables, or negative, are wrapped back to slot 0 before the first
    // write, so each of the four tiles lands in slot 0 and the counts add up to 4.
    StageClear();
    ObjectCount = 64;
    LiftCount = 900;
    EnemyAppearCount = -3;
    BackgroundCount = 41;
    Tile(0, 5, 40);
    Tile(0, 6, 22);
    Tile(0, 7, 60);
    Tile(0, 8, 81);
    stage();
    EXPECT_EQ(ObjectType[0], 1);
    EXPECT_EQ(LiftX[0], TileX(0));
    EXPECT_EQ(EnemyAppearType[0], 10);
    EXPECT_EQ(BackgroundType[0], 1);
    EXPECT_EQ(ObjectCount + LiftCount + EnemyAppearCount + BackgroundCount, 4);
}

// stagecls keeps the map, parks slot 0 of every table at (-9000000, 1) and resets the counts, but
// leaves the platform count and every field it does not name, even in slots a new stage may not
// write.
TEST_F(StageBuild, TheInPlayClearParksEntriesAndKeepsTheMapAndWhatItDoesNotName) {
    StageClear();
    Tile(3, 13, 5);
    BlockType[10] = 42;
    BlockAITimer[10] = 3;
    ObjectVelY[5] = 8;
    LiftMovementType[2] = LiftInteractType[2] = LiftTimer[2] = 4;
    LiftTouchSpeedUp[2] = true;
    LiftCount = 7;
    EnemyAppearType[9] = 12;
    EnemySizeX[1] = EnemyLookingDirection[1] = EnemyMessageType[1] = 6;
    EffectTimer[3] = EffectSizeX[3] = 9;
    BlockCount = ObjectCount = EnemyCount = EnemyAppearCount = EffectCount = BackgroundCount = 5;
    stagecls();

    EXPECT_EQ(LegacyStageDate[13][3], 5);
    for (int* x : {BlockX, ObjectX, LiftX, EnemyX, EnemyAppearX, EffectX, BackgroundX}) {
        EXPECT_EQ(x[0], -9000000);
    }
    for (int* y : {BlockY, ObjectY, LiftY, EnemyY, EnemyAppearY, EffectY, BackgroundY}) EXPECT_EQ(y[0], 1);
    EXPECT_EQ(ObjectSizeX[0], 1);
    EXPECT_EQ(LiftSizeX[0], 1);
    EXPECT_EQ(EnemyVelY[0], 1);
    EXPECT_EQ(EffectVelX[0], 1);
    EXPECT_EQ(EffectVelY[0], 1);
    EXPECT_EQ(EnemyAppearMustPlace[0], 1);
    EXPECT_EQ(ObjectType[0], 0);
    EXPECT_EQ(BackgroundType[0], 0);

    EXPECT_EQ(BlockType[10], 42) << "a slot the new stage does not write keeps its old kind";
    EXPECT_EQ(BlockAITimer[10], 3);
    EXPECT_EQ(ObjectVelY[5], 8);
    EXPECT_EQ(LiftMovementType[2], 4);
    EXPECT_EQ(LiftInteractType[2], 4);
    EXPECT_EQ(LiftTimer[2], 4);
    EXPECT_TRUE(LiftTouchSpeedUp[2]);
    EXPECT_EQ(EnemyAppearType[9], 12);
    EXPECT_EQ(EnemySizeX[1], 6);
    EXPECT_EQ(EnemyLookingDirection[1], 6);
    EXPECT_EQ(EnemyMessageType[1], 6);
    EXPECT_EQ(EffectTimer[3], 9);
    EXPECT_EQ(EffectSizeX[3], 9);
    EXPECT_EQ(LiftCount, 7) << "the builders set the platform cursor themselves";
    EXPECT_EQ(BlockCount | ObjectCount | EnemyCount | EnemyAppearCount | EffectCount | BackgroundCount, 0);

    // A build that writes no map converts the map of the previous build again.
    stage();
    EXPECT_EQ(BlockX[0], TileX(3));
    EXPECT_EQ(BlockY[0], TileY(13));
}

// StageClear zeroes every map cell, fills the tables with end-of-range markers and sets every
// count to 0, the platform count as well.
TEST_F(StageBuild, TheFullClearZeroesTheWholeMapAndEmptiesEveryTable) {
    memset(LegacyStageDate, 7, sizeof LegacyStageDate);
    BlockCount = ObjectCount = LiftCount = EnemyCount = EnemyAppearCount = EffectCount = BackgroundCount = 3;
    StageClear();
    for (int r = 0; r < kStageRows; r++) {
        for (int c = 0; c < kStageColumns; c++) ASSERT_EQ(LegacyStageDate[r][c], 0) << r << " " << c;
    }
    EXPECT_EQ(BlockType[0], INT_MAX);
    EXPECT_EQ(ObjectType[0], INT_MIN);
    EXPECT_EQ(LiftSizeX[0], 1);
    EXPECT_EQ(EnemyX[0], INT_MIN);
    EXPECT_EQ(EnemyAppearX[0], INT_MIN);
    EXPECT_EQ(EffectType[0], INT_MAX);
    EXPECT_EQ(BackgroundType[0], INT_MAX);
    EXPECT_EQ(BlockCount | ObjectCount | LiftCount | EnemyCount | EnemyAppearCount | EffectCount | BackgroundCount,
              0);
}

// Checkpoint flags stand at columns 10 and 40. Reaching n puts the hero at X 24000 with the camera
// at the flag's X minus 24000, for example 29000 - 24000 = 5000 for the first flag, and moves
// every passed flag to -80000000; reaching 5 of 2 restarts at the last flag.
TEST_F(StageBuild, TheHeroRestartsOnTheCheckpointReached) {
    struct Case {
        int reached, fx, playerX;
        bool firstGone, secondGone;
    };
    const Case cases[] = {
        {0, 0, 5600, false, false},
        {1, 10 * 2900 - 24000, 24000, true, false},
        {2, 40 * 2900 - 24000, 24000, true, true},
        {5, 40 * 2900 - 24000, 24000, true, true},
    };
    for (const Case& c : cases) {
        StageClear();
        Tile(10, 11, 30);
        Tile(40, 11, 30);
        fx = fzx = 0;
        PlayerX = 5600;
        PlayerY = 32000;
        CurrentPlayerCheckpoint = c.reached;
        stage();
        EXPECT_EQ(fx, c.fx) << c.reached;
        EXPECT_EQ(fzx, c.fx) << c.reached;
        EXPECT_EQ(PlayerX, c.playerX) << c.reached;
        EXPECT_EQ(PlayerY, c.reached > 0 ? TileY(11) : 32000) << c.reached;
        EXPECT_EQ(ObjectX[0] == -80000000, c.firstGone) << c.reached;
        EXPECT_EQ(ObjectX[1] == -80000000, c.secondGone) << c.reached;
        EXPECT_EQ(CurrentPlayerCheckpoint, c.reached) << "the count keeps its value";
    }
}

// A flag in column 2 gives a camera of 5800 - 24000 = -18200. A flag at INT_MIN leaves the camera
// at INT_MIN, where subtracting 24000 would overflow.
TEST_F(StageBuild, ACheckpointNearTheLeftEdgeGivesANegativeCameraAndFarOutNoOverflow) {
    Tile(2, 11, 30);
    CurrentPlayerCheckpoint = 1;
    stage();
    EXPECT_EQ(fx, 2 * 2900 - 24000);
    EXPECT_EQ(PlayerX, 24000);

    // A builder's flag parked at the edge of the int range.
    StageClear();
    ObjectCreate(0, 0, 1, 2, kCheckpointObjectType, 0, 0);
    ObjectX[0] = INT_MIN;
    ObjectY[0] = INT_MIN;
    fy = 0;
    stage();
    EXPECT_EQ(fx, INT_MIN);
    EXPECT_EQ(PlayerY, INT_MIN);
}

// stagepoint survives rebuilds of the same game and is reset to 0 when the game changes, or when
// ClearOtherGamesGlobalData runs.
TEST_F(StageBuild, TheReturnPointIsForgottenOnlyWhenTheGameChanges) {
    currentGame = kFixtureGame;
    stage();
    stagepoint = 1;
    stage();
    EXPECT_EQ(stagepoint, 1) << "a rebuild in the same game keeps it";
    currentGame = kFixtureGame + 1;
    stage();
    EXPECT_EQ(stagepoint, 0);
    stagepoint = 1;
    currentGame = kFixtureGame;
    ClearOtherGamesGlobalData();
    EXPECT_EQ(stagepoint, 0) << "and back again";
}

}  // namespace
