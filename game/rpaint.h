// Drawing of one whole frame in its fixed layer order, and the capture keys.
#pragma once
#include "game/frame.h"

void rpaint();

// The sky of the current look, and the hero's ground flags that come with it
// (PlayerGroundType and PlayerSwimMode of the hero's unit).
void SetSkyColour();

// Frames of black fill still to draw; blackx 1 rebuilds the stage when it ends.
extern int blacktm;
extern int blackx;
// F9 and F8 were held at the previous frame's capture step.
extern bool ScreenshotKeyState;
extern bool GIFKeyState;

// The world's layers, back to front, in the order the frame draws them.
using FrameLayer = void (*)();
extern const FrameLayer WorldLayers[];
extern const int WorldLayerCount;
// The steps of the world's layers that are the frame's own.
void ResetMirror();
void HintBoxLayer();
void DrawWarpBanner();
void DrawFade();

// The x of each staff-roll row, top to bottom.
extern const int StaffRollRowX[kStaffRollRows];
