// The picture tables the game draws from, and where every picture and sprite
// comes from. Game code reads the tables by fixed slot; the asset generator
// reads the same lists to lay out the sheets, so a sprite always sits exactly
// in the rectangle that is cut.
#pragma once

struct SDL_Surface;

constexpr int kMainPictures = 51;
constexpr int kJXPictures = 35;
constexpr int kSlicedNumbers = 161;
constexpr int kSlicedCategories = 8;
constexpr int kJXCuts = 8;

// Whole pictures: the first game's sheets (slots 0-7) and title (30).
extern SDL_Surface* Main_GFX[kMainPictures];
// Whole pictures of the added games and the better sprites.
extern SDL_Surface* Main_GFX_JX[kJXPictures];
// Sprites cut from the sheets, by number and category: 0 hero poses, 1 block
// and wall tiles, 2 items, 3 enemies by kind, 4 decorations by kind, 5 further
// block pieces.
extern SDL_Surface* Sliced_GFX[kSlicedNumbers][kSlicedCategories];
extern SDL_Surface* Sliced_GFX_JX[kJXCuts];

// The sprite of kind k in category c, or null when k has no slot there: a
// kind read from a stage or a theme row added to it cannot leave the table.
SDL_Surface* SlicedPicture(int k, int category);
// Whole pictures and the added games' cuts by slot, null outside the tables.
SDL_Surface* MainPicture(int slot);
SDL_Surface* MainPictureJX(int slot);
SDL_Surface* SlicedPictureJX(int slot);

// The size of a picture in pixels, 0 for none: drawers that centre or stack
// a picture read it without seeing SDL.
int PictureWidth(const SDL_Surface* pic);
int PictureHeight(const SDL_Surface* pic);

// A picture file and whether it goes through the pixel-format fix.
struct SPictureFile {
    int slot;
    const char* path;
    bool convert;
};

// Keyed sheets, in loading order.
inline constexpr SPictureFile kMainPictureFiles[] = {
    {1, "res/brock.png", true},  {2, "res/item.png", true},    {3, "res/teki.png", true},
    {4, "res/haikei.png", true}, {5, "res/brock2.png", true},  {6, "res/omake.png", true},
    {7, "res/omake2.png", true}, {30, "res/plimbo3.png", false}, {0, "res/player.png", true},
};

inline constexpr SPictureFile kJXPictureFiles[kJXPictures] = {
    {0, "res/jx/decoration_jx.png", true},
    {1, "res/pa3/title.png", false},
    {2, "res/pa3/spike.png", false},
    {3, "res/pa3/big_stone_ball_1.png", false},
    {4, "res/pa3/big_stone_ball_2.png", false},
    {5, "res/pa3/big_stone_ball_3.png", false},
    {6, "res/pa3/big_stone_ball_4.png", false},
    {7, "res/pa3/big_stone_ball_5.png", false},
    {8, "res/pa3/big_stone_ball_6.png", false},
    {9, "res/pa3/jumpscare_plant_1.png", false},
    {10, "res/pa3/jumpscare_plant_2.png", false},
    {11, "res/jx/levelicons.png", false},
    {12, "res/vorgaplimbo/plimbo3.png", false},
    {13, "res/jx/logo.png", false},
    {14, "res/jam/logojam.png", false},
    {15, "res/jx/arrow.png", false},
    {16, "res/pa3/spike_down.png", false},
    {17, "res/pa3/brick_brittle.png", false},
    {18, "res/pa3/flying_shell_jien_1.png", false},
    {19, "res/pa3/flying_shell_jien_2.png", false},
    {20, "res/jx/logo_main.png", false},
    {21, "res/better/jien_super_plambo.png", false},
    {22, "res/better/shell_jien_super_plambo.png", false},
    {23, "res/better/super_jien_super_plambo_1.png", false},
    {24, "res/better/super_jien_super_plambo_2.png", false},
    {25, "res/better/kuma_super_plambo_2.png", false},
    {26, "res/better/defrag_super_plambo_1.png", false},
    {27, "res/better/defrag_super_plambo_2.png", false},
    {28, "res/pa3/ground_top_water.png", false},
    {29, "res/pa3/ground_bottom_water.png", false},
    {30, "res/pa3/brick_water.png", false},
    {31, "res/pa3/hard_block_water.png", false},
    {32, "res/pa3/item_block_open_water.png", false},
    {33, "res/pa3/plant_water.png", false},
    {34, "res/pa3/shark.png", false},
};

