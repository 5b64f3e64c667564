// Enemies against walls, pipes and blocks; the axe; the added games' rules.
#include <gtest/gtest.h>

#include "game/enemy_collisions.h"
#include "game/entities.h"
#include "game/global_vars.h"
#include "game/world.h"
#include "tests/enemy_fixture.h"

namespace {

using Collisions = EnemyStage;

// Drives the enemy collision routines directly against blocks, walls and an axe placed by hand on
// the fixture's empty stage. It then checks the enemy's position, speed, facing and grounding, and
// what is left in the block, effect and lift tables. Each case writes the globals it needs, sets
// the acting slot through t, and calls HandleEnemiesBlocks, or the JX routines when currentGame is
// 3000. Table-driven tests call SetUp and TearDown by hand around every row so each row starts
// from cleared tables and game 0. Units are hundredths of a pixel, so 3000 is 30 pixels.
constexpr int kTop = 30000;  // top of the test block

// Writes an object slot straight in as a rectangle whose left edge is x and top is y, w wide and h
// tall; type 1 is the one solid in every game tried below.
void Wall(int k, int x, int y, int w, int h, int type = 1) {
    ObjectX[k] = x;
    ObjectY[k] = y;
    ObjectSizeX[k] = w;
    ObjectSizeY[k] = h;
    ObjectType[k] = type;
}

// HandleEnemiesBlocks takes its enemy slot from the global t, so t has to be set before each call.
void Collide(int slot) {
    t = slot;
    HandleEnemiesBlocks();
}

// Which block kinds an enemy falling onto them stands on.
TEST_F(Collisions, LandingByBlockKind) {
    struct Case {
        int kind, game;
        bool stands;
    };
    // Each row starts the enemy 500 units deeper than a 3000-tall body resting on the block,
    // falling at 600. Kinds 7, 117 and 140 are expected to let it through, and 807 holds it in
    // game 0 but not in game 1500.
    const Case cases[] = {
        {5, 0, true},    {1, 0, true},     {800, 0, true},   {3, 0, true},   {7, 0, false},
        {117, 0, false}, {140, 0, false},  {807, 0, true},   {807, 1500, false},
    };
    for (const Case& c : cases) {
        // Run again per row so every kind starts from cleared tables and game 0; the TearDown
        // below pairs with it.
        SetUp();
        currentGame = c.game;
        Block(0, 30000, kTop, c.kind);
        Put(0, 30000, kTop - 3000 + 500, ENEMY_JIEN);
        EnemyVelY[0] = 600;
        Collide(0);
        EXPECT_EQ(EnemyGrounded[0] == 1, c.stands) << "kind " << c.kind << " game " << c.game;
        if (c.stands) {
            // A landing enemy is snapped to 100 units into the block's top, here 27100, and its
            // fall is stopped.
            EXPECT_EQ(EnemyY[0], kTop - 3000 + 100) << c.kind;
            EXPECT_EQ(EnemyVelY[0], 0) << c.kind;
        }
        TearDown();
    }
}

TEST_F(Collisions, RisingFastDoesNotLand) {
    Block(0, 30000, kTop, 5);
    Put(0, 30000, kTop - 3000 + 500, ENEMY_JIEN);
    // Rising at 101 is enough to skip the landing even though the body overlaps the block's top.
    EnemyVelY[0] = -101;
    Collide(0);
    EXPECT_EQ(EnemyGrounded[0], 0);
}

// Kind 120 is expected to set movement type 30 and a speed of -1600. It does so again on a second
// call after the speed is reset to 0, so the launch does not depend on falling.
TEST_F(Collisions, SpringBlockLaunchesEveryFrame) {
    Block(0, 30000, kTop, 120);
    Put(0, 30000, kTop - 3000 + 500, ENEMY_JIEN);
    EnemyVelY[0] = 600;
    Collide(0);
    EXPECT_EQ(EnemyMovementType[0], 30);
    EXPECT_EQ(EnemyVelY[0], -1600);
    EnemyVelY[0] = 0;
    Collide(0);
    EXPECT_EQ(EnemyVelY[0], -1600);
}

TEST_F(Collisions, BlockSidesStopAndTurn) {
    struct Case {
        int x, y, facingBefore;
        bool stopped;
        int x2, facing;
    };
    // x2 is the expected x after the push: 27000 leaves a 3000-wide body flush with the block's
    // left face, and 33000 is the block's right face.
    const Case cases[] = {
        // Walking right into the left face.
        {30000 - 3000 + 500, kTop, LOOKING_RIGHT, true, 27000, LOOKING_LEFT},
        // Walking left into the right face.
        {30000 + 2700, kTop, LOOKING_LEFT, true, 33000, LOOKING_RIGHT},
        // Its top more than 10 pixels below the block's top: the ceiling
        // rule takes it, not the sides.
        {30000 - 3000 + 500, kTop + 1000, LOOKING_RIGHT, false, 0, 0},
        {30000 - 3000 + 500, kTop - 1000, LOOKING_RIGHT, true, 27000, LOOKING_LEFT},
        // Its bottom no more than 13 pixels below the block's top: no side hit.
        {30000 - 3000 + 500, kTop + 1300 - 3000, LOOKING_RIGHT, false, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        Block(0, 30000, kTop, 5);
        Put(0, c.x, c.y, ENEMY_JIEN, 0, c.facingBefore);
        // Both faces get the same positive horizontal speed, so which side is hit comes from
        // position and facing; a hit is expected to zero the speed.
        EnemyVelX[0] = 300;
        EnemyVelY[0] = -200;  // rising: no landing
        Collide(0);
        if (c.stopped) {
            EXPECT_EQ(EnemyX[0], c.x2) << c.x << "," << c.y;
            EXPECT_EQ(EnemyLookingDirection[0], c.facing) << c.x << "," << c.y;
            EXPECT_EQ(EnemyVelX[0], 0);
        } else {
            EXPECT_EQ(EnemyX[0], c.x) << c.x << "," << c.y;
            EXPECT_EQ(EnemyLookingDirection[0], c.facingBefore);
        }
        TearDown();
    }
}

// The enemy's top sits 2000 below the block's top, inside a 3000-tall block; rising, it is
// expected to be pushed 200 below the underside at kTop + 3000 and stopped.
TEST_F(Collisions, CeilingStopsARisingEnemy) {
    Block(0, 30000, kTop, 5);
    Put(0, 30000, kTop + 2000, ENEMY_JIEN);
    EnemyVelY[0] = -800;
    Collide(0);
    EXPECT_EQ(EnemyY[0], kTop + 3200);
    EXPECT_EQ(EnemyVelY[0], 0);
}

// The wall spans x 30000 to 33000. A hit from the left leaves a 3000-wide body 200 short of it at
// 26800, and a hit from the right leaves it 200 past at 33200, each time turning it round.
TEST_F(Collisions, WallFacesTurnTheEnemyTwoPixelsAway) {
    Wall(0, 30000, 20000, 3000, 15000);
    Put(0, 30000 - 3000 + 500, 30000, ENEMY_JIEN, 0, LOOKING_RIGHT);
    Collide(0);
    EXPECT_EQ(EnemyX[0], 30000 - 200 - 3000);
    EXPECT_EQ(EnemyLookingDirection[0], LOOKING_LEFT);
    // Put on the same slot resets speed, grounding and timers before the second approach.
    Put(0, 33000 - 100, 30000, ENEMY_JIEN, 0, LOOKING_LEFT);
    Collide(0);
    EXPECT_EQ(EnemyX[0], 33000 + 200);
    EXPECT_EQ(EnemyLookingDirection[0], LOOKING_RIGHT);
}

// The underside is at 20000 + 6000. Rising at 1000 into it, the enemy is expected 200 below it
// with its speed reversed to 666, two thirds in integer arithmetic.
TEST_F(Collisions, WallUndersideBouncesDownWithTwoThirds) {
    Wall(0, 30000, 20000, 9000, 6000);
    Put(0, 32000, 20000 + 6000 - 1000, ENEMY_JIEN);
    EnemyVelY[0] = -1000;
    Collide(0);
    EXPECT_EQ(EnemyY[0], 26000 + 200);
    EXPECT_EQ(EnemyVelY[0], 666);
}

TEST_F(Collisions, WallKindsSolidByGame) {
    struct Case {
        int type, game;
        bool solid;
    };
    // Type 501 is passable in game 0 but solid in game 1500. In game 1500, 503 and 511 are also
    // solid, while 502, 300 and 505 are not; 100 is passable in game 0.
    const Case cases[] = {{1, 0, true},      {100, 0, false},   {501, 0, false}, {501, 1500, true},
                          {503, 1500, true}, {502, 1500, false}, {300, 1500, false}, {505, 1500, false},
                          {511, 1500, true}};
    for (const Case& c : cases) {
        SetUp();
        currentGame = c.game;
        // The wall runs 600 pixels from x 0, so the enemy stands over it whatever its width.
        Wall(0, 0, kTop, 60000, 6000, c.type);
        Put(0, 30000, kTop - 3000 + 500, ENEMY_JIEN);
        EnemyVelY[0] = 300;
        Collide(0);
        EXPECT_EQ(EnemyGrounded[0] == 1, c.solid) << c.type << " in game " << c.game;
        TearDown();
    }
}

// A shell moving right against the left face turns back in both cases. Kind 7 is expected to
// become kind 3 and leave a coin effect at x 30010 with timer 16. Kind 1 is expected to move to
// -800000 and leave four effects, the first at 31200 and the fourth moving at -240, -1400.
TEST_F(Collisions, ShellOpensHiddenCoinBlocksAndBreaksBricks) {
    for (int kind : {7, 1}) {
        SetUp();
        Block(0, 30000, kTop, kind);
        Put(0, 30000 - 3000 + 500, kTop, ENEMY_SHELL, 1, LOOKING_RIGHT);
        EnemyVelY[0] = -200;
        Collide(0);
        EXPECT_EQ(EnemyLookingDirection[0], LOOKING_LEFT) << kind;
        if (kind == 7) {
            EXPECT_EQ(BlockType[0], 3);
            EXPECT_EQ(EffectType[0], kEffectCoin);
            EXPECT_EQ(EffectX[0], 30010);
            EXPECT_EQ(EffectTimer[0], 16);
        } else {
            EXPECT_EQ(BlockX[0], -800000);
            EXPECT_EQ(EffectCount, 4);
            EXPECT_EQ(EffectX[0], 31200);
            EXPECT_EQ(EffectVelX[3], -240);
            EXPECT_EQ(EffectVelY[3], -1400);
        }
        TearDown();
    }
}

// A walker against kind 7 keeps its x and leaves the block as it was, unlike the shell above.
TEST_F(Collisions, WalkersPassHiddenCoinBlocksSideways) {
    Block(0, 30000, kTop, 7);
    Put(0, 30000 - 3000 + 500, kTop, ENEMY_JIEN, 0, LOOKING_RIGHT);
    EnemyVelY[0] = -200;
    Collide(0);
    EXPECT_EQ(EnemyX[0], 30000 - 3000 + 500);
    EXPECT_EQ(BlockType[0], 7);
}

// In game 1500 the shell is expected to keep facing right past kind 807, and past kind 7 with
// subtype 1, which also stays kind 7.
TEST_F(Collisions, InLaterGamesShellsPassHiddenKillersAndSubtype1CoinBlocks) {
    currentGame = 1500;
    Block(0, 30000, kTop, 807);
    Block(1, 40000, kTop, 7, 1);
    Put(0, 30000 - 3000 + 500, kTop, ENEMY_SHELL, 1, LOOKING_RIGHT);
    EnemyVelY[0] = -200;
    Collide(0);
    EXPECT_EQ(EnemyLookingDirection[0], LOOKING_RIGHT);
    Put(0, 40000 - 3000 + 500, kTop, ENEMY_SHELL, 1, LOOKING_RIGHT);
    Collide(0);
    EXPECT_EQ(EnemyLookingDirection[0], LOOKING_RIGHT);
    EXPECT_EQ(BlockType[1], 7);
}

// In world 2, level 3, the shell sits 2000 below this block's top. That height is still expected
// to turn the block to kind 3 and push the shell flush to 127500. fx moves the camera off the
// origin the fixture sets.
TEST_F(Collisions, ShellHitsTheFixedCoinBlockOf2_3WhateverTheHeights) {
    PlimboWorld = 2;
    PlimboLevel = 3;
    Block(0, 130500, 30700, 7);
    Put(0, 130500 - 3000 + 500, 30700 + 2000, ENEMY_SHELL, 1, LOOKING_RIGHT);
    EnemyVelY[0] = -200;
    fx = 100000;
    Collide(0);
    EXPECT_EQ(BlockType[0], 3);
    EXPECT_EQ(EnemyX[0], 130500 - 3000);
}

// One axe trial: the enemy kind, its position, and whether the bridge is expected to fall.
struct AxeCase {
    int type, x, y;
    bool drops;
};

TEST_F(Collisions, AnyEnemyReachingTheAxeDropsTheBridge) {
    // The Jien rows bracket the reach left of the 3000-wide axe at 399 against 400 units short of
    // flush. The drop trap rows bracket it from above, at kTop - 2399 against kTop - 5900.
    const AxeCase cases[] = {
        {ENEMY_JIEN, 30000 - 3000 - 399, kTop, true},
        {ENEMY_JIEN, 30000 - 3000 - 400, kTop, false},
        {ENEMY_GIANT, 30000 - 6400 + 500, kTop - 2000, true},
        {ENEMY_DROP_TRAP, 30000, kTop - 2399, true},
        {ENEMY_DROP_TRAP, 30000, kTop - 5900, false},
        // Overlapping it from just above, a drop trap smashes the axe: the bridge falls all the same.
        {ENEMY_DROP_TRAP, 30000, kTop - 5800, true},
        // The giant overlaps the axe from above: it smashes it, and the bridge still falls.
        {ENEMY_GIANT, 30000, kTop - 6000, true},
    };
    for (const AxeCase& c : cases) {
        SetUp();
        Block(0, 30000, kTop, 140);
        Put(0, c.x, c.y, c.type);
        Collide(0);
        // A fallen bridge shows as lift 20 switched on with movement type 1 and the axe block
        // moved to -800000; all three are expected to agree with drops.
        EXPECT_EQ(LiftON[20] == 1, c.drops) << c.type << " at " << c.x << "," << c.y;
        EXPECT_EQ(LiftMovementType[20] == 1, c.drops);
        EXPECT_EQ(BlockX[0] == -800000, c.drops);
        TearDown();
    }
}

// With the camera at 0, an axe 2000 pixels away is still handled.
TEST_F(Collisions, AxeFarOutsideTheViewStillCounts) {
    fx = 0;
    Block(0, 200000, kTop, 140);
    Put(0, 200000, kTop, ENEMY_JIEN);
    Collide(0);
    EXPECT_EQ(LiftON[20], 1);
}

// The giant's bottom rests on the row's top. Blocks 0 and 1 under it are expected to be removed,
// and block 2, starting 400 past the giant's right edge at 36000, is expected to stay. With
// nothing left below, the giant is not grounded.
TEST_F(Collisions, GiantSmashesEveryBlockItOverlaps) {
    Block(0, 30000, kTop, 5);
    Block(1, 33000, kTop, 800);
    Block(2, 36000 + 400, kTop, 5);  // just clear of it
    Put(0, 30000, kTop - 3000, ENEMY_GIANT);
    Collide(0);
    EXPECT_EQ(BlockX[0], -800000);
    EXPECT_EQ(BlockX[1], -800000);
    EXPECT_EQ(BlockX[2], 36400);
    EXPECT_EQ(EnemyGrounded[0], 0) << "it stands on nothing";
}

// In game 3000, a 160-pixel stone ball run through HandleEnemiesBlocksJX is expected to remove
// kinds 5 and 140 but keep kind 800, and to leave debris with timer 120 as the first effect.
TEST_F(Collisions, AddedGamesBallSmashesAllButCoins) {
    currentGame = 3000;
    Block(0, 30000, kTop, 5);
    Block(1, 33000, kTop, 800);
    Block(2, 36000, kTop, 140);
    Put(0, 30000, kTop - 10000, ENEMY_BIG_STONE_BALL);
    EnemySizeX[0] = EnemySizeY[0] = 16000;
    t = 0;
    HandleEnemiesBlocksJX();
    EXPECT_EQ(BlockX[0], -800000);
    EXPECT_EQ(BlockX[1], 33000);
    EXPECT_EQ(BlockX[2], -800000);
    EXPECT_EQ(EffectType[0], kEffectDebris);
    EXPECT_EQ(EffectTimer[0], 120);
}

// No SetUp per kind: each pass rewrites block 0 and enemy 0. Under the JX rule even 7, 117 and
// 807, which the rule above lets through in game 0, are expected to hold the shark.
TEST_F(Collisions, AddedGamesBlockRuleLandsOnEveryKind) {
    currentGame = 3000;
    for (int kind : {7, 117, 807, 5}) {
        Block(0, 30000, kTop, kind);
        Put(0, 30000, kTop - 3000 + 500, ENEMY_SHARK);
        EnemySizeX[0] = EnemySizeY[0] = 3000;
        EnemyVelY[0] = 300;
        t = 0;
        HandleEnemiesBlocksJX();
        EXPECT_EQ(EnemyY[0], kTop - 3000 + 100) << kind;
        EXPECT_EQ(EnemyGrounded[0], 1) << kind;
    }
}

// The player's feet overlap the enemy's top by 1000, which counts as a stomp even while grounded.
// The kind changes to ENEMY_SHELL_JIEN with its size kept, so the expected player y comes from the
// kept height 3770. The player bounces at -1000 and no health is lost.
TEST_F(Collisions, StompedFlyingWalkerKeepsItsSizeAndWalks) {
    currentGame = 3000;
    Put(0, 30000, 30000, ENEMY_FLYING_SHELL_JIEN);
    EnemySizeX[0] = 5800;
    EnemySizeY[0] = 3770;
    PlayerX = 31000;
    PlayerY = 30000 + 1000 - PlayerSizeY;
    PlayerVelY = 0;
    PlayerGrounded = 1;  // no need to be airborne here
    PlayerHealth = 1;
    HandleEnemyPlayerCollisionJX(0);
    EXPECT_EQ(EnemyType[0], ENEMY_SHELL_JIEN);
    EXPECT_EQ(EnemySizeX[0], 5800);
    EXPECT_EQ(EnemySizeY[0], 3770);
    EXPECT_EQ(PlayerY, 30000 - 3770 - 900);
    EXPECT_EQ(PlayerVelY, -1000);
    EXPECT_EQ(PlayerHealth, 1);
}

TEST_F(Collisions, SharkStompAndTouch) {
    currentGame = 3000;
    Put(0, 30000, 30000, ENEMY_SHARK);
    EnemySizeX[0] = 10000;
    EnemySizeY[0] = 6000;
    PlayerX = 32000;
    PlayerY = 30000 + 1000 - PlayerSizeY;
    // A set PlayerAction[2] counts as jump held and raises the bounce to -1600. The stomped shark
    // is moved to -900000 and the swim delay set to 5.
    PlayerAction[2] = 1;
    HandleEnemyPlayerCollisionJX(0);
    EXPECT_EQ(EnemyX[0], -900000);
    EXPECT_EQ(PlayerSwimDelay, 5);
    EXPECT_EQ(PlayerVelY, -1600) << "jump held";
    EXPECT_EQ(PlayerHealth, 1);

    Put(1, 30000, 30000, ENEMY_SHARK);
    EnemySizeX[1] = 10000;
    EnemySizeY[1] = 6000;
    // The player is placed 3000 below the shark's y, so this is a touch, not a stomp. It is
    // expected to take all three health points even with PlayerNoDamageTimer at 50.
    PlayerY = 30000 + 3000;
    PlayerNoDamageTimer = 50;
    PlayerHealth = 3;
    HandleEnemyPlayerCollisionJX(1);
    EXPECT_EQ(PlayerHealth, 0) << "whatever the hero's timers";

    PlayerHealth = 3;
    // While the player is dying, touching the shark changes nothing.
    PlayerState = kPlayerStateDying;
    HandleEnemyPlayerCollisionJX(1);
    EXPECT_EQ(PlayerHealth, 3);
    HandleEnemyPlayerCollisionJX(24);  // outside the table: nothing
    HandleEnemyPlayerCollisionJX(-1);
}

}  // namespace
