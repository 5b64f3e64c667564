// The size of a picture, for game code that sees pictures only as pointers.
#pragma once

struct SDL_Surface;

// Width and height in pixels; 0 for a missing picture.
int PlimboJXGetPictureWidth(SDL_Surface* pic);
int PlimboJXGetPictureHeight(SDL_Surface* pic);
