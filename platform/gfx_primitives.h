// Lines, rectangles and ellipses on an SDL renderer, with the same call shape
// as the usual SDL gfx primitives so that library could take their place.
// Colours are 0xAABBGGRR: red in the lowest byte. Corners are inclusive and
// may come in either order. Each call returns false when nothing was drawn
// because the arguments or the renderer were bad.
#pragma once
#include <SDL3/SDL.h>

bool pixelColor(SDL_Renderer* renderer, float x, float y, Uint32 color);
bool lineColor(SDL_Renderer* renderer, float x1, float y1, float x2, float y2, Uint32 color);
bool rectangleColor(SDL_Renderer* renderer, float x1, float y1, float x2, float y2, Uint32 color);
bool boxColor(SDL_Renderer* renderer, float x1, float y1, float x2, float y2, Uint32 color);
bool ellipseColor(SDL_Renderer* renderer, float x, float y, float rx, float ry, Uint32 color);
bool filledEllipseColor(SDL_Renderer* renderer, float x, float y, float rx, float ry, Uint32 color);
