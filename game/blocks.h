// Blocks: landing, bumping, breaking, items and switches.
#pragma once

struct SDL_Surface;

// Kinds of block; the numbers are stage data.
enum EBlockType {
    BLOCK_BRICK = 1,
    BLOCK_QUESTION_COIN = 2,
    BLOCK_USED = 3,
    BLOCK_TILE_4 = 4,
    BLOCK_TILE_5 = 5,
    BLOCK_TILE_6 = 6,
    BLOCK_HIDDEN_COIN = 7,
    BLOCK_TILE_8 = 8,
    BLOCK_SPIKE = 10,
    BLOCK_CHASER = 100,
    BLOCK_ITEM_A = 101,
    BLOCK_ITEM_B = 102,
    BLOCK_ITEM_C = 103,
    BLOCK_ITEM_D = 104,
    BLOCK_QUESTION_EMPTY = 105,
    BLOCK_SPAWNER_HIDDEN = 110,
    BLOCK_SPAWNER = 111,
    BLOCK_MULTI_COIN = 112,
    BLOCK_MULTI_COIN_ACTIVE = 113,
    BLOCK_INVISIBLE_ITEM = 114,
    BLOCK_BRITTLE = 115,
    BLOCK_SWITCH_MAKER = 116,
    BLOCK_JUMP = 117,
    BLOCK_NO_TOP = 118,
    BLOCK_LAUNCHER = 120,
    BLOCK_ENEMY_SWITCH = 124,
    BLOCK_ONOFF_ON = 130,
    BLOCK_ONOFF_OFF = 131,
    BLOCK_AXE = 140,
    BLOCK_DECOR_A = 141,
    BLOCK_DECOR_B = 142,
    BLOCK_HINT = 300,
    BLOCK_HINT_BREAKABLE = 301,
    BLOCK_P_SWITCH = 400,
    BLOCK_COIN = 800,
    BLOCK_SPIKE_LEFT = 801,
    BLOCK_SPIKE_RIGHT = 802,
    BLOCK_SPIKE_CEILING = 803,
    BLOCK_SPIKE_FLOOR = 804,
    BLOCK_BRITTLE_BRICK = 805,
    BLOCK_DECOR_C = 806,
    BLOCK_HIDDEN_KILLER = 807,
};

// Where removed blocks are parked.
constexpr int kBlockBrokenX = -800000;
constexpr int kBlockUsedSwitchX = -8000000;

// The hero against every block, in slot order, and the blocks' own changes.
void HandlePlayerBlocks();
// Draws every block in the view.
void RenderBlocks();

