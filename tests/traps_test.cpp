// Trap objects: triggers at their margins, what they release and how they are
// spent, falling traps watching slots 27 and 28, falling floors, the
// generator, checkpoints, the goal pole and the scripted block traps.
#include <gtest/gtest.h>

#include <climits>

#include "game/global_vars.h"
#include "game/blocks.h"
#include "game/objects.h"
#include "game/player_sequences.h"
#include "game/world.h"
#include "tests/harness_objects.h"

namespace {

// Resets objects and world state both before and after each test, so values set by one test never
// reach the next.
class Traps : public ::testing::Test {
   protected:
    void SetUp() override { ObjectsFixtureReset(); }
    void TearDown() override { ObjectsFixtureReset(); }
};

// A tall trigger box at screen x 300, from y 100 to 300.
constexpr int kTX = 30000, kTY = 10000, kTW = 3000, kTH = 20000;

// Sets only the hero's position in world units; every other player field keeps what the fixture or
// the test gave it.
void HeroAt(int px, int py) {
    PlayerX = px;
    PlayerY = py;
}

// Horizontally, the hero's 3000-wide span must overlap the box by more than 200 units at either
// side. At the top, one unit of overlap with his 3600 height is enough. At the bottom, his y may
// lie up to 199 units past the box's end. Every kind listed must follow the same margins.
TEST_F(Traps, EveryTriggerFiresInsideItsMarginAndNotOneUnitOutside) {
    struct Case {
        int kind, subtype;
    };
    const Case cases[] = {{100, 0}, {101, 0}, {102, 0}, {103, 0}, {104, 0}, {300, 0}, {500, 0}};
    struct Edge {
        const char* name;
        int px, py;
        bool inside;
    };
    const Edge edges[] = {
        {"left out", kTX + 200 - 3000, 20000, false},       {"left in", kTX + 201 - 3000, 20000, true},
        {"right in", kTX + kTW - 201, 20000, true},         {"right out", kTX + kTW - 200, 20000, false},
        {"top out", kTX, kTY - 3600, false},                {"top in", kTX, kTY - 3599, true},
        {"bottom in", kTX, kTY + kTH + 199, true},   {"bottom out", kTX, kTY + kTH + 200, false},
    };
    for (const Case& c : cases) {
        for (const Edge& e : edges) {
            ObjectsFixtureReset();
            PlaceObject(3, kTX, kTY, kTW, kTH, c.kind, c.subtype);
            HeroAt(e.px, e.py);
            PlayerObjectCollisions();
            SCOPED_TRACE(testing::Message() << c.kind << "/" << c.subtype << " " << e.name);
            // A trigger counts as fired if it queued a release, counted a checkpoint or changed
            // the player state; each tested kind does at least one of these.
            bool fired = !TrapReleases.empty() || CurrentPlayerCheckpoint != 0 || PlayerState != 0;
            // The pole also wants the hero's top 28 px above its lower end.
            bool poleTooLow = c.kind == 300 && e.py >= kTY + kTH - 2800;
            EXPECT_EQ(fired, e.inside && !poleTooLow);
            // Every kind except the pole, 300, moves away once fired; the pole stays at kTX.
            EXPECT_EQ(ObjectX[3] != kTX, e.inside && c.kind != 300);
        }
    }
}

// Each expected release gives x, y, vx, vy, a fifth field that is not compared, then type and
// subtype. parkedX is where the trigger ends up. 102/99 releases nothing yet is still spent, while
// 103/2 and 104/1 release nothing and stay armed at X.
TEST_F(Traps, WhatEachTriggerReleases) {
    struct Case {
        int kind, subtype;
        std::vector<STrapRelease> want;
        int parkedX;
    };
    const int X = kTX, Y = kTY;
    const Case cases[] = {
        {100, 0, {{X + 1000, 32000, 0, 0, 0, 3, 0}}, kTriggerSpentX},
        {100, 1, {{X + 1000, 32000, 0, 0, 0, 3, 0}}, kTriggerSpentX},
        {101, 4, {{X + 6000, -4000, 0, 0, 0, 3, 1}}, kTriggerSpentX},
        {102, 0, {{X, -3000, 0, 0, 0, 0, 0}, {X + 3000, -3000, 0, 0, 0, 0, 0}, {X + 6000, -3000, 0, 0, 0, 0, 0},
                  {X + 9000, -3000, 0, 0, 0, 0, 0}}, kTriggerSpentX},
        {102, 1, {{X + 1500, 44000, 0, -2000, 0, 4, 0}}, kTriggerSpentX},
        {102, 8, {{X - 8000, 26000, 0, -1600, 0, 5, 0}}, kTriggerSpentX},
        {102, 9, {{X + 3000, 48000, 0, -6000, 0, 3, 0}, {X + 6000, 48000, 0, -6000, 0, 3, 0},
                  {X + 9000, 48000, 0, -6000, 0, 3, 0}}, kTriggerSpentX},
        {102, 12, {{X + 2000, 40000, 0, -2600, 0, 9, 0}, {X + 5000, 40000, 0, -2600, 0, 9, 0},
                   {X + 8000, 40000, 0, -2600, 0, 9, 0}}, kTriggerSpentX},
        {102, 99, {}, kTriggerSpentX},
        {103, 0, {{X + 9000, Y + 2000, 0, 0, 0, 79, 0}}, kTriggerSpentX},
        {103, 1, {{X - 12000, Y + 2000, 0, 0, 0, 79, 0}}, kTriggerSpentX},
        {103, 2, {}, X},
        {104, 0, {{X + 12000, Y + 5000, 0, 0, 0, 79, 0}, {X + 12000, Y + 5000, 0, 0, 0, 79, 1},
                  {X + 12000, Y + 5000, 0, 0, 0, 79, 2}, {X + 12000, Y + 5000, 0, 0, 0, 79, 3},
                  {X + 12000, Y + 5000, 0, 0, 0, 79, 4}}, kTriggerSpentX},
        {104, 1, {}, X},
    };
    for (const Case& c : cases) {
        ObjectsFixtureReset();
        PlaceObject(3, kTX, kTY, kTW, kTH, c.kind, c.subtype);
        BlockType[6] = 3;  // used: 103/1 may fire
        HeroAt(kTX, 20000);
        PlayerObjectCollisions();
        SCOPED_TRACE(testing::Message() << c.kind << "/" << c.subtype);
        // ASSERT ends the case on a count mismatch, so the loop below never indexes past either
        // vector.
        ASSERT_EQ(TrapReleases.size(), c.want.size());
        for (size_t i = 0; i < c.want.size(); i++) {
            const STrapRelease &g = TrapReleases[i], &w = c.want[i];
            EXPECT_EQ(g.x, w.x);
            EXPECT_EQ(g.y, w.y);
            EXPECT_EQ(g.vx, w.vx);
            EXPECT_EQ(g.vy, w.vy);
            EXPECT_EQ(g.type, w.type);
            EXPECT_EQ(g.subtype, w.subtype);
        }
        EXPECT_EQ(ObjectX[3], c.parkedX);
    }
}

// 100/1 stays armed while block 1 is of kind 3. When 103/1 finally fires, it also sets block 9's
// subtype to 500 and gives the enemy in slot EnemyCount message 50 with timer 10.
TEST_F(Traps, ConditionalTriggersWaitForTheirBlock) {
    // 100/1 stays armed once block 1 has been used.
    PlaceObject(3, kTX, kTY, kTW, kTH, 100, 1);
    BlockType[1] = 3;
    HeroAt(kTX, 20000);
    PlayerObjectCollisions();
    EXPECT_TRUE(TrapReleases.empty());
    EXPECT_EQ(ObjectX[3], kTX);

    // 103/1 waits until block 6 has dropped to kind 6 or less.
    ObjectsFixtureReset();
    PlaceObject(3, kTX, kTY, kTW, kTH, 103, 1);
    BlockType[6] = 7;
    HeroAt(kTX, 20000);
    PlayerObjectCollisions();
    EXPECT_TRUE(TrapReleases.empty());
    EXPECT_EQ(ObjectX[3], kTX);
    BlockType[6] = 6;
    // EnemyCount selects which enemy receives the speech bubble, here slot 5.
    EnemyCount = 5;
    PlayerObjectCollisions();
    EXPECT_EQ(TrapReleases.size(), 1u);
    EXPECT_EQ(BlockSubType[9], 500);
    EXPECT_EQ(EnemyMessageTimer[5], 10);
    EXPECT_EQ(EnemyMessageType[5], 50);
}

// Whether EnemyCount is negative, equal to kEnemySlots or far past it, the release is still
// queued; the bubble write is what gets skipped.
TEST_F(Traps, SpeechBubbleSkipsAnEnemyCursorOutsideTheTable) {
    for (int cursor : {-1, kEnemySlots, 1000}) {
        ObjectsFixtureReset();
        PlaceObject(3, kTX, kTY, kTW, kTH, 103, 0);
        EnemyCount = cursor;
        HeroAt(kTX, 20000);
        PlayerObjectCollisions();
        EXPECT_EQ(TrapReleases.size(), 1u);
    }
}

// With its box from 0 to 20000 and the hero at y 15999, 102/1 is touched and parked at
// kTriggerSpentX, yet queues nothing.
TEST_F(Traps, HighSuperJienTriggerIsSpentWithoutReleasing) {
    PlaceObject(3, kTX, 0, kTW, kTH, 102, 1);
    HeroAt(kTX, 15999);
    PlayerObjectCollisions();
    EXPECT_TRUE(TrapReleases.empty());
    EXPECT_EQ(ObjectX[3], kTriggerSpentX);
}

// Subtype 2 releases a bear at x + 4500 and moves the trigger 12000 units left as subtype 3. A
// touch there moves it back as subtype 4 without releasing. The third touch releases the second
// bear and spends the trigger, two releases in total.
TEST_F(Traps, BearTriggerCyclesOneStepPerTouch) {
    PlaceObject(3, kTX, kTY, kTW, kTH, 102, 2);
    HeroAt(kTX, 20000);
    PlayerObjectCollisions();
    EXPECT_EQ(TrapReleases.size(), 1u);
    EXPECT_EQ(TrapReleases[0].x, kTX + 4500);
    EXPECT_EQ(ObjectSubType[3], 3);
    EXPECT_EQ(ObjectX[3], kTX - 12000);
    PlayerObjectCollisions();  // the hero is no longer in the box
    EXPECT_EQ(ObjectSubType[3], 3);
    HeroAt(kTX - 12000, 20000);
    PlayerObjectCollisions();
    EXPECT_EQ(ObjectSubType[3], 4);
    EXPECT_EQ(ObjectX[3], kTX);
    EXPECT_EQ(TrapReleases.size(), 1u);
    HeroAt(kTX, 20000);
    PlayerObjectCollisions();
    EXPECT_EQ(TrapReleases.size(), 2u);  // the second bear, and no drop from subtype 0
    EXPECT_EQ(ObjectX[3], kTriggerSpentX);
}

// Three triggers are touched in one frame. Between them they set the warp-zone message and zero
// scrollx, and 102/10 becomes a kind-101 trigger. WarpZoneMessageState is cleared afterwards, so
// the next part starts without it.
TEST_F(Traps, StageTriggersOfTheMultiKind) {
    PlaceObject(3, kTX, kTY, kTW, kTH, 102, 7);
    PlaceObject(4, kTX, kTY, kTW, kTH, 102, 20);
    PlaceObject(5, kTX, kTY, kTW, kTH, 102, 10);
    HeroAt(kTX, 20000);
    PlayerObjectCollisions();
    EXPECT_EQ(WarpZoneMessageState, 1);
    EXPECT_EQ(scrollx, 0);
    // 102/10 jumps 150 px left and lives on as a falling-enemy trigger.
    EXPECT_EQ(ObjectType[5], 101);
    EXPECT_EQ(ObjectX[5], kTX - 15000);
    EXPECT_TRUE(TrapReleases.empty());
    WarpZoneMessageState = 0;

    ObjectsFixtureReset();
    // 102/30 puts the hero into the castle state, zeroes his timer and vertical speed, and is
    // spent.
    PlaceObject(3, kTX, kTY, kTW, kTH, 102, 30);
    HeroAt(kTX, 20000);
    PlayerVelY = 700;
    PlayerAITimer = 9;
    PlayerObjectCollisions();
    EXPECT_EQ(PlayerState, PLAYER_STATE_CASTLE);
    EXPECT_EQ(PlayerAITimer, 0);
    EXPECT_EQ(PlayerVelY, 0);
    EXPECT_EQ(ObjectX[3], kTriggerSpentX);
}

// Kind 105 acts only while the hero falls: rising or grounded leaves the blocks alone. Each
// falling frame moves block 1 left and block 2 right by 1000 units, and after the third frame the
// trigger parks at kFloorSplitSpentX.
TEST_F(Traps, FloorSplitPullsBlocksOneAndTwoApartOverThreeFallingFrames) {
    PlaceObject(3, kTX, kTY, kTW, kTH, 105, 0);
    BlockX[1] = 29000;
    BlockX[2] = 32000;
    HeroAt(kTX, 20000);
    PlayerVelY = -100;  // rising: nothing
    PlayerObjectCollisions();
    EXPECT_EQ(BlockX[1], 29000);
    PlayerVelY = 0;
    PlayerGrounded = 1;  // standing: nothing
    PlayerObjectCollisions();
    EXPECT_EQ(BlockX[1], 29000);
    PlayerGrounded = 0;
    for (int i = 1; i <= 3; i++) {
        PlayerObjectCollisions();
        EXPECT_EQ(BlockX[1], 29000 - 1000 * i);
        EXPECT_EQ(BlockX[2], 32000 + 1000 * i);
    }
    EXPECT_EQ(ObjectX[3], kFloorSplitSpentX);
}

// The pole stands 50000 units further right and fx is set to the same 50000, so the hero meets it
// as at kTX. It starts the goal only with state 0, positive health, and the hero's top more than
// 2800 above the pole's lower end.
TEST_F(Traps, GoalPoleStartsTheGoalOnlyForALivingHeroHighEnough) {
    struct Case {
        const char* name;
        int py, state, health;
        bool starts;
    };
    const Case cases[] = {
        {"high enough", kTY + kTH - 2801, 0, 1, true},
        {"too low", kTY + kTH - 2800, 0, 1, false},
        {"dying", kTY + 1000, 200, -20, false},
        {"in a pipe", kTY + 1000, 100, 1, false},
        {"dead this frame", kTY + 1000, 0, 0, false},
    };
    for (const Case& c : cases) {
        ObjectsFixtureReset();
        fx = 50000;
        PlaceObject(3, kTX + 50000, kTY, kTW, kTH, 300, 0);
        HeroAt(kTX, c.py);
        PlayerState = c.state;
        PlayerHealth = c.health;
        PlayerAITimer = 33;
        PlayerObjectCollisions();
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlayerState == PLAYER_STATE_GOAL_POLE, c.starts);
        if (c.starts) {
            EXPECT_EQ(PlayerAITimer, 0);
            EXPECT_EQ(PlayerX, kTX - 2000);  // 20 px left of the pole
            EXPECT_EQ(ObjectX[3], kTX + 50000);  // the pole stays
        }
    }
}

