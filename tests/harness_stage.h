// Small fixture stages for the hero and the blocks: an empty world, a floor
// of blocks, and frames driven through the outer loop with real key events.
#pragma once
#include <cstdint>

constexpr uint32_t kKeyLeft = 0x40000050;
constexpr uint32_t kKeyRight = 0x4000004F;
constexpr uint32_t kKeyDown = 0x40000051;
constexpr uint32_t kKeyUp = 0x40000052;
constexpr uint32_t kKeyJump = 122;  // z
constexpr uint32_t kKeyGiveUp = 111;  // o

// The top of the floor row (row 13) and where the hero stands on it.
constexpr int kFloorY = (13 * 29 - 12) * 100;
constexpr int kStandY = kFloorY - 3600 + 100;

// Game 0 in stage play with an empty world, the camera still at 0, the hero
// at (x, y) with every counter of his at rest, the look given.
void StageFixtureEmpty(int x, int y, int levelType = 1);
// The same with a floor of kind 5 on row 13 (and 6 on row 14) over columns
// 0 to 16, the whole picture's width.
void StageFixtureFloor(int x, int levelType = 1);
// One pass of the outer loop; the hero's ground kind and swimming follow the
// look first, as the frame's drawing sets them.
void StageRunFrame();
void StageRunFrames(int n);
// Presses or releases a key through the window events.
void StagePress(uint32_t code);
void StageRelease(uint32_t code);

// Turns the block codes of the tile map (1 to 19; 9 a coin) into blocks, in
// the tile scan's order, and nothing else: a stand-in for the stage scan so
// that blocks and the hero can be tried on a real map alone.
void StageConvertBlockTiles();
