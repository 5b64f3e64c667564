#include "content/builders.h"

#include "game/global_vars.h"
#include "game/levels.h"
#include "game/world.h"

// The credits page is a floor of ground tiles under a hero who stands still,
// the same in every state and for every stage key.
void HandlePlimboJXCredits() {
    StageClear();
    scrollx = 0;
    PlayerX = 21000;
    PlayerY = 33000;
    for (int i = 0; i <= 16; i++) {
        BlockCreate(i, 13, 5, 0, -1);
        BlockCreate(i, 14, 6, 0, -1);
    }
}
