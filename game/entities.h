// Enemies and items: spawn points, the older creator, and the per-frame update.
#pragma once

#include "game/player.h"  // the hero the enemies read and hurt

#include "game/enemy_collisions.h"
#include "game/enemy_render.h"

// Enemy kinds whose numbers the stage data uses.
enum EEnemyType {
    ENEMY_JIEN = 0,
    ENEMY_SHELL_JIEN = 1,
    ENEMY_SHELL = 2,
    ENEMY_RISER = 3,
    ENEMY_SUPER_JIEN = 4,
    ENEMY_KUMA = 5,
    ENEMY_DEFRAG = 6,
    ENEMY_BULLET = 7,
    ENEMY_FLOATER = 8,
    ENEMY_LEAPER = 9,
    ENEMY_FIRE = 10,
    ENEMY_GLUTTON = 30,
    ENEMY_BEAM = 79,
    ENEMY_EATER_SCENERY = 80,
    ENEMY_EATER_SCENERY_FED = 81,
    ENEMY_FAKE_BLOCK = 82,
    ENEMY_FAKE_BLOCK_OPEN = 83,
    ENEMY_SINKER = 84,
    ENEMY_POLE = 85,
    ENEMY_DROP_TRAP = 86,
    ENEMY_FIRE_BAR = 87,
    ENEMY_FIRE_BAR_MIRRORED = 88,
    ENEMY_GIANT = 90,
    ENEMY_ITEM_POWER = 100,
    ENEMY_ITEM_BAD = 101,
    ENEMY_ITEM_BAD_WALKER = 102,
    ENEMY_ITEM_COIN_TRAP = 105,
    ENEMY_ITEM_BOUNCER = 110,
    ENEMY_FLOATER_FALLING = 151,
    ENEMY_JIEN_HARD = 200,
    ENEMY_GIANT_FALLER = 201,
    ENEMY_SHARK = 203,
    ENEMY_BIG_STONE_BALL = 204,
    ENEMY_JUMPSCARE_PLANT = 205,
    ENEMY_FLYING_SHELL_JIEN = 206,
};

// Where removed enemies are parked, far left of the world.
constexpr int kEnemyStomped = -900000;
constexpr int kEnemyKilled = -800000;
constexpr int kEnemyLeftView = -9000000;
constexpr int kEnemyItemTaken = -90000000;

// Turns spawn points near the view into enemies.
void PlaceEnemies();
// One frame of every enemy slot, 0 to 23 in order (the slot lives in t).
void HandleEnemies();
// Appends an enemy from world units at the cursor; noInteract is the number
// of frames during which touching it does nothing.
void CreateEnemyLegacy(int x, int y, int vx, int vy, int noInteract, int type, int sub);
// The emerging timer of the slot the next CreateEnemyLegacy will write (an
// item block writes 16, or 20 for the grabbing walker). Does nothing while
// the cursor is outside the table.
void PresetNextEnemyBlockAppearTimer(int timer);
// Default size of a kind; 0 for a kind outside the size tables.
int EnemyKindSizeX(int type);
int EnemyKindSizeY(int type);


// Hero states the enemies look at.
constexpr int kPlayerStateDying = 200;
constexpr int kPlayerStateGoalPole = 300;
