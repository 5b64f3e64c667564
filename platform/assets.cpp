/*
 * Defines the picture tables and reads them by slot with bounds checks, so an index taken from a
 * stage or theme never reaches past an array. Slots that were never filled stay null, since global
 * arrays start zeroed.
 */
#include "platform/assets.h"

#include <SDL3/SDL.h>

SDL_Surface* Main_GFX[kMainPictures];
SDL_Surface* Main_GFX_JX[kJXPictures];
SDL_Surface* Sliced_GFX[kSlicedNumbers][kSlicedCategories];
SDL_Surface* Sliced_GFX_JX[kJXCuts];

SDL_Surface* SlicedPicture(int k, int category) {
    // Both indices are checked: SlicedPicture(160, 7) reads the last slot, while (161, 0) or (5,
    // -1) returns null.
    if (k < 0 || k >= kSlicedNumbers || category < 0 || category >= kSlicedCategories) return nullptr;
    return Sliced_GFX[k][category];
}

SDL_Surface* MainPicture(int slot) { return slot >= 0 && slot < kMainPictures ? Main_GFX[slot] : nullptr; }

SDL_Surface* MainPictureJX(int slot) { return slot >= 0 && slot < kJXPictures ? Main_GFX_JX[slot] : nullptr; }

SDL_Surface* SlicedPictureJX(int slot) { return slot >= 0 && slot < kJXCuts ? Sliced_GFX_JX[slot] : nullptr; }

int PictureWidth(const SDL_Surface* pic) { return pic ? pic->w : 0; }
int PictureHeight(const SDL_Surface* pic) { return pic ? pic->h : 0; }
