// The spine: presentation, pacing, the outer loop and the game states.
#include <gtest/gtest.h>

#include "game/frame.h"
#include "game/global_vars.h"
#include "game/world.h"
#include "platform/DxLib.h"
#include "platform/crossplatform.h"
#include "platform/loadg.h"
#include "platform/sdl_includer.h"
#include "platform/screen.h"
#include "tests/harness.h"

namespace {

// Codes the harness presses and CheckHitKey reads; the tests expect the semicolon code to read
// back as the Z code.
constexpr uint32_t kEscape = 27, kSpace = 32, kKey1 = 49, kZ = 122, kSemicolon = 59;

// Fixture for the tests that run whole frames. Each test starts by calling HarnessResetGame, so
// values set by an earlier test do not carry into its frames.
class Spine : public ::testing::Test {
  protected:
    void SetUp() override { HarnessResetGame(); }
};

// One window size and the picture rectangle expected inside it, in window pixels.
struct PresentCase {
    int windowW, windowH, x, y, w, h;
};

TEST(Presentation, PictureIsScaledAndCentredWithBlackBorders) {
    // The 480x420 picture is scaled by the smaller of the two window ratios, truncated and
    // centred. For 1000x600 the ratios are 2.08 and 1.43, so the width is 480 * 600 / 420 = 685.7,
    // kept as 685, and x = (1000 - 685) / 2 = 157. At 479x420 the height 419.1 truncates to 419,
    // and the one spare pixel still leaves y at 0.
    const PresentCase cases[] = {
        {480, 420, 0, 0, 480, 420},    {960, 840, 0, 0, 960, 840},       {1000, 600, 157, 0, 685, 600},
        {1920, 1080, 343, 0, 1234, 1080}, {479, 420, 0, 0, 479, 419}, {480, 1000, 0, 290, 480, 420},
    };
    for (const PresentCase& c : cases) {
        SPresentRect r = ComputePresentRect(c.windowW, c.windowH);
        EXPECT_EQ(r.x, c.x) << c.windowW << "x" << c.windowH;
        EXPECT_EQ(r.y, c.y) << c.windowW << "x" << c.windowH;
        EXPECT_EQ(r.w, c.w) << c.windowW << "x" << c.windowH;
        EXPECT_EQ(r.h, c.h) << c.windowW << "x" << c.windowH;
    }
}

TEST(Presentation, WindowShowsThePictureInsideBlackBands) {
    // Uses the 1000x600 case from the table above, so the picture's edges fall at columns 157 and
    // 842.
    SDL_SetWindowSize(pWindow, 1000, 600);
    SDL_SyncWindow(pWindow);
    // One flat colour over the whole picture, so every picture pixel should read back as 0xC8280A
    // and every band pixel as black.
    SDL_FillSurfaceRect(screen, nullptr, SDL_MapSurfaceRGB(screen, 200, 40, 10));
    ASSERT_TRUE(RenderPresentation());
    SDL_Rect all = {0, 0, 1000, 600};
    SDL_Surface* shown = SDL_RenderReadPixels(pWindowRenderer, &all);
    ASSERT_NE(shown, nullptr);
    // Packs one read-back pixel as 0xRRGGBB so it can be compared with the hex literals below.
    auto rgb = [&](int x, int y) {
        Uint8 r, g, b;
        SDL_ReadSurfacePixel(shown, x, y, &r, &g, &b, nullptr);
        return (uint32_t)r << 16 | (uint32_t)g << 8 | b;
    };
    EXPECT_EQ(rgb(156, 300), 0x000000u);  // left band
    EXPECT_EQ(rgb(157, 300), 0xC8280Au);  // first column of the picture
    EXPECT_EQ(rgb(841, 300), 0xC8280Au);  // last column: 157 + 685 - 1
    EXPECT_EQ(rgb(842, 300), 0x000000u);  // right band
    SDL_DestroySurface(shown);
    // Puts the window back at the picture's own size so later tests see an unscaled presentation.
    SDL_SetWindowSize(pWindow, 480, 420);
    SDL_SyncWindow(pWindow);
}

// The picture surface is 480x420 in the shared pixel format, the window can be resized and the
// mouse cursor is hidden.
TEST(Presentation, WindowAndPictureAreAsTheGameAsks) {
    EXPECT_STREQ(SDL_GetWindowTitle(pWindow), "Plambo Action - +JX Edition!");
    EXPECT_TRUE(SDL_GetWindowFlags(pWindow) & SDL_WINDOW_RESIZABLE);
    EXPECT_EQ(screen->w, 480);
    EXPECT_EQ(screen->h, 420);
    EXPECT_EQ(screen->format, PixelFormat);
    EXPECT_FALSE(SDL_CursorVisible());
}

// A frame's start time and the current clock in milliseconds, the frame budget, and the sleep
// expected.
struct SleepCase {
    uint64_t start, now;
    int frameMs;
    uint32_t sleep;
};

TEST(FramePacing, SleepsOutTheRestOfTheBudgetAndNeverCatchesUp) {
    // The sleep is the budget less the elapsed time, floored at 0: 1010 - 1000 = 10 ms gives 33 -
    // 10 = 23. The elapsed time is a 64-bit difference, so 0x100000005 - 0xFFFFFFFF = 6 gives 27
    // across the 32-bit boundary. A late frame is never paid back by shortening the next one.
    const SleepCase cases[] = {
        {1000, 1000, 33, 33},  // nothing done yet
        {1000, 1010, 33, 23},  // 10 ms of work at 30 frames per second
        {1000, 1010, 16, 6},   // and at 60
        {1000, 1033, 33, 0},   // exactly on budget
        {1000, 1050, 33, 0},   // an overrun frame: no sleep, nothing made up
        {1000, 999, 33, 0},    // a clock that seems to run backwards
        {0xFFFFFFFFull, 0x100000005ull, 33, 27},  // past the 32-bit wrap
        {1000, 1000, 0, 0},    // no budget at all
        {1000, 1000, -5, 0},
    };
    for (const SleepCase& c : cases) {
        EXPECT_EQ(FrameSleepMs(c.start, c.now, c.frameMs), c.sleep) << c.start << " " << c.now << " " << c.frameMs;
    }
}

TEST(Random, StaysInRangeAndGivesZeroForAnEmptyRange) {
    // A fixed seed makes the thousand draws the same on every run. A bound of zero or below must
    // give 0.
    PlimboSeedRandom(7);
    for (int i = 0; i < 1000; i++) {
        int r = PlimboRand(5);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 5);
    }
    EXPECT_EQ(PlimboRand(0), 0);
    EXPECT_EQ(PlimboRand(-3), 0);
}

