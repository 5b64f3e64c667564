// Stage building: emptying the world and building the current stage.
#pragma once

// Empties every world table for a stage start.
void stagecls();
// Builds the stage of the current game, world, level and section.
void stage();
// Empties every world table with the clearers.
void StageClear();
