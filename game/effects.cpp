#include "game/effects.h"

#include "game/global_vars.h"
#include "platform/assets.h"
#include "game/world.h"
#include "platform/DxLib.h"

namespace {

// The screen box of slot t into xx[0..3]: x, y in units, w, h in pixels.
// Parked and empty slots sit near INT_MIN, so the box is formed in 64 bits.
void EffectBox(int slot, long long* x, long long* y) {
    *x = (long long)EffectX[slot] - fx;
    *y = (long long)EffectY[slot] - fy;
    xx[0] = (int)(*x / 100);
    xx[1] = (int)(*y / 100);
    xx[2] = EffectSizeX[slot] / 100;
    xx[3] = EffectSizeY[slot] / 100;
}

// Right edge left of the screen, top more than 60 px below the bottom (the
// view's width is the limit), or bottom more than 80 px above the top.
bool Outside(long long x, long long y, int w, int h) {
    return x + 100LL * w < -10 || y > fxmax || y + 100LL * h < -8010;
}

// Adds without wrapping: a long-lived effect keeps its place at the limit.
int AddSaturated(int a, int b) {
    long long s = (long long)a + b;
    if (s > 2147483647LL) return 2147483647;
    if (s < -2147483647LL - 1) return -2147483647 - 1;
    return (int)s;
}

void SetDebrisColour() {
    switch (LevelType) {
        case 1:
        case 3:
        case 5:
        case 6: setcolor(144, 96, 48); break;
        case 2: setcolor(0, 120, 160); break;
        case 4: setcolor(192, 192, 192); break;
        default: break;  // Keeps the colour set last.
    }
}

}  // namespace

bool EffectOutsideWindow(int slot) {
    long long x, y;
    EffectBox(slot, &x, &y);
    return Outside(x, y, xx[2], xx[3]);
}

void HandleEffects() {
    for (t = 0; t < kEffectSlots; t++) {
        long long x, y;
        EffectBox(t, &x, &y);
        if (EffectTimer[t] >= 0) EffectTimer[t] -= 1;
        if (Outside(x, y, xx[2], xx[3]) || EffectTimer[t] < 0) {
            EffectX[t] = kEffectFinishedX;
            continue;
        }
        // The position moves with the velocity of the previous frame.
        EffectX[t] = AddSaturated(EffectX[t], EffectVelX[t]);
        EffectY[t] = AddSaturated(EffectY[t], EffectVelY[t]);
        EffectVelX[t] = AddSaturated(EffectVelX[t], EffectFrictionX[t]);
        EffectVelY[t] = AddSaturated(EffectVelY[t], EffectFrictionY[t]);
    }
}

void RenderEffects() {
    for (t = 0; t < kEffectSlots; t++) {
        long long x, y;
        EffectBox(t, &x, &y);
        if (Outside(x, y, xx[2], xx[3])) continue;
        const int px = xx[0], py = xx[1];
        switch (EffectType[t]) {
            case EFFECT_COIN:
                drawimage(SlicedPicture(0, 2), px, py);
                break;
            case EFFECT_DEBRIS:
                SetDebrisColour();
                fillarc(px, py, 7, 7);
                setcolor(0, 0, 0);
                drawarc(px, py, 7, 7);
                break;
            case EFFECT_LIFT_HALF_LEFT:
            case EFFECT_LIFT_HALF_RIGHT:
                if (EffectType[t] == EFFECT_LIFT_HALF_RIGHT) mirror = 1;
                drawimage(SlicedPicture(0, 5), px, py);
                mirror = 0;
                break;
            case EFFECT_GOAL_POLE:
                setcolor(255, 255, 255);
                fillrect(px + 10, py, 10, xx[3]);
                setcolor(0, 0, 0);
                drawrect(px + 10, py, 10, xx[3]);
                setcolor(250, 250, 0);
                fillarc(px + 14, py, 10, 10);
                setcolor(0, 0, 0);
                drawarc(px + 14, py, 10, 10);
                break;
            case EFFECT_RISING_ITEM:
                if (currentGame != 0) drawimage(SlicedPicture(1, 2), px, py);
                break;
            default:
                break;  // Other kinds move but are never drawn.
        }
    }
}
