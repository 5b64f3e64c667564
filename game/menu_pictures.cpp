#include "game/menu_pictures.h"

// STUB until the image tables are declared for game code: every lookup gives
// null (nothing drawn). Each body becomes a range-checked read of its table.
SDL_Surface* MenuMainPicture(int slot) {
    (void)slot;
    return nullptr;
}

SDL_Surface* MenuJXPicture(int slot) {
    (void)slot;
    return nullptr;
}

SDL_Surface* MenuSlicedPicture(int number, int category) {
    (void)number;
    (void)category;
    return nullptr;
}

SDL_Surface* MenuSlicedJXPicture(int slot) {
    (void)slot;
    return nullptr;
}