// Press and release both land before the frame polls. The key still reads held for that one frame
// and released on the next, so a quick tap is not lost.
TEST_F(Spine, AKeyTappedBetweenFramesIsHeldForExactlyOneFrame) {
    HarnessPressKey(kZ);
    HarnessReleaseKey(kZ);
    HarnessRunFrames(1);
    EXPECT_EQ(CheckHitKey(kZ), 1);
    HarnessRunFrames(1);
    EXPECT_EQ(CheckHitKey(kZ), 0);
}

// The semicolon shows up as Z in the per-frame view that CheckHitKey reads, while GetKeyState for
// Z stays 0. The alias exists only in that view. After the release, two frames run before Z is
// checked as clear.
TEST_F(Spine, SemicolonReadsAsASecondZKey) {
    HarnessPressKey(kSemicolon);
    HarnessRunFrames(1);
    EXPECT_EQ(CheckHitKey(kZ), 1);
    EXPECT_EQ(GetKeyState(kZ), 0);
    HarnessReleaseKey(kSemicolon);
    HarnessRunFrames(2);
    EXPECT_EQ(CheckHitKey(kZ), 0);
}

// The quit is queued before MainLoop starts. The loop returns on it, but only after finishing the
// pass in which it saw it, and ProcessMessage still reports the quit afterwards.
TEST_F(Spine, QuitRequestStillRunsThePassThatTookIt) {
    PlimboState = STATE_INTERMISSION;
    HarnessPushQuit();
    MainLoop();
    EXPECT_TRUE(ProcessMessage());
    EXPECT_EQ(PlimboStateTimer, 1);  // exactly one whole frame ran
}

