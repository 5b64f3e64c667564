// The menu overlay: pause page, options and level select.
#pragma once

enum EPauseState {
    PAUSE_STATE_MAIN = 0,
    PAUSE_STATE_OPTIONS = 1,
    PAUSE_STATE_LEVEL_SELECT = 2,
};

constexpr int kMenuRows = 20;

extern int PauseState;
// The game state the menu was opened over, restored when it closes.
extern int prevPlimboState;
extern int CurrentSelection;
extern int Offset;
extern bool Selected;
extern bool PauseMenuKeyPressed;
extern bool OptionsAvailable[kMenuRows];
extern bool ShowLevelAsFinished[kMenuRows];

extern const char* const pBetterSpritesONText;
extern const char* const pBetterSpritesOFFText;

void HandlePauseState();
// Opens the given page of the menu, or closes the menu when it is open.
void TogglePauseState(int page);
void ChangeToPauseState(int page);
void ResetSelection();
// The rows of the current page, ending with a null entry; null for none.
const char* const* GetCurrentLabels();
int GetCurrentMaxRenderOptions();
void AdjustOffset();
void HandlePauseKeys();
void RenderPauseState();
