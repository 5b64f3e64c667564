// Walls and pipes against the hero: which kinds hold him, the margins of each
// face, and the pipe mouths.
#include <gtest/gtest.h>

#include <climits>

#include "game/global_vars.h"
#include "game/objects.h"
#include "game/player_sequences.h"
#include "game/world.h"
#include "platform/loadg.h"
#include "tests/harness_objects.h"

namespace {

// One 60 by 60 pixel object at screen (300, 300).
constexpr int kOX = 30000, kOY = 30000, kW = 6000, kH = 6000;

// Each case starts and ends on the reset object fixture, so placed objects never reach other
// suites.
class Walls : public ::testing::Test {
   protected:
    void SetUp() override { ObjectsFixtureReset(); }
    void TearDown() override { ObjectsFixtureReset(); }
};

// The hero 5 pixels into the top of the object, falling.
void HeroOnTop() {
    // X 31000 lies inside the object's 30000 to 36000 span. Y 26900 puts his feet, 3600 below, at
    // 30500, falling 3 px a frame.
    PlayerX = 31000;
    PlayerY = kOY - 3600 + 500;
    PlayerVelY = 300;
}

// Each row gives a game index, an object kind and whether that kind holds him. In game 0, kinds
// below 100 and kind 200 hold, but 100 to 180, 300 and 500 to 600 do not. In game 1500, 200, 501,
// 503, 504 and 511 hold, but 500, 502, 505 and 510 do not. In game 300, kind 509 does not hold.
TEST_F(Walls, WhichKindsHoldTheHeroInEachGame) {
    struct Case {
        int game, kind;
        bool solid;
    };
    const Case cases[] = {
        {0, 0, true},       {0, 1, true},       {0, 2, true},       {0, 5, true},       {0, 40, true},
        {0, 50, true},      {0, 51, true},      {0, 52, true},      {0, 99, true},      {0, 200, true},
        {0, 100, false},    {0, 105, false},    {0, 180, false},    {0, 300, false},    {0, 500, false},
        {0, 501, false},    {0, 502, false},    {0, 503, false},    {0, 504, false},    {0, 509, false},
        {0, 600, false},    {1500, 501, true},  {1500, 503, true},  {1500, 504, true},  {1500, 511, true},
        {1500, 200, true},  {1500, 500, false}, {1500, 502, false}, {1500, 505, false}, {1500, 510, false},
        {300, 509, false},  {300, 0, true},
    };
    for (const Case& c : cases) {
        ObjectsFixtureReset();
        currentGame = c.game;
        PlaceObject(5, kOX, kOY, kW, kH, c.kind, 0);
        HeroOnTop();
        PlayerObjectCollisions();
        SCOPED_TRACE(testing::Message() << "game " << c.game << " kind " << c.kind);
        if (c.solid) {
            // Stood on the top as it is after this frame's fall, 1 px in.
            EXPECT_EQ(PlayerY, ObjectY[5] - 3600 + 100);
            EXPECT_EQ(PlayerVelY, 0);
            EXPECT_EQ(PlayerGrounded, 1);
        } else {
            // Not held: Y stays at 26900 and the fall speed at 300.
            EXPECT_EQ(PlayerY, kOY - 3100);
            EXPECT_EQ(PlayerVelY, 300);
            EXPECT_EQ(PlayerGrounded, 0);
        }
    }
}

// Rows put the hero one unit either side of each face's margin on a 30000 to 36000 block, with him
// 3000 wide as the side-pipe cases assume. A landing needs X from 27201 to 35799, feet at most
// 2399 below the top and upward speed no faster than -100. Side hits set him 2 px outside the face
// and stop him, up to a depth short of the middle. A ceiling hit needs X from 27401, sets him 2 px
// below, and turns -900 into a fall at 600.
TEST_F(Walls, EachFaceCatchesTheHeroAtItsMarginAndNotOneUnitOutside) {
    struct Case {
        const char* name;
        int px, py, vx, vy;
        int wantX, wantY, wantVX, wantVY;
    };
    // 30000 - 3600 + 100 = 26500, where a caught landing sets him.
    const int top = kOY - 3600 + 100;
    const Case cases[] = {
        {"landing, left edge out", 27200, 26900, 0, 300, 27200, 26900, 0, 300},
        {"landing, left edge in", 27201, 26900, 0, 300, 27201, top, 0, 0},
        {"landing, right edge in", 35799, 26900, 0, 300, 35799, top, 0, 0},
        {"landing, right edge out", 35800, 26900, 0, 300, 35800, 26900, 0, 300},
        {"landing, rising too fast", 31000, 26900, 0, -101, 31000, 26900, 0, -101},
        {"landing, rising slowly", 31000, 26900, 0, -100, 31000, top, 0, 0},
        {"landing, deepest", 31000, kOY + 2399 - 3600, 0, 300, 31000, top, 0, 0},
        {"landing, too deep", 31000, kOY + 2400 - 3600, 0, 300, 31000, kOY + 2400 - 3600, 0, 300},
        {"left face, outside", 26800, 31000, 500, 0, 26800, 31000, 500, 0},
        {"left face, touching", 26801, 31000, 500, 0, 26800, 31000, 0, 0},
        {"left face, deepest", 30999, 31000, 500, 0, 26800, 31000, 0, 0},
        {"left face, too deep", 31000, 31000, 500, 0, 31000, 31000, 500, 0},
        {"right face, outside", 36200, 31000, -500, 0, 36200, 31000, -500, 0},
        {"right face, touching", 36199, 31000, -500, 0, 36200, 31000, 0, 0},
        {"right face, deepest", 32801, 31000, -500, 0, 36200, 31000, 0, 0},
        {"right face, too deep", 32800, 31000, -500, 0, 32800, 31000, -500, 0},
        {"ceiling, below", 31000, 36200, 0, -900, 31000, 36200, 0, -900},
        {"ceiling, touching", 31000, 36199, 0, -900, 31000, 36200, 0, 600},
        {"ceiling, falling already", 31000, 36199, 0, 300, 31000, 36200, 0, 300},
        {"ceiling, left edge out", 27400, 36199, 0, -900, 27400, 36199, 0, -900},
        {"ceiling, left edge in", 27401, 36199, 0, -900, 27401, 36200, 0, 600},
    };
    for (const Case& c : cases) {
        ObjectsFixtureReset();
        PlaceObject(5, kOX, kOY, kW, kH, OBJECT_GREEN_BLOCK, 0);
        PlayerX = c.px;
        PlayerY = c.py;
        PlayerVelX = c.vx;
        PlayerVelY = c.vy;
        PlayerObjectCollisions();
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlayerX, c.wantX);
        EXPECT_EQ(PlayerY, c.wantY);
        EXPECT_EQ(PlayerVelX, c.wantVX);
        EXPECT_EQ(PlayerVelY, c.wantVY);
    }
}

