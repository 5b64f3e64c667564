// The frame drawing: sky and ground flags per look, the layer order, the
// fade, the lives screen and the capture keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <SDL3/SDL.h>
#include <gif_lib.h>

#include "game/backgrounds.h"
#include "game/blocks.h"
#include "game/effects.h"
#include "game/entities.h"
#include "game/global_vars.h"
#include "game/levels.h"
#include "game/world.h"
#include "game/lifts.h"
#include "game/messages.h"
#include "game/objects.h"
#include "game/player_sequences.h"
#include "game/rpaint.h"
#include "game/text_cache.h"
#include "platform/DxLib.h"
#include "platform/capture.h"
#include "platform/config.h"
#include "tests/harness.h"

namespace {

namespace fs = std::filesystem;

// Key codes as HarnessPressKey takes them, named for F8, F9 and Space.
constexpr uint32_t kF8 = 0x40000041, kF9 = 0x40000042, kSpace = 32;

// Each test starts from a reset game with no fade running, no rebuild requested, no warp banner or
// text box, and both capture keys read as released, so a first press counts as new. TearDown stops
// any recording that a failed test left running.
class FrameDrawing : public ::testing::Test {
  protected:
    void SetUp() override {
        HarnessResetGame();
        blacktm = 0;
        blackx = 0;
        WarpZoneMessageState = 0;
        TextBoxTimer = 0;
        ScreenshotKeyState = GIFKeyState = false;
    }
    void TearDown() override {
        StopRecording();
        HarnessResetGame();
        blacktm = 0;
        blackx = 0;
    }
    // One frame of drawing in a state, with a stage built or not.
    static void Draw(int state, int built = 1) {
        // Runs one rpaint call in the given state. built = 0 marks the stage as not yet built, so
        // a frame in play draws only the sky.
        PlimboState = state;
        InGameInitialized = built;
        rpaint();
    }
};

// For each LevelType, the sky must fill the screen from corner (0, 0) to (479, 419), and rpaint
// must set PlayerGroundType and PlayerSwimMode. Types 0, 7 and -1 give black with both flags
// cleared.
TEST_F(FrameDrawing, EachLookHasItsSkyAndGroundFlags) {
    struct Case {
        int levelType;
        uint32_t sky;
        int ground;
        bool swim;
    };
    const Case cases[] = {
        {1, 0xA0B4FA, 0, false}, {2, 0x0A0A0A, 0, false}, {3, 0xA0B4FA, 0, false}, {4, 0x0A0A0A, 0, false},
        {5, 0xA0B4FA, 1, false}, {6, 0x6E82C8, 1, false}, {10, 0x2039EB, 0, true}, {0, 0x000000, 0, false},
        {7, 0x000000, 0, false}, {-1, 0x000000, 0, false},
    };
    for (const Case& c : cases) {
        LevelType = c.levelType;
        // Both flags are preset to the wrong value, so the checks pass only if rpaint writes them.
        PlayerGroundType = 9;
        PlayerSwimMode = !c.swim;
        Draw(STATE_IN_GAME, 0);  // a rebuild pending: the sky alone
        EXPECT_EQ(HarnessScreenRGB(0, 0), c.sky) << c.levelType;
        EXPECT_EQ(HarnessScreenRGB(479, 419), c.sky) << c.levelType;
        EXPECT_EQ(PlayerGroundType, c.ground) << c.levelType;
        EXPECT_EQ(PlayerSwimMode, c.swim) << c.levelType;
        // The flags follow the look in every state, the menu's too.
        PlayerGroundType = 9;
        // The menu frame draws no world, yet the ground flag must still follow the look.
        Draw(STATE_MENU);
        EXPECT_EQ(PlayerGroundType, c.ground) << c.levelType;
    }
}

// The count is asserted first, so the loop cannot read past the end of want.
TEST_F(FrameDrawing, TheWorldLayersComeInTheirFixedOrder) {
    const FrameLayer want[] = {
        RenderBackground, RenderEffects,       RenderLifts,      RenderObjectsBehind,
        RenderPlayer,     ResetMirror,         RenderEnemies,    RenderBlocks,
        RenderWalls,      RenderOverwritePipe, RenderEnemiesTwo, HandlePlayerMessage,
        HandleEnemiesMessages, HintBoxLayer,   DrawWarpBanner,   DrawFade,
    };
    ASSERT_EQ(WorldLayerCount, (int)(sizeof want / sizeof want[0]));
    for (int i = 0; i < WorldLayerCount; i++) EXPECT_EQ(WorldLayers[i], want[i]) << "layer " << i;
}

// A world frame shows two marks: mirror is reset to 0, and the fade counter steps down by one,
// from 5 to 4. In play the world needs a built stage, on the title it is drawn either way, and the
// ending, intermission and menu never draw it.
TEST_F(FrameDrawing, TheWorldIsDrawnInPlayWithAStageAndOnTheTitleOnly) {
    struct Case {
        int state, built;
        bool world;
    };
    const Case cases[] = {
        {STATE_IN_GAME, 1, true}, {STATE_IN_GAME, 0, false}, {STATE_TITLE, 0, true}, {STATE_TITLE, 1, true},
        {STATE_ENDING, 1, false}, {STATE_INTERMISSION, 1, false}, {STATE_MENU, 1, false},
    };
    for (const Case& c : cases) {
        // Both a world frame's marks: the mirror reset and the fade's count.
        mirror = 1;
        blacktm = 5;
        Draw(c.state, c.built);
        EXPECT_EQ(mirror == 0, c.world) << c.state << " " << c.built;
        EXPECT_EQ(blacktm == 4, c.world) << c.state << " " << c.built;
        EXPECT_EQ(blacktm == 5, !c.world) << "the fade stands still elsewhere";
    }
}

// With blackx set, 19 world frames take blacktm from 20 to 1. The frame that then takes it to 0
// clears InGameInitialized.
TEST_F(FrameDrawing, TheFadeEndsInARebuildOnlyWhenOneWasAskedFor) {
    blacktm = 20;
    blackx = 1;
    for (int i = 0; i < 19; i++) Draw(STATE_IN_GAME);
    EXPECT_EQ(blacktm, 1);
    EXPECT_EQ(InGameInitialized, 1);
    Draw(STATE_MENU);  // the menu over a fade holds it
    EXPECT_EQ(blacktm, 1);
    // Draw sets InGameInitialized to 1 before rpaint runs, so reading 0 afterwards shows that
    // rpaint cleared it.
    Draw(STATE_IN_GAME);
    EXPECT_EQ(blacktm, 0);
    EXPECT_EQ(InGameInitialized, 0) << "the next update rebuilds the stage";
    // With blacktm already at 0 there is no fade to end, so the 1 set by Draw stays.
    Draw(STATE_IN_GAME, 1);
    EXPECT_EQ(blacktm, 0);
    EXPECT_EQ(InGameInitialized, 1) << "nothing happens once it has ended";

    // Without blackx, the last fade frame only brings the counter to 0.
    blacktm = 1;
    blackx = 0;
    Draw(STATE_TITLE, 1);
    EXPECT_EQ(blacktm, 0);
    EXPECT_EQ(InGameInitialized, 1) << "a plain fade rebuilds nothing";
}

// The screen must be black with the count in white near (230, 200): more than ten white pixels
// inside x 225-299 and y 195-229, and every point of a 7-pixel grid outside a wider box reaching x
// 329 black. LevelType 10 is set so the look's flags can be seen to be set on this screen too.
TEST_F(FrameDrawing, TheLivesScreenIsBlackWithTheCountInWhite) {
    LevelType = 10;
    PlayerLives = 3;
    Draw(STATE_INTERMISSION);
    EXPECT_EQ(HarnessScreenRGB(0, 0), 0x000000u);
    EXPECT_EQ(HarnessScreenRGB(100, 300), 0x000000u);
    EXPECT_TRUE(PlayerSwimMode) << "the look's flags are still set";
    int white = 0;
    for (int y = 195; y < 230; y++) {
        for (int x = 225; x < 300; x++) white += HarnessScreenRGB(x, y) == 0xFFFFFFu;
    }
    EXPECT_GT(white, 10) << "the count is written at (230, 200)";
    for (int y = 0; y < 420; y += 7) {
        for (int x = 0; x < 480; x += 7) {
            if (x >= 225 && x < 330 && y >= 195 && y < 230) continue;
            ASSERT_EQ(HarnessScreenRGB(x, y), 0x000000u) << x << " " << y;
        }
    }
}

// The row x positions are a fixed table. The ending is then drawn with xx[12] onward set to -99 +
// k, and must still show LevelType 6's sky at (5, 5).
TEST_F(FrameDrawing, TheStaffRollRowsKeepTheirPlacesOverTheSky) {
    const int wantX[] = {110, 150, 180, 150, 160, 150, 160, 150, 180, 210, 210, 210, 180, 210, 80, 190, 80, 220, 20};
    for (int k = 0; k < kStaffRollRows; k++) EXPECT_EQ(StaffRollRowX[k], wantX[k]) << "row " << k;
    LevelType = 6;
    for (int k = 0; k < kStaffRollRows; k++) xx[12 + k] = -99 + k;
    Draw(STATE_ENDING);
    EXPECT_EQ(HarnessScreenRGB(5, 5), 0x6E82C8u);
}

// A stage built from the map alone by the frame loop. Rows 13 and 14 over 60 columns give 120
// blocks placed column by column, so slot 0 is type 5, slot 1 is type 6 and slot 20 lies in column
// 10. With checkpoint 1, the flag in column 10 is moved off to -80000000 and the hero starts
// there, and map value 83 gives a background of type 3.
TEST_F(FrameDrawing, AFixtureStageIsBuiltByTheFrameAndDrawnOverItsSky) {
    StageClear();
    currentGame = 4242;  // no builder: the stage is the map below
    for (int c = 0; c < 60; c++) {
        LegacyStageDate[13][c] = 5;
        LegacyStageDate[14][c] = 6;
    }
    LegacyStageDate[11][10] = 30;  // a checkpoint flag
    LegacyStageDate[9][20] = 83;   // a decoration
    CurrentPlayerCheckpoint = 1;
    // One fade frame is left, so the first world frame ends the fade and the next frame shows the
    // sky.
    blacktm = 1;
    PlimboState = STATE_IN_GAME;
    InGameInitialized = 0;
    HarnessRunFrames(1);
    EXPECT_EQ(InGameInitialized, 1);
    EXPECT_EQ(BlockType[0], 5);
    EXPECT_EQ(BlockType[1], 6);
    EXPECT_EQ(BlockX[20], 10 * 2900) << "column by column";
    EXPECT_EQ(BlockCount, 120);
    EXPECT_EQ(ObjectX[0], -80000000) << "the flag reached is taken";
    EXPECT_EQ(PlayerX + fx, 10 * 2900) << "the hero stands where it stood";
    EXPECT_EQ(BackgroundType[0], 3);
    EXPECT_EQ(blacktm, 0) << "the first world frame is covered once";
    HarnessRunFrames(1);
    EXPECT_EQ(HarnessScreenRGB(240, 100), 0xA0B4FAu) << "then the sky shows";
    // The map, checkpoint and game number are cleared so later tests do not build this stage.
    StageClear();
    CurrentPlayerCheckpoint = 0;
    currentGame = 0;
}

// Rows keep fixed texts. Row 6 repeats row 4, row 4 is row 15's text after a fixed prefix, and row
// 8 starts with a prefix of its own.
TEST(StaffRoll, RowsShowTheirOwnTextsAndTheFriendOfRowFourTwice) {
    const std::pair<int, const char*> fixed[] = {
        {0, "制作・プレイに関わった方々"}, {1, "ステージ１　プレイ"}, {3, "ステージ２　プレイ"},
        {5, "ステージ３　プレイ"},         {7, "ステージ４　プレイ"}, {9, "ご協力"},
        {12, "動画技術提供"},              {14, "動画キャプチャ・編集・エンコード"},
        {16, "プログラム・描画・ネタ・動画編集"}, {17, "ぽて"},
        {18, "プレイしていただき　ありがとうございました〜"},
    };
    for (const auto& [row, text] : fixed) EXPECT_STREQ(kStaffRollTexts[row].text, text) << "row " << row;
    EXPECT_STREQ(kStaffRollTexts[6].text, kStaffRollTexts[4].text);
    EXPECT_EQ(std::string(kStaffRollTexts[4].text), std::string("友人　") + kStaffRollTexts[15].text);
    // rfind from position 0 can only match at the start, so a result of 0 means the text begins
    // with the prefix.
    EXPECT_EQ(std::string(kStaffRollTexts[8].text).rfind("友人２　", 0), 0u);
}

// F9 saves only on a new press. The first press writes the file, five held frames write nothing,
// and a press after release writes it again as a 480 by 420 BMP. The intermission screen is used
// because it needs no stage.
TEST_F(FrameDrawing, HoldingF9SavesOneScreenshotAndEachNewPressOverwritesIt) {
    const std::string path = std::string(GetSavePath()) + "/screenshot.bmp";
    fs::remove(path);
    PlimboState = STATE_INTERMISSION;  // a picture that needs no stage
    HarnessPressKey(kF9);
    HarnessRunFrames(1);
    ASSERT_TRUE(fs::exists(path));
    fs::remove(path);
    HarnessRunFrames(5);
    EXPECT_FALSE(fs::exists(path)) << "still held: no second file";
    HarnessReleaseKey(kF9);
    HarnessRunFrames(2);
    HarnessPressKey(kF9);
    HarnessRunFrames(1);
    SDL_Surface* back = SDL_LoadBMP(path.c_str());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->w, 480);
    EXPECT_EQ(back->h, 420);
    SDL_DestroySurface(back);
    HarnessReleaseKey(kF9);
    HarnessRunFrames(1);
    fs::remove(path);
}

