// The enemy collisions the added-edition enemies use. They belong to the
// enemy collisions' unit; declared weak here, so this unit links alone and
// skips them until that unit defines them.
#pragma once

// The simpler block rule of the added games' enemies, for the slot in t.
void HandleEnemiesBlocksJX() __attribute__((weak));
// The stomp and touch rules of the shark and the flying walker.
void HandleEnemyPlayerCollisionJX(int index) __attribute__((weak));
