/*
 * Thin accessors reading a surface's width and height, null-tolerant.
 */
#include "platform/picture_size.h"

#include <SDL3/SDL.h>

int PlimboJXGetPictureWidth(SDL_Surface* pic) { return pic ? pic->w : 0; }
int PlimboJXGetPictureHeight(SDL_Surface* pic) { return pic ? pic->h : 0; }
