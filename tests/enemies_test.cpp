// Spawn points, the older creator and the enemy update on small stages.
#include <gtest/gtest.h>

#include "game/entities.h"
#include "game/global_vars.h"
#include "game/world.h"
#include "tests/enemy_fixture.h"

namespace {

using Spawning = EnemyStage;

// Tests how spawn rows become enemies, how the legacy creator fills a slot, and how HandleEnemies
// moves enemies and settles contact with the hero. Spawn fills one row of the EnemyAppear* table:
// position, type, subtype 0, a wait timer and the must-place flag. PlaceEnemies copies a due row
// into an enemy slot, clears the flag and sets the row's timer to a cooldown. The behaviour tests
// build small scenes with the EnemyStage helpers, step HandleEnemies and read the parallel Enemy*,
// Player*, Block*, Object* and Effect* arrays. Most positions are world units, 100 to a pixel,
// with the hero taken relative to fx and fy.
int Spawn(int slot, int x, int y, int type, int timer) {
    EnemyAppearX[slot] = x;
    EnemyAppearY[slot] = y;
    EnemyAppearType[slot] = type;
    EnemyAppearSubType[slot] = 0;
    EnemyAppearTimer[slot] = timer;
    EnemyAppearMustPlace[slot] = 1;
    return slot;
}

TEST_F(Spawning, TimerZeroPlacesInTheFirstFrameNearTheView) {
    Spawn(0, 20000, 30000, ENEMY_JIEN, 0);
    PlaceEnemies();
    // The spawn point is copied unchanged, and ENEMY_JIEN gets its kind's width of 3000.
    EXPECT_EQ(EnemyX[0], 20000);
    EXPECT_EQ(EnemyY[0], 30000);
    EXPECT_EQ(EnemySizeX[0], 3000);
    EXPECT_EQ(EnemyMovementType[0], 1);
    EXPECT_EQ(EnemyAppearMustPlace[0], 0);
    // The row's timer becomes 401, the cooldown before a copy may follow.
    EXPECT_EQ(EnemyAppearTimer[0], 401);
    EXPECT_EQ(EnemyCount, 1);
}

TEST_F(Spawning, WaitingForItsTimerKeepsTheSpawnPoint) {
    Spawn(0, 20000, 30000, ENEMY_JIEN, 5);
    // Timer 5 holds the row for five calls without placing anything; the sixth call places it.
    for (int i = 0; i < 5; i++) {
        PlaceEnemies();
        EXPECT_EQ(EnemyAppearMustPlace[0], 1) << "frame " << i;
        EXPECT_EQ(EnemyCount, 0);
    }
    PlaceEnemies();
    EXPECT_EQ(EnemyAppearMustPlace[0], 0);
    EXPECT_EQ(EnemyX[0], 20000);
}

TEST_F(Spawning, FarFromTheViewWaitsUntilTheViewComes) {
    // With fx at 0, fxmax + 4001 is one unit past the right end of the first-placement band.
    Spawn(0, fxmax + 4001, 30000, ENEMY_JIEN, 0);
    PlaceEnemies();
    EXPECT_EQ(EnemyAppearMustPlace[0], 1);
    EXPECT_EQ(EnemyCount, 0);
    // Moving the view one unit right brings the spawn to fxmax + 4000 from fx, just inside.
    fx = 1;
    PlaceEnemies();
    EXPECT_EQ(EnemyAppearMustPlace[0], 0);
    EXPECT_EQ(EnemyCount, 1);
}

struct FirstCase {
    int sx, sy;
    bool placed;
};

// First placement accepts spawns from -3000 to fxmax + 4000 across, measured from fx, and -9000 to
// fymax + 4000 down. Each bound is tried at its last accepted value and one beyond.
TEST_F(Spawning, FirstPlacementBand) {
    const FirstCase cases[] = {
        {fxmax + 4000, 0, true}, {fxmax + 4001, 0, false}, {-3000, 0, true},           {-3001, 0, false},
        {0, -9000, true},        {0, -9001, false},        {0, fymax + 4000, true},    {0, fymax + 4001, false},
    };
    for (const FirstCase& c : cases) {
        ClearAllEnemies();
        // fx = 100000 shows the band moves with the view, not with the world origin.
        fx = 100000;
        Spawn(0, fx + c.sx, c.sy, ENEMY_JIEN, 0);
        PlaceEnemies();
        EXPECT_EQ(EnemyCount == 1, c.placed) << c.sx << "," << c.sy;
        EXPECT_EQ(EnemyAppearMustPlace[0] == 0, c.placed) << c.sx << "," << c.sy;
    }
}

struct EdgeCase {
    int sx, velX;
    bool placed;
};

// A copy of an already placed row appears only in a strip as wide as the hero's speed, just beyond
// the edge he runs toward. Running right at 700, it runs from fxmax + 2000 to fxmax + 2699 from
// fx. Running left at -700, with width 3000, it runs from -4100 to -3401. At speed 0 there is no
// strip on either side.
TEST_F(Spawning, RePlacementOnlyInTheBandTheHeroRunsTowards) {
    const int w = 3000;
    const EdgeCase cases[] = {
        {fxmax + 2000, 0, false},     {fxmax + 2000, 1, true},    {fxmax + 2000 + 700, 700, false},
        {fxmax + 2699, 700, true},    {fxmax + 1999, 700, false}, {-400 - w - 1, -700, true},
        {-400 - w, -700, false},      {-700 - 400 - w, -700, true}, {-700 - 400 - w - 1, -700, false},
        {-400 - w - 1, 0, false},     {fxmax + 2000, -700, false},
    };
    for (const EdgeCase& c : cases) {
        ClearAllEnemies();
        fx = 100000;
        PlayerVelX = c.velX;
        // Timer -1 with the flag cleared makes the row one that was placed before and is due for a
        // copy.
        Spawn(0, fx + c.sx, 30000, ENEMY_JIEN, -1);
        EnemyAppearMustPlace[0] = 0;
        PlaceEnemies();
        EXPECT_EQ(EnemyCount == 1, c.placed) << c.sx << " at speed " << c.velX;
    }
}

TEST_F(Spawning, CooldownOf401FramesBetweenCopies) {
    PlayerVelX = 1;
    Spawn(0, fxmax + 2000, 30000, ENEMY_JIEN, -1);
    EnemyAppearMustPlace[0] = 0;
    // The first call places the copy and sets the timer to 401.
    PlaceEnemies();
    ASSERT_EQ(EnemyCount, 1);
    // These 401 calls count the cooldown down without placing; the next call places a second copy
    // in the next slot.
    for (int i = 0; i < 401; i++) PlaceEnemies();
    EXPECT_EQ(EnemyCount, 1);
    PlaceEnemies();
    EXPECT_EQ(EnemyCount, 2);
}

TEST_F(Spawning, StandingStillNeverRePlaces) {
    Spawn(0, fxmax + 2000, 30000, ENEMY_JIEN, -1);
    EnemyAppearMustPlace[0] = 0;
    // -3401 is inside the left strip for any leftward speed, but at speed 0 both strips are empty,
    // so 1000 calls place nothing.
    Spawn(1, -3401, 30000, ENEMY_JIEN, -1);
    EnemyAppearMustPlace[1] = 0;
    fx = 0;
    for (int i = 0; i < 1000; i++) PlaceEnemies();
    EXPECT_EQ(EnemyCount, 0);
}

TEST_F(Spawning, KindsAbove9ArePlacedOncePerBuild) {
    Spawn(0, 20000, 30000, ENEMY_GLUTTON, 0);
    PlaceEnemies();
    // The glutton's row gets timer 9999999 when placed, so no copy follows it.
    EXPECT_EQ(EnemyAppearTimer[0], 9999999);
    // Even in the right-edge band while running, no second copy.
    PlayerVelX = 700;
    EnemyAppearX[0] = fxmax + 2100;
    for (int i = 0; i < 1000; i++) PlaceEnemies();
    EXPECT_EQ(EnemyCount, 1);
    // A fresh build places it again.
    ClearAllEnemies();
    Spawn(0, 20000, 30000, ENEMY_GLUTTON, 0);
    PlaceEnemies();
    EXPECT_EQ(EnemyCount, 1);
    EXPECT_EQ(EnemyType[0], ENEMY_GLUTTON);
}

TEST_F(Spawning, InactiveSpawnPointsKeepTheirTimer) {
    // A spawn at -80001 is so far left that the row is skipped: its timer 7 is not even counted
    // down.
    Spawn(0, -80001, 30000, ENEMY_JIEN, 7);
    PlaceEnemies();
    EXPECT_EQ(EnemyAppearTimer[0], 7);
    EXPECT_EQ(EnemyCount, 0);
}

TEST_F(Spawning, UnknownKindIsPlacedWithNoSize) {
    // Type 170 has no size rule, so it is placed with zero width and height.
    Spawn(0, 20000, 30000, 170, 0);
    PlaceEnemies();
    EXPECT_EQ(EnemyType[0], 170);
    EXPECT_EQ(EnemySizeX[0], 0);
    EXPECT_EQ(EnemySizeY[0], 0);
}

using LegacyCreation = EnemyStage;

TEST_F(LegacyCreation, SubtypeDoublesAsSpeed) {
    struct Case {
        int sub, velX, keptSub;
    };
    // A subtype above 100 also becomes the horizontal speed: 101 gives speed 101, while 100 keeps
    // the given 55. The cases expect -1 and 100000 to leave the slot's old subtype 7 in place.
    const Case cases[] = {{101, 101, 101}, {100000, 100000, 7}, {-1, 55, 7}, {100, 55, 100}, {99100, 99100, 99100}};
    for (const Case& c : cases) {
        // The cursor is set to 3 so every call writes slot 3.
        EnemyCount = 3;
        EnemySubType[3] = 7;
        CreateEnemyLegacy(1000, 2000, 55, 0, 0, ENEMY_JIEN, c.sub);
        EXPECT_EQ(EnemyVelX[3], c.velX) << c.sub;
        EXPECT_EQ(EnemySubType[3], c.keptSub) << c.sub;
    }
}

TEST_F(LegacyCreation, FacesTheHerosCentre) {
    PlayerX = 10000;
    PlayerSizeX = 3001;  // centre line at 11500
    struct Case {
        int x, appear, facing;
    };
    // Without an emerge timer, the enemy faces right when its x from the view is at or left of the
    // hero's centre, 11500, and left beyond it. Timer 16 from x 20000 faces right and timer 20
    // from x 0 faces left, against that rule; 120 from x 0 follows it.
    const Case cases[] = {{11500, 0, LOOKING_RIGHT}, {11501, 0, LOOKING_LEFT}, {20000, 16, LOOKING_RIGHT},
                          {0, 20, LOOKING_LEFT},     {0, 120, LOOKING_RIGHT}};
    for (const Case& c : cases) {
        EnemyCount = 0;
        PresetNextEnemyBlockAppearTimer(c.appear);
        // x is given as an offset from fx, so the comparison with the hero is in view terms.
        CreateEnemyLegacy(c.x + fx, 0, 0, 0, 0, ENEMY_ITEM_POWER, 0);
        EXPECT_EQ(EnemyLookingDirection[0], c.facing) << c.x << " " << c.appear;
    }
}

TEST_F(LegacyCreation, CursorWrapsAfter22AndAfter23) {
    // Slots 22 and 23 are both written, and each then wraps the cursor to 0, so cursor values 0 to
    // 23 are usable.
    EnemyCount = 22;
    CreateEnemyLegacy(1, 2, 0, 0, 0, ENEMY_JIEN, 0);
    EXPECT_EQ(EnemyX[22], 1);
    EXPECT_EQ(EnemyCount, 0);
    EnemyCount = 23;
    CreateEnemyLegacy(3, 4, 0, 0, 0, ENEMY_JIEN, 0);
    EXPECT_EQ(EnemyX[23], 3);
    EXPECT_EQ(EnemyCount, 0);
}

TEST_F(LegacyCreation, CursorOutsideTheTableCreatesNothing) {
    // Cursors 24, -1 and 1000 write nothing, print a message to stderr and leave the cursor as it
    // was.
    for (int bad : {24, -1, 1000}) {
        EnemyCount = bad;
        PresetNextEnemyBlockAppearTimer(16);
        testing::internal::CaptureStderr();
        CreateEnemyLegacy(1, 2, 0, 0, 0, ENEMY_JIEN, 0);
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("Could not create"), std::string::npos) << bad;
        EXPECT_EQ(EnemyCount, bad);
    }
    // x = 1 was only ever asked for with a bad cursor, so no slot may hold it.
    for (int i = 0; i < kEnemySlots; i++) EXPECT_NE(EnemyX[i], 1);
}

