#include "game/items.h"

void AddedEditionStep(int slot) {}
void ItemTypeRule(int slot) {}
void TakeItem(int slot) {}
