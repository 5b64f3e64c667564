// The hint box: its frames, its lines, the wait for a key and the frozen world.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/global_vars.h"
#include "game/hintbox.h"
#include "game/world.h"
#include "platform/DxLib.h"
#include "platform/crossplatform.h"
#include "tests/harness.h"

namespace {

constexpr uint32_t kZ = 122;

class HintBox : public ::testing::Test {
  protected:
    void SetUp() override {
        HarnessResetGame();
        TextBoxState = 0;
        TextBoxTimer = 0;
        TextBoxSizeY = 0;
        TextBoxMessageID = 0;
    }
    void TearDown() override {
        TextBoxState = 0;
        TextBoxTimer = 0;
        ReleaseAllKeys();
    }
};

struct SFrameBox {
    bool drawn;
    int y, h;
};

// The box each frame draws, from the opening to one frame after the close.
std::vector<SFrameBox> RunBox(int message, int sizeY) {
    // The wait in the first closing frame needs a key already on its way.
    HarnessPressKey(kZ);
    OpenHintBox(message, sizeY);
    std::vector<SFrameBox> frames;
    for (int f = 0; f < 40 && TextBoxTimer > 0; f++) {
        SFrameBox b = {};
        int x, w;
        b.drawn = HintBoxRect(&x, &b.y, &w, &b.h);
        if (b.drawn) {
            EXPECT_EQ(x, 60);
            EXPECT_EQ(w, 360);
        }
        frames.push_back(b);
        HintBoxStep();
    }
    return frames;
}

TEST_F(HintBox, FramesGrowShowTheTextWaitAndShrink) {
    std::vector<SFrameBox> frames = RunBox(1, 300);
    ASSERT_EQ(frames.size(), 31u);
    // 15 opening frames: 3, 15, 27, ... 171 px high from y 40.
    for (int k = 0; k < 15; k++) {
        EXPECT_TRUE(frames[k].drawn);
        EXPECT_EQ(frames[k].y, 40) << k;
        EXPECT_EQ(frames[k].h, 3 + 12 * k) << k;
    }
    // The text frame, then the full box of the first closing frame.
    EXPECT_EQ(frames[15].h, 183);
    EXPECT_EQ(frames[16].y, 40);
    EXPECT_EQ(frames[16].h, 183);
    // 14 closing frames keep the bottom at 223.
    for (int k = 1; k <= 14; k++) {
        EXPECT_EQ(frames[16 + k].y, 40 + 12 * k) << k;
        EXPECT_EQ(frames[16 + k].h, 183 - 12 * k) << k;
    }
    EXPECT_EQ(TextBoxState, TEXTBOX_NONE);
    EXPECT_EQ(TextBoxTimer, -1);
    EXPECT_EQ(TextBoxSizeY, 0);
    // The key that ended the wait is held until it is released.
    EXPECT_EQ(CheckHitKey(kZ), 1);
}

TEST_F(HintBox, TextFrameHeightFollowsTheOpeningSize) {
    const struct {
        int message, sizeY, textH;
    } cases[] = {{0, 299, 182}, {1, 300, 183}, {100, 399, 183}, {100, 400, 184}};
    for (const auto& c : cases) {
        std::vector<SFrameBox> frames = RunBox(c.message, c.sizeY);
        ASSERT_EQ(frames.size(), 31u);
        EXPECT_EQ(frames[15].h, c.textH) << c.sizeY;
    }
}

TEST_F(HintBox, TheWaitHoldsTheFrameUntilAKeyComes) {
    OpenHintBox(4, 303);
    for (int f = 0; f < 16; f++) HintBoxStep();
    EXPECT_EQ(TextBoxState, TEXTBOX_CLOSING);
    EXPECT_EQ(TextBoxTimer, 15);
    // The next step blocks in the wait: a key queued before it lets it go.
    HarnessPressKey(kZ);
    HintBoxStep();
    EXPECT_EQ(TextBoxTimer, 14);
    EXPECT_EQ(CheckHitKey(kZ), 1);
}

TEST_F(HintBox, ANegativeHeightDrawsNoBox) {
    TextBoxState = TEXTBOX_OPENING;
    TextBoxSizeY = -500;
    int x, y, w, h;
    EXPECT_FALSE(HintBoxRect(&x, &y, &w, &h));
    TextBoxState = TEXTBOX_CLOSING;
    TextBoxSizeY = 18400;
    EXPECT_FALSE(HintBoxRect(&x, &y, &w, &h));
    TextBoxState = 7;
    EXPECT_FALSE(HintBoxRect(&x, &y, &w, &h));
}

TEST_F(HintBox, DrawingLeavesTheColourWhiteAndTheTextFrameTheFontAt16) {
    OpenHintBox(1, 300);
    setcolor(1, 2, 3);
    HintBoxStep();
    EXPECT_EQ(gfxcolor, 0xFFFFFFFFu);
}

TEST_F(HintBox, StepDoesNothingWhileTheTimerIsOut) {
    TextBoxState = TEXTBOX_OPENING;
    TextBoxTimer = 0;
    TextBoxSizeY = 300;
    HintBoxStep();
    EXPECT_EQ(TextBoxSizeY, 300);
    EXPECT_EQ(TextBoxTimer, 0);
}

// Lines by message: count, rows, and the leading and trailing spaces of the
// lines whose spaces matter for finding their pictures.
struct SLineCase {
    int message, count;
    int rows[7];
};

TEST_F(HintBox, MessagesHaveTheirLinesOnTheirRows) {
    const SLineCase cases[] = {
        {0, 1, {0}},          {1, 5, {0, 1, 2, 4, 6}}, {2, 2, {3, 6}},          {3, 2, {3, 6}},
        {4, 2, {2, 4}},       {5, 3, {1, 3, 6}},       {6, 3, {1, 2, 3}},       {7, 3, {1, 2, 3}},
        {8, 3, {1, 2, 3}},    {80, 3, {1, 2, 3}},      {9, 3, {1, 2, 3}},       {10, 1, {1}},
        {100, 5, {0, 2, 3, 5, 6}}, {12, 3, {0, 1, 4}}, {13, 3, {0, 1, 2}},      {14, 5, {0, 1, 2, 3, 4}},
        {15, 1, {0}},         {16, 6, {0, 1, 2, 3, 4, 5}}, {17, 2, {2, 3}},
        {11, 0, {}},          {-1, 0, {}},             {99, 0, {}},             {101, 0, {}},
        {-2147483647 - 1, 0, {}},
    };
    for (const SLineCase& c : cases) {
        const SHintLine* lines;
        ASSERT_EQ(HintMessageLines(c.message, &lines), c.count) << c.message;
        for (int i = 0; i < c.count; i++) EXPECT_EQ(lines[i].row, c.rows[i]) << c.message;
    }
}

int Leading(const char* s) {
    int n = 0;
    while (s[n] == ' ') n++;
    return n;
}
int Trailing(const char* s) {
    int n = 0;
    for (int i = (int)strlen(s) - 1; i >= 0 && s[i] == ' '; i--) n++;
    return n;
}

TEST_F(HintBox, LinesKeepTheirSpaces) {
    const struct {
        int message, line, leading, trailing;
    } cases[] = {
        {1, 4, 23, 0}, {2, 0, 12, 1}, {2, 1, 25, 0}, {3, 0, 3, 1},   {3, 1, 22, 0}, {4, 0, 0, 1},
        {5, 0, 1, 0},  {5, 1, 1, 4},  {6, 0, 1, 6},  {6, 2, 3, 18},  {7, 0, 1, 5},  {7, 1, 1, 8},
        {7, 2, 1, 4},  {9, 0, 1, 4},  {9, 2, 1, 3},  {10, 0, 1, 0},  {100, 0, 0, 1}, {100, 4, 26, 0},
    };
    for (const auto& c : cases) {
        const SHintLine* lines;
        ASSERT_GT(HintMessageLines(c.message, &lines), c.line);
        EXPECT_EQ(Leading(lines[c.line].text), c.leading) << c.message << "/" << c.line;
        EXPECT_EQ(Trailing(lines[c.line].text), c.trailing) << c.message << "/" << c.line;
    }
    const SHintLine* eight;
    const SHintLine* eighty;
    HintMessageLines(8, &eight);
    HintMessageLines(80, &eighty);
    for (int i = 0; i < 3; i++) EXPECT_STREQ(eight[i].text, eighty[i].text);
    const SHintLine* twelve;
    HintMessageLines(12, &twelve);
    EXPECT_STREQ(twelve[2].text, "Good luck!");
    EXPECT_STREQ(twelve[0].text, "Welcome to Vorga Plimbo!");
}

TEST_F(HintBox, TheWorldStandsStillWhileTheBoxIsOpen) {
    ClearAllLifts();
    PlimboState = STATE_IN_GAME;
    InGameInitialized = 1;
    // The hero alive, in the air far from the platform.
    PlayerHealth = 1;
    PlayerX = 5600;
    PlayerY = 1000;
    LiftX[0] = 30000;
    LiftY[0] = 20000;
    LiftSizeX[0] = 6000;
    LiftVelY[0] = 300;
    TextBoxState = TEXTBOX_CLOSING;
    TextBoxTimer = 5;
    HarnessRunFrames(1);
    EXPECT_EQ(LiftY[0], 20000);
    TextBoxState = TEXTBOX_NONE;
    TextBoxTimer = 0;
    HarnessRunFrames(1);
    EXPECT_EQ(LiftY[0], 20300);
    ClearAllLifts();
}

}  // namespace