// On the title's first frame the fade covers the screen, so a corner pixel reads black. On the
// second frame the overworld sky colour 0xA0B4FA shows through.
TEST_F(Spine, TitleOpensWithOneFrameOfFadeThenTheOverworldSky) {
    HarnessRunFrames(1);
    EXPECT_EQ(PlimboState, STATE_TITLE);
    EXPECT_EQ(HarnessScreenRGB(10, 10), 0x000000u);  // the world's first frame is covered
    HarnessRunFrames(1);
    EXPECT_EQ(HarnessScreenRGB(10, 10), 0xA0B4FAu);
}

TEST_F(Spine, IntermissionLastsThirtyFramesOrTenWhenDeathsAreFast) {
    // fast is a shared global: it is set on each pass and cleared after the loop so other tests
    // see 0. The count is capped at 100 so a stuck state fails the check instead of hanging.
    for (int fastDeath : {0, 1}) {
        HarnessResetGame();
        fast = fastDeath;
        PlimboState = STATE_INTERMISSION;
        int frames = 0;
        while (PlimboState == STATE_INTERMISSION && frames < 100) {
            HarnessRunFrames(1);
            frames++;
        }
        EXPECT_EQ(frames, fastDeath ? 10 : 30);
        EXPECT_EQ(PlimboState, STATE_IN_GAME);
        EXPECT_EQ(PlimboStateTimer, 0);
        // The stage itself is built by the next frame.
        EXPECT_EQ(InGameInitialized, 0);
        HarnessRunFrames(1);
        EXPECT_EQ(InGameInitialized, 1);
    }
    fast = 0;
}

// Escape opens the menu on the frame it goes down, and only a fresh press toggles it. Ten more
// frames with the key held leave the state and its timer unchanged, because the timer does not
// advance in the menu. After a release and a new press, the game returns to the intermission it
// came from.
TEST_F(Spine, HoldingEscapeOpensTheMenuOnceAndTheWorldStandsStill) {
    PlimboState = STATE_INTERMISSION;
    HarnessPressKey(kEscape);
    HarnessRunFrames(1);
    EXPECT_EQ(PlimboState, STATE_MENU);
    int timer = PlimboStateTimer;
    HarnessRunFrames(10);  // still held: no flicker
    EXPECT_EQ(PlimboState, STATE_MENU);
    EXPECT_EQ(PlimboStateTimer, timer);
    HarnessReleaseKey(kEscape);
    HarnessRunFrames(2);
    HarnessPressKey(kEscape);
    HarnessRunFrames(1);
    EXPECT_EQ(PlimboState, STATE_INTERMISSION);
}

// A set ending flag outranks the menu: one frame moves straight into the ending state.
TEST_F(Spine, EndingForcesTheStaffRollEvenOverTheMenu) {
    PlimboState = STATE_MENU;
    ending = 1;
    HarnessRunFrames(1);
    EXPECT_EQ(PlimboState, STATE_ENDING);
}

// Runs the staff roll to its end, capped at 5000 frames. Row positions are in hundredths of a
// pixel, so the first frame lifts each row by 100: row 0 goes from 46000 to 45900. The roll takes
// 1804 frames, then lives go from -4 back to 2 and the ending flag is cleared.
TEST_F(Spine, StaffRollRisesOnePixelAFrameAndReturnsToTheTitle) {
    PlimboState = STATE_ENDING;
    ending = 1;
    PlayerLives = -4;
    int frames = 0;
    while (PlimboState != STATE_TITLE && frames < 5000) {
        HarnessRunFrames(1);
        frames++;
        if (frames == 1) {
            EXPECT_EQ(xx[kStaffRollFirstSlot + 0], 46000 - 100);
            EXPECT_EQ(xx[kStaffRollFirstSlot + 18], 180000 - 100);
        }
    }
    EXPECT_EQ(frames, 1804);
    EXPECT_EQ(PlayerLives, 2);
    EXPECT_EQ(ending, 0);
    // The title ran in the same frame: entered afresh (timer was 0) and its
    // demonstration stage already built.
    EXPECT_EQ(PlimboStateTimer, 11);
    EXPECT_EQ(InGameInitialized, 1);
}