// Which whole picture a cut comes from.
enum ESheet {
    SHEET_PLAYER = 0, SHEET_BLOCK = 1, SHEET_ITEM = 2, SHEET_ENEMY = 3, SHEET_DECORATION = 4,
    SHEET_BLOCK2 = 5, SHEET_EXTRA = 6, SHEET_EXTRA2 = 7,
    SHEET_JX_DECORATION = 100, SHEET_JX_LEVEL_ICONS = 111,
};

// One sprite: slot (number, category) of Sliced_GFX, or slot `number` of
// Sliced_GFX_JX when category is kJXCut; cut from (x, y, w, h) of the sheet.
constexpr int kJXCut = -1;
struct SCut {
    int number;
    int category;
    ESheet sheet;
    int x, y, w, h;
};

inline constexpr SCut kJXCutList[kJXCuts] = {
    {0, kJXCut, SHEET_JX_DECORATION, 0, 0, 64, 29},
    {1, kJXCut, SHEET_JX_DECORATION, 0, 31, 70, 40},
    {2, kJXCut, SHEET_JX_LEVEL_ICONS, 0, 0, 19, 19},
    {3, kJXCut, SHEET_JX_LEVEL_ICONS, 19, 0, 19, 19},
    {4, kJXCut, SHEET_JX_LEVEL_ICONS, 38, 0, 19, 19},
    {5, kJXCut, SHEET_ITEM, 32, 35, 30, 30},
    {6, kJXCut, SHEET_DECORATION, 0, 182, 40, 60},
    {7, kJXCut, SHEET_BLOCK, 264, 0, 30, 30},
};

