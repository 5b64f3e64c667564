// The one level of world 3 of the first game, the special level.
#pragma once
#include "content/stage_script.h"

extern const SGridStage kStage310;  // 3-1, section 0