// A flag counts only with state 0 and positive health. Taking it parks it at kCheckpointTakenX and
// adds 1, so the second flag brings the count to 2.
TEST_F(Traps, CheckpointsCountOnlyForALivingHeroInPlay) {
    PlaceObject(3, kTX, kTY, kTW, kTH, 500, 0);
    PlaceObject(4, kTX + 10000, kTY, kTW, kTH, 500, 0);
    PlayerState = 200;
    PlayerHealth = -20;
    HeroAt(kTX, 20000);
    PlayerObjectCollisions();
    EXPECT_EQ(CurrentPlayerCheckpoint, 0);
    PlayerState = 0;
    PlayerHealth = 1;
    PlayerObjectCollisions();
    EXPECT_EQ(CurrentPlayerCheckpoint, 1);
    EXPECT_EQ(ObjectX[3], kCheckpointTakenX);
    PlayerObjectCollisions();  // a taken flag never counts again
    EXPECT_EQ(CurrentPlayerCheckpoint, 1);
    HeroAt(kTX + 10000, 20000);
    PlayerObjectCollisions();
    EXPECT_EQ(CurrentPlayerCheckpoint, 2);
}

// Slot 26 is a kind-180 generator whose ObjectAI sets the period: with 48, releases come at frames
// 48 and 96, whatever the hero's state or position. Each release starts at its x and at y 30000,
// with vx in -300..299, vy in -2499..-1600, and type 84.
TEST_F(Traps, GeneratorReleasesEveryPeriodWhileInViewOnly) {
    PlaceObject(26, kTX, kTY, kTW, kTH, 180, 0);
    ObjectAI[26] = 48;
    PlayerState = 200;  // in any state, touched or not
    HeroAt(100, 100);
    for (int frame = 1; frame <= 96; frame++) {
        PlayerObjectCollisions();
        EXPECT_EQ(TrapReleases.size(), (size_t)(frame / 48)) << frame;
    }
    for (const STrapRelease& r : TrapReleases) {
        EXPECT_EQ(r.x, kTX);
        EXPECT_EQ(r.y, 30000);
        EXPECT_GE(r.vx, -300);
        EXPECT_LE(r.vx, 299);
        EXPECT_LE(r.vy, -1600);
        EXPECT_GE(r.vy, -2499);
        EXPECT_EQ(r.type, 84);
    }
    // Scrolled out of view it stops counting.
    fx = -fxmax;
    for (int frame = 0; frame < 100; frame++) PlayerObjectCollisions();
    // The count is still 2, so no release happened while fx was -fxmax.
    EXPECT_EQ(TrapReleases.size(), 2u);
    // The coin trap's short period: every 6 frames.
    fx = 0;
    // With ObjectAI 6 and ObjectVelY cleared, 60 frames in view give exactly 10 releases.
    ObjectAI[26] = 6;
    ObjectVelY[26] = 0;
    TrapReleases.clear();
    for (int frame = 0; frame < 60; frame++) PlayerObjectCollisions();
    EXPECT_EQ(TrapReleases.size(), 10u);
}

