// Drawing the enemies: fire bar balls, the shapes drawn with primitives, and
// the sprite each kind and setting picks, read back from the picture.
#include <gtest/gtest.h>

#include <SDL3/SDL.h>

#include "platform/assets.h"
#include "game/enemy_render.h"
#include "game/entities.h"
#include "game/global_vars.h"
#include "game/world.h"
#include "platform/DxLib.h"
#include "platform/config.h"
#include "platform/sdl_includer.h"
#include "tests/enemy_fixture.h"
#include "tests/harness.h"

// Checks enemy drawing in two ways. Plain helpers, FireBarBallOffset and the bounds-checked
// picture lookups, are called directly. The EnemyDrawing fixture renders enemies onto a black
// screen and reads pixels back through HarnessScreenRGB. Tests that need drawn pixels first ask
// FacadeDraws and skip when nothing reaches the picture. The fixture puts 30 by 30 two-colour
// surfaces into the sprite tables so mirroring shows as swapped halves, then frees them and clears
// those table entries in TearDown.
extern SDL_Surface* Sliced_GFX[161][8];
extern SDL_Surface* Main_GFX_JX[35];

namespace {

TEST(FireBar, BallOffsets) {
    struct Case {
        int angle, k;
        bool mirrored;
        int dx, dy;
    };
    // Balls are 18 pixels apart. Angle 0 points right, 180 down, 360 left and 540 up, so 720 is a
    // full turn; 90 with k 10 gives 127 on each axis, 180 times the 45-degree cosine truncated.
    // Mirroring negates dx only.
    const Case cases[] = {
        {0, 0, false, 0, 0},     {0, 1, false, 18, 0},   {0, 20, false, 360, 0}, {180, 1, false, 0, 18},
        {360, 1, false, -18, 0}, {540, 2, false, 0, -36}, {90, 10, false, 127, 127}, {0, 1, true, -18, 0},
        {90, 10, true, -127, 127}, {-90, 10, false, 127, -127},
    };
    for (const Case& c : cases) {
        int dx, dy;
        FireBarBallOffset(c.angle, c.k, c.mirrored, &dx, &dy);
        EXPECT_EQ(dx, c.dx) << c.angle << " " << c.k;
        EXPECT_EQ(dy, c.dy) << c.angle << " " << c.k;
    }
}

TEST(EnemyPictures, LookupsStayInsideTheTables) {
    // Each probe is one past the last index (161 rows, 8 columns, 35 entries), matching the
    // declared tables, or negative; every one is expected to give null.
    EXPECT_EQ(SlicedPicture(161, 3), nullptr);
    EXPECT_EQ(SlicedPicture(-1, 3), nullptr);
    EXPECT_EQ(SlicedPicture(0, 8), nullptr);
    EXPECT_EQ(MainPictureJX(35), nullptr);
    EXPECT_EQ(SlicedPictureJX(8), nullptr);
}

class EnemyDrawing : public EnemyStage {
  protected:
    std::vector<SDL_Surface*> made;