TEST_F(LegacyCreation, FireBarStartsAtARandomAngleAndLeavesOtherFields) {
    EnemyAITimer[0] = 5555;
    EnemyMessageTimer[0] = 9;
    // The fifth argument lands in the no-interact timer.
    CreateEnemyLegacy(1, 2, 0, 0, 4, ENEMY_FIRE_BAR, 3);
    // The bar's AI timer, its angle, gets a random start from -90 to 88, while the message timer
    // set before keeps its value.
    EXPECT_GE(EnemyAITimer[0], -90);
    EXPECT_LE(EnemyAITimer[0], 88);
    EXPECT_EQ(EnemyMessageTimer[0], 9);
    EXPECT_EQ(EnemyPlayerNoInteractTimer[0], 4);
    CreateEnemyLegacy(1, 2, 0, 0, 0, ENEMY_JIEN, 3);
    EXPECT_EQ(EnemyAITimer[1], 0);  // not the fire bar: left as it was
}

using Behaviour = EnemyStage;

constexpr int kGround = 36000;  // top of the floor blocks

// Kinds that walk along the floor: their step per frame facing left, and
// whether a hero falling onto them stomps them.
struct KindCase {
    int type, sub, step;
    bool stompable;
};

// step is the x change per frame facing left, so three frames end at x0 + 3 * step; for example,
// ENEMY_JIEN ends at 29700.
TEST_F(Behaviour, EachKindWalksAtItsSpeedAndIsStompedOrNot) {
    const KindCase cases[] = {
        {ENEMY_JIEN, 0, -100, true},         {ENEMY_SHELL_JIEN, 0, -100, true}, {ENEMY_SHELL, 0, 0, true},
        {ENEMY_SHELL, 1, -800, true},        {ENEMY_SUPER_JIEN, 0, -120, false}, {ENEMY_KUMA, 0, -160, true},
        {ENEMY_DEFRAG, 0, -120, true},       {ENEMY_GIANT, 0, -160, false},      {ENEMY_BULLET, 0, -400, true},
        {ENEMY_BULLET, 1, 400, true},        {ENEMY_FIRE, 0, -400, false},      {ENEMY_BEAM, 0, -1600, false},
        {ENEMY_ITEM_POWER, 0, -100, false},  {ENEMY_ITEM_BOUNCER, 0, -200, false}, {ENEMY_JIEN_HARD, 0, -100, false},
    };
    for (const KindCase& c : cases) {
        SetUp();
        Floor(kGround);
        int h = EnemyKindSizeY(c.type);
        int x0 = 30000;
        // y = kGround - h + 100 puts the enemy's bottom 100 into the floor, so it starts standing.
        Put(0, x0, kGround - h + 100, c.type, c.sub);
        EnemyGrounded[0] = 1;
        Frames(3);
        EXPECT_EQ(EnemyX[0], x0 + 3 * c.step) << "kind " << c.type << "/" << c.sub;
        // The hero falls onto its top.
        int ex = EnemyX[0], ey = EnemyY[0];
        // The hero is centred over the enemy with his feet 1000 below its top, falling at 300.
        PlayerX = ex + EnemySizeX[0] / 2 - PlayerSizeX / 2;
        PlayerY = ey + 1000 - PlayerSizeY;
        PlayerVelY = 300;
        PlayerGrounded = 0;
        PlayerNoDamageTimer = 0;
        PlayerHealth = 5;
        HandleEnemies();
        // A stomp shows as the bounce speed of -1000.
        bool bounced = PlayerVelY == -1000;
        EXPECT_EQ(bounced, c.stompable) << "kind " << c.type << "/" << c.sub;
        // Setting up and tearing down by hand gives each kind a fresh stage.
        TearDown();
    }
}