// Falling traps: a row of tiles at screen (300, 30), 60 px wide, one tile high.
constexpr int kFX = 30000, kFY = 3000, kFW = 6000, kFH = 2900;

// Subtype 0 fires once the hero's right edge is more than 3200 past kFX, and subtype 10 once it is
// more than 1200 past. Subtypes 1 and 2 wait for slot 27 to reach y 25000 or slot 28 y 48000, and
// 2 also needs positive health. Subtypes 3 and 4 need the hero at y 30000 or 25000 or lower, with
// his right edge past kFX + 2900. Subtype 5 never fires.
TEST_F(Traps, FallingTrapTriggersAtItsMargin) {
    struct Case {
        const char* name;
        int subtype, px, py;
        int slot27Y, slot28Y, health;
        bool fires;
    };
    // kFY + 3001 - 3600 gives 2401, so y + 3600 lands exactly 3001 units below the trap's top.
    const int below = kFY + 3001 - 3600;  // feet just under the trigger line
    const Case cases[] = {
        {"0 walks in under", 0, kFX + 3201 - 3000, below, 0, 0, 1, true},
        {"0 one unit short", 0, kFX + 3200 - 3000, below, 0, 0, 1, false},
        {"0 too high", 0, kFX + 3201 - 3000, below - 1, 0, 0, 1, false},
        {"0 past the right end", 0, kFX + kFW - 200, below, 0, 0, 1, false},
        {"10 walks in earlier", 10, kFX + 1201 - 3000, below, 0, 0, 1, true},
        {"10 one unit short", 10, kFX + 1200 - 3000, below, 0, 0, 1, false},
        {"1 slot 27 fell", 1, 1000, 30000, 25000, 0, 1, true},
        {"1 slot 27 not yet", 1, 1000, 30000, 24999, 0, 1, false},
        {"2 slot 28 fell", 2, 1000, 30000, 0, 48000, 1, true},
        {"2 slot 28 not yet", 2, 1000, 30000, 0, 47999, 1, false},
        {"2 hero dead", 2, 1000, 30000, 0, 48000, 0, false},
        {"3 hero low", 3, kFX, 30000, 0, 0, 1, true},
        {"3 hero high", 3, kFX, 29999, 0, 0, 1, false},
        {"3 left of it", 3, kFX + 2900 - 3000, 30000, 0, 0, 1, false},
        {"4 hero low", 4, kFX, 25000, 0, 0, 1, true},
        {"4 hero high", 4, kFX, 24999, 0, 0, 1, false},
        {"5 never", 5, kFX, 30000, 0, 0, 1, false},
    };
    for (const Case& c : cases) {
        ObjectsFixtureReset();
        PlaceObject(10, kFX, kFY, kFW, kFH, OBJECT_FALLING_TRAP, c.subtype);
        // Slot 27 far to the right of the hero, slot 28 anywhere: parked walls.
        PlaceObject(27, 400000, c.slot27Y, 100, 100, OBJECT_GREEN_BLOCK, 0);
        PlaceObject(28, 400000, c.slot28Y, 100, 100, OBJECT_GREEN_BLOCK, 0);
        HeroAt(c.px, c.py);
        PlayerHealth = c.health;
        PlayerObjectCollisions();
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ObjectAI[10], c.fires ? 1 : 0);
        // It falls in the frame it fires.
        int firstStep = c.subtype == 4 ? 220 : 120;
        EXPECT_EQ(ObjectY[10], c.fires ? kFY + firstStep : kFY);
    }
}

