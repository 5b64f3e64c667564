// The hero's movement driven by scripted keys on small fixture stages, against
// the numbers of the movement rules (jump speed 1200, gravity 100, boosts
// 1300/1400/1500, acceleration 40, friction 60, limits 800 and 1600).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/global_vars.h"
#include "game/player.h"
#include "tests/harness_stage.h"

namespace {

// Holds jump from standing for `frames` frames (counting the arming frame)
// and returns how far above the floor the hero's top got.
int JumpRise(int holdFrames, int totalFrames) {
    int top = PlayerY;
    StagePress(kKeyJump);
    for (int f = 0; f < totalFrames; f++) {
        if (f == holdFrames) StageRelease(kKeyJump);
        StageRunFrame();
        top = std::min(top, PlayerY);
    }
    if (holdFrames >= totalFrames) StageRelease(kKeyJump);
    StageRunFrames(2);
    return kStandY - top;
}

void WalkRight(int frames) {
    StagePress(kKeyRight);
    StageRunFrames(frames);
}

}  // namespace

TEST(PlayerMove, ArmThenFireJumpsOnTheSecondFrame) {
    StageFixtureFloor(6000);
    StagePress(kKeyJump);
    StageRunFrame();  // armed
    EXPECT_EQ(PlayerY, kStandY);
    EXPECT_EQ(PlayerAction[1], 10);
    StageRunFrame();  // fired: lifted 4 px, then moved by -1200, then gravity
    EXPECT_EQ(PlayerY, kStandY - 400 - 1200);
    EXPECT_EQ(PlayerVelY, -1100);
    EXPECT_EQ(PlayerJumpTimer, 10);
    StageRelease(kKeyJump);
    StageRunFrames(40);
    EXPECT_EQ(PlayerY, kStandY);
}

// Rise = 400 + 1200 + 1100 + 1000 + (boost + ... + 100), or the plain 900 on.
struct JumpCase {
    const char* name;
    int walkFrames;  // Right held this long first (and kept held)
    int holdFrames;
    int rise;
};

TEST(PlayerMove, JumpHeightsHeldShortAndAtRunSpeed) {
    const JumpCase cases[] = {
        {"held", 0, 40, 3700 + 9100},
        // Released so that the fourth frame of the jump no longer sees it.
        {"short", 0, 2, 400 + 1200 + 1100 + 1000 + 900 + 800 + 700 + 600 + 500 + 400 + 300 + 200 + 100},
        {"moving", 8, 40, 3700 + 10500},
        {"running", 46, 40, 3700 + 12000},
    };
    for (const JumpCase& c : cases) {
        SCOPED_TRACE(c.name);
        StageFixtureFloor(1000);
        if (c.walkFrames > 0) WalkRight(c.walkFrames);
        EXPECT_EQ(JumpRise(c.holdFrames, 40), c.rise);
        if (c.walkFrames > 0) StageRelease(kKeyRight);
        StageRunFrames(2);
    }
}

TEST(PlayerMove, HeldJumpJumpsAgainRightAfterLanding) {
    StageFixtureFloor(6000);
    StagePress(kKeyJump);
    std::vector<int> takeoffs, landings;
    bool air = false;
    for (int f = 0; f < 80; f++) {
        StageRunFrame();
        if (PlayerVelY == -1100 && PlayerJumpTimer == 10) takeoffs.push_back(f);
        if (PlayerY < kStandY) air = true;
        if (air && PlayerY == kStandY) {
            landings.push_back(f);
            air = false;
        }
    }
    StageRelease(kKeyJump);
    StageRunFrames(2);
    ASSERT_GE(takeoffs.size(), 2u);
    ASSERT_GE(landings.size(), 1u);
    EXPECT_EQ(takeoffs[0], 1);
    EXPECT_GT(takeoffs[1], landings[0]);
    EXPECT_LE(takeoffs[1] - landings[0], 2);
}