TEST_F(Behaviour, WalkerTurnsAtAWallTwoPixelsAway) {
    Floor(kGround);
    ObjectX[0] = 20000;
    // The wall spans x 20000 to 23000, 300 left of the walker.
    ObjectY[0] = kGround - 9000;
    ObjectSizeX[0] = 3000;
    ObjectSizeY[0] = 9000;
    ObjectType[0] = 1;
    Put(0, 23300, kGround - 2900, ENEMY_JIEN, 0, LOOKING_LEFT);
    Frames(3);
    EXPECT_EQ(EnemyLookingDirection[0], LOOKING_RIGHT);
    // Stopped 2 pixels right of the wall, then walking away again.
    EXPECT_GE(EnemyX[0], 23200);
    Frames(10);
    // Ten more frames end 1100 right of that stop.
    EXPECT_EQ(EnemyX[0], 23200 + 100 * 11);
}

TEST_F(Behaviour, WalkerTurnsAtABlockSide) {
    Floor(kGround);
    Block(0, 24000, kGround - 3000, 5);
    Put(0, 20000, kGround - 2900, ENEMY_JIEN, 0, LOOKING_RIGHT);
    Frames(15);
    EXPECT_EQ(EnemyLookingDirection[0], LOOKING_LEFT);
    // It turns before reaching the block at 24000 and is walking back by frame 15.
    EXPECT_LT(EnemyX[0], 21000 + 100);
}

