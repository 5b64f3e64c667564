// Stage building: emptying the world and building the current stage.
#pragma once

// Empties the world tables for a build in play (the tile map and the platform
// cursor stay).
void stagecls();
// Zeroes the tile map and empties every world table with the clearers.
void StageClear();
// Builds the stage of the current game, world, level and section: the
// builder's entries first, then the tile map, then the checkpoint restart.
void stage();
// Forgets the bonus room's return point when another game is built.
void ClearOtherGamesGlobalData();
// Turns every tile code of the map into world entries at the cursors.
void ConvertStageTiles();
// Puts the hero and the camera on the checkpoint reached.
void RestartAtCheckpoint();

// The object kind of a checkpoint flag.
constexpr int kCheckpointObjectType = 500;
