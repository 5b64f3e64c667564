// Fixtures for the object table and the hero's sequences: an empty world with
// the hero standing still, objects written straight into their slots, and one
// frame of the hero's update as far as walls, traps and sequences go.
#pragma once

#include <vector>

// Empties every world table and puts the hero at (5600, 32000) in state 0.
void ObjectsFixtureReset();
// Writes one object into a slot, in world units.
void PlaceObject(int slot, int x, int y, int w, int h, int type, int subtype);
// Steps 12 and 13 of the hero's update, the move, gravity, and the wall
// pass, in the update's own order (no keys, no blocks).
void HeroFrame();

// The enemies the traps released since the last reset.
struct STrapRelease {
    int x, y, vx, vy, noInteract, type, subtype;
};
extern std::vector<STrapRelease> TrapReleases;