TEST_F(Behaviour, StompRemovesAWalkerAndBouncesTheHero) {
    Floor(kGround);
    Put(0, 30000, kGround - 2900, ENEMY_JIEN);
    EnemyGrounded[0] = 1;
    // The hero's x is taken relative to fx.
    PlayerX = 30000 - fx;
    PlayerY = kGround - 2900 - PlayerSizeY + 1000;
    PlayerVelY = 400;
    PlayerGrounded = 0;
    HandleEnemies();
    // The stomped walker is sent to -900000, the hero bounces at -1000 and health stays at 1.
    EXPECT_EQ(EnemyX[0], -900000);
    EXPECT_EQ(PlayerVelY, -1000);
    EXPECT_EQ(PlayerHealth, 1);
}

TEST_F(Behaviour, GroundedHeroCannotStomp) {
    Floor(kGround);
    Put(0, 30000, kGround - 2900, ENEMY_JIEN);
    PlayerX = 30000;
    PlayerY = kGround - 2900 - PlayerSizeY + 1000;
    PlayerGrounded = 1;
    HandleEnemies();
    // Overlapping from above while grounded is no stomp: the walker stays and no bounce is given.
    EXPECT_NE(EnemyX[0], -900000);
    EXPECT_EQ(PlayerVelY, 0);
}

TEST_F(Behaviour, UnstompableKindsHurtFromAbove) {
    for (int type : {ENEMY_SUPER_JIEN, ENEMY_FIRE}) {
        SetUp();
        Put(0, 30000, 30000, type);
        EnemyMovementType[0] = 0;
        PlayerX = 30000;
        PlayerY = 30000 + 1000 - PlayerSizeY;
        PlayerVelY = 300;
        PlayerGrounded = 0;
        HandleEnemies();
        // Landing on a kind that cannot be stomped costs the hero's point and gives no bounce.
        EXPECT_EQ(PlayerHealth, 0) << type;
        EXPECT_NE(PlayerVelY, -1000) << type;
        TearDown();
    }
}

TEST_F(Behaviour, TouchHurtsAndTheWalkerBoasts) {
    Floor(kGround);
    Put(0, 30000, kGround - 2900, ENEMY_JIEN);
    PlayerX = 28000;
    PlayerY = kGround - 3500;
    HandleEnemies();
    EXPECT_EQ(PlayerHealth, 0);
    // The walker boasts with a level-1 line.
    EXPECT_EQ(EnemyMessageTimer[0], 60);
    EXPECT_GE(EnemyMessageType[0], 1001);
    EXPECT_LE(EnemyMessageType[0], 1008);
}

TEST_F(Behaviour, FastFallStompsFurtherDown) {
    for (int velY : {100, 2000}) {
        SetUp();
        Put(0, 30000, 30000, ENEMY_JIEN);
        EnemyMovementType[0] = 0;
        PlayerX = 30000;
        PlayerY = 30000 + 1700 - PlayerSizeY;  // feet 17 pixels into the walker
        PlayerVelY = velY;
        PlayerGrounded = 0;
        HandleEnemies();
        // At fall speed 100, feet 17 pixels in do not stomp; at 2000 they do, so the depth
        // accepted grows with the fall speed.
        EXPECT_EQ(EnemyX[0] == -900000, velY == 2000) << velY;
        TearDown();
    }
}

