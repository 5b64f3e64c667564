// The block pictures, looked up in the picture tables once they are loaded.
#include "game/blocks.h"

// No picture tables in this build yet: every block draws nothing.
SDL_Surface* BlockSlicedPicture(int number, int category) { return nullptr; }
SDL_Surface* BlockSlicedPictureJX(int number) { return nullptr; }
SDL_Surface* BlockMainPictureJX(int number) { return nullptr; }
