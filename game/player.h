// The hero: input, movement, collisions and its sequences. Position, size,
// speed, health, facing, state and intentions live in global_vars.h.
#pragma once

#include "game/messages.h"  // the caption ids the hero's rules set

// 1 when a block, wall or platform stood the hero on something since the
// last clear; cleared by the update just before the collisions run.
extern int PlayerGrounded;
// Copies of the speed and the standing flag from the start of the update,
// to tell a landing from a fall.
extern int prev_player_vel_y;
extern int prev_player_grounded;
// Sequence kind and frame counter of the current PlayerState.
extern int PlayerSubState;
extern int PlayerAITimer;
// 10 when a jump starts, then one less per frame down to -1.
extern int PlayerJumpTimer;
// While above 0 the direction, Down and jump keys are not read.
extern int PlayerInputTimer;
// 1 on slippery ground; set each frame from the look of the stage.
extern int PlayerGroundType;
// Swimming physics; set each frame from the look of the stage.
extern bool PlayerSwimMode;
// Frames until the next swimming stroke is allowed.
extern int PlayerSwimDelay;
// Invulnerability frames after a hit.
extern int PlayerNoDamageTimer;
// Nothing sets it: it stays 0.
extern int PlayerInvincibleON;
// Caption beside the hero: frames left and caption id.
extern int PlayerMessageTimer;
extern int PlayerMessageType;
// Walk animation: the sum of the horizontal speeds and the frame it toggles.
extern int PlayerWalkAnimTimer;
extern int PlayerWalkAnim;


// Reads the keys into the hero's intentions (called only by HandlePlayer).
void HandlePlayerInput();
// One frame of the hero: input, movement, sequences, block and wall contacts.
void HandlePlayer();