TEST_F(Behaviour, StompedShellWalkerBecomesARestingShell) {
    Floor(kGround);
    Put(0, 30000, kGround - 4200, ENEMY_SHELL_JIEN);
    PlayerX = 30000;
    PlayerY = kGround - 4200 - PlayerSizeY + 1000;
    PlayerVelY = 300;
    PlayerGrounded = 0;
    HandleEnemies();
    EXPECT_EQ(EnemyType[0], ENEMY_SHELL);
    EXPECT_EQ(EnemySubType[0], 0);
    EXPECT_EQ(EnemySizeY[0], 3000);
    // The kind becomes a resting shell 3000 high, and the hero is set 4000 above its y in view
    // terms.
    EXPECT_EQ(PlayerY, EnemyY[0] - fy - 1000 - 3000);
}

TEST_F(Behaviour, KickedShellBreaksABrickAndKillsWhatItMeets) {
    Floor(kGround);
    int brick = Block(0, 42000, kGround - 3000, 1);
    Put(0, 30000, kGround - 2900, ENEMY_SHELL, 0);
    Put(1, 38000, kGround - 2900, ENEMY_JIEN, 0, LOOKING_LEFT);
    PlayerX = 28000;  // left of the shell's middle
    PlayerY = kGround - 2900;
    PlayerVelX = 100;
    PlayerHealth = 1;
    // The hero, left of the shell's middle, kicks it right.
    HandleEnemies();
    EXPECT_EQ(PlayerHealth, 1) << "a resting shell does not hurt";
    EXPECT_EQ(EnemySubType[0], 1);
    EXPECT_EQ(EnemyLookingDirection[0], LOOKING_RIGHT);
    // The kicked shell becomes subtype 1 and is placed just past the hero's right side plus his
    // speed; the hero gets 5 frames of no damage.
    EXPECT_EQ(EnemyX[0], PlayerX + PlayerSizeX + fx + PlayerVelX);
    EXPECT_EQ(PlayerNoDamageTimer, 5);
    ParkHero();
    Frames(12);
    EXPECT_LE(EnemyX[1], -800000) << "the walker in its way";
    EXPECT_EQ(BlockX[brick], -800000) << "the brick";
    EXPECT_EQ(EnemyLookingDirection[0], LOOKING_LEFT) << "the shell turns back";
    int debris = 0;
    // Counts effects of type 1 with a full timer of 120; the broken brick must have made exactly
    // four.
    for (int i = 0; i < kEffectSlots; i++) debris += EffectType[i] == 1 && EffectTimer[i] == 120;
    EXPECT_EQ(debris, 4);
}

TEST_F(Behaviour, MovingShellCostsTwoPointsAndSpeaks) {
    Put(0, 30000, 30000, ENEMY_SHELL, 1, LOOKING_LEFT);
    EnemyMovementType[0] = 0;
    // The hero's x, 26800, overlaps the moving shell from its left side.
    PlayerX = 30000 - 3000 - 800 + 600;
    PlayerY = 30000;
    PlayerHealth = 1;
    HandleEnemies();
    // A moving shell costs two points, taking health from 1 to -1, so health may go below zero.
    EXPECT_EQ(PlayerHealth, -1);
    EXPECT_EQ(EnemyMessageType[0], 18);
    EXPECT_EQ(EnemyMessageTimer[0], 60);
}

TEST_F(Behaviour, InvincibleHeroRemovesWhatItTouches) {
    PlayerInvincibleON = 1;
    Put(0, 30000, 30000, ENEMY_JIEN);
    EnemyMovementType[0] = 0;
    PlayerX = 30000;
    PlayerY = 30000;
    HandleEnemies();
    // An invincible hero sends what he touches to -9000000 and keeps his health.
    EXPECT_EQ(EnemyX[0], -9000000);
    EXPECT_EQ(PlayerHealth, 1);
}

TEST_F(Behaviour, DyingHeroIsNotHurtButTakesItems) {
    PlayerState = kPlayerStateDying;
    Put(0, 30000, 30000, ENEMY_JIEN);
    Put(1, 40000, 30000, ENEMY_ITEM_BAD);
    EnemyMovementType[0] = EnemyMovementType[1] = 0;
    PlayerX = 30000;
    PlayerY = 30000;
    HandleEnemies();
    // In the dying state, touching the walker costs nothing.
    EXPECT_EQ(PlayerHealth, 1);
    PlayerX = 40000;
    HandleEnemies();
    // The item is still taken and sent to -90000000.
    EXPECT_EQ(EnemyX[1], -90000000);
}

TEST_F(Behaviour, EmergingRisesForItsTimerOnly) {
    struct Case {
        int timer, rises;
    };
    for (const Case& c : {Case{16, 16}, Case{20, 20}}) {
        SetUp();
        EnemyCount = 4;
        // The emerge timer given here is used by the next CreateEnemyLegacy call, which fills slot
        // 4.
        PresetNextEnemyBlockAppearTimer(c.timer);
        CreateEnemyLegacy(30000, 30000, 0, 0, 0, ENEMY_ITEM_POWER, 0);
        Put(5, 40000, 30000, ENEMY_RISER, 7);  // a standing riser: no timer, no rise
        for (int i = 0; i < c.timer + 10; i++) HandleEnemies();
        // While emerging it neither walks nor falls; afterwards it falls freely.
        EXPECT_EQ(EnemyBlockAppearTimer[4], 0);
        EXPECT_EQ(EnemyY[5], 30000) << "an enemy without the timer never rises";
        TearDown();
    }
    SetUp();
    EnemyCount = 4;
    PresetNextEnemyBlockAppearTimer(16);
    CreateEnemyLegacy(30000, 30000, 0, 0, 0, ENEMY_ITEM_POWER, 0);
    for (int i = 0; i < 16; i++) {
        // Each emerging frame lifts the item 180 and keeps its x, so after 16 frames y is 30000 -
        // 2880 = 27120.
        EXPECT_EQ(EnemyY[4], 30000 - 180 * i);
        EXPECT_EQ(EnemyX[4], 30000);
        HandleEnemies();
    }
    EXPECT_EQ(EnemyY[4], 30000 - 180 * 16);
    EXPECT_EQ(EnemyBlockAppearTimer[4], 0);
}

