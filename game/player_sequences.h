// The hero's states and sequences: death, warps, pipes, goal, castles.
#pragma once

// Step 12 of the hero's update: a death starts.
void PlayerDeathStart();
// Step 13: the sequence of the current PlayerState.
void PlayerSequenceStep();
void RenderPlayer();
