// One frame of the game: update the current state, draw, present, wait.
#pragma once

void Mainprogram();
// The hero, the camera and the stage flags as every stage start sets them
// (play and the title's attract stage alike).
void ResetForStageStart();
// Resets the hero and the camera and builds the current stage.
void StartStage();
// Scrambles blocks, spawn points, platform 0 and perhaps the look.
void RandomModeScramble();
// Moves the camera after the hero by the rule of the current game.
void MoveCamera();
void IntermissionStep();
void StaffRollStep();

constexpr int kStaffRollRows = 19;
constexpr int kStaffRollFirstSlot = 12;  // row k lives in xx[12 + k]