    void SetUp() override {
        EnemyStage::SetUp();
        setcolor(0, 0, 0);
        FillScreen();
    }
    void TearDown() override {
        for (SDL_Surface* s : made) SDL_DestroySurface(s);
        // Clears the entries that were filled, so the freed surfaces are not left in the global
        // tables.
        Sliced_GFX[0][3] = Sliced_GFX[100][3] = nullptr;
        Main_GFX_JX[21] = nullptr;
        PlimboGlobalConfig.BetterGraphics = 1;
        EnemyStage::TearDown();
    }
    // The drawing facade draws into the picture (not in every build).
    static bool FacadeDraws() {
        // Fills a 5 by 5 patch and reads its middle; 0x0A141E is 10, 20, 30 packed as RGB. The
        // screen is then blacked again so the probe leaves no mark.
        setcolor(10, 20, 30);
        fillrect(470, 410, 5, 5);
        bool drawn = HarnessScreenRGB(472, 412) == 0x0A141Eu;
        setcolor(0, 0, 0);
        FillScreen();
        return drawn;
    }
    // A 30 by 30 picture, left half one colour, right half another.
    SDL_Surface* Picture(uint32_t left, uint32_t right) {
        // Kept in made so TearDown frees it.
        SDL_Surface* s = SDL_CreateSurface(30, 30, PixelFormat);
        SDL_Rect l = {0, 0, 15, 30}, r = {15, 0, 15, 30};
        SDL_FillSurfaceRect(s, &l, SDL_MapSurfaceRGB(s, left >> 16, (left >> 8) & 255, left & 255));
        SDL_FillSurfaceRect(s, &r, SDL_MapSurfaceRGB(s, right >> 16, (right >> 8) & 255, right & 255));
        made.push_back(s);
        return s;
    }
};

// Kinds 170 and 199, and a stone ball parked at a negative x in game 3000, are expected to leave
// the screen black and the global mirror flag at 0.
TEST_F(EnemyDrawing, UnknownKindsAndParkedSlotsDrawNothingAndLeaveMirrorOff) {
    Put(0, 30000, 30000, 170, 0, LOOKING_RIGHT);
    Put(1, 30000, 30000, 199, 0, LOOKING_RIGHT);
    currentGame = 3000;
    Put(2, -12345, 30000, ENEMY_BIG_STONE_BALL);
    RenderEnemies();
    RenderEnemiesTwo();
    EXPECT_EQ(mirror, 0);
    EXPECT_EQ(HarnessScreenRGB(305, 305), 0u);
}

// Subtype 120 gives 21 balls, k 0 to 20, 18 pixels apart from the enemy's screen point at 50, 200,
// all in 0xE67800 at AI timer 0. The point 5 below the gap between the first two balls stays
// black.
TEST_F(EnemyDrawing, FireBarOf120Draws21BallsOut360Pixels) {
    if (!FacadeDraws()) GTEST_SKIP() << "the drawing facade does not draw in this build";
    Put(0, 5000, 20000, ENEMY_FIRE_BAR, 120);
    EnemySizeX[0] = EnemySizeY[0] = 0;
    EnemyAITimer[0] = 0;
    RenderEnemiesTwo();
    for (int k = 0; k <= 20; k++) EXPECT_EQ(HarnessScreenRGB(50 + 18 * k, 200), 0xE67800u) << "ball " << k;
    EXPECT_EQ(HarnessScreenRGB(50 + 18 * 21, 200), 0u) << "no 22nd ball";
    EXPECT_EQ(HarnessScreenRGB(50 + 9, 200 + 5), 0u) << "between the balls";
}

// Mirrored with subtype 2, the second ball is expected 36 pixels left of the enemy's point at 400,
// 200, and the same spot on the right stays black.
TEST_F(EnemyDrawing, MirroredFireBarTurnsTheOtherWay) {
    if (!FacadeDraws()) GTEST_SKIP() << "the drawing facade does not draw in this build";
    Put(0, 40000, 20000, ENEMY_FIRE_BAR_MIRRORED, 2);
    EnemyAITimer[0] = 0;
    RenderEnemiesTwo();
    EXPECT_EQ(HarnessScreenRGB(400 - 36, 200), 0xE67800u);
    EXPECT_EQ(HarnessScreenRGB(400 + 36, 200), 0u);
}

// The beam at screen 100, 100 is yellow inside with a black outline on its left edge. The pole at
// 300, 200 has a white bar ending before x 325 and a ball above its top.
TEST_F(EnemyDrawing, BeamAndPoleShapes) {
    if (!FacadeDraws()) GTEST_SKIP() << "the drawing facade does not draw in this build";
    Put(0, 10000, 10000, ENEMY_BEAM);  // 120 by 15 pixels
    Put(1, 30000, 20000, ENEMY_POLE);  // 25 by 300 pixels
    RenderEnemies();
    EXPECT_EQ(HarnessScreenRGB(160, 107), 0xFAFA00u) << "inside the beam";
    EXPECT_EQ(HarnessScreenRGB(100, 107), 0u) << "its black outline";
    EXPECT_EQ(HarnessScreenRGB(315, 300), 0xFFFFFFu) << "the pole's white bar";
    EXPECT_EQ(HarnessScreenRGB(325, 300), 0u) << "right of the bar";
    EXPECT_EQ(HarnessScreenRGB(314, 195), 0x00FAC8u) << "the ball on top";
}

// With BetterGraphics off, entries 0 and 100 of column 3 are the pictures used here. The walker
// facing right shows the halves swapped, while the item facing right does not.
TEST_F(EnemyDrawing, WalkerFacingRightIsMirroredItemsNever) {
    if (!FacadeDraws()) GTEST_SKIP() << "the drawing facade does not draw in this build";
    PlimboGlobalConfig.BetterGraphics = 0;
    Sliced_GFX[0][3] = Picture(0xFF0000, 0x0000FF);
    Sliced_GFX[100][3] = Picture(0xFF0000, 0x0000FF);
    Put(0, 10000, 10000, ENEMY_JIEN, 0, LOOKING_RIGHT);
    Put(1, 20000, 10000, ENEMY_ITEM_POWER, 0, LOOKING_RIGHT);
    RenderEnemies();
    EXPECT_EQ(HarnessScreenRGB(105, 110), 0x0000FFu);
    EXPECT_EQ(HarnessScreenRGB(125, 110), 0xFF0000u);
    EXPECT_EQ(HarnessScreenRGB(205, 110), 0xFF0000u);
    EXPECT_EQ(HarnessScreenRGB(225, 110), 0x0000FFu);
}

// With BetterGraphics on, Main_GFX_JX[21] replaces the sliced picture and is drawn 2 pixels lower,
// so row 101 stays black. With it off, the red sliced picture covers that row.
TEST_F(EnemyDrawing, BetterSpritesReplaceTheWalker) {
    if (!FacadeDraws()) GTEST_SKIP() << "the drawing facade does not draw in this build";
    Sliced_GFX[0][3] = Picture(0xFF0000, 0xFF0000);
    Main_GFX_JX[21] = Picture(0x00FF00, 0x00FF00);
    Put(0, 10000, 10000, ENEMY_JIEN);
    PlimboGlobalConfig.BetterGraphics = 1;
    RenderEnemies();
    EXPECT_EQ(HarnessScreenRGB(110, 115), 0x00FF00u);
    EXPECT_EQ(HarnessScreenRGB(110, 101), 0u) << "drawn 2 pixels lower";
    PlimboGlobalConfig.BetterGraphics = 0;
    RenderEnemies();
    EXPECT_EQ(HarnessScreenRGB(110, 101), 0xFF0000u);
}

}  // namespace
