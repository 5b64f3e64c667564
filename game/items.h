// Items (enemy types 100 to 199) and the enemies only the added games use.
// The enemy update applies these at three places of each slot's turn.
#pragma once

#include "game/entities.h"


// Where taken and used items are parked.
constexpr int kItemTakenX = -90000000;
constexpr int kItemUsedX = -80000000;

// The added-edition step, first in a slot's turn in every game but 0. True
// when the slot's turn ends here; false when the turn goes on.
bool AddedEditionStep(int slot);
// The rule of an item type in the type-rules step; gives the walk speed.
int ItemTypeRule(int slot);
// The hero touched an item of type 100 to 199.
void TakeItem(int slot);
