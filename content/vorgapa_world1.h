// The fan edition's world 1: its four levels with their sections (music,
// look, scroll limit, start, scripted entries, grid and ground kind).
#pragma once
#include "content/stage_script.h"

// One stage of the edition: the grid stage, and the hero's ground kind that
// the edition stores with it (kNotStored: left as it was).
struct SVorgaStage {
    SGridStage stage;
    int groundType;
};

extern const SVorgaStage kVorgaStage110;  // 1-1, section 0 "Empty Overworld"
extern const SVorgaStage kVorgaStage120;  // 1-2, section 0 "Deserted Underground"
extern const SVorgaStage kVorgaStage121;  // 1-2, section 1 (the room of hidden blocks)
extern const SVorgaStage kVorgaStage130;  // 1-3, section 0 "Trees Madness"
extern const SVorgaStage kVorgaStage135;  // 1-3, section 5 (bonus room)
extern const SVorgaStage kVorgaStage140;  // 1-4, section 0 "Castle Of Tricks"
