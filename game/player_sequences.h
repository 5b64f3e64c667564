// The hero's states and sequences: death, warps, pipes, goal, castles.
#pragma once

#include "game/player.h"
#include "game/rpaint.h"  // the fade the pipe and warp rides start

enum EPlayerState {
    PLAYER_STATE_NORMAL = 0,
    PLAYER_STATE_GIANT = 1,
    PLAYER_STATE_SPRING_WARP = 2,
    PLAYER_STATE_LAUNCHED = 3,
    PLAYER_STATE_PIPE = 100,
    PLAYER_STATE_DYING = 200,
    PLAYER_STATE_GOAL_POLE = 300,
    PLAYER_STATE_FINAL_CASTLE = 301,
    PLAYER_STATE_CASTLE = 302,
    PLAYER_STATE_TRAPPED = 2000,
};

// The pipe kinds of a ride (PlayerSubState while in PLAYER_STATE_PIPE).
enum EPipeKind {
    PIPE_ROCKET_TRAP = 0,
    PIPE_NEXT_SECTION = 1,
    PIPE_DEATH = 2,
    PIPE_SIDE_ENTRY = 3,
    PIPE_DEATH_ALT = 5,
    PIPE_SKIP_TEN = 6,
    PIPE_THROWN_BACK = 10,
};


// Where the hero is put while a sequence hides him.
constexpr int kPlayerHiddenY = -80000000;

// The sequences' own counter of the rocket pipe; the hero's other variables
// are the hero's unit's.
extern int PlayerRocketPipeTrapVelY;


// Step 12 of the hero's update: a death starts when the health has dropped
// to 0 ... -9.
void PlayerDeathStart();
// Step 13: the sequence of the current PlayerState.
void PlayerSequenceStep();
void RenderPlayer();
// Adds the current game, world and level to the finished levels and saves.
void RecordFinishedLevel();
