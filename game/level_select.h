// The level select of each game: its rows, where each row leads, and which
// rows a finished level opens.
#pragma once

#include "platform/config.h"

struct SLevelTarget {
    int world, level;
};

struct SLevelSelectGame {
    int game;
    const char* const* labels;  // ends with a null entry
    const SLevelTarget* targets;
    int rows;
};

// The level select of this game, or null for a game without one.
const SLevelSelectGame* FindLevelSelect(int game);

// What one finished level of this game does to the rows: the row to mark
// finished and the row to open (-1: none). False when the record names no
// level of the game's level select.
bool LevelSelectRowsOf(const SPlimboGameLevel& finished, int game, int* markRow, int* openRow);
