#include "content/stagep.h"

#include "content/builders.h"
#include "game/global_vars.h"

struct SGameBuilders {
    int game;
    void (*first)();
    void (*second)();  // the first game's worlds 2 and 3, built after world 1
};

static const SGameBuilders kGameBuilders[] = {
    {0, HandlePlimboActionOneLevels, HandlePlimboActionTwoLevels},
    {300, HandlePlimboActionThreeLevels, nullptr},
    {1350, HandlePlimboActionJAMLevels, nullptr},
    {1500, HandleVorgaPlimboLevels, nullptr},
    {3000, HandlePlimboJXTrueActionLevels, nullptr},
    {50000, HandlePlimboJXCredits, nullptr},
};

void stagep() {
    scrollx = 360000;
    for (const SGameBuilders& b : kGameBuilders) {
        if (b.game != currentGame) continue;
        // Each of the first game's two builders builds only the keys it knows.
        b.first();
        if (b.second) b.second();
        return;
    }
}
