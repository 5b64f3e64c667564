// Items (enemy types 100 to 199) and the enemies only the added games use.
// The enemy update applies these at three places of each slot's turn.
#pragma once

enum EItemEnemyType {
    ENEMY_ITEM_POWER = 100,
    ENEMY_ITEM_BAD = 101,
    ENEMY_ITEM_BAD_WALKER = 102,
    ENEMY_ITEM_COIN_TRAP = 105,
    ENEMY_ITEM_BOUNCER = 110,
    ENEMY_GIANT_FALLER = 201,
    ENEMY_SHARK = 203,
    ENEMY_BIG_STONE_BALL = 204,
    ENEMY_JUMPSCARE_PLANT = 205,
    ENEMY_FLYING_SHELL_JIEN = 206,
};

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
