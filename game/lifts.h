// Moving platforms: they fall, rise, wrap around the screen, crumble, throw
// the hero sideways, bounce him or hurt him from below, and carry the hero
// and the walking enemies.
#pragma once

enum ELiftMovementType {
    LIFT_MOVE_NONE = 0,
    LIFT_MOVE_FALL_ON_STEP = 1,
    LIFT_MOVE_HORIZONTAL = 2,
    LIFT_MOVE_VERTICAL = 3,
    LIFT_MOVE_HORIZONTAL_PLAIN = 4,
    LIFT_MOVE_ELEVATOR = 5,
    LIFT_MOVE_FALL_ON_PASS = 6,
    LIFT_MOVE_SPRING = 7,
};

enum ELiftType {
    LIFT_TYPE_PLAIN = 0,
    LIFT_TYPE_CRUMBLE = 1,
    LIFT_TYPE_CONVEYOR_LEFT = 2,
    LIFT_TYPE_CONVEYOR_RIGHT = 3,
    LIFT_TYPE_MUSHROOM = 10,
    LIFT_TYPE_MUSHROOM_DROP = 11,
    LIFT_TYPE_MUSHROOM_BOUNCE = 12,
    LIFT_TYPE_BRICKS = 15,
    LIFT_TYPE_GREY = 21,
};

// Where a crumbled platform is parked.
constexpr int kLiftCrumbledX = -70000000;
// The castle bridge, dropped by the axe.
constexpr int kCastleBridgeLift = 20;

void HandleLifts();
void RenderLifts();
