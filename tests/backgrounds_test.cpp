// Decorations: which picture each kind shows in each look, the view test
// and the closing texts.
#include <gtest/gtest.h>

#include <climits>

#include "game/backgrounds.h"
#include "game/global_vars.h"
#include "game/world.h"
#include "tests/harness.h"

namespace {

class Backgrounds : public ::testing::Test {
  protected:
    void SetUp() override {
        HarnessResetGame();
        ClearAllBackgrounds();
        fx = fy = 0;
    }
};

TEST_F(Backgrounds, EachKindShowsItsPictureInEachLook) {
    const int S = BACKGROUND_SOURCE_SHEET, J = BACKGROUND_SOURCE_JX, N = BACKGROUND_SOURCE_NONE;
    const struct {
        int levelType, kind, source, number, dx;
    } cases[] = {
        {1, 0, S, 0, 0},  {1, 1, S, 1, 0},   {2, 2, S, 2, 0},   {4, 30, S, 30, 0}, {6, 20, S, 20, 0},
        {10, 5, S, 5, 0}, {3, 4, S, 4, 0},
        // The castle stands 5 px left of its slot in every look.
        {1, 3, S, 3, -5}, {5, 3, S, 3, -5},  {0, 3, S, 3, -5},  {7, 3, S, 3, -5},
        // Ice stages: kinds 1 and 2 take their ice pictures, the others none.
        {5, 1, J, 0, 0},  {5, 2, J, 1, 0},   {5, 0, N, 0, 0},   {5, 4, N, 0, 0},   {5, 20, N, 0, 0},
        // Random stages and unknown looks show only the castle.
        {0, 0, N, 0, 0},  {0, 1, N, 0, 0},   {8, 2, N, 0, 0},
        // Kinds outside the sheet's rows show nothing.
        {1, 160, S, 160, 0}, {1, 161, N, 0, 0}, {1, -1, N, 0, 0}, {1, INT_MAX, N, 0, 0}, {1, INT_MIN, N, 0, 0},
    };
    for (const auto& c : cases) {
        LevelType = c.levelType;
        SBackgroundLook look = BackgroundLook(c.kind);
        EXPECT_EQ(look.source, c.source) << c.levelType << "/" << c.kind;
        if (c.source != N) {
            EXPECT_EQ(look.number, c.number) << c.levelType << "/" << c.kind;
            EXPECT_EQ(look.dx, c.dx) << c.levelType << "/" << c.kind;
        }
    }
}

TEST_F(Backgrounds, ClosingTexts) {
    EXPECT_STREQ(BackgroundText(BACKGROUND_TEXT_51), "51");
    EXPECT_STREQ(BackgroundText(BACKGROUND_GAME_CLEAR), "ゲームクリアー");
    EXPECT_STREQ(BackgroundText(BACKGROUND_THANKS), "プレイしてくれてありがとー");
    EXPECT_EQ(BackgroundText(3), nullptr);
    EXPECT_EQ(BackgroundText(103), nullptr);
}

TEST_F(Backgrounds, AppendingWrapsTheCursorAndMendsAStrayOne) {
    BackgroundCount = 40;
    AddBackground(100, 200, BACKGROUND_GAME_CLEAR);
    EXPECT_EQ(BackgroundX[40], 100);
    EXPECT_EQ(BackgroundCount, 0);
    BackgroundCount = 41;
    AddBackground(300, 400, BACKGROUND_THANKS);
    EXPECT_EQ(BackgroundType[0], BACKGROUND_THANKS);
    EXPECT_EQ(BackgroundCount, 1);
    BackgroundCount = -7;
    AddBackground(5, 6, 3);
    EXPECT_EQ(BackgroundX[0], 5);
    EXPECT_EQ(BackgroundCount, 1);
}

TEST_F(Backgrounds, DrawingVisitsEverySlotWithoutWrapping) {
    // Empty slots at INT_MIN, far-off ones, and a camera far to the right.
    BackgroundX[0] = INT_MAX;
    BackgroundY[0] = INT_MAX;
    BackgroundType[0] = 3;
    BackgroundX[1] = 20000;
    BackgroundY[1] = 10000;
    BackgroundType[1] = BACKGROUND_THANKS;
    for (int camera : {0, 2000000000, -2000000000}) {
        fx = camera;
        for (int look : {0, 1, 5}) {
            LevelType = look;
            currentGame = 1500;
            RenderBackground();
        }
    }
    EXPECT_EQ(t, kBackgroundSlots);
}

}  // namespace