// Subtype 1 fires from slot 27's position, and the trap that is itself in slot 27 is excluded from
// firing, while the one in slot 28 fires.
TEST_F(Traps, TrapInSlot27NeverTriggersItselfAndTheChainFollows) {
    PlaceObject(27, kFX, 25000, kFW, kFH, OBJECT_FALLING_TRAP, 1);
    PlaceObject(28, kFX + 10000, kFY, kFW, kFH, OBJECT_FALLING_TRAP, 1);
    HeroAt(1000, 30000);
    PlayerObjectCollisions();
    EXPECT_EQ(ObjectAI[27], 0);
    EXPECT_EQ(ObjectAI[28], 1);  // slot 27 stands low and right of the hero
}

// The expected path is recomputed here: each frame, speed grows by 120 up to 1600 and is added to
// y, until y passes fymax + 18000. From then on, the trap holds still.
TEST_F(Traps, FallingTrapFallsHurtsAndComesToRestFarBelow) {
    PlaceObject(10, kFX, kFY, kFW, kFH, OBJECT_FALLING_TRAP, 3);
    HeroAt(kFX + 1000, 30000);
    PlayerObjectCollisions();
    int vy = 0, y = kFY;
    // Stops after 60 frames, or once y is past the rest line.
    for (int frame = 0; frame < 60 && y <= fymax + 18000; frame++) {
        vy = vy + 120 > 1600 ? 1600 : vy + 120;
        y += vy;
        ASSERT_EQ(ObjectY[10], y) << frame;
        HeroAt(1000, 1000);  // out of its way
        PlayerObjectCollisions();
    }
    int rest = ObjectY[10];
    EXPECT_GT(rest, fymax + 18000);
    for (int frame = 0; frame < 100; frame++) PlayerObjectCollisions();
    EXPECT_EQ(ObjectY[10], rest);

    // A falling trap that meets the hero hurts him and does not hold him.
    ObjectsFixtureReset();
    // The second part uses a trap already falling, ObjectAI 1. Its top meets the hero's feet 500
    // units deep while he moves down, which sets his health to 0, leaves him ungrounded and sets
    // xx[7] to 1.
    PlaceObject(10, kFX, 24000, kFW, kFH, OBJECT_FALLING_TRAP, 3);
    ObjectAI[10] = 1;
    HeroAt(kFX + 1000, 24000 - 3600 + 500);
    PlayerVelY = 300;
    PlayerObjectCollisions();
    EXPECT_EQ(PlayerHealth, 0);
    EXPECT_EQ(PlayerGrounded, 0);
    EXPECT_EQ(xx[7], 1);
}