// With the camera at 100000, the object at world x 130000 sits at screen x 30000 under the hero,
// so the wall is shifted by fx before it meets his screen position.
TEST_F(Walls, TheCameraShiftsTheWallOnTheScreen) {
    fx = 100000;
    PlaceObject(5, kOX + 100000, kOY, kW, kH, OBJECT_PIPE, 0);
    HeroOnTop();
    PlayerObjectCollisions();
    EXPECT_EQ(PlayerGrounded, 1);
    EXPECT_EQ(PlayerY, kOY - 3500);
}

// Thirty full frames of HeroFrame keep him at 26500 with no speed and grounded, so gravity and the
// wall check settle on the same spot every frame.
TEST_F(Walls, StandingOnAWallKeepsLandingEveryFrame) {
    PlaceObject(5, kOX, kOY, kW, kH, OBJECT_GREEN_BLOCK, 0);
    HeroOnTop();
    for (int i = 0; i < 30; i++) {
        HeroFrame();
        ASSERT_EQ(PlayerY, kOY - 3500);
        ASSERT_EQ(PlayerVelY, 0);
        ASSERT_EQ(PlayerGrounded, 1);
    }
}

// In player states 10, 100, 200, 300 and 302 the block does not hold him.
TEST_F(Walls, HoldNothingDuringTheSequences) {
    for (int state : {10, 100, 200, 300, 302}) {
        ObjectsFixtureReset();
        PlaceObject(5, kOX, kOY, kW, kH, OBJECT_GREEN_BLOCK, 0);
        PlayerState = state;
        HeroOnTop();
        PlayerObjectCollisions();
        EXPECT_EQ(PlayerGrounded, 0) << state;
    }
}

// Slot 5's right edge is at -12001 and slot 6 starts at fxmax + 1, so neither holds the hero at x
// -17000 over slot 5. Moved one unit right, so that its right edge is at -12000, slot 5 catches
// him.
TEST_F(Walls, CulledOutsideTheViewWindow) {
    // Right edge more than 120 px left of the screen, or left edge past it.
    PlaceObject(5, -12000 - kW - 1, kOY, kW, kH, OBJECT_GREEN_BLOCK, 0);
    PlaceObject(6, fxmax + 1, kOY, kW, kH, OBJECT_GREEN_BLOCK, 0);
    PlayerX = -12000 - kW + 1000;
    PlayerY = kOY - 3100;
    PlayerVelY = 300;
    PlayerObjectCollisions();
    EXPECT_EQ(PlayerGrounded, 0);
    ObjectX[5] += 1;  // just inside: its right edge 120 px left of the screen
    PlayerObjectCollisions();
    EXPECT_EQ(PlayerGrounded, 1);
}

