// Walls, pipes, trap triggers, the goal pole and checkpoints: the object
// table's kinds, the hero against them, and their drawing.
#pragma once

struct SDL_Surface;

enum EObjectType {
    OBJECT_GREEN_BLOCK = 0,
    OBJECT_PIPE = 1,
    OBJECT_PIPE_OPEN = 2,
    OBJECT_PIPE_HORIZONTAL = 5,
    OBJECT_SIDE_PIPE = 40,
    OBJECT_DOWN_PIPE = 50,
    OBJECT_FALLING_TRAP = 51,
    OBJECT_FALLING_FLOOR = 52,
    OBJECT_TRIGGER_ENEMY_A = 100,
    OBJECT_TRIGGER_ENEMY_B = 101,
    OBJECT_TRIGGER_MULTI = 102,
    OBJECT_TRIGGER_MESSAGE_ENEMY = 103,
    OBJECT_TRIGGER_ENEMY_ROW = 104,
    OBJECT_TRIGGER_FLOOR_SPLIT = 105,
    OBJECT_ENEMY_GENERATOR = 180,
    OBJECT_FRONT_WALL = 200,
    OBJECT_GOAL_POLE = 300,
    OBJECT_CHECKPOINT = 500,
    OBJECT_CASTLE_DOOR = 501,
    OBJECT_BACK_PIPE = 502,
    OBJECT_STEP_FALL_FLOOR = 503,
    OBJECT_FOLLOW_FALL_FLOOR = 504,
    OBJECT_TRIGGER_ENEMY_BURST = 505,
    OBJECT_TRIGGER_ONE_ENEMY = 506,
    OBJECT_SPIKE_WALL_TRAP = 507,
    OBJECT_TRIGGER_PAIR = 508,
    OBJECT_DROPPING_COLUMN = 509,
};

// Fixed object slots some rules look at: the generator an item speeds up,
// and the two slots falling traps watch (28 is also the rocket-trap pipe).
constexpr int kGeneratorObjectSlot = 26;
constexpr int kWatchedObjectSlotA = 27;
constexpr int kWatchedObjectSlotB = 28;
constexpr int kRocketPipeObjectSlot = 28;

// Where spent objects are parked.
constexpr int kTriggerSpentX = -800000000;
constexpr int kCheckpointTakenX = -80000000;
constexpr int kFloorSplitSpentX = -8000000;
constexpr int kOneEnemySpentX = -9999999;

// The hero against walls, pipes and trap objects, last in his update.
void HandlePlayerWalls();
// The same, by the name the hero's update calls.
void PlayerObjectCollisions();
void RenderObjectsBehind();
void RenderWalls();
void RenderOverwritePipe();

// True when the slot takes part in the solid tests this frame.
bool ObjectIsSolid(int slot);
// Moves an object; a parked or empty slot stays parked instead of wrapping
// around the integer range.
void ObjectMoveX(int slot, int d);
void ObjectMoveY(int slot, int d);

// Cuts of the image tables, by number and category, and of the added games.

// Releases of the traps go to the legacy enemy appender at the cursor.
void TrapReleaseEnemy(int x, int y, int vx, int vy, int noInteract, int type, int subtype);
// Tests may watch the releases; null sends them to the appender only.
extern void (*TrapReleaseWatcher)(int x, int y, int vx, int vy, int noInteract, int type, int subtype);