// An armed trap does not move while the hero is in the pipe state. The first frame back in state 0
// moves it its first 120 units.
TEST_F(Traps, FallingTrapStandsStillWhileTheHeroIsInASequence) {
    PlaceObject(10, kFX, kFY, kFW, kFH, OBJECT_FALLING_TRAP, 3);
    ObjectAI[10] = 1;
    HeroAt(1000, 30000);
    PlayerState = PLAYER_STATE_PIPE;
    for (int i = 0; i < 5; i++) PlayerObjectCollisions();
    EXPECT_EQ(ObjectY[10], kFY);
    PlayerState = 0;
    PlayerObjectCollisions();
    EXPECT_EQ(ObjectY[10], kFY + 120);
}

// The floor gives way once the hero's right edge passes kFX + 2200. It moves down 120, and the
// hero moves with it, staying 3500 above its top and grounded.
TEST_F(Traps, FallingFloorGivesWayAndTheHeroRidesItDown) {
    constexpr int fy0 = 36000;
    PlaceObject(12, kFX, fy0, kFW, kFH, OBJECT_FALLING_FLOOR, 0);
    // One unit short of its trigger: the floor holds.
    HeroAt(kFX + 2200 - 3000, fy0 - 3500);
    PlayerObjectCollisions();
    EXPECT_EQ(ObjectAI[12], 0);
    EXPECT_EQ(PlayerGrounded, 1);
    HeroAt(kFX + 2201 - 3000, fy0 - 3500);
    PlayerGrounded = 0;
    PlayerObjectCollisions();
    EXPECT_EQ(ObjectAI[12], 1);
    EXPECT_EQ(ObjectY[12], fy0 + 120);
    EXPECT_EQ(PlayerY, fy0 + 120 - 3500);  // on the new top
    EXPECT_EQ(PlayerGrounded, 1);
    // An attract stage left running: the floor comes to rest far below.
    for (int i = 0; i < 100000; i++) PlayerObjectCollisions();
    EXPECT_GT(ObjectY[12], fymax + 18000);
    EXPECT_LE(ObjectY[12], fymax + 18000 + 1600);
}

