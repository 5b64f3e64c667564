// The stage builders of every game.
#pragma once

// Builds the stage of PlimboWorld, PlimboLevel and PlimboSection for the
// current game into the tile map and the world tables.
void stagep();
