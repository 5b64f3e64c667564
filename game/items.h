// Items (enemy types 100 to 199) and the enemies only the added games use.
// The enemy update applies these at three places of each slot's turn.
#pragma once

// The added-edition step, first in a slot's turn in every game but 0.
void AddedEditionStep(int slot);
// The rule of an item type in the type-rules step.
void ItemTypeRule(int slot);
// The hero touched an item of type 100 to 199.
void TakeItem(int slot);
