#include "game/title.h"

#include "game/global_vars.h"
#include "platform/sound.h"

void HandleTitleKeys() {}

void UpdateTitleScreen() {}

void GoToTitleScreen() {
    PlimboState = STATE_TITLE;
    InGameInitialized = 0;
    StopMusic();
}
void RenderTitleScreen() {}