// Returns each image's delay from a GIF, in the format's hundredths of a second, or an empty list
// when the file cannot be opened or read. gcb starts zeroed, so an image with no graphics control
// block reads 0.
std::vector<int> GifDelays(const std::string& path) {
    std::vector<int> delays;
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    if (!gif) return delays;
    if (DGifSlurp(gif) == GIF_OK) {
        for (int i = 0; i < gif->ImageCount; i++) {
            GraphicsControlBlock gcb = {};
            DGifSavedExtensionToGCB(gif, i, &gcb);
            delays.push_back(gcb.DelayTime);
        }
    }
    // The handle is closed on the path where the slurp fails as well.
    DGifCloseFile(gif, &error);
    return delays;
}

// Recording starts in the frame of the F8 press and stops on the next press; releasing F8 in
// between does not stop it. Space is held through the first three recorded frames.
TEST_F(FrameDrawing, F8RecordsEveryFrameFromItsPressToTheNextWithTheFramesLength) {
    const std::string path = std::string(GetSavePath()) + "/recording.gif";
    fs::remove(path);
    PlimboState = STATE_INTERMISSION;
    HarnessPressKey(kSpace);
    HarnessPressKey(kF8);
    HarnessRunFrames(1);  // the frame in which it starts is recorded too
    EXPECT_TRUE(IsRecording());
    HarnessReleaseKey(kF8);
    HarnessRunFrames(1);
    HarnessReleaseKey(kSpace);
    HarnessRunFrames(3);  // Space still reads held in the first of these
    EXPECT_TRUE(IsRecording()) << "releasing F8 does not stop it";
    HarnessPressKey(kF8);
    HarnessRunFrames(1);
    EXPECT_FALSE(IsRecording());
    HarnessReleaseKey(kF8);
    HarnessRunFrames(2);
    // Five frames are recorded: the start frame, the frame after F8 is released, and three frames
    // after Space is released, while the frame of the second press adds none. The three frames
    // that read Space as held expect a delay of 2, and the last two expect 3.
    EXPECT_EQ(GifDelays(path), (std::vector<int>{2, 2, 2, 3, 3}));
    fs::remove(path);
}

}  // namespace