TEST(PlayerMove, WalkingReaches701ThenGrowsBy4To800) {
    StageFixtureFloor(1000);
    StagePress(kKeyRight);
    std::vector<int> speed;
    for (int f = 0; f < 60; f++) {
        StageRunFrame();
        speed.push_back(PlayerVelX);
    }
    StageRelease(kKeyRight);
    StageRunFrames(20);
    for (int n = 1; n <= 17; n++) EXPECT_EQ(speed[n - 1], 40 * n) << n;
    EXPECT_EQ(speed[17], 705);  // 720 clamped to 701, then +4
    EXPECT_EQ(speed[18], 709);
    EXPECT_EQ(speed[40], 797);
    EXPECT_EQ(speed[41], 800);  // 801 held at the limit
    EXPECT_EQ(speed[59], 800);
    EXPECT_EQ(PlayerLookingDirection, 1);
}

TEST(PlayerMove, FrictionStopsAnUnsteeredHero) {
    StageFixtureFloor(1000);
    PlayerVelX = 800;
    std::vector<int> speed;
    for (int f = 0; f < 15; f++) {
        StageRunFrame();
        speed.push_back(PlayerVelX);
    }
    for (int n = 1; n <= 13; n++) EXPECT_EQ(speed[n - 1], 800 - 60 * n) << n;
    EXPECT_EQ(speed[13], 0);  // 20 is within 30 of still
}

TEST(PlayerMove, SkiddingAgainstTheRunLoses100AFrame) {
    StageFixtureFloor(1000);
    PlayerVelX = 800;
    StagePress(kKeyLeft);
    StageRunFrame();
    EXPECT_EQ(PlayerVelX, 700);  // push 40, then skid 40 + 20
    EXPECT_EQ(PlayerLookingDirection, 0);
    StageRunFrame();
    EXPECT_EQ(PlayerVelX, 600);
    StageRelease(kKeyLeft);
    StageRunFrames(30);
}

TEST(PlayerMove, LeftAndRightTogetherWalkRight) {
    StageFixtureFloor(6000);
    StagePress(kKeyLeft);
    StagePress(kKeyRight);
    StageRunFrames(3);
    EXPECT_EQ(PlayerLookingDirection, 1);
    EXPECT_EQ(PlayerVelX, 120);
    StageRelease(kKeyLeft);
    StageRelease(kKeyRight);
    StageRunFrames(5);
}

TEST(PlayerMove, SlipperyGroundNetsTenAFrameAndSlides) {
    StageFixtureFloor(1000, 5);
    StagePress(kKeyRight);
    StageRunFrames(10);
    EXPECT_EQ(PlayerVelX, 100);
    StageRunFrames(20);
    EXPECT_EQ(PlayerVelX, 300);
    StageRelease(kKeyRight);
    StageRunFrame();  // the release is seen from the next frame on
    EXPECT_EQ(PlayerVelX, 310);
    StageRunFrame();
    EXPECT_EQ(PlayerVelX, 300);
    StageRunFrame();
    EXPECT_EQ(PlayerVelX, 290);
}

struct LimitCase {
    int start;
    std::vector<int> after;  // speed after each frame
};

TEST(PlayerMove, SpeedLimitsInTheAir) {
    const LimitCase cases[] = {
        {2400, {2200, 2000, 1800, 1600, 1400, 1200, 1000, 1000, 1000}},
        {-2400, {-2200, -2000, -1800, -1600, -1400, -1200, -1000, -1000}},
        {1100, {900, 800}},
        {900, {800, 800}},
        {-900, {-800}},
        {1000, {1000, 1000}},
        {-1000, {-1000}},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.start);
        StageFixtureEmpty(20000, 0);
        PlayerVelX = c.start;
        for (size_t i = 0; i < c.after.size(); i++) {
            int before = PlayerX;
            StageRunFrame();
            PlayerX = before;  // keep the hero inside the picture
            EXPECT_EQ(PlayerVelX, c.after[i]) << "frame " << i + 1;
        }
    }
    // Gravity adds 100 a frame up to a fall of 1600.
    StageFixtureEmpty(20000, -20000);
    StageRunFrames(15);
    EXPECT_EQ(PlayerVelY, 1500);
    StageRunFrames(3);
    EXPECT_EQ(PlayerVelY, 1600);
}