// A slot parked at kTriggerSpentX holds nothing for camera positions from -1000000 up to INT_MAX -
// fxmax, and the three renderers run over it at each one.
TEST_F(Walls, EmptyAndParkedSlotsTakePartInNothingWhereverTheCameraIs) {
    PlaceObject(7, kTriggerSpentX, kOY, kW, kH, OBJECT_GREEN_BLOCK, 0);
    for (int camera : {0, 1000000, INT_MAX - fxmax, -1000000}) {
        fx = camera;
        HeroOnTop();
        PlayerObjectCollisions();
        EXPECT_EQ(PlayerGrounded, 0);
        EXPECT_EQ(PlayerY, kOY - 3100);
        RenderWalls();
        RenderOverwritePipe();
        RenderObjectsBehind();
    }
}

// Moves clamp at the int limits: a slot at INT_MIN moved left stays there, and INT_MAX - 50 moved
// down 100 ends at INT_MAX. Slots 64 and -1 are outside the table and are ignored.
TEST_F(Walls, MovingAParkedObjectNeverWrapsAround) {
    ObjectMoveX(28, -100);
    EXPECT_EQ(ObjectX[28], INT_MIN);
    ObjectY[28] = INT_MAX - 50;
    ObjectMoveY(28, 100);
    EXPECT_EQ(ObjectY[28], INT_MAX);
    ObjectMoveX(64, 1);  // outside the table: nothing
    ObjectMoveX(-1, 1);
}

// Pipe cases reuse the wall fixture and its reset.
class Pipes : public Walls {};

// PlayerAction[3] is Down. Held on a down pipe, subtypes 0, 1, 2, 5 and 6 put him in the pipe
// state with their own PIPE_ kind and zero PlayerAITimer. Subtypes 3, 4 and 10 leave the state,
// the -1 sub-state and the timer value 77 untouched.
TEST_F(Pipes, DownPipeKindsByDestination) {
    struct Case {
        int subtype, state, kind;
    };
    const Case cases[] = {
        {0, PLAYER_STATE_PIPE, PIPE_ROCKET_TRAP}, {1, PLAYER_STATE_PIPE, PIPE_NEXT_SECTION},
        {2, PLAYER_STATE_PIPE, PIPE_DEATH},       {5, PLAYER_STATE_PIPE, PIPE_DEATH_ALT},
        {6, PLAYER_STATE_PIPE, PIPE_SKIP_TEN},    {3, PLAYER_STATE_NORMAL, -1},
        {4, PLAYER_STATE_NORMAL, -1},             {10, PLAYER_STATE_NORMAL, -1},
    };
    for (const Case& c : cases) {
        ObjectsFixtureReset();
        PlaceObject(28, kOX, kOY, kW, kH, OBJECT_DOWN_PIPE, c.subtype);
        PlayerSubState = -1;
        PlayerAITimer = 77;
        HeroOnTop();
        PlayerAction[3] = 1;
        PlayerObjectCollisions();
        SCOPED_TRACE(c.subtype);
        EXPECT_EQ(PlayerGrounded, 1);  // a pipe that cannot be entered is still solid
        EXPECT_EQ(PlayerState, c.state);
        EXPECT_EQ(PlayerSubState, c.kind);
        EXPECT_EQ(PlayerAITimer, c.state == PLAYER_STATE_PIPE ? 0 : 77);
    }
}

// A down pipe at 30000 to 36000 takes him from X 29801 to 32999, with feet 1 px into the top, Down
// held and grounded. Releasing Down, being airborne or being in state 1 stops it. A block standing
// him with his feet up to 999 above the top still counts, but 1000 above does not.
TEST_F(Pipes, DownPipeMouthMarginsAndConditions) {
    struct Case {
        const char* name;
        int px, feet, vy, down, grounded, state;
        bool enters;
    };
    const Case cases[] = {
        {"left margin out", 29800, kOY + 100, 0, 1, 1, 0, false},
        {"left margin in", 29801, kOY + 100, 0, 1, 1, 0, true},
        {"right margin in", 32999, kOY + 100, 0, 1, 1, 0, true},
        {"right margin out", 33000, kOY + 100, 0, 1, 1, 0, false},
        {"Down not held", 31000, kOY + 100, 0, 0, 1, 0, false},
        // Rising too fast to land and nothing else stood him: airborne.
        {"airborne", 31000, kOY + 100, -500, 1, 0, 0, false},
        {"giant", 31000, kOY + 100, 0, 1, 1, 1, false},
        {"feet high, stood by a block", 31000, kOY - 999, -500, 1, 1, 0, true},
        {"feet too high", 31000, kOY - 1000, -500, 1, 1, 0, false},
    };
    for (const Case& c : cases) {
        ObjectsFixtureReset();
        PlaceObject(20, kOX, kOY, kW, kH, OBJECT_DOWN_PIPE, 1);
        PlayerX = c.px;
        PlayerY = c.feet - 3600;
        PlayerVelY = c.vy;
        PlayerAction[3] = c.down;
        PlayerGrounded = c.grounded;
        PlayerState = c.state;
        PlayerObjectCollisions();
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlayerState == PLAYER_STATE_PIPE, c.enters);
    }
}

