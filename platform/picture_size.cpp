#include "platform/picture_size.h"

#include <SDL3/SDL.h>

int PictureWidth(SDL_Surface* pic) { return pic ? pic->w : 0; }
int PictureHeight(SDL_Surface* pic) { return pic ? pic->h : 0; }