// In game 1500 the step-fall floor is judged from prev_player_vel_y and prev_player_grounded.
// Walking onto it does nothing, and landing from the air with positive speed triggers it. Once
// triggered it falls on by itself, 120 and then 240 units, and in game 0 it neither triggers nor
// carries the hero.
TEST_F(Traps, StepFallFloorOfTheAddedGamesWaitsForAFallingHero) {
    constexpr int fy0 = 36000;
    currentGame = 1500;
    PlaceObject(12, kFX, fy0, kFW, kFH, OBJECT_STEP_FALL_FLOOR, 0);
    HeroAt(kFX + 1000, fy0 - 3500);
    prev_player_vel_y = 0;  // walked on: holds
    prev_player_grounded = 1;
    PlayerObjectCollisions();
    EXPECT_EQ(ObjectAI[12], 0);
    EXPECT_EQ(PlayerGrounded, 1);
    prev_player_vel_y = 500;  // landed from a fall
    prev_player_grounded = 0;
    PlayerObjectCollisions();
    EXPECT_EQ(ObjectAI[12], 1);
    prev_player_vel_y = 0;  // triggered: it falls on by itself
    prev_player_grounded = 1;
    PlayerObjectCollisions();
    EXPECT_EQ(ObjectY[12], fy0 + 120 + 240);

    // In the first game the kind is inert.
    ObjectsFixtureReset();
    PlaceObject(12, kFX, fy0, kFW, kFH, OBJECT_STEP_FALL_FLOOR, 0);
    HeroAt(kFX + 1000, fy0 - 3500);
    prev_player_vel_y = 500;
    PlayerObjectCollisions();
    EXPECT_EQ(ObjectAI[12], 0);
    EXPECT_EQ(PlayerGrounded, 0);
}

// The floor triggers once the hero's next feet, y + 3600 + vy, pass fy0 - 3000: vy 1000 reaches
// fy0 - 3400, and 1401 reaches fy0 - 2999. With the hero below its top, the floor is set to his
// next feet and falls on by 240.
TEST_F(Traps, FollowFallFloorDropsAwayUnderTheHero) {
    constexpr int fy0 = 36000;
    currentGame = 1500;
    PlaceObject(12, kFX, fy0, kFW, kFH, OBJECT_FOLLOW_FALL_FLOOR, 0);
    HeroAt(kFX + 1000, fy0 - 8000);
    PlayerVelY = 1000;  // next feet fy0 - 3400: beyond its trigger line
    PlayerObjectCollisions();
    EXPECT_EQ(ObjectAI[12], 0);
    PlayerVelY = 1401;  // next feet fy0 - 2999
    PlayerObjectCollisions();
    EXPECT_EQ(ObjectAI[12], 1);
    EXPECT_EQ(ObjectY[12], fy0 + 120);
    // The hero below its top: it is put at his next feet, then falls on.
    HeroAt(kFX + 1000, fy0 + 5000);
    PlayerVelY = 0;
    PlayerObjectCollisions();
    EXPECT_EQ(ObjectY[12], fy0 + 5000 + 3600 + 240);
}

// Scripted traps of the third game.
TEST_F(Traps, SpikeWallRisesGrowsSpikesAndCloses) {
    // Blocks 100 to 113 alternate between x 160000 and 185000, and ObjectAI names the first of
    // them.
    currentGame = 300;
    constexpr int B = 100;
    for (int i = 0; i < 14; i++) {
        BlockX[B + i] = i % 2 == 0 ? 160000 : 185000;
        BlockY[B + i] = 30000;
        BlockType[B + i] = 1;
    }
    // Spikes are written from BlockCount onward, so 500 keeps them clear of the placed blocks.
    BlockCount = 500;
    PlaceObject(3, kTX, kTY, kTW, kTH, OBJECT_SPIKE_WALL_TRAP, 0);
    ObjectAI[3] = B;
    HeroAt(kTX, 20000);
    PlayerObjectCollisions();  // armed, and the wall takes its first step
    EXPECT_EQ(ObjectSubType[3], 1);
    HeroAt(1000, 20000);
    int frames = 1;
    // The wall rises in steps of 2175, keeping each odd block 2900 below the one before. The bound
    // of 100 only guards against an endless loop.
    while (BlockY[B + 1] > 16200 && frames < 100) {
        PlayerObjectCollisions();
        frames++;
        EXPECT_EQ(ObjectVelY[3], -1);
        for (int k = 1; k <= 6; k++) ASSERT_EQ(BlockY[B + 1 + 2 * k], BlockY[B + 1] + 2900 * k);
    }
    EXPECT_EQ(frames, 7);  // 13800 in steps of 2175, stopping at row 6
    EXPECT_EQ(BlockY[B + 1], 16200);
    PlayerObjectCollisions();
    EXPECT_EQ(ObjectVelY[3], 500);
    // Fourteen spike blocks are added, types 802 and 801 at tile columns 56 and 63, rows 6 to 12,
    // and ObjectVelY becomes 500.
    EXPECT_EQ(BlockCount, 514);
    for (int r = 0; r < 7; r++) {
        EXPECT_EQ(BlockType[500 + 2 * r], 802);
        EXPECT_EQ(BlockX[500 + 2 * r], DOUBLE_TO_GAME_X_POS(56));
        EXPECT_EQ(BlockType[501 + 2 * r], 801);
        EXPECT_EQ(BlockX[501 + 2 * r], DOUBLE_TO_GAME_X_POS(63));
        EXPECT_EQ(BlockY[501 + 2 * r], DOUBLE_TO_GAME_Y_POS(6 + r));
    }
    int gap = BlockX[501] - BlockX[500];
    int wallLeft = BlockX[B];
    PlayerObjectCollisions();
    // Each closing frame narrows the spike gap by 114, moving both walls 57 units inward.
    EXPECT_EQ(BlockX[501] - BlockX[500], gap - 114);
    EXPECT_EQ(BlockX[B], wallLeft + 57);
    EXPECT_EQ(BlockX[B + 1], 185000 - 57);
    frames = 1;
    // Closing runs until subtype 2, when the left spike has reached or passed the right one; after
    // that, nothing moves.
    while (ObjectSubType[3] == 1 && frames < 1000) {
        PlayerObjectCollisions();
        frames++;
    }
    EXPECT_EQ(ObjectSubType[3], 2);
    EXPECT_GE(BlockX[500], BlockX[501]);
    int done = BlockX[500];
    PlayerObjectCollisions();
    EXPECT_EQ(BlockX[500], done);
}