TEST_F(Behaviour, TossedItemWaits20FramesThenPops) {
    Put(0, 30000, 30000, ENEMY_ITEM_POWER);
    EnemyBlockAppearTimer[0] = 120;
    // Timer 120 counts 19 frames down to 101 without moving the item.
    for (int i = 0; i < 19; i++) HandleEnemies();
    EXPECT_EQ(EnemyY[0], 30000);
    EXPECT_EQ(EnemyBlockAppearTimer[0], 101);
    HandleEnemies();
    // On the 20th frame the item pops: up 800, with speed (700, -1200) and the timer cleared.
    EXPECT_EQ(EnemyY[0], 30000 - 800);
    EXPECT_EQ(EnemyVelY[0], -1200);
    EXPECT_EQ(EnemyVelX[0], 700);
    EXPECT_EQ(EnemyBlockAppearTimer[0], 0);
}

TEST_F(Behaviour, FireBarBallsCostAPointEach) {
    // Subtype 0: one ball at the pivot.
    Put(0, 30000, 30000, ENEMY_FIRE_BAR, 0);
    // With zero size, only the balls can touch the hero, not the bar's own point.
    EnemySizeX[0] = EnemySizeY[0] = 0;
    PlayerX = 30000 - 200;  // over the ball but not over the bar's own point
    PlayerY = 30000 - 200;
    PlayerHealth = 5;
    HandleEnemies();
    EXPECT_EQ(PlayerHealth, 4);
    // Each ball over the hero costs one point and sets hero message 51; the angle moves from 0 to
    // 6 in one frame.
    EXPECT_EQ(PlayerMessageType, 51);
    EXPECT_EQ(EnemyAITimer[0], 6);
    // Two balls (pivot and 18 px out at angle 0) both over a wide hero.
    EnemySubType[0] = 1;
    // From -6 the next frame brings the angle to 0, where both balls of subtype 1 cover the hero,
    // so health drops from 4 to 2.
    EnemyAITimer[0] = -6;
    HandleEnemies();
    EXPECT_EQ(EnemyAITimer[0], 0);
    EXPECT_EQ(PlayerHealth, 2);
}

TEST_F(Behaviour, FireBarTurnsTheOtherWayWhenItsXEndsIn1) {
    Put(0, 30001, 30000, ENEMY_FIRE_BAR, 3);
    EnemyAITimer[0] = 2;
    HandleEnemies();
    // An x ending in 1 steps the angle back 6 and wraps: 2 - 6 = -4 becomes 716, so angles run 0
    // to 719.
    EXPECT_EQ(EnemyAITimer[0], 716);
    Put(1, 30000, 30000, ENEMY_FIRE_BAR, 3);
    EnemyAITimer[1] = 718;
    HandleEnemies();
    // The other bar steps forward: 718 + 6 = 724 wraps to 4.
    EXPECT_EQ(EnemyAITimer[1], 4);
}

TEST_F(Behaviour, LeavingTheViewRemovesInGame0AndFreezesElsewhere) {
    for (int game : {0, 1500}) {
        SetUp();
        currentGame = game;
        Put(0, fxmax + 12001, 30000, ENEMY_JIEN);
        HandleEnemies();
        // An enemy 12001 past fxmax is removed to -9000000 in game 0; in game 1500 it stays put
        // and does not even fall.
        EXPECT_EQ(EnemyX[0], game == 0 ? -9000000 : fxmax + 12001) << game;
        EXPECT_EQ(EnemyY[0], 30000) << game;
        TearDown();
    }
}

TEST_F(Behaviour, KindWithoutARuleFallsLandsAndIsStomped) {
    // A ground wall: a kind without size stands on it with its point 1 pixel in.
    ObjectX[0] = 0;
    ObjectY[0] = kGround;
    ObjectSizeX[0] = 60000;
    ObjectSizeY[0] = 6000;
    ObjectType[0] = 1;
    Put(0, 31500, 20000, 50);
    Frames(40);
    EXPECT_EQ(EnemyX[0], 31500);
    // A kind without a rule falls onto the wall and rests at y 100 below the wall's top.
    EXPECT_EQ(EnemyY[0], kGround + 100);
    EXPECT_EQ(EnemyGrounded[0], 1);
    PlayerX = 31500 - 1500;
    PlayerY = kGround + 100 + 1000 - PlayerSizeY;
    PlayerVelY = 300;
    PlayerGrounded = 0;
    HandleEnemies();
    // The hero landing on its point still stomps it and bounces.
    EXPECT_EQ(PlayerVelY, -1000);
}

