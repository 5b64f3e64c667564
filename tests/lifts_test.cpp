// Moving platforms carrying, crumbling, pushing, bouncing and hurting the
// hero on small fixture stages.
#include <gtest/gtest.h>

#include <climits>

#include "game/effects.h"
#include "game/global_vars.h"
#include "game/player.h"
#include "game/lifts.h"
#include "game/messages.h"
#include "game/world.h"
#include "tests/harness.h"

namespace {

// One platform at (5000, 30000), 90 px wide, and the hero falling onto it.
constexpr int kLiftX = 5000, kLiftY = 30000, kLiftW = 9000;
// Top of a standing hero: the platform top minus his 3600 height plus 100 units (1 px) of overlap,
// 30000 - 3600 + 100 = 26500. Every landing expectation below is measured against it.
constexpr int kStandY = kLiftY - 3600 + 100;

// Each lift case starts from a reset game with the lift, enemy and effect tables cleared. The hero
// is 30 by 36 px at x 10000, which lies inside the 5000 to 14000 span of a placed platform.
class Lifts : public ::testing::Test {
  protected:
    // Several cases call SetUp again inside their loops to reset between table rows, so any global
    // a row changes has to be reset here.
    void SetUp() override {
        HarnessResetGame();
        ClearAllLifts();
        ClearAllEnemies();
        ClearAllEffects();
        // With the camera at zero, screen and world positions coincide, so the fixture coordinates
        // can be compared directly.
        fx = fy = 0;
        PlayerX = 10000;
        PlayerSizeX = 3000;
        PlayerSizeY = 3600;
        PlayerHealth = 1;
        PlayerVelX = 0;
        // PlayerAction[2] is the jump key, as the spring case shows; clearing it gives the short
        // spring throw.
        PlayerAction[2] = 0;
        PlayerNoDamageTimer = 0;
        PlayerInvincibleON = 0;
        PlayerMessageTimer = 0;
        PlayerMessageType = 0;
    }
    // Clearing again on the way out keeps platforms from leaking into suites run later.
    void TearDown() override { ClearAllLifts(); }
    // Only position, width, look and movement are set. Velocity, direction, the set-off flag and
    // the interaction keep what ClearAllLifts left, so cases that need them write them after this
    // call.
    static void Place(int slot, int type, int movement) {
        LiftX[slot] = kLiftX;
        LiftY[slot] = kLiftY;
        LiftSizeX[slot] = kLiftW;
        LiftType[slot] = type;
        LiftMovementType[slot] = movement;
    }
    // The hero 5 px into the top of the platform, falling at 2 px a frame.
    static void Land() {
        // Feet at 26900 + 3600 = 30500, which is 500 units below the top at 30000.
        PlayerY = kLiftY - 3600 + 500;
        PlayerVelY = 200;
        PlayerGrounded = 0;
    }
};

// One row of expectations: the platform's look and movement, the game index, and the hero's Y,
// vertical velocity, grounded flag and horizontal velocity after one HandleLifts call.
struct SRideCase {
    const char* name;
    int type, movement, game;
    int heroY, heroVelY, grounded, heroVelX;
};

// Traced with kStandY = 26500. A plain platform stands him there, and look 12 throws him up at
// -800 without grounding. Movement 7 stands him 810 higher, at 25690, with -600 upward speed. The
// conveyors set his horizontal speed to -2400 or +2400.
TEST_F(Lifts, LandingByPlatformAndMovementType) {
    const SRideCase cases[] = {
        {"plain", 0, 0, 0, kStandY, 0, 1, 0},
        {"grey", 21, 0, 0, kStandY, 0, 1, 0},
        {"mushroom", 10, 0, 0, kStandY, 0, 1, 0},
        {"bounce", 12, 0, 0, kStandY, -800, 0, 0},
        {"spring", 0, 7, 0, kStandY - 810, -600, 1, 0},
        {"conveyor left", 2, 0, 0, kStandY, 0, 1, -2400},
        {"conveyor right", 3, 0, 0, kStandY, 0, 1, 2400},
        {"fall on step", 0, 1, 0, kStandY, 0, 1, 0},
        {"horizontal, game 0", 0, 2, 0, kStandY, 0, 1, 0},
    };
    for (const SRideCase& c : cases) {
        SetUp();
        currentGame = c.game;
        Place(0, c.type, c.movement);
        Land();
        HandleLifts();
        EXPECT_EQ(PlayerY, c.heroY) << c.name;
        EXPECT_EQ(PlayerVelY, c.heroVelY) << c.name;
        EXPECT_EQ(PlayerGrounded, c.grounded) << c.name;
        EXPECT_EQ(PlayerVelX, c.heroVelX) << c.name;
    }
}

// With the jump key held, the spring sets him at 26100 with -1400 upward speed and starts a
// 10-frame jump timer, against 25690 and -600 without it.
TEST_F(Lifts, SpringThrowsHigherWithTheJumpKeyHeld) {
    Place(0, 0, LIFT_MOVE_SPRING);
    Land();
    PlayerAction[2] = 1;
    HandleLifts();
    EXPECT_EQ(PlayerY, kStandY - 400);
    EXPECT_EQ(PlayerVelY, -1400);
    EXPECT_EQ(PlayerJumpTimer, 10);
}

TEST_F(Lifts, AHeroRisingFastOrBesideTheSpanIsNotCaught) {
    Place(0, 0, 0);
    Land();
    // One unit faster than -100 upward is already too fast to be caught.
    PlayerVelY = -101;
    HandleLifts();
    EXPECT_EQ(PlayerGrounded, 0);
    Land();
    PlayerX = kLiftX + kLiftW - 500;  // just past the 5 px margin
    HandleLifts();
    EXPECT_EQ(PlayerGrounded, 0);
    // A fast fall is caught deeper.
    PlayerX = 10000;
    // Feet at 32000, 20 px below the top; at a fall of 15 px a frame he is still set back to
    // 26500.
    PlayerY = kLiftY - 3600 + 2000;
    PlayerVelY = 1500;
    HandleLifts();
    EXPECT_EQ(PlayerY, kStandY);
}

TEST_F(Lifts, FallOnStepSetsOffAndCarriesTheHero) {
    Place(0, 0, LIFT_MOVE_FALL_ON_STEP);
    Land();
    HandleLifts();
    // Landing only sets the platform off; it has not moved yet in this frame.
    EXPECT_EQ(LiftON[0], 1);
    // From the next frame its pull is 60, so it gains speed one frame later;
    // the hero rides along with the speed of the frame.
    int expectedY = kLiftY, vel = 0, pull = 0, before = 0;
    // Each frame the hero is put back onto the platform where it now is, so he stays carried. The
    // model adds last frame's speed first, then adds the pull, and the pull only becomes 60 after
    // the first frame. Traced Y: 30000, 30000, 30060, 30180, 30360, with speeds 0, 60, 120, 180.
    for (int f = 0; f < 10; f++) {
        PlayerVelY = 0;
        PlayerY = kStandY + (LiftY[0] - kLiftY);
        before = LiftY[0];
        HandleLifts();
        expectedY += vel;
        vel += pull;
        pull = 60;
        EXPECT_EQ(LiftY[0], expectedY) << f;
    }
    // He ends where he would stand on the platform's position before the last call, moved by its
    // current speed. He is carried by this frame's speed, not last frame's.
    EXPECT_EQ(PlayerY, before - 3600 + 100 + LiftVelY[0]);
}

TEST_F(Lifts, CrumblingPlatformBreaksIntoTwoHalves) {
    Place(0, LIFT_TYPE_CRUMBLE, 0);
    Land();
    HandleLifts();
    // He is still stood on it in the frame it breaks.
    EXPECT_EQ(PlayerY, kStandY);
    // A broken platform is parked far off to the left rather than removed.
    EXPECT_EQ(LiftX[0], -70000000);
    ASSERT_EQ(EffectCount, 2);
    // Each half is 45 px square and starts 10 px above the top. The left half sits 2 px and the
    // right half 43 px in from the platform's left edge. Both are thrown up at -1400 and apart at
    // 240 either way, with vertical friction 160 and a 120-frame timer.
    const struct {
        int x, y, vx, vy, type;
    } halves[] = {{kLiftX + 200, kLiftY - 1000, -240, -1400, EFFECT_LIFT_HALF_LEFT},
                  {kLiftX + 4300, kLiftY - 1000, 240, -1400, EFFECT_LIFT_HALF_RIGHT}};
    for (int k = 0; k < 2; k++) {
        EXPECT_EQ(EffectX[k], halves[k].x);
        EXPECT_EQ(EffectY[k], halves[k].y);
        EXPECT_EQ(EffectVelX[k], halves[k].vx);
        EXPECT_EQ(EffectVelY[k], halves[k].vy);
        EXPECT_EQ(EffectFrictionX[k], 0);
        EXPECT_EQ(EffectFrictionY[k], 160);
        EXPECT_EQ(EffectSizeX[k], 4500);
        EXPECT_EQ(EffectSizeY[k], 4500);
        EXPECT_EQ(EffectType[k], halves[k].type);
        EXPECT_EQ(EffectTimer[k], 120);
    }
    // He falls from the next frame on.
    PlayerGrounded = 0;
    PlayerVelY = 200;
    HandleLifts();
    EXPECT_EQ(PlayerGrounded, 0);
}

// LiftPlayerFatigueX counts the frames the hero has been pushed. In frames 1 to 99 it equals the
// frame number and he lives. In frame 100 he dies, gets the PLAYER_MSG_MY_LEGS caption for 30
// frames, and the count is set to -5000.
TEST_F(Lifts, HeldOnAConveyorTheHeroDiesInTheHundredthFrame) {
    Place(0, LIFT_TYPE_CONVEYOR_LEFT, 0);
    for (int f = 1; f <= 100; f++) {
        // He is landed afresh each frame so that he stays on the belt whatever the push did to
        // him.
        Land();
        HandleLifts();
        if (f < 100) {
            ASSERT_EQ(PlayerHealth, 1) << f;
            ASSERT_EQ(LiftPlayerFatigueX[0], f);
        }
    }
    EXPECT_EQ(PlayerHealth, 0);
    EXPECT_EQ(PlayerMessageType, PLAYER_MSG_MY_LEGS);
    EXPECT_EQ(PlayerMessageTimer, 30);
    EXPECT_EQ(LiftPlayerFatigueX[0], -5000);
}

// Five frames on the belt give a count of 5; each frame off it takes one away, so two frames leave
// 3.
TEST_F(Lifts, ConveyorCountFallsInFramesWithoutThePush) {
    Place(0, LIFT_TYPE_CONVEYOR_RIGHT, 0);
    for (int f = 0; f < 5; f++) {
        Land();
        HandleLifts();
    }
    EXPECT_EQ(LiftPlayerFatigueX[0], 5);
    PlayerY = 1000;  // off the platform
    PlayerVelX = 0;
    HandleLifts();
    HandleLifts();
    EXPECT_EQ(LiftPlayerFatigueX[0], 3);
}

// Head 3 px below the underside while rising at 5 px a frame: his speed is reversed to +500 and he
// is set to kLiftY + 410. He loses one health point and gets 40 frames without damage, so the
// repeat hit one frame later leaves health at 1.
TEST_F(Lifts, SpikedUndersideHurtsOnceAndTurnsTheJump) {
    Place(0, 0, 0);
    LiftInteractType[0] = LIFT_INTERACT_SPIKED;
    PlayerHealth = 2;
    PlayerY = kLiftY + 300;
    PlayerVelY = -500;
    HandleLifts();
    EXPECT_EQ(PlayerVelY, 500);
    EXPECT_EQ(PlayerY, kLiftY + 410);
    EXPECT_EQ(PlayerHealth, 1);
    EXPECT_EQ(PlayerNoDamageTimer, 40);
    PlayerY = kLiftY + 300;
    HandleLifts();
    EXPECT_EQ(PlayerHealth, 1);
}

// Slot 5 is flagged in LiftTouchSpeedUp. In game 0, landing on the speed-up platform gives slots
// 10 and 11 a vertical speed of 900 and leaves the flagged slot still. With currentGame 1500, the
// flagged slot gets 900 and slot 10 stays still.
TEST_F(Lifts, SpeedUpPlatformStartsTheOthers) {
    Place(0, 0, 0);
    LiftInteractType[0] = LIFT_INTERACT_SPEED_UP;
    LiftTouchSpeedUp[5] = true;
    Land();
    HandleLifts();
    EXPECT_EQ(LiftVelY[10], 900);
    EXPECT_EQ(LiftVelY[11], 900);
    EXPECT_EQ(LiftVelY[5], 0);
    SetUp();
    currentGame = 1500;
    Place(0, 0, 0);
    LiftInteractType[0] = LIFT_INTERACT_SPEED_UP;
    LiftTouchSpeedUp[5] = true;
    Land();
    HandleLifts();
    EXPECT_EQ(LiftVelY[5], 900);
    EXPECT_EQ(LiftVelY[10], 0);
}

TEST_F(Lifts, DroppingMushroomIsSetOffFromFurtherLeftAndFallsTwiceAsFast) {
    Place(0, LIFT_TYPE_MUSHROOM_DROP, 0);
    PlayerY = 1000;  // far above, any height counts
    PlayerVelY = 0;
    // Right edge at 501 + 3000 = 3501, which is 1499 units left of the platform's left edge at
    // 5000 and 290 px above it; the dropping mushroom is still set off, with friction 60.
    PlayerX = kLiftX - 1499 - 3000;
    HandleLifts();
    EXPECT_EQ(LiftON[0], 1);
    EXPECT_EQ(LiftFrictionY[0], 60);
    // One frame started at a speed of 100 moves it down 260 units, to 30260.
    LiftVelY[0] = 100;
    HandleLifts();
    EXPECT_EQ(LiftY[0], kLiftY + 100 + 160);
}

// The pass-triggered platform is set off with the hero 290 px above it, and its friction of 40
// appears only on the following frame.
TEST_F(Lifts, FallOnPassIsSetOffAtAnyHeight) {
    Place(0, 0, LIFT_MOVE_FALL_ON_PASS);
    PlayerY = 1000;
    PlayerVelY = 0;
    HandleLifts();
    EXPECT_EQ(LiftON[0], 1);
    HandleLifts();
    EXPECT_EQ(LiftFrictionY[0], 40);
}

// Each row sets speed 300 and a direction, then checks one frame's step. A horizontal mover steps
// 300 in game 0 and 600 in games 1500 and 3000, while the plain horizontal mover steps 300 even in
// game 1500. A vertical mover steps 300 in game 0 and 600 in game 300. Direction 1 steps right or
// down and 0 steps left or up; the elevator climbs 300 with direction 0.
TEST_F(Lifts, MoversStepOnceInTheFirstGameAndTwiceInTheOthers) {
    const struct {
        int movement, game, direction, dx, dy;
    } cases[] = {
        {LIFT_MOVE_HORIZONTAL, 0, 1, 300, 0},       {LIFT_MOVE_HORIZONTAL, 1500, 1, 600, 0},
        {LIFT_MOVE_HORIZONTAL, 3000, 0, -600, 0},   {LIFT_MOVE_HORIZONTAL_PLAIN, 1500, 0, -300, 0},
        {LIFT_MOVE_VERTICAL, 0, 1, 0, 300},         {LIFT_MOVE_VERTICAL, 300, 0, 0, -600},
        {LIFT_MOVE_ELEVATOR, 0, 0, 0, -300},
    };
    for (const auto& c : cases) {
        SetUp();
        currentGame = c.game;
        Place(0, 0, c.movement);
        LiftVelX[0] = 300;
        LiftDirection[0] = c.direction;
        PlayerHealth = 0;
        HandleLifts();
        EXPECT_EQ(LiftX[0] - kLiftX, c.dx) << c.movement << " game " << c.game;
        EXPECT_EQ(LiftY[0] - kLiftY, c.dy) << c.movement << " game " << c.game;
    }
}

// In game 1500, with speed 200 and direction 0, the hero standing on it is moved 300 to the left,
// from 10000 to 9700.
TEST_F(Lifts, HorizontalMoverCarriesTheHeroInTheAddedGames) {
    currentGame = 1500;
    Place(0, 0, LIFT_MOVE_HORIZONTAL);
    LiftVelX[0] = 200;
    LiftDirection[0] = 0;
    Land();
    HandleLifts();
    EXPECT_EQ(PlayerX, 10000 - 300);
}

// An elevator at -2200, above the top edge, reappears at 44000, and one at 44100 reappears at
// -2100. A fatigue count of 1 on this platform turns its direction to 1.
TEST_F(Lifts, ElevatorWrapsBetweenTheEdgesOfTheScreen) {
    Place(0, 0, LIFT_MOVE_ELEVATOR);
    PlayerHealth = 0;
    LiftY[0] = -2200;
    HandleLifts();
    EXPECT_EQ(LiftY[0], 42000 + 2000);
    LiftY[0] = 44100;
    HandleLifts();
    EXPECT_EQ(LiftY[0], -2100);
    LiftPlayerFatigueX[0] = 1;
    HandleLifts();
    EXPECT_EQ(LiftDirection[0], 1);
}

// Rows bracket the cull edges with a speed of 500. A platform at x 60100 still moves, but one at
// 60101 stands still. On the left, one whose right edge is at -12010 moves, but one at -12011
// stands still.
TEST_F(Lifts, PlatformsFarFromTheViewStandStill) {
    const struct {
        int x;
        bool moves;
    } cases[] = {{48000 + 12100, true}, {48000 + 12101, false}, {-12010 - kLiftW, true}, {-12011 - kLiftW, false}};
    for (const auto& c : cases) {
        SetUp();
        Place(0, 0, 0);
        LiftX[0] = c.x;
        LiftVelY[0] = 500;
        HandleLifts();
        EXPECT_EQ(LiftY[0] != kLiftY, c.moves) << c.x;
    }
}

// Movement 0 with zero speed holds the bridge in place. Once its movement becomes fall-on-step and
// it is set off, the fall pull applies.
TEST_F(Lifts, CastleBridgeFallsOnceTheAxeSetsItOff) {
    // The axe drops slot 20: movement 1, set off.
    Place(kCastleBridgeLift, 0, 0);
    PlayerHealth = 0;
    HandleLifts();
    EXPECT_EQ(LiftY[kCastleBridgeLift], kLiftY);
    LiftMovementType[kCastleBridgeLift] = LIFT_MOVE_FALL_ON_STEP;
    LiftON[kCastleBridgeLift] = 1;
    for (int f = 0; f < 5; f++) HandleLifts();
    // 0, 0, 60, 120, 180 added over five frames.
    EXPECT_EQ(LiftY[kCastleBridgeLift], kLiftY + 360);
}

// Only enemies of movement 1 ride. Their bottom may be from 99 units above the platform top down
// to 1699 below it, and such an enemy is set with its top at 30000 - 3000 + 100 = 27100 and
// grounded. Movement 0 and 2 are left where they were.
TEST_F(Lifts, WalkingEnemiesRideAndOthersDoNot) {
    Place(0, 0, 0);
    PlayerHealth = 0;
    const struct {
        int movement, bottomBelowTop;
        bool carried;
    } cases[] = {{1, 300, true}, {1, 1200 + 499, true}, {1, 1200 + 500, false}, {1, -99, true},
                 {1, -100, false}, {0, 300, false},     {2, 300, false}};
    for (const auto& c : cases) {
        ClearAllEnemies();
        EnemyMovementType[0] = c.movement;
        EnemyX[0] = 8000;
        EnemySizeX[0] = 3000;
        EnemySizeY[0] = 3000;
        EnemyY[0] = kLiftY + c.bottomBelowTop - 3000;
        const int before = EnemyY[0];
        HandleLifts();
        EXPECT_EQ(EnemyY[0], c.carried ? kLiftY - 3000 + 100 : before) << c.bottomBelowTop;
        EXPECT_EQ(EnemyGrounded[0], c.carried ? 1 : 0) << c.bottomBelowTop;
    }
}

// After 200000 frames of falling, the platform must sit below y 42000 with its speed held under
// 1000.
TEST_F(Lifts, AFallenPlatformStopsFarBelowInsteadOfWrapping) {
    Place(0, 0, LIFT_MOVE_FALL_ON_STEP);
    LiftON[0] = 1;
    PlayerHealth = 0;
    for (int f = 0; f < 200000; f++) HandleLifts();
    EXPECT_GT(LiftY[0], 42000);
    EXPECT_LT(LiftVelY[0], 1000);
    // Empty and crumbled slots never move and never wrap.
    EXPECT_EQ(LiftX[1], INT_MIN);
    EXPECT_EQ(LiftY[1], INT_MIN);
    // RenderLifts runs over the fallen and parked slots; the call only has to return.
    RenderLifts();
}

}  // namespace
