// The pictures the title and the menu draw, looked up by their slot in the
// image tables. A slot outside its table, or a picture not loaded, gives null,
// which draws nothing.
#pragma once

struct SDL_Surface;

SDL_Surface* MenuMainPicture(int slot);                   // Main_GFX
SDL_Surface* MenuJXPicture(int slot);                     // Main_GFX_JX
SDL_Surface* MenuSlicedPicture(int number, int category);  // Sliced_GFX
SDL_Surface* MenuSlicedJXPicture(int slot);               // Sliced_GFX_JX
