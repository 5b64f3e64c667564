// Drawing the enemies and items, and the fire bars in front of the walls.
#pragma once

struct SDL_Surface;

// Every slot, 0 to 23 in order, behind the blocks.
void RenderEnemies();
// The balls of the fire bars, in front of the walls.
void RenderEnemiesTwo();

// A fire bar's ball k at angle (half degrees) from its pivot, in whole pixels;
// the mirrored bar turns the x offset round.
void FireBarBallOffset(int angle, int k, bool mirrored, int* dx, int* dy);

// The pictures the enemies are drawn with; null outside the tables.