// Sprites of Sliced_GFX whose places follow no grid.
inline constexpr SCut kSingleCuts[] = {
    // Hero poses.
    {0, 0, SHEET_PLAYER, 124, 0, 30, 36},
    {1, 0, SHEET_PLAYER, 31, 0, 30, 36},
    {2, 0, SHEET_PLAYER, 62, 0, 30, 36},
    {3, 0, SHEET_PLAYER, 93, 0, 30, 36},
    {40, 0, SHEET_PLAYER, 0, 0, 30, 36},
    {41, 0, SHEET_EXTRA, 50, 0, 51, 73},
    // Block tiles off the grid.
    {8, 1, SHEET_BLOCK, 231, 0, 30, 30},
    {16, 1, SHEET_ITEM, 198, 0, 24, 27},
    // Further block pieces.
    {10, 5, SHEET_BLOCK2, 33, 33, 30, 30},
    {11, 5, SHEET_BLOCK2, 66, 33, 30, 30},
    {12, 5, SHEET_BLOCK2, 0, 66, 30, 30},
    {13, 5, SHEET_BLOCK2, 33, 66, 30, 30},
    {14, 5, SHEET_BLOCK2, 66, 66, 30, 30},
    {0, 5, SHEET_EXTRA, 167, 0, 45, 45},
    // Enemies, items and objects by kind.
    {0, 3, SHEET_ENEMY, 0, 0, 30, 30},
    {1, 3, SHEET_ENEMY, 33, 0, 30, 43},
    {2, 3, SHEET_ENEMY, 66, 0, 30, 30},
    {3, 3, SHEET_ENEMY, 99, 0, 30, 44},
    {4, 3, SHEET_ENEMY, 132, 0, 33, 35},
    {5, 3, SHEET_EXTRA2, 0, 0, 37, 55},
    {6, 3, SHEET_EXTRA2, 76, 0, 36, 50},
    {7, 3, SHEET_ENEMY, 199, 0, 32, 32},
    {8, 3, SHEET_EXTRA2, 187, 0, 37, 47},
    {9, 3, SHEET_ENEMY, 232, 0, 26, 30},
    {10, 3, SHEET_EXTRA, 214, 0, 46, 16},
    {30, 3, SHEET_EXTRA2, 0, 56, 30, 36},
    {31, 3, SHEET_EXTRA, 50, 74, 49, 79},
    {80, 3, SHEET_DECORATION, 151, 31, 70, 40},
    {81, 3, SHEET_DECORATION, 151, 72, 70, 40},
    {82, 3, SHEET_BLOCK2, 33, 0, 30, 30},
    {83, 3, SHEET_EXTRA, 0, 0, 49, 48},
    {84, 3, SHEET_ENEMY, 166, 0, 30, 30},
    {86, 3, SHEET_EXTRA, 102, 66, 49, 59},
    {90, 3, SHEET_EXTRA, 102, 0, 64, 63},
    {100, 3, SHEET_ITEM, 33, 0, 30, 30},
    {101, 3, SHEET_ITEM, 231, 0, 30, 30},
    {102, 3, SHEET_ITEM, 99, 0, 30, 30},
    {105, 3, SHEET_ITEM, 165, 0, 30, 30},
    {110, 3, SHEET_ITEM, 132, 0, 30, 30},
    {130, 3, SHEET_DECORATION, 222, 72, 70, 40},
    {150, 3, SHEET_EXTRA2, 150, 0, 36, 50},
    {151, 3, SHEET_EXTRA2, 225, 0, 37, 47},
    {152, 3, SHEET_EXTRA, 152, 66, 49, 59},
    {155, 3, SHEET_EXTRA2, 93, 56, 30, 36},
    // Decorations by kind.
    {0, 4, SHEET_DECORATION, 0, 0, 150, 90},
    {1, 4, SHEET_DECORATION, 151, 0, 65, 29},
    {2, 4, SHEET_DECORATION, 151, 31, 70, 40},
    {3, 4, SHEET_DECORATION, 0, 91, 100, 90},
    {4, 4, SHEET_DECORATION, 151, 113, 51, 29},
    {5, 4, SHEET_DECORATION, 222, 0, 28, 60},
    {6, 4, SHEET_DECORATION, 151, 143, 90, 40},
    {20, 4, SHEET_DECORATION, 42, 182, 40, 60},
    {30, 4, SHEET_DECORATION, 293, 0, 149, 90},
};

// Every sprite of Sliced_GFX: the grid cuts (block tiles on a 33-pixel grid
// in four theme rows, items, block pieces) followed by the single cuts.
constexpr int kSlicedCutCount = 28 + 4 + 6 + 6 + int(sizeof(kSingleCuts) / sizeof(kSingleCuts[0]));
inline int ListSlicedCuts(SCut* out) {
    int n = 0;
    for (int r = 0; r < 4; r++) {
        for (int c = 0; c <= 6; c++) out[n++] = {c + 30 * r, 1, SHEET_BLOCK, 33 * c, 33 * r, 30, 30};
        out[n++] = {10 + 30 * r, 1, SHEET_BLOCK, 297, 33 * r, 30, 30};
    }
    for (int c = 0; c <= 5; c++) out[n++] = {c, 2, SHEET_ITEM, 33 * c, 0, 30, 30};
    for (int c = 1; c <= 6; c++) out[n++] = {c, 5, SHEET_BLOCK2, 33 * c, 0, 30, 30};
    for (const SCut& cut : kSingleCuts) out[n++] = cut;
    return n;
}

// Kinds whose size no sprite gives.
constexpr int kSizedKindsEnd = 141;
