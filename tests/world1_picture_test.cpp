// What a player sees when level 1-1 starts: the hero, the ground and every
// block in view are drawn from the real pictures over the overworld sky.
#include <gtest/gtest.h>

#include "game/global_vars.h"
#include "game/world.h"
#include "tests/harness.h"
#include "tests/harness_game.h"

namespace {

constexpr uint32_t kSky = 0xA0B4FA;

class World1Picture : public ::testing::Test {
  protected:
    void SetUp() override {
        HarnessLoadAssets();
        HarnessResetGame();
        currentGame = 0;
        PlimboWorld = 1;
        PlimboLevel = 1;
        PlimboSection = 0;
        CurrentPlayerCheckpoint = 0;
        PlimboState = STATE_IN_GAME;
        InGameInitialized = 0;
        HarnessRunFrames(3);  // build, then past the one frame of fade
        ASSERT_EQ(PlimboState, STATE_IN_GAME);
        ASSERT_EQ(InGameInitialized, 1);
    }
};

TEST_F(World1Picture, HeroStandsOnDrawnGroundUnderTheSky) {
    EXPECT_EQ(HarnessScreenRGB(240, 20), kSky);
    int heroX = PlayerX / 100 + PlayerSizeX / 200, heroY = PlayerY / 100 + PlayerSizeY / 200;
    EXPECT_NE(HarnessScreenRGB(heroX, heroY), kSky) << "no hero at " << heroX << "," << heroY;
    for (int x : {15, 120, 300, 465}) {
        EXPECT_NE(HarnessScreenRGB(x, 380), kSky) << "no ground at x " << x;
    }
}

TEST_F(World1Picture, EveryBlockInViewIsDrawn) {
    int inView = 0;
    for (int i = 0; i < kBlockSlots; i++) {
        long long sx = (long long)BlockX[i] - fx, sy = (long long)BlockY[i] - fy;
        if (sx < 0 || sx > 45000 || sy < 0 || sy > 39000) continue;
        if (BlockType[i] >= 7 && BlockType[i] < 100) continue;  // hidden kinds show nothing
        inView++;
        int cx = (int)(sx / 100) + 15, cy = (int)(sy / 100) + 15;
        EXPECT_NE(HarnessScreenRGB(cx, cy), kSky) << "block " << i << " of kind " << BlockType[i];
    }
    EXPECT_GT(inView, 3);
}

}  // namespace