TEST_F(Behaviour, KindWithoutSizeSinksThroughBlocks) {
    // Standing 1 pixel into a block, its point is already under the block's
    // top, so the ceiling rule puts it below: it falls on through.
    Floor(kGround);
    Put(0, 31500, 20000, 50);
    Frames(40);
    // It ends more than a block's height below the floor top.
    EXPECT_GT(EnemyY[0], kGround + 3000);
}

TEST_F(Behaviour, DropTrapFallsWhenTheHeroComesNearAndBreaksBlocks) {
    Put(0, 30000, 10000, ENEMY_DROP_TRAP);
    EnemyMovementType[0] = 4;
    int below = Block(0, 30000, 20000, 5);
    PlayerY = 36000;
    // The hero's right side is 1001 short of the trap's x: too far to set it off.
    PlayerX = 30000 - PlayerSizeX - 1001;
    HandleEnemies();
    EXPECT_EQ(EnemyY[0], 10000);
    PlayerX = 30000 - PlayerSizeX - 1000;
    Frames(5);
    // At 1000 short it falls 1200 a frame and breaks the block in its path, sending it to -800000.
    EXPECT_EQ(EnemyY[0], 10000 + 5 * 1200);
    EXPECT_EQ(BlockX[below], -800000);
}

TEST_F(Behaviour, GrabberHoldsThenThrowsTheHero) {
    Floor(kGround);
    Put(0, 30000, kGround - 4900, ENEMY_DEFRAG);
    PlayerX = 30000;
    PlayerY = kGround - 4900 + 1500;
    PlayerHealth = 3;
    HandleEnemies();
    // The grab sets the grabber's AI timer to 10.
    EXPECT_EQ(EnemyAITimer[0], 10);
    EXPECT_EQ(PlayerHealth, 3) << "the grab costs nothing";
    for (int i = 0; i < 9; i++) HandleEnemies();
    EXPECT_EQ(PlayerX, EnemyX[0] - fx);
    // For the next nine frames the hero is held at the grabber's x and 3000 above it, in view
    // terms, and not in any special state.
    EXPECT_EQ(PlayerY, EnemyY[0] - fy - 3000);
    EXPECT_EQ(PlayerState, 0);
    HandleEnemies();  // 20: the throw
    EXPECT_EQ(PlayerVelX, 700);
    EXPECT_EQ(PlayerVelY, -1200);
    // The throw gives the hero speed (700, -1200) and 24 frames without input, and turns the
    // grabber right.
    EXPECT_EQ(PlayerInputTimer, 24);
    EXPECT_EQ(EnemyLookingDirection[0], LOOKING_RIGHT);
}

TEST_F(Behaviour, GluttonEatsTheBadWalkerAndLeaves) {
    Put(0, 30000, 30000, ENEMY_GLUTTON);
    Put(1, 30000, 30000 + 600, ENEMY_ITEM_BAD_WALKER);
    EnemyMovementType[0] = EnemyMovementType[1] = 0;
    HandleEnemies();
    // The glutton eats the bad walker 600 below it, sending it to -800000 or further.
    EXPECT_LE(EnemyX[1], -800000);
    EXPECT_EQ(EnemySubType[0], 1);
    EXPECT_EQ(EnemyMessageType[0], 25);
    EXPECT_EQ(EnemyMessageTimer[0], 30);
    EXPECT_EQ(EnemyMovementType[0], 0);
    // It then gets subtype 1 and message 25 for 30 frames, stops moving and rises 1600 in that
    // frame.
    EXPECT_EQ(EnemyY[0], 30000 - 1600);
}

TEST_F(Behaviour, FakeBlockOpensWhenItKills) {
    Put(0, 30000, 30000, ENEMY_FAKE_BLOCK);
    PlayerX = 30000;
    PlayerY = 30000 - PlayerSizeY + 200;  // standing on it: touch reaches 32 pixels up
    HandleEnemies();
    EXPECT_EQ(PlayerHealth, 0);
    EXPECT_EQ(EnemyType[0], ENEMY_FAKE_BLOCK_OPEN);
    // Killing the hero turns the block into its open form at (29000, 29100), 3000 wide, with
    // message 31 or 32 for 20 frames.
    EXPECT_EQ(EnemyX[0], 29000);
    EXPECT_EQ(EnemyY[0], 29100);
    EXPECT_EQ(EnemySizeX[0], 3000);
    EXPECT_EQ(EnemyMessageTimer[0], 20);
    EXPECT_TRUE(EnemyMessageType[0] == 31 || EnemyMessageType[0] == 32);
}

TEST_F(Behaviour, ParkedSlotsAreNeverTouched) {
    currentGame = 3000;
    Put(0, -900000, 30000, ENEMY_SHARK);
    Frames(100);
    // A slot at -900000 is left alone for 100 frames, even in game 3000.
    EXPECT_EQ(EnemyX[0], -900000);
    // Empty slots stay out of every test without wrapping round.
    ClearAllEnemies();
    Put(0, 30000, 30000, ENEMY_SHELL, 1);
    EnemyMovementType[0] = 0;
    Frames(5);
    // Cleared slots keep INT_MIN while a moving shell runs for 5 frames.
    for (int i = 1; i < kEnemySlots; i++) EXPECT_EQ(EnemyX[i], INT_MIN);
}

