// Pictures of the texts of the captions, the speech bubbles and the hint
// lines, looked up in the three text caches; null for a text without one.
#pragma once

struct SDL_Surface;

SDL_Surface* GlobalTextPicture(const char* text);
SDL_Surface* PlayerMessagePicture(const char* text);
SDL_Surface* EnemyMessagePicture(const char* text);