// With Space held, one frame moves a row by 400 units instead of 100, four pixels instead of one.
// The first frame only enters the roll, so the frame being measured is an ordinary running frame.
// The last release and frame leave the key clear.
TEST_F(Spine, SpaceInTheStaffRollMovesTheRowsFourPixels) {
    ending = 1;
    HarnessRunFrames(1);
    int before = xx[kStaffRollFirstSlot + 5];
    HarnessPressKey(kSpace);
    HarnessRunFrames(1);
    EXPECT_EQ(xx[kStaffRollFirstSlot + 5], before - 400);
    HarnessReleaseKey(kSpace);
    HarnessRunFrames(1);
}

// One camera case: the game number, the hero's screen x, the two scroll offsets and the scroll
// limit, followed by the hero position and offsets expected after MoveCamera.
struct CameraCase {
    int game, playerX, fx, fzx, scrollx;
    int wantPlayerX, wantFx, wantFzx;
};

TEST_F(Spine, CameraFollowsTheHeroByTheRuleOfEachGame) {
    // In the first row the hero at 25000 is 4000 past 21000, so he is put back at 21000 and both
    // offsets grow by 4000. The limit is checked before the move, so fzx 359999 still moves a full
    // 4000, to 363999. In both-ways games a hero at 15000 is pulled to 21000 and the offsets drop
    // by 6000, each floored at 0. When both offsets are already 0, nothing moves.
    const CameraCase cases[] = {
        // Forward-only games hold the hero at 210 px until the limit.
        {0, 25000, 1000, 1000, 360000, 21000, 5000, 5000},
        {1350, 25000, 0, 0, 360000, 21000, 4000, 4000},
        {1500, 15000, 9000, 9000, 360000, 15000, 9000, 9000},  // never back
        {0, 25000, 0, 360000, 360000, 25000, 0, 360000},       // limit reached
        {0, 25000, 0, 359999, 360000, 21000, 4000, 363999},    // the last move overshoots
        {0, 25000, 0, 0, 0, 25000, 0, 0},                      // scrollx 0: fixed camera
        // Both-ways games follow back to the left, clamped at 0.
        {300, 15000, 9000, 9000, 360000, 21000, 3000, 3000},
        {3000, 15000, 2000, 2000, 360000, 21000, 0, 0},  // each clamped on its own
        {300, 15000, 0, 0, 360000, 15000, 0, 0},
        {300, 25000, 0, 0, 360000, 21000, 4000, 4000},
        // The credits page never scrolls.
        {50000, 25000, 0, 0, 360000, 25000, 0, 0},
    };
    for (const CameraCase& c : cases) {
        currentGame = c.game;
        PlayerX = c.playerX;
        fx = c.fx;
        fzx = c.fzx;
        scrollx = c.scrollx;
        MoveCamera();
        EXPECT_EQ(PlayerX, c.wantPlayerX) << "game " << c.game << " x " << c.playerX;
        EXPECT_EQ(fx, c.wantFx) << "game " << c.game << " x " << c.playerX;
        EXPECT_EQ(fzx, c.wantFzx) << "game " << c.game << " x " << c.playerX;
    }
    // Restores game 0 for the tests that follow.
    currentGame = 0;
}