// With ObjectAI 10 and block 11 already at 16200, the rise ends in the first frame. The 14 spikes
// are then written from slot 0, and the count ends at 14.
TEST_F(Traps, SpikeWallWithACursorPastTheBlockTableStartsItsSpikesAtSlotZero) {
    currentGame = 300;
    BlockY[11] = 16200;  // the wall stands already
    BlockCount = 5000;   // a cursor outside the block table wraps before the write
    PlaceObject(3, kTX, kTY, kTW, kTH, OBJECT_SPIKE_WALL_TRAP, 1);
    ObjectAI[3] = 10;
    ObjectVelY[3] = -1;
    HeroAt(1000, 20000);
    PlayerObjectCollisions();
    EXPECT_EQ(ObjectVelY[3], 0);
    EXPECT_EQ(BlockType[0], BLOCK_SPIKE_RIGHT);
    EXPECT_EQ(BlockType[1], BLOCK_SPIKE_LEFT);
    EXPECT_EQ(BlockCount, 14);
    EXPECT_EQ(ObjectSubType[3], 1);  // the trap goes on
}

// A first slot of -1, 999 or INT_MAX changes nothing: the trap keeps subtype 1 and speed 0.
TEST_F(Traps, SpikeWallIgnoresAFirstSlotOutsideTheTable) {
    currentGame = 300;
    PlaceObject(3, kTX, kTY, kTW, kTH, OBJECT_SPIKE_WALL_TRAP, 1);
    for (int B : {-1, 999, INT_MAX}) {
        ObjectAI[3] = B;
        PlayerObjectCollisions();
        EXPECT_EQ(ObjectSubType[3], 1);
        EXPECT_EQ(ObjectVelY[3], 0);
    }
}

// Blocks 40 to 43 start 2900 apart from y -20000, and ObjectVelY gives their count. The touch
// turns the pair trigger into a dropping column at x 313200, keeps the block range and places two
// type-204 enemies. A touch at the new place arms it, and the blocks then drop until block i
// stands at tile row i - 0.5.
TEST_F(Traps, PairTriggerBecomesADroppingColumnThatSettles) {
    currentGame = 300;
    constexpr int B = 40, n = 4;
    for (int i = 0; i < n; i++) BlockY[B + i] = -20000 + 2900 * i;
    PlaceObject(3, kTX, kTY, kTW, kTH, OBJECT_TRIGGER_PAIR, 0);
    ObjectAI[3] = B;
    ObjectVelY[3] = n;
    HeroAt(kTX, 20000);
    PlayerObjectCollisions();
    EXPECT_EQ(ObjectType[3], OBJECT_DROPPING_COLUMN);
    EXPECT_EQ(ObjectX[3], 313200);
    EXPECT_EQ(ObjectSubType[3], 0);
    EXPECT_EQ(ObjectAI[3], B);
    EXPECT_EQ(EnemyType[0], 204);
    EXPECT_EQ(EnemyY[0], DOUBLE_TO_GAME_Y_POS(1));
    EXPECT_EQ(EnemyType[1], 204);
    EXPECT_EQ(EnemyY[1], DOUBLE_TO_GAME_Y_POS(7));
    EXPECT_EQ(EnemyX[1], DOUBLE_TO_GAME_X_POS(126));
    // Touched at its new place, the run drops 14.5 px a frame.
    fx = 313200 - kTX;
    PlayerObjectCollisions();  // armed, and the first drop
    EXPECT_EQ(ObjectSubType[3], 1);
    int frames = 1;
    while (ObjectSubType[3] == 1 && frames < 100) {
        PlayerObjectCollisions();
        frames++;
    }
    EXPECT_EQ(frames, 13);  // -20000 + 13 * 1450 = -1150 > -1739
    for (int i = 0; i < n; i++) EXPECT_EQ(BlockY[B + i], DOUBLE_TO_GAME_Y_POS(i - 0.5));
}

