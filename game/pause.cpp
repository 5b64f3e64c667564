#include "game/pause.h"

#include "game/global_vars.h"

// The state the menu was opened over, restored when it closes.
static int StateBeforeMenu = STATE_TITLE;

void HandlePauseState() {}

void TogglePauseState(int page) {
    (void)page;
    if (PlimboState == STATE_MENU) {
        PlimboState = StateBeforeMenu;
    } else {
        StateBeforeMenu = PlimboState;
        PlimboState = STATE_MENU;
    }
}
void RenderPauseState() {}