TEST_F(Spine, StageStartResetsTheHeroAndTheCamera) {
    // Each value set here differs from what the stage start resets it to, so a skipped reset shows
    // up.
    PlimboState = STATE_IN_GAME;
    PlayerX = 1;
    PlayerY = 2;
    PlayerVelX = 70;
    fx = 900;
    LevelType = 4;
    WarpZoneMessageState = 1;
    StartStage();
    EXPECT_EQ(InGameInitialized, 1);
    EXPECT_EQ(PlayerX, 5600);
    EXPECT_EQ(PlayerY, 32000);
    EXPECT_EQ(PlayerVelX, 0);
    EXPECT_EQ(PlayerLookingDirection, 1);
    EXPECT_EQ(PlayerSizeX, 3000);
    EXPECT_EQ(PlayerSizeY, 3600);
    EXPECT_EQ(fx, 0);
    EXPECT_EQ(fzx, 0);
    EXPECT_EQ(LevelType, 1);
    EXPECT_EQ(WarpZoneMessageState, 0);
}

// Builds a seeded stage, saves its blocks and spawn types, scrambles it, then checks only the
// slots that differ from the build.
TEST_F(Spine, RandomModeScramblesBlocksSpawnPointsAndPlatformZero) {
    BlockClearAll();
    ClearAllEnemies();
    ClearAllLifts();
    PlimboSeedRandom(12345);
    PlimboState = STATE_IN_GAME;
    StartStage();  // the stage as built, to compare with
    int builtType[kEnemyAppearSlots];
    for (int i = 0; i < kEnemyAppearSlots; i++) builtType[i] = EnemyAppearType[i];
    int builtBlockType[kBlockSlots], builtBlockX[kBlockSlots];
    for (int i = 0; i < kBlockSlots; i++) {
        builtBlockType[i] = BlockType[i];
        builtBlockX[i] = BlockX[i];
    }
    RandomModeScramble();
    int changed = 0;
    for (int i = 0; i < kBlockSlots; i++) {
        if (BlockType[i] == builtBlockType[i] && BlockX[i] == builtBlockX[i]) continue;  // kept what the build left
        changed++;
        // Every changed block has a type in 0..8 or 100..141, and an x from one block left of 0
        // out to column 498, at 2900 units per block.
        EXPECT_TRUE((BlockType[i] >= 0 && BlockType[i] <= 8) || (BlockType[i] >= 100 && BlockType[i] <= 141))
            << BlockType[i];
        EXPECT_GE(BlockX[i], -2900);
        EXPECT_LE(BlockX[i], 498 * 2900);
        EXPECT_GE(BlockSubType[i], 0);
    }
    EXPECT_GT(changed, 500);  // about two slots in three
    for (int i = 0; i < kEnemyAppearSlots; i++) {
        // Every spawn height sits on the 2900-unit block grid, shifted by 4200.
        EXPECT_EQ((EnemyAppearY[i] + 4200) % 2900, 0);
        // A spawn point keeps its built type, or one time in six gets a walker kind.
        EXPECT_TRUE(EnemyAppearType[i] == builtType[i] || EnemyAppearType[i] <= 8) << i;
    }
    // Platform zero becomes the only lift. It sits at the hero's world x (screen x plus fx), at
    // 36500, which is the top of ground row 13 (13 * 2900 - 1200).
    EXPECT_EQ(LiftCount, 1);
    EXPECT_EQ(LiftX[0], PlayerX + fx);
    EXPECT_EQ(LiftY[0], 36500);
    EXPECT_EQ(LiftSizeX[0], 3000);
    EXPECT_GE(LevelType, 0);
}

TEST_F(Spine, TheSameSeedScramblesTheSameWay) {
    // Clears the blocks, seeds 99, scrambles, then hashes the x and type of every slot. Two runs
    // must give the same hash, so the scramble depends on the seed alone.
    auto scramble = [] {
        BlockClearAll();
        PlimboSeedRandom(99);
        RandomModeScramble();
        // Unsigned, so the running hash wraps instead of overflowing.
        unsigned long long sum = 0;
        for (int i = 0; i < kBlockSlots; i++) sum = sum * 31 + unsigned(BlockX[i]) + unsigned(BlockType[i]);
        return sum;
    };
    EXPECT_EQ(scramble(), scramble());
}

}  // namespace
