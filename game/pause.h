// The menu overlay: pause page, options and level select.
#pragma once

void HandlePauseState();
// Opens the given page of the menu, or closes the menu when it is open.
void TogglePauseState(int page);
void RenderPauseState();