// A negative first slot or count, a count of 1001, or a range running off the table, each ends
// with subtype 2 in the first frame.
TEST_F(Traps, DroppingColumnWithImpossibleSlotsIsMarkedDone) {
    currentGame = 300;
    struct Case {
        int B, n;
    };
    for (Case c : {Case{-1, 3}, Case{998, 2}, Case{0, -1}, Case{0, 1001}, Case{INT_MAX, 1}}) {
        ObjectsFixtureReset();
        currentGame = 300;
        PlaceObject(3, kTX, kTY, kTW, kTH, OBJECT_DROPPING_COLUMN, 1);
        ObjectAI[3] = c.B;
        ObjectVelY[3] = c.n;
        PlayerObjectCollisions();
        EXPECT_EQ(ObjectSubType[3], 2) << c.B << " " << c.n;
    }
}

// In game 300, the one-tile burst trigger spawns four type-3 enemies in a two-by-two pattern, all
// rising at -1.25 tiles, and parks at kTriggerSpentX. In game 1500, the one-enemy trigger spawns a
// single type 201 at tile row -4 and parks at kOneEnemySpentX.
TEST_F(Traps, BurstAndOneEnemyTriggersOfTheAddedGames) {
    currentGame = 300;
    PlaceObject(3, 29000, 2900 * 4, 2900, 2900, OBJECT_TRIGGER_ENEMY_BURST, 1);
    HeroAt(29000, 2900 * 4);
    PlayerObjectCollisions();
    EXPECT_EQ(ObjectX[3], kTriggerSpentX);
    EXPECT_EQ(EnemyCount, 4);
    const double tx[4] = {9.75, 9.75, 10.75, 10.75}, ty[4] = {6.0, 8.25, 6.0, 8.25};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(EnemyType[i], 3);
        EXPECT_EQ(EnemySubType[i], 2);
        EXPECT_EQ(EnemyX[i], DOUBLE_TO_GAME_X_POS(tx[i]));
        EXPECT_EQ(EnemyY[i], DOUBLE_TO_GAME_Y_POS(ty[i]));
        EXPECT_EQ(EnemyVelY[i], DOUBLE_TO_GAME_X_POS(-1.25));
    }

    ObjectsFixtureReset();
    currentGame = 1500;
    PlaceObject(3, 29000, 2900 * 4, 2900, 2900, OBJECT_TRIGGER_ONE_ENEMY, 0);
    HeroAt(29000, 2900 * 4);
    PlayerObjectCollisions();
    EXPECT_EQ(ObjectX[3], kOneEnemySpentX);
    EXPECT_EQ(EnemyType[0], 201);
    EXPECT_EQ(EnemyY[0], DOUBLE_TO_GAME_Y_POS(-4.0));
}

// In the game the fixture leaves, kinds 505 to 509 neither move nor change type. They spawn no
// enemy, and block 10 keeps y INT_MIN.
TEST_F(Traps, AddedGameKindsDoNothingInTheFirstGame) {
    for (int kind : {505, 506, 507, 508, 509}) {
        ObjectsFixtureReset();
        PlaceObject(3, kTX, kTY, kTW, kTH, kind, kind == 509 ? 1 : 0);
        ObjectAI[3] = 10;
        ObjectVelY[3] = 2;
        HeroAt(kTX, 20000);
        PlayerObjectCollisions();
        EXPECT_EQ(ObjectX[3], kTX) << kind;
        EXPECT_EQ(ObjectType[3], kind);
        EXPECT_EQ(EnemyCount, 0);
        EXPECT_EQ(BlockY[10], INT_MIN);
    }
}

// In game 1500, with the hero in the goal-pole state and a touched subtype-1 pole, any timer from
// 51 to 59 is pulled back to 50, and the others pass. The castle door sets the timer from 80 to
// 109 with the hero at offset 2610, and a single unit further left, 2609, leaves it at 80.
TEST_F(Traps, GoalWalkHoldAndCastleDoorOfTheAddedGames) {
    currentGame = 1500;
    // A subtype-1 pole, touched, keeps the walk going.
    PlaceObject(2, 500000, 0, 3000, 30000, OBJECT_GOAL_POLE, 1);
    ObjectAI[2] = 1;
    PlayerState = PLAYER_STATE_GOAL_POLE;
    for (int timer : {50, 51, 55, 59, 60}) {
        PlayerAITimer = timer;
        PlayerObjectCollisions();
        EXPECT_EQ(PlayerAITimer, timer >= 51 && timer <= 59 ? 50 : timer);
    }
    // The door ends it once the hero stands wholly inside.
    PlaceObject(4, 40000, 20000, 8700, 11600, OBJECT_CASTLE_DOOR, 0);
    HeroAt(40000 + 2610, 20000 + 2610);
    PlayerAITimer = 80;
    PlayerObjectCollisions();
    EXPECT_EQ(PlayerAITimer, 109);
    HeroAt(40000 + 2609, 20000 + 2610);
    PlayerAITimer = 80;
    PlayerObjectCollisions();
    EXPECT_EQ(PlayerAITimer, 80);
}

}  // namespace
