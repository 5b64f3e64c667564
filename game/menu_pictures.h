// The pictures the title and the menu draw, looked up by their slot in the
// image tables. A slot outside its table, or a picture not loaded, gives null,
// which draws nothing.
#pragma once

struct SDL_Surface;

SDL_Surface* MainPicture(int slot);                   // Main_GFX
SDL_Surface* JXPicture(int slot);                     // Main_GFX_JX
SDL_Surface* SlicedPicture(int number, int category);  // Sliced_GFX
SDL_Surface* SlicedJXPicture(int slot);               // Sliced_GFX_JX
