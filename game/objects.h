// Walls, pipes, trap triggers, the goal pole and checkpoints.
#pragma once

// The hero against walls, pipes and trap objects, inside HandlePlayer.
void PlayerObjectCollisions();
void RenderObjectsBehind();
void RenderWalls();
void RenderOverwritePipe();
