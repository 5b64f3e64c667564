// The sprite pictures the platforms, effects and decorations draw, by their
// place in the sliced tables; null outside the tables or for an empty cut.
#pragma once

struct SDL_Surface;

// Sliced_GFX[number][category]: 161 numbers by 8 categories.
SDL_Surface* SlicedPicture(int number, int category);
// Sliced_GFX_JX[number]: 8 numbers.
SDL_Surface* SlicedPictureJX(int number);
