// The stages of world 2 of the first game (music, look, scroll limit, start,
// scripted entries with their cursor settings, and grid of each section).
#pragma once
#include "content/stage_script.h"

extern const SGridStage kStage210;  // 2-1, section 0
extern const SGridStage kStage220;  // 2-2, section 0 (the camera stays still)
extern const SGridStage kStage221;  // 2-2, section 1 (underground)
extern const SGridStage kStage222;  // 2-2, section 2 (the goal)
extern const SGridStage kStage230;  // 2-3, section 0
extern const SGridStage kStage240;  // 2-4, section 0 (castle), also behind its +10 pipes
extern const SGridStage kStage241;  // 2-4, section 1
extern const SGridStage kStage242;  // 2-4, section 2 (the bridge and the axe)
