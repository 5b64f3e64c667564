// The true-action stages against the level designers' own numbers: every
// slot of the title's stage and of level 1, the empty levels 2 to 4.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "content/builders.h"
#include "content/stagep.h"
#include "game/global_vars.h"
#include "game/levels.h"
#include "game/player_sequences.h"
#include "game/world.h"
#include "tests/harness.h"

namespace {

// Places and sizes in tiles, as the designers give them.
struct SBlockAt { int slot; double x, y; int type, subtype; };
// One expected object. w and h are sizes in tiles, and ExpectStage converts both with the
// horizontal conversion, so a height of one tile is checked against the same number as a width of
// one tile.
struct SObjectAt { int slot; double x, y, w, h; int type, subtype; };
// One expected enemy. vx and vy are speeds in tiles, and both go through the horizontal
// conversion, so vx -1 is checked as EnemyVelX -2900.
struct SEnemyAt { int slot; double x, y, vx, vy; int type, subtype; };
// One queued appearance; ExpectStage also requires its timer to read 0.
struct SSpawnAt { int slot; double x, y; int type, subtype; };
// One expected lift. w is a width in tiles, while vy is compared as a truncated int with no tile
// conversion.
struct SLiftAt { int slot; double x, y, w; int type, movement; double vy; };

// One vector per table. ExpectStage checks each table's count against the vector's size and then
// only the slots listed, so a table is covered fully only when its slots run from 0 to size-1
// without a repeat.
struct SExpectedStage {
    std::vector<SBlockAt> blocks;
    std::vector<SObjectAt> objects;
    std::vector<SEnemyAt> enemies;
    std::vector<SSpawnAt> spawns;
    std::vector<SLiftAt> lifts;
};

// Sixteen blocks and one enemy, with the other tables empty. Blocks 0 and 7 share the tile (2,
// 13), and the enemy equals level 1's enemy in slot 2.
const SExpectedStage kAttract = {
    {
        {0, 2, 13, 4, 0},   {1, 2, 10, 1, 0},   {2, 1, 12, 4, 0},   {3, 1, 11, 4, 0},
        {4, 1, 10, 4, 0},   {5, 1, 13, 5, 0},   {6, 1, 14, 6, 0},   {7, 2, 13, 5, 0},
        {8, 2, 14, 6, 0},   {9, 3, 12, 4, 0},   {10, 3, 11, 4, 0},  {11, 3, 10, 4, 0},
        {12, 3, 13, 5, 0},  {13, 3, 14, 6, 0},  {14, 6.7, 13, 5, 0}, {15, 6.7, 14, 6, 0},
    },
    {},
    {{0, 16, 11.7, -1, 0, 7, 0}},
    {},
    {},
};

// A function rather than a constant because blocks 30 to 45 come from a loop. The totals are 3
// objects, 5 enemies, 48 blocks (30 listed, 16 from the loop, 2 pushed after it), 7 spawns and 2
// lifts.
SExpectedStage Level1() {
    SExpectedStage s;
    s.objects = {
        {0, 1, 13, 3, 1, 503, 0},
        {1, 18, 13, 20, 1, 503, 0},
        {2, 76, 11, 1, 2, 500, 0},
    };
    s.enemies = {
        {0, 1, 10, 0, 0, 82, 1},  {1, 3, 10, 0, 0, 82, 1},    {2, 16, 11.7, -1, 0, 7, 0},
        {3, 4, 10, 0, 0, 80, 1},  {4, 5.6, 8.5, 0, 0, 80, 1},
    };
    s.blocks = {
        {0, 2, 10, 1, 0},       {1, 1, 12, 4, 0},       {2, 1, 11, 4, 0},      {3, 3, 12, 4, 0},
        {4, 3, 11, 4, 0},       {5, 6.7, 13, 5, 0},     {6, 6.7, 14, 6, 0},    {7, 17, 13, 5, 0},
        {8, 17, 14, 6, 0},      {9, 17, 15, 6, 0},      {10, 17, 16, 6, 0},    {11, 18, 13, 800, 0},
        {12, 19, 13, 800, 0},   {13, 20, 13, 800, 0},   {14, 21, 13, 800, 0},  {15, 22, 13, 800, 0},
        {16, 27, 10, 115, 0},   {17, 28, 10, 115, 0},   {18, 29, 10, 115, 0},  {19, 30, 10, 115, 0},
        {20, 38, 9, 807, 0},    {21, 41, 10.5, 4, 0},   {22, 42, 10.5, 4, 0},  {23, 48, 8.5, 4, 0},
        {24, 49, 8.5, 4, 0},    {25, 51, 8.5, 4, 0},    {26, 52, 8.5, 4, 0},   {27, 49, 6, 807, 0},
        {28, 50, 6, 807, 0},    {29, 71, 10, 117, 3},
    };
    // Rows 0 to 7: a spike that kills from the left, then the plain tile behind it.
    for (int r = 0; r <= 7; r++) {
        // Each row takes two slots, 30+2r and 31+2r: r = 0 gives slots 30 and 31, and r = 7 gives
        // 44 and 45.
        s.blocks.push_back({30 + 2 * r, 75, (double)r, 801, 0});
        s.blocks.push_back({31 + 2 * r, 76, (double)r, 4, 0});
    }
    // Slots 46 and 47 follow straight on from 45, the loop's last slot.
    s.blocks.push_back({46, 76, 8, 10, 0});
    s.blocks.push_back({47, 76, 13, 8, 0});
    s.spawns = {
        {0, 22, 11, 4, 1},    {1, 31, 8, 4, 2},     {2, 43, 10.5, 82, 1}, {3, 44, 10.5, 82, 1},
        {4, 45, 10.5, 82, 1}, {5, 50, 8.5, 82, 1},  {6, 67.3, 8.5, 80, 1},
    };
    // Widths of 1.5 and 1 tiles, which the bullet test checks as 4350 and 2900 game units.
    s.lifts = {
        {0, 61, 10, 1.5, 1, 0, 0},
        {1, 67.75, 10, 1, 1, 0, 0},
    };
    return s;
}

// Counts come first, then the fields of each listed slot. Each message carries the key and a
// letter with the slot number (b, o, e, a or l), so a failure names both the stage and the entry.
void ExpectStage(const SExpectedStage& s, const std::string& key) {
    EXPECT_EQ(BlockCount, (int)s.blocks.size()) << key;
    for (const SBlockAt& b : s.blocks) {
        // One tile is 2900 x units, as the bullet and lift checks further down show.
        EXPECT_EQ(BlockX[b.slot], DOUBLE_TO_GAME_X_POS(b.x)) << key << " b" << b.slot;
        EXPECT_EQ(BlockY[b.slot], DOUBLE_TO_GAME_Y_POS(b.y)) << key << " b" << b.slot;
        EXPECT_EQ(BlockType[b.slot], b.type) << key << " b" << b.slot;
        EXPECT_EQ(BlockSubType[b.slot], b.subtype) << key << " b" << b.slot;
    }
    EXPECT_EQ(ObjectCount, (int)s.objects.size()) << key;
    for (const SObjectAt& o : s.objects) {
        EXPECT_EQ(ObjectX[o.slot], DOUBLE_TO_GAME_X_POS(o.x)) << key << " o" << o.slot;
        EXPECT_EQ(ObjectY[o.slot], DOUBLE_TO_GAME_Y_POS(o.y)) << key << " o" << o.slot;
        EXPECT_EQ(ObjectSizeX[o.slot], DOUBLE_TO_GAME_X_POS(o.w)) << key << " o" << o.slot;
        EXPECT_EQ(ObjectSizeY[o.slot], DOUBLE_TO_GAME_X_POS(o.h)) << key << " o" << o.slot;
        EXPECT_EQ(ObjectType[o.slot], o.type) << key << " o" << o.slot;
        EXPECT_EQ(ObjectSubType[o.slot], o.subtype) << key << " o" << o.slot;
    }
    EXPECT_EQ(EnemyCount, (int)s.enemies.size()) << key;
    for (const SEnemyAt& e : s.enemies) {
        EXPECT_EQ(EnemyX[e.slot], DOUBLE_TO_GAME_X_POS(e.x)) << key << " e" << e.slot;
        EXPECT_EQ(EnemyY[e.slot], DOUBLE_TO_GAME_Y_POS(e.y)) << key << " e" << e.slot;
        EXPECT_EQ(EnemyVelX[e.slot], DOUBLE_TO_GAME_X_POS(e.vx)) << key << " e" << e.slot;
        EXPECT_EQ(EnemyVelY[e.slot], DOUBLE_TO_GAME_X_POS(e.vy)) << key << " e" << e.slot;
        EXPECT_EQ(EnemyType[e.slot], e.type) << key << " e" << e.slot;
        EXPECT_EQ(EnemySubType[e.slot], e.subtype) << key << " e" << e.slot;
        // Every built enemy must face direction 0 and have a no-interaction timer of 0, whatever
        // was in the table before.
        EXPECT_EQ(EnemyLookingDirection[e.slot], 0) << key << " e" << e.slot;
        EXPECT_EQ(EnemyPlayerNoInteractTimer[e.slot], 0) << key << " e" << e.slot;
    }
    EXPECT_EQ(EnemyAppearCount, (int)s.spawns.size()) << key;
    for (const SSpawnAt& a : s.spawns) {
        EXPECT_EQ(EnemyAppearX[a.slot], DOUBLE_TO_GAME_X_POS(a.x)) << key << " a" << a.slot;
        EXPECT_EQ(EnemyAppearY[a.slot], DOUBLE_TO_GAME_Y_POS(a.y)) << key << " a" << a.slot;
        EXPECT_EQ(EnemyAppearType[a.slot], a.type) << key << " a" << a.slot;
        EXPECT_EQ(EnemyAppearSubType[a.slot], a.subtype) << key << " a" << a.slot;
        EXPECT_EQ(EnemyAppearTimer[a.slot], 0) << key << " a" << a.slot;
    }
    EXPECT_EQ(LiftCount, (int)s.lifts.size()) << key;
    for (const SLiftAt& l : s.lifts) {
        EXPECT_EQ(LiftX[l.slot], DOUBLE_TO_GAME_X_POS(l.x)) << key << " l" << l.slot;
        EXPECT_EQ(LiftY[l.slot], DOUBLE_TO_GAME_Y_POS(l.y)) << key << " l" << l.slot;
        EXPECT_EQ(LiftSizeX[l.slot], DOUBLE_TO_GAME_X_POS(l.w)) << key << " l" << l.slot;
        EXPECT_EQ(LiftType[l.slot], l.type) << key << " l" << l.slot;
        EXPECT_EQ(LiftMovementType[l.slot], l.movement) << key << " l" << l.slot;
        // vy is not converted here, and every expected vy is 0.
        EXPECT_EQ(LiftVelY[l.slot], (int)l.vy) << key << " l" << l.slot;
    }
    // No stage here has backgrounds, so this check also shows that the background left by
    // LeaveAnEarlierStage was removed.
    EXPECT_EQ(BackgroundCount, 0) << key;
}

// Leftovers of an earlier stage in every table and in the map: the builder
// must start from nothing whatever its caller cleared.
void LeaveAnEarlierStage() {
    StageClear();
    // The counts are zeroed by hand as well, so the leftovers below are the only entries, whatever
    // StageClear resets.
    BlockCount = ObjectCount = LiftCount = EnemyCount = EnemyAppearCount = BackgroundCount = 0;
    BlockCreate(40, 5, 1, 0, -1);
    ObjectCreate(40, 5, 1, 1, 1, 0, -1);
    CreateLift(40, 5, 2, 0, 1, 0, -1);
    CreateEnemy(40, 5, 0, 0, 1, 0, 0, 0, -1);
    QueueEnemyAppear(40, 5, 1, 0, 0, -1);
    CreateBackground(40, 5, 0, -1);
    // Every test expects this cell to read 0 after a build, so a builder must clear the map as
    // well as the tables.
    LegacyStageDate[13][40] = 5;
}

// Builds one stage from the key (state, world, level, section) on top of leftovers. LevelType and
// the player position are set to values the tests can recognise afterwards: the title and level 1
// move the hero to 6000, 33000, while levels 2 to 4 leave it at 5600, 32000.
void BuildKey(int state, int world, int level, int section) {
    HarnessResetGame();
    LeaveAnEarlierStage();
    // The game number stagep runs under in this file; the frame-drawing test uses 4242 for a game
    // with no builder.
    currentGame = 3000;
    PlimboState = state;
    PlimboWorld = world;
    PlimboLevel = level;
    PlimboSection = section;
    LevelType = 4;  // the builder stores no look: the caller's stays
    PlayerX = 5600;
    PlayerY = 32000;
    stagep();
}

// The title state decides the stage. Sections 0 and 5 of level 3, which is empty in play, both
// give the attract stage scrolled to 0.
TEST(TrueActionStages, TheTitleStageHasEverySlotInPlace) {
    // Behind the title the attract test comes first, whatever the key.
    for (int section : {0, 5}) {
        BuildKey(STATE_TITLE, 1, 3, section);
        ExpectStage(kAttract, "attract, section " + std::to_string(section));
        EXPECT_EQ(scrollx, 0);
        EXPECT_EQ(PlayerX, 6000);
        EXPECT_EQ(PlayerY, 33000);
        EXPECT_EQ(LevelType, 4);
        EXPECT_EQ(LegacyStageDate[13][40], 0);
    }
}

// The slot order is pinned: the plain type 4 gets the lower slot 0, and the type 5 on the same
// tile gets slot 7.
TEST(TrueActionStages, TheTitleStageHasTwoBlocksOnOneTilePlainFirst) {
    BuildKey(STATE_TITLE, 1, 1, 0);
    EXPECT_EQ(BlockX[0], BlockX[7]);
    EXPECT_EQ(BlockY[0], BlockY[7]);
    EXPECT_EQ(BlockType[0], 4);
    EXPECT_EQ(BlockType[7], 5);
}

// Any section of level 1 builds the stage from its start. The section is reset to 0, the scroll is
// set to 400000 and the hero is placed at 6000, 33000.
TEST(TrueActionStages, LevelOneIsBuiltFromItsStartForEverySection) {
    const SExpectedStage level1 = Level1();
    for (int section : {0, 1, 3, 5, 10}) {
        BuildKey(STATE_IN_GAME, 1, 1, section);
        const std::string key = "1-1-" + std::to_string(section);
        ExpectStage(level1, key);
        EXPECT_EQ(PlimboSection, 0) << key;
        EXPECT_EQ(scrollx, 400000) << key;
        EXPECT_EQ(PlayerX, 6000) << key;
        EXPECT_EQ(PlayerY, 33000) << key;
        EXPECT_EQ(LevelType, 4) << key;
        EXPECT_EQ(LegacyStageDate[13][40], 0) << key;
    }
}

// vx -1 becomes -2900, and the 1.5-tile lift becomes 1.5 * 2900 = 4350.
TEST(TrueActionStages, LevelOnePlacesTheBulletMovingLeftByOneTile) {
    BuildKey(STATE_IN_GAME, 1, 1, 0);
    EXPECT_EQ(EnemyVelX[2], -2900);
    EXPECT_EQ(EnemyVelY[2], 0);
    // The crumbling platforms are a tile and a half and one tile wide.
    EXPECT_EQ(LiftSizeX[0], 4350);
    EXPECT_EQ(LiftSizeX[1], 2900);
}

// Levels 2 to 4 build nothing. Every table and the map cell end up empty, the scroll is 360000 and
// the hero stays where BuildKey put it.
TEST(TrueActionStages, LevelsTwoToFourAreEmptyStages) {
    for (int level : {2, 3, 4}) {
        BuildKey(STATE_IN_GAME, 1, level, 0);
        const std::string key = "1-" + std::to_string(level) + "-0";
        EXPECT_EQ(BlockCount, 0) << key;
        EXPECT_EQ(ObjectCount, 0) << key;
        EXPECT_EQ(LiftCount, 0) << key;
        EXPECT_EQ(EnemyCount, 0) << key;
        EXPECT_EQ(EnemyAppearCount, 0) << key;
        EXPECT_EQ(BackgroundCount, 0) << key;
        EXPECT_EQ(LegacyStageDate[13][40], 0) << key;
        EXPECT_EQ(scrollx, 360000) << key;
        EXPECT_EQ(PlayerX, 5600) << key;
        EXPECT_EQ(PlayerY, 32000) << key;
        EXPECT_EQ(PlimboSection, 0) << key;
    }
    // Another world is no stage either.
    BuildKey(STATE_IN_GAME, 2, 1, 2);
    // World 2 gets no blocks either. Unlike the world 1 levels, its section stays at 2 instead of
    // being reset to 0.
    EXPECT_EQ(BlockCount, 0);
    EXPECT_EQ(PlimboSection, 2);
}

}  // namespace