// Kinds that move by their own rule, one frame from rest, facing left.
TEST_F(Behaviour, OwnMotionPerFrame) {
    struct Case {
        int type, sub, dx, dy;
    };
    // dx and dy are one frame's move from (30000, 20000); for example, beam subtype 3 moves (-900,
    // -600).
    const Case cases[] = {
        {ENEMY_RISER, 0, 0, -800},    {ENEMY_RISER, 1, 0, 1200},   {ENEMY_RISER, 2, 0, 0},
        {ENEMY_BULLET, 2, 0, -400},   {ENEMY_BULLET, 3, 0, 400},   {ENEMY_BEAM, 1, -1200, -200},
        {ENEMY_BEAM, 2, -1200, 200},  {ENEMY_BEAM, 3, -900, -600}, {ENEMY_BEAM, 4, -900, 600},
        {ENEMY_FLOATER, 0, 0, 20},    {ENEMY_LEAPER, 0, 0, 0},     {ENEMY_FIRE, 1, 400, 0},
        {ENEMY_FIRE, 2, 0, 0},        {ENEMY_SINKER, 0, 0, 0},     {ENEMY_FAKE_BLOCK, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        Put(0, 30000, 20000, c.type, c.sub);
        HandleEnemies();
        EXPECT_EQ(EnemyX[0] - 30000, c.dx) << c.type << "/" << c.sub;
        EXPECT_EQ(EnemyY[0] - 20000, c.dy) << c.type << "/" << c.sub;
        TearDown();
    }
}

TEST_F(Behaviour, LeaperLeapsAgainFromTheBottomEdge) {
    Put(0, 30000, fymax + 12000, ENEMY_LEAPER);
    EnemyVelY[0] = 900;
    HandleEnemies();
    // Falling at 900 from fymax + 12000, the leaper is set back to fymax with speed -2600.
    EXPECT_EQ(EnemyY[0], fymax);
    EXPECT_EQ(EnemyVelY[0], -2600);
    HandleEnemies();
    EXPECT_EQ(EnemyY[0], fymax - 2600);
    // The next frame rises the full 2600, then gravity takes the speed to -2500.
    EXPECT_EQ(EnemyVelY[0], -2500) << "its rise is not capped";
}

TEST_F(Behaviour, PoleArmsThenChargesAtAHeroBelow) {
    Put(0, 30000, 5000, ENEMY_POLE);
    EnemyMovementType[0] = 0;
    HandleEnemies();
    // With the hero away, the pole arms itself: subtype 1, facing right.
    EXPECT_EQ(EnemySubType[0], 1);
    EXPECT_EQ(EnemyLookingDirection[0], LOOKING_RIGHT);
    PlayerX = 40000;
    PlayerY = 24000;
    HandleEnemies();
    EXPECT_EQ(EnemySubType[0], 5);
    // With the hero at (40000, 24000) below it, it becomes subtype 5 and moves right 400 each
    // frame.
    EXPECT_EQ(EnemyX[0], 30400);
    HandleEnemies();
    EXPECT_EQ(EnemyX[0], 30800);
}

TEST_F(Behaviour, GrabberStealsTheGoalPole) {
    Floor(kGround);
    ObjectX[3] = 27000;
    ObjectY[3] = 6000;
    ObjectSizeX[3] = 1000;
    ObjectSizeY[3] = 30000;
    ObjectType[3] = 300;
    ObjectX[4] = 50000;
    ObjectType[4] = 104;
    Put(0, 30000, kGround - 4900, ENEMY_DEFRAG, 1);
    EnemyGrounded[0] = 1;
    PlayerState = kPlayerStateGoalPole;
    // During the goal-pole state the grabber sends object 3 to -800000 and object 4 to -80000000,
    // ends the state and starts a goal-pole effect timed 20.
    HandleEnemies();
    EXPECT_EQ(ObjectX[3], -800000);
    EXPECT_EQ(ObjectX[4], -80000000);
    EXPECT_EQ(PlayerState, 0);
    EXPECT_EQ(EffectType[0], kEffectGoalPole);
    EXPECT_EQ(EffectTimer[0], 20);
    Frames(20);
    // Twenty frames later a second effect appears, timed 240 and moving at 600.
    EXPECT_EQ(EffectTimer[1], 240) << "the pole thrown away";
    EXPECT_EQ(EffectVelX[1], 600);
    Frames(20);
    EXPECT_EQ(EnemyAITimer[0], 0);
    // After 20 more frames the grabber's AI timer is back at 0 and it faces left.
    EXPECT_EQ(EnemyLookingDirection[0], LOOKING_LEFT);
}

TEST_F(Behaviour, GrabberPutsAnItemOnItsHead) {
    Put(0, 30000, 30000, ENEMY_DEFRAG);
    Put(1, 30000, 30000 + 2000, ENEMY_ITEM_POWER);
    EnemyMovementType[0] = EnemyMovementType[1] = 0;
    HandleEnemies();
    // An item under the grabber is set on its head, 300 right and 3000 up.
    EXPECT_EQ(EnemyX[1], 30000 + 300);
    EXPECT_EQ(EnemyY[1], 30000 - 3000);
    EXPECT_EQ(EnemyBlockAppearTimer[1], 119) << "it waits on the head";
    // The item waits 119 there, and the grabber's AI timer becomes 200, facing right.
    EXPECT_EQ(EnemyAITimer[0], 200);
    EXPECT_EQ(EnemyLookingDirection[0], LOOKING_RIGHT);
}

}  // namespace
