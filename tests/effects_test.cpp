// Effects: their motion, their window and their lifetimes.
#include <gtest/gtest.h>

#include <climits>

#include "game/effects.h"
#include "game/global_vars.h"
#include "game/world.h"
#include "platform/DxLib.h"
#include "tests/harness.h"

namespace {

// Checks how effects move under their speed and gravity, when they leave the view window, when
// their lifetime ends, and what drawing leaves in shared drawing state. Each test starts from a
// reset game with an empty effect table and fx and fy at 0. It creates effects with
// CreateEffectLegacy, steps them with HandleEffects and reads the parallel Effect* arrays. The
// tests expect the first effect created after a clear in slot 0 and the next in slot 1. A finished
// effect is recognised by EffectX holding kEffectFinishedX.
class Effects : public ::testing::Test {
  protected:
    void SetUp() override {
        HarnessResetGame();
        ClearAllEffects();
        // fx is the left edge the window rules are measured from, as WindowFollowsTheCamera shows,
        // so zeroing it puts the window at the world origin for every case below.
        fx = fy = 0;
    }
};

TEST_F(Effects, CoinRisesSixteenTimesAndIsFinishedInItsSeventeenthPass) {
    // A coin block at (20000, 20000) gives its coin at x + 10.
    CreateEffectLegacy(20010, 20000, 0, -800, 0, 40, 3000, 3000, EFFECT_COIN, 16);
    // Mirrors the motion the test expects: each pass adds the current speed to y, then adds
    // gravity 40 to the speed, so the first pass moves -800 and the second -760.
    int y = 20000, vy = -800;
    for (int pass = 1; pass <= 16; pass++) {
        HandleEffects();
        y += vy;
        vy += 40;
        ASSERT_EQ(EffectY[0], y) << pass;
        ASSERT_EQ(EffectX[0], 20010) << pass;
    }
    // Sixteen steps from 800 down to 200 in steps of 40 average 500, 8000 in all, so y ends at
    // 12000.
    EXPECT_EQ(EffectY[0], 20000 - 800 - 760 - 720 - 680 - 640 - 600 - 560 - 520 - 480 - 440 - 400 - 360 - 320 - 280 -
                              240 - 200);
    // With a lifetime of 16, the seventeenth pass marks the slot finished instead of moving it.
    HandleEffects();
    EXPECT_EQ(EffectX[0], kEffectFinishedX);
}

TEST_F(Effects, BrokenBrickPiecesFlyApart) {
    // The four dots of a brick broken at (30000, 15000).
    const struct {
        int vx, vy;
    } pieces[] = {{300, -1000}, {-300, -1000}, {240, -1400}, {-240, -1400}};
    for (const auto& p : pieces) CreateEffectLegacy(31200, 16200, p.vx, p.vy, 0, 160, 1000, 1000, EFFECT_DEBRIS, 120);
    for (int f = 0; f < 3; f++) HandleEffects();
    for (int k = 0; k < 4; k++) {
        // Three moves: v, v + 160, v + 320.
        EXPECT_EQ(EffectX[k], 31200 + 3 * pieces[k].vx) << k;
        // Gravity 160 is added after each move, so three passes add 0 + 160 + 320 = 480; the first
        // piece ends at 16200 - 3000 + 480 = 13680.
        EXPECT_EQ(EffectY[k], 16200 + 3 * pieces[k].vy + 480) << k;
        // The timer drops by one per pass, from 120 to 117.
        EXPECT_EQ(EffectTimer[k], 117) << k;
    }
}

TEST_F(Effects, WindowHasNoRightHandLimit) {
    const struct {
        int x, y, w, h;
        bool moves;
    } cases[] = {
        {10000, 48000, 1000, 1000, true},     // top 480 px down: still in
        {10000, 48001, 1000, 1000, false},    // more than 60 px below the bottom
        {10000, 45000, 1000, 1000, true},
        {10000, -9010, 1000, 1000, true},     // bottom 80 px above the top
        {10000, -9011, 1000, 1000, false},
        {-1010, 10000, 1000, 1000, true},     // right edge just on screen
        {-1011, 10000, 1000, 1000, false},
        {900000, 10000, 1000, 1000, true},    // far right: no limit
        {INT_MIN, INT_MIN, 0, 0, false},      // an empty slot
    };
    // Each case clears the table so its effect is always in slot 0.
    for (const auto& c : cases) {
        ClearAllEffects();
        // Speed (100, 100) and no gravity, so one pass inside the window moves x by exactly 100; a
        // pass outside leaves x at kEffectFinishedX instead.
        CreateEffectLegacy(c.x, c.y, 100, 100, 0, 0, c.w, c.h, EFFECT_COIN, 10);
        HandleEffects();
        EXPECT_EQ(EffectX[0] == c.x + 100, c.moves) << c.x << "," << c.y;
        if (!c.moves) {
            EXPECT_EQ(EffectX[0], kEffectFinishedX) << c.x << "," << c.y;
        }
    }
}

TEST_F(Effects, WindowFollowsTheCamera) {
    fx = 100000;
    CreateEffectLegacy(100000 - 1010, 10000, 0, 0, 0, 0, 1000, 1000, EFFECT_COIN, 10);
    CreateEffectLegacy(100000 - 1011, 10000, 0, 0, 0, 0, 1000, 1000, EFFECT_COIN, 10);
    // The checks are made straight after creation, with no pass, on the same edge as the fx = 0
    // cases: x = fx - 1010 with width 1000 keeps its right edge 10 inside, one unit less is out.
    EXPECT_FALSE(EffectOutsideWindow(0));
    EXPECT_TRUE(EffectOutsideWindow(1));
}

TEST_F(Effects, ALifetimeOfZeroFinishesWithoutMoving) {
    CreateEffectLegacy(10000, 10000, 500, 500, 0, 0, 1000, 1000, EFFECT_DEBRIS, 0);
    CreateEffectLegacy(10000, 10000, 500, 500, 0, 0, 1000, 1000, EFFECT_DEBRIS, -3);
    // Lifetimes of 0 and below finish on the first pass before any move, so y keeps its start of
    // 10000.
    HandleEffects();
    EXPECT_EQ(EffectX[0], kEffectFinishedX);
    EXPECT_EQ(EffectY[0], 10000);
    EXPECT_EQ(EffectX[1], kEffectFinishedX);
}

TEST_F(Effects, DrawingARightHalfLeavesThePicturesUnmirrored) {
    CreateEffectLegacy(10000, 10000, 0, 0, 0, 0, 4500, 4500, EFFECT_LIFT_HALF_RIGHT, 10);
    CreateEffectLegacy(12000, 10000, 0, 0, 0, 0, 1000, 1000, 77, 10);  // never drawn
    // mirror is set before drawing; after RenderEffects has drawn a right half, the test expects
    // it back at 0.
    mirror = 1;
    RenderEffects();
    EXPECT_EQ(mirror, 0);
}

TEST_F(Effects, DebrisKeepsTheLastColourInWaterAndEndsOnItsBlackOutline) {
    for (int look : {1, 2, 4, 10}) {
        // Every level look tried, including 4 and 10, gives the same result.
        LevelType = look;
        ClearAllEffects();
        CreateEffectLegacy(10000, 10000, 0, 0, 0, 0, 1000, 1000, EFFECT_DEBRIS, 10);
        // A non-black colour is set first, so only the debris drawing can turn gfxcolor to opaque
        // black.
        setcolor(9, 9, 9);
        RenderEffects();
        EXPECT_EQ(gfxcolor, 0xFF000000u) << look;
    }
}

TEST_F(Effects, KindsThatAreNeverDrawnStillMoveAndExpire) {
    currentGame = 0;
    CreateEffectLegacy(10000, 30000, 0, -100, 0, 0, 2900, 2900, EFFECT_RISING_ITEM, 3);
    CreateEffectLegacy(10000, 30000, 0, -100, 0, 0, 2900, 2900, 77, 3);
    for (int f = 0; f < 3; f++) {
        HandleEffects();
        RenderEffects();
    }
    // Speed -100 for three passes: 30000 - 300, whether or not the kind is drawn.
    EXPECT_EQ(EffectY[0], 29700);
    EXPECT_EQ(EffectY[1], 29700);
    // With a lifetime of 3, the fourth pass finishes both effects.
    HandleEffects();
    EXPECT_EQ(EffectX[0], kEffectFinishedX);
    EXPECT_EQ(EffectX[1], kEffectFinishedX);
}

}  // namespace
