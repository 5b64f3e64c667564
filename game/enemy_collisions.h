// Enemies against the world: walls, pipes and blocks; the added games' block
// rule; the shark's and the flying walker's contact with the hero.
#pragma once

// The enemy in slot t against solid objects and blocks; uses tt for its loops.
void HandleEnemiesBlocks();
// The added games' simpler block rule for the enemy in slot t.
void HandleEnemiesBlocksJX();
// Stomp and touch of the shark and the flying walker in slot index.
void HandleEnemyPlayerCollisionJX(int index);

// Effect kinds the enemies create.
constexpr int kEffectCoin = 0;
constexpr int kEffectDebris = 1;
constexpr int kEffectGoalPole = 4;