namespace {

// A stage started in play the way the level select starts it.
void StartInPlay(int level) {
    // Unlike BuildKey, this goes through the frame loop. With InGameInitialized at 0, the single
    // frame run builds the stage from checkpoint 0.
    HarnessResetGame();
    currentGame = 3000;
    PlimboWorld = 1;
    PlimboLevel = level;
    PlimboSection = 0;
    CurrentPlayerCheckpoint = 0;
    PlimboState = STATE_IN_GAME;
    InGameInitialized = 0;
    HarnessRunFrames(1);
}

// With no blocks nothing stops the fall, so within 90 frames the hero must be dying or the state
// must have left play.
TEST(TrueActionPlay, InTheEmptyLevelsTheHeroFallsOutOfTheScreen) {
    for (int level : {2, 3, 4}) {
        StartInPlay(level);
        ASSERT_EQ(InGameInitialized, 1) << level;
        EXPECT_EQ(BlockCount, 0) << level;
        bool died = false;
        // The loop stops at the first frame that shows death, so later frames cannot change the
        // result.
        for (int f = 0; f < 90 && !died; f++) {
            HarnessRunFrames(1);
            died = PlayerState == PLAYER_STATE_DYING || PlimboState != STATE_IN_GAME;
        }
        EXPECT_TRUE(died) << "level " << level;
    }
}

// 48 is the block count Level1() expects, so building in play adds no block from a tile map.
TEST(TrueActionPlay, LevelOneIsBuiltInPlayWithNothingFromTheTileMap) {
    StartInPlay(1);
    ASSERT_EQ(InGameInitialized, 1);
    EXPECT_EQ(PlimboSection, 0);
    EXPECT_EQ(scrollx, 400000);
    EXPECT_EQ(BlockCount, 48) << "the level writes no tile map";
}

}  // namespace
