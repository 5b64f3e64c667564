// The pictures the frame drawing asks for by name: text pictures of the
// global text cache and the hero's standing picture of the lives screen.
#pragma once
#include "game/frame.h"

struct SDL_Surface;

// The picture of a text of the global cache, or null (nothing is drawn).
SDL_Surface* FindGlobalText(const char* utf8);
// The hero's standing picture (sprite 0 of the player poses), or null.
SDL_Surface* IntermissionHeroPicture();

// The texts of the staff-roll rows, top to bottom; rows 4 and 6 are one text.
extern const char* const StaffRollTexts[kStaffRollRows];
