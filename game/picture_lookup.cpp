#include "game/picture_lookup.h"

// Until the picture tables answer, every sprite draws nothing.
__attribute__((weak)) SDL_Surface* SlicedPicture(int number, int category) { return nullptr; }
__attribute__((weak)) SDL_Surface* SlicedPictureJX(int number) { return nullptr; }