// With PlayerAction[4] at 1 and his right edge 250 units short of the side pipe, the subtype
// decides what happens. Subtype 0 throws him back, 2 takes him in, 6 launches him with the
// skip-ten kind, and 1 and 3 do nothing.
TEST_F(Pipes, SidePipeKindsByDestination) {
    struct Case {
        int subtype, state, kind;
    };
    const Case cases[] = {
        {0, PLAYER_STATE_PIPE, PIPE_THROWN_BACK},
        {2, PLAYER_STATE_PIPE, PIPE_SIDE_ENTRY},
        {6, PLAYER_STATE_LAUNCHED, PIPE_SKIP_TEN},
        {1, PLAYER_STATE_NORMAL, -1},
        {3, PLAYER_STATE_NORMAL, -1},
    };
    for (const Case& c : cases) {
        ObjectsFixtureReset();
        PlaceObject(9, kOX, kOY, kW, kH, OBJECT_SIDE_PIPE, c.subtype);
        PlayerSubState = -1;
        PlayerX = kOX - 250 - 3000;
        PlayerY = kOY + 2000;
        PlayerGrounded = 1;  // standing on the ground beside it
        PlayerAction[4] = 1;
        PlayerObjectCollisions();
        SCOPED_TRACE(c.subtype);
        EXPECT_EQ(PlayerState, c.state);
        EXPECT_EQ(PlayerSubState, c.kind);
    }
}

// A side pipe at x 30000 takes him when his right edge is within 299 units of it. His top must be
// at least 1001 below the pipe's top, and his feet, 3600 lower, at most 6399 below it.
// PlayerAction[4] at -1 does not enter.
TEST_F(Pipes, SidePipeMouthMargins) {
    struct Case {
        const char* name;
        int right, py, action;
        bool enters;
    };
    const Case cases[] = {
        {"one unit short", kOX - 300, kOY + 2000, 1, false},
        {"at the mouth", kOX - 299, kOY + 2000, 1, true},
        {"top too high", kOX - 299, kOY + 1000, 1, false},
        {"top just low enough", kOX - 299, kOY + 1001, 1, true},
        {"feet lowest", kOX - 299, kOY + 6399 - 3600, 1, true},
        {"feet too low", kOX - 299, kOY + 6400 - 3600, 1, false},
        {"walking left", kOX - 299, kOY + 2000, -1, false},
    };
    for (const Case& c : cases) {
        ObjectsFixtureReset();
        PlaceObject(9, kOX, kOY, kW, kH, OBJECT_SIDE_PIPE, 2);
        PlayerX = c.right - 3000;
        PlayerY = c.py;
        PlayerGrounded = 1;
        PlayerAction[4] = c.action;
        PlayerObjectCollisions();
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlayerState == PLAYER_STATE_PIPE, c.enters);
    }
}

// Each listed kind is drawn with six subtypes, in three games and four level types, with the trap
// display on. Placement stops at kObjectSlots and x wraps over 16 columns of 2900. Returning from
// the three renderers is the only check, and TrapDisplay is put back to 0 afterwards.
TEST_F(Pipes, DrawersRunOverEveryKindWithTheTrapDisplayOn) {
    const int kinds[] = {0,   1,   2,   5,   40,  50,  51,  52,  100, 105, 180, 200, 300,
                         500, 501, 502, 503, 504, 505, 506, 507, 508, 509, 510, 600};
    TrapDisplay = 1;
    for (int game : {0, 300, 1500}) {
        for (int lt : {1, 2, 4, 5}) {
            ObjectsFixtureReset();
            currentGame = game;
            LevelType = lt;
            int slot = 0;
            for (int kind : kinds) {
                for (int sub : {0, 1, 2, 3, 4, 10}) {
                    if (slot >= kObjectSlots) break;
                    PlaceObject(slot, 2900 * (slot % 16), 3000, 3000, 5800, kind, sub);
                    slot++;
                }
            }
            RenderObjectsBehind();
            RenderWalls();
            RenderOverwritePipe();
        }
    }
    TrapDisplay = 0;
}

}  // namespace
