#include "game/rpaint.h"

#include "game/global_vars.h"
#include "platform/DxLib.h"
#include "platform/screen.h"

struct SSkyLook {
    int levelType, r, g, b;
};
static const SSkyLook kSkyLooks[] = {
    {1, 160, 180, 250}, {2, 10, 10, 10},    {3, 160, 180, 250}, {4, 10, 10, 10},
    {5, 160, 180, 250}, {6, 110, 130, 200}, {10, 32, 57, 235},
};

void SetSkyColour() {
    setcolor(0, 0, 0);
    for (const SSkyLook& look : kSkyLooks) {
        if (look.levelType == LevelType) setcolor(look.r, look.g, look.b);
    }
}

void rpaint() {
    SetSkyColour();
    FillScreen();
    if (PlimboState == STATE_INTERMISSION) {
        setcolor(0, 0, 0);
        FillScreen();
    }
    if (PlimboState == STATE_MENU) {
        setcolor(0, 0, 0);
        FillScreen();
    }
    PresentScreen();
}
