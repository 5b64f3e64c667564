#include "game/menu_pictures.h"

// STUB until the image tables are declared for game code: every lookup gives
// null (nothing drawn). Each body becomes a range-checked read of its table.
SDL_Surface* MainPicture(int slot) {
    (void)slot;
    return nullptr;
}

SDL_Surface* JXPicture(int slot) {
    (void)slot;
    return nullptr;
}

SDL_Surface* SlicedPicture(int number, int category) {
    (void)number;
    (void)category;
    return nullptr;
}

SDL_Surface* SlicedJXPicture(int slot) {
    (void)slot;
    return nullptr;
}
