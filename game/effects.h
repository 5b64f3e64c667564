// Short-lived effects: coins, debris, crumbled halves, a knocked-over goal
// pole and a rising item. They move on their own and touch nothing.
#pragma once

enum EEffectType {
    EFFECT_COIN = 0,
    EFFECT_DEBRIS = 1,
    EFFECT_LIFT_HALF_LEFT = 2,
    EFFECT_LIFT_HALF_RIGHT = 3,
    EFFECT_GOAL_POLE = 4,
    EFFECT_RISING_ITEM = 5,
};

// A finished effect is parked here.
constexpr int kEffectFinishedX = -9000000;

// True when the slot lies outside the window effects live in (there is no
// right-hand limit).
bool EffectOutsideWindow(int slot);

void HandleEffects();
void RenderEffects();
