// The trap rules that run inside the hero's pass over the object table.
#pragma once

// The slot's place on the screen at the start of its turn, and the hero's box,
// both in wide integers so far-away and empty slots never overflow.
struct SObjectTurn {
    int slot;
    long long ox, oy, w, h;
};
struct SHeroBox {
    long long px, py, pw, ph;
};
SHeroBox HeroBox();
// A wide value brought back into the int range, saturating at its ends.
int ClampToInt(long long v);

// Extra editions, before culling: the goal-walk hold and the castle door.
void GoalWalkAndDoorRules(int slot);
// Solid group: a falling trap's trigger and fall; true when it hurt the hero.
bool FallingTrapRules(const SObjectTurn& o);
// Solid group: the three falling floors.
void FallingFloorRules(const SObjectTurn& o);
// Trigger group: every touch rule, the generator and the scripts.
void TriggerRules(const SObjectTurn& o);
// The fall step of traps and floors.
void ObjectFallStep(int slot);
