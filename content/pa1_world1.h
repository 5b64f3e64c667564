// The stages of world 1 of the first game (music, look, scroll limit, start,
// scripted entries and grid of each section).
#pragma once
#include "content/stage_script.h"

extern const SGridStage kStage110;  // 1-1, section 0
extern const SGridStage kStage120;  // 1-2, section 0
extern const SGridStage kStage121;  // 1-2, section 1 (underground)
extern const SGridStage kStage122;  // 1-2, section 2 (the goal)
extern const SGridStage kStage130;  // 1-3, section 0
extern const SGridStage kStage131;  // 1-3, section 1 (closed room)
extern const SGridStage kStage135;  // 1-3, section 5 (bonus room)
extern const SGridStage kStage140;  // 1-4, section 0 (castle)