TEST(PlayerMove, ScreenEdgesStopTheHero) {
    StageFixtureFloor(900);
    PlayerVelX = -800;
    StageRunFrame();  // 900 - 800 + friction's 60 back
    StageRunFrame();
    EXPECT_EQ(PlayerX, 100);
    EXPECT_EQ(PlayerVelX, 0);

    StageFixtureFloor(44500);
    PlayerVelX = 800;
    StageRunFrame();
    EXPECT_EQ(PlayerX, 48000 - 3000);
    EXPECT_EQ(PlayerVelX, 0);
}

TEST(PlayerMove, FallingOutKillsAndLavaSaysSo) {
    StageFixtureEmpty(6000, 50000);
    StageRunFrames(20);
    EXPECT_LE(PlayerHealth, -2);
    EXPECT_NE(PlayerMessageType, PLAYER_MSG_LAVA);

    StageFixtureEmpty(6000, 37500, 4);
    StageRunFrames(5);
    EXPECT_LE(PlayerHealth, -2);
    EXPECT_EQ(PlayerMessageType, PLAYER_MSG_LAVA);
}

TEST(PlayerMove, SwimmingStrokesEveryTenFramesThenSinksTwoPixels) {
    StageFixtureEmpty(6000, 20000, 10);
    StagePress(kKeyJump);
    std::vector<int> strokes;
    for (int f = 0; f < 45; f++) {
        StageRunFrame();
        if (PlayerVelY == -1100 && PlayerSwimDelay == 10) strokes.push_back(f);
    }
    StageRelease(kKeyJump);
    ASSERT_GE(strokes.size(), 3u);
    for (size_t i = 1; i < strokes.size(); i++) EXPECT_EQ(strokes[i] - strokes[i - 1], 10);
    StageRunFrames(14);
    int y = PlayerY;
    StageRunFrame();
    EXPECT_EQ(PlayerY - y, 200);
    EXPECT_EQ(PlayerSwimDelay, -3);  // the delay rests at its floor

    // The surface: never above 7 pixels.
    StageFixtureEmpty(6000, 1200, 10);
    StagePress(kKeyJump);
    StageRunFrames(2);  // armed, then the stroke
    StageRelease(kKeyJump);
    EXPECT_EQ(PlayerY, 700);
    EXPECT_EQ(PlayerVelY, 100);  // stopped at the surface, then gravity

    // A body that is not alive floats up.
    StageFixtureEmpty(6000, 20000, 10);
    PlayerHealth = -20;
    StageRunFrame();
    EXPECT_EQ(PlayerY, 19800);
}

TEST(PlayerMove, InputTimerHoldsTheKeysButArmsTheJump) {
    StageFixtureFloor(6000);
    PlayerInputTimer = 5;
    StagePress(kKeyJump);
    StagePress(kKeyRight);
    StageRunFrames(5);
    EXPECT_EQ(PlayerY, kStandY);
    EXPECT_EQ(PlayerVelX, 0);
    EXPECT_EQ(PlayerAction[1], 10);
    StageRunFrame();  // the timer has run out: the armed jump fires
    EXPECT_EQ(PlayerVelY, -1100);
    StageRelease(kKeyJump);
    StageRelease(kKeyRight);
    StageRunFrames(40);
}

TEST(PlayerMove, GivingUpLeavesABonusRoom) {
    StageFixtureFloor(6000);
    PlimboSection = 5;
    stagepoint = 1;
    StagePress(kKeyGiveUp);
    StageRunFrame();
    StageRelease(kKeyGiveUp);
    StageRunFrame();
    EXPECT_LE(PlayerHealth, 0);
    EXPECT_EQ(PlimboSection, 0);
    EXPECT_EQ(stagepoint, 0);
}
