/*
 * Drives the pause, options and level-select menu that STATE_MENU shows. TogglePauseState enters
 * the menu, remembering the state it came from, or returns to that state. ChangeToPauseState
 * switches the page, resets the selection and sets which rows are available. Each frame,
 * HandlePauseState refreshes the sprite option's label, reads the keys through HandlePauseKeys and
 * acts on a chosen row: by its text on the main and options pages, and by its index on the level
 * page. RenderPauseState draws the rows from Offset through a window of GetCurrentMaxRenderOptions
 * rows, with scroll marks.
 */
#include "game/pause.h"

#include <cstring>

#include "game/global_vars.h"
#include "game/level_select.h"
#include "platform/assets.h"
#include "game/title.h"
#include "platform/DxLib.h"
#include "platform/config.h"
#include "platform/picture_size.h"
#include "platform/window_mode.h"

int PauseState = PAUSE_STATE_MAIN;
int prevPlimboState = -1;
int CurrentSelection = 0;
// Offset is the first row drawn; AdjustOffset keeps CurrentSelection inside the window.
int Offset = 0;
bool Selected = false;
// Set while any menu key is held, so a held key acts once, and a key held when the menu opens acts
// only after it is released.
bool PauseMenuKeyPressed = false;
// Grey rows can still be selected; only the level page refuses to act on them.
bool OptionsAvailable[kMenuRows] = {true, true, true, true, true, true, true, true, true, true,
                                    true, true, true, true, true, true, true, true, true, true};
bool ShowLevelAsFinished[kMenuRows] = {true, true, true, true, true, true, true, true, true, true,
                                       true, true, true, true, true, true, true, true, true, true};

// Options rows are matched by strcmp against these texts, so the shown label and the test stay in
// step only through these two constants.
const char* const pBetterSpritesONText = "Use better sprites: ON";
const char* const pBetterSpritesOFFText = "Use better sprites: OFF";

static const char* const pPauseLabels[] = {"Resume", "Options", "Title screen", "Quit", nullptr};
static const char* const pTitleLabels[] = {"Resume", "Options", "Quit", nullptr};
// The second row names the better-sprites state and follows it every frame.
static const char* pOptionsLabels[] = {"Toggle fullscreen", pBetterSpritesONText, "Save changes", nullptr};
// Each table, its null included, must fit the row arrays, which are indexed by row.
static_assert(sizeof pPauseLabels / sizeof pPauseLabels[0] <= kMenuRows);
static_assert(sizeof pTitleLabels / sizeof pTitleLabels[0] <= kMenuRows);
static_assert(sizeof pOptionsLabels / sizeof pOptionsLabels[0] <= kMenuRows);

constexpr uint32_t kKeyUp = 0x40000052, kKeyDown = 0x40000051, kKeyZ = 122, kKeyReturn = 13;

void ResetSelection() {
    Selected = false;
    CurrentSelection = 0;
    Offset = 0;
}

static void OpenLevelSelectRows() {
    for (int i = 0; i < kMenuRows; i++) {
        OptionsAvailable[i] = false;
        ShowLevelAsFinished[i] = false;
    }
    // The first level of every game and the special level of the first game
    // are always open; the credit lines never are.
    OptionsAvailable[0] = currentGame != 50000;
    OptionsAvailable[8] = currentGame == 0;
    for (const SPlimboGameLevel& finished : PlimboGlobalConfig.FinishedLevels) {
        int mark, open;
        // LevelSelectRowsOf gives the row to mark as finished and the row it opens; a negative
        // open row opens nothing.
        if (!LevelSelectRowsOf(finished, currentGame, &mark, &open)) continue;
        ShowLevelAsFinished[mark] = true;
        if (open >= 0) OptionsAvailable[open] = true;
    }
}

void ChangeToPauseState(int page) {
    PauseState = page;
    ResetSelection();
    if (page == PAUSE_STATE_LEVEL_SELECT) {
        OpenLevelSelectRows();
    } else if (page == PAUSE_STATE_MAIN || page == PAUSE_STATE_OPTIONS) {
        // Main and options pages make every row available; other pages keep what they had.
        for (bool& open : OptionsAvailable) open = true;
    }
}

void TogglePauseState(int page) {
    // Called while in the menu, it only restores the saved state; the page argument is not used
    // then.
    if (PlimboState == STATE_MENU) {
        PlimboState = prevPlimboState;
        return;
    }
    prevPlimboState = PlimboState;
    PlimboState = STATE_MENU;
    // Keys held at this moment act on the menu only after being let go.
    PauseMenuKeyPressed = true;
    ChangeToPauseState(page);
}

const char* const* GetCurrentLabels() {
    switch (PauseState) {
        case PAUSE_STATE_MAIN:
            return prevPlimboState == STATE_TITLE ? pTitleLabels : pPauseLabels;
        case PAUSE_STATE_OPTIONS:
            return pOptionsLabels;
        case PAUSE_STATE_LEVEL_SELECT: {
            const SLevelSelectGame* s = FindLevelSelect(currentGame);
            return s ? s->labels : nullptr;
        }
        default:
            return nullptr;
    }
}

// Level rows are 50 high, so 6 fit on the page; other pages show 12 rows 30 high.
int GetCurrentMaxRenderOptions() { return PauseState == PAUSE_STATE_LEVEL_SELECT ? 6 : 12; }

// Example: with 6 visible and Offset 0, moving to row 6 gives Offset 6 + 1 - 6 = 1; wrapping up to
// row 9 of 10 gives Offset 4.
void AdjustOffset() {
    int visible = GetCurrentMaxRenderOptions();
    if (CurrentSelection < Offset) {
        Offset = CurrentSelection;
    } else if (CurrentSelection >= Offset + visible) {
        Offset = CurrentSelection + 1 - visible;
    }
}

static int LabelCount(const char* const* labels) {
    int n = 0;
    // A page without a table has no rows, rather than a null to read through.
    while (labels && labels[n]) n++;
    return n;
}

void HandlePauseKeys() {
    const char* const* labels = GetCurrentLabels();
    // When several keys are held, up wins over down and down wins over select.
    if (CheckHitKey(kKeyUp)) {
        if (!PauseMenuKeyPressed) {
            CurrentSelection -= 1;
            if (CurrentSelection < 0) {
                int n = LabelCount(labels);
                // Up from the first row wraps to the last row; on an empty page the selection
                // stays 0.
                CurrentSelection = n > 0 ? n - 1 : 0;
            }
            AdjustOffset();
        }
        PauseMenuKeyPressed = true;
        Selected = false;
    } else if (CheckHitKey(kKeyDown)) {
        if (!PauseMenuKeyPressed) {
            CurrentSelection += 1;
            if (CurrentSelection >= LabelCount(labels)) CurrentSelection = 0;
            AdjustOffset();
        }
        PauseMenuKeyPressed = true;
        Selected = false;
    } else if (CheckHitKey(kKeyZ) || CheckHitKey(kKeyReturn)) {
        // Selected is true only on the first frame of the press; held frames clear it.
        Selected = !PauseMenuKeyPressed;
        PauseMenuKeyPressed = true;
    } else {
        Selected = false;
        PauseMenuKeyPressed = false;
    }
}

static void ActOnMainRow(const char* row) {
    // Rows are matched by text, so the title table, which lacks "Title screen", shares this
    // handler.
    if (strcmp(row, "Quit") == 0) {
        PlimboQuit = 3;
    } else if (strcmp(row, "Resume") == 0) {
        TogglePauseState(PAUSE_STATE_MAIN);
        TitleWaitToReleaseKey();
    } else if (strcmp(row, "Title screen") == 0) {
        TogglePauseState(PAUSE_STATE_MAIN);
        GoToTitleScreen();
        // Opened over the intermission the timer is still counting: without
        // this the title would keep the old preselection and random mode.
        PlimboStateTimer = 0;
        TitleWaitToReleaseKey();
    } else if (strcmp(row, "Options") == 0) {
        PauseState = PAUSE_STATE_OPTIONS;
        ResetSelection();
    }
}

static void ActOnOptionsRow(const char* row) {
    if (strcmp(row, "Save changes") == 0) {
        SaveConfig();
        PauseState = PAUSE_STATE_MAIN;
        ResetSelection();
    } else if (strcmp(row, "Toggle fullscreen") == 0) {
        ToggleWindowFullScreen();
    } else if (strcmp(row, pBetterSpritesONText) == 0) {
        PlimboGlobalConfig.BetterGraphics = 0;
    } else if (strcmp(row, pBetterSpritesOFFText) == 0) {
        PlimboGlobalConfig.BetterGraphics = 1;
    }
}

static void ActOnLevelRow(int row) {
    const SLevelSelectGame* s = FindLevelSelect(currentGame);
    // Rows outside the table and grey rows do nothing, and the selection stays in the menu.
    if (!s || !s->targets || row < 0 || row >= s->rows || !OptionsAvailable[row]) return;
    PlimboWorld = s->targets[row].world;
    PlimboLevel = s->targets[row].level;
    PlimboSection = 0;
    PlimboStartGame = true;
    TogglePauseState(PAUSE_STATE_MAIN);
    TitleWaitToReleaseKey();
}

void HandlePauseState() {
    if (PauseState == PAUSE_STATE_OPTIONS) {
        // Refreshed before the keys are read, so the text compared in ActOnOptionsRow is the one
        // shown.
        pOptionsLabels[1] = PlimboGlobalConfig.BetterGraphics != 0 ? pBetterSpritesONText : pBetterSpritesOFFText;
    }
    HandlePauseKeys();
    if (!Selected) return;
    const char* const* labels = GetCurrentLabels();
    if (CurrentSelection < 0 || CurrentSelection >= LabelCount(labels)) return;
    const char* row = labels[CurrentSelection];
    switch (PauseState) {
        case PAUSE_STATE_MAIN:
            ActOnMainRow(row);
            break;
        case PAUSE_STATE_OPTIONS:
            ActOnOptionsRow(row);
            break;
        case PAUSE_STATE_LEVEL_SELECT:
            ActOnLevelRow(CurrentSelection);
            break;
        default:
            break;
    }
}

// 9 pixels per byte of text, centred on the picture's middle.
static int TextWidth(const char* text) { return 9 * (int)strlen(text); }

static void RenderLevelMark(int r, int y0, int s) {
    // In choosing the picture, finished takes precedence over open, and open over locked.
    SDL_Surface* mark = ShowLevelAsFinished[r] ? SlicedPictureJX(2)
                        : OptionsAvailable[r]  ? SlicedPictureJX(3)
                                               : SlicedPictureJX(4);
    PlimboJXDrawGraphScaled(30, y0 + s / 2 - PlimboJXGetPictureHeight(mark), 2, 2, mark);
}

void RenderPauseState() {
    setcolor(0, 0, 0);
    FillScreen();
    setcolor(255, 255, 255);
    bool levelPage = PauseState == PAUSE_STATE_LEVEL_SELECT;
    if (levelPage) {
        if (currentGame == 50000) {
            str("Credits:", 204, 30);
        } else {
            str("Select level:", 182, 30);
        }
    } else {
        str("Paused", 213, 50);
    }

    const char* const* labels = GetCurrentLabels();
    if (!labels) return;
    const int s = levelPage ? 50 : 30;
    const int visible = GetCurrentMaxRenderOptions();
    const int rows = LabelCount(labels);

    // The up mark shows when rows above the window are hidden.
    if (Offset != 0) str("Λ", 236, 105 - s);
    bool endedByNull = false;
    for (int r = Offset; r < Offset + visible; r++) {
        if (r < 0 || r >= kMenuRows) break;
        if (r >= rows) {
            endedByNull = true;
            break;
        }
        const char* text = labels[r];
        // An empty label leaves its place blank but keeps the spacing.
        if (text[0] == '\0') continue;
        if (OptionsAvailable[r]) {
            setcolor(255, 255, 255);
        } else {
            setcolor(100, 100, 100);
        }
        int n = TextWidth(text);
        int y = 100 + (r - Offset) * s;
        // Text is centred on x 240: "Resume" is 6 bytes, so 54 wide, and starts at 213.
        str(text, 240 - n / 2, y);
        if (levelPage) {
            int y0 = 100 + (r - Offset) * s - s / 3;
            // The highlight box spans the full width around the chosen row, starting a third of a
            // row above its text line.
            if (r == CurrentSelection) drawrect(-10, y0, 501, s + 1);
            RenderLevelMark(r, y0, s);
        } else if (r == CurrentSelection) {
            // The arrows sit on either side of the text: for a 54-wide label, "->" starts at 191
            // and "<-" at 267.
            str("->", 240 - (n + 45) / 2, y);
            str("<-", 240 + n / 2, y);
        }
    }
    // The down mark shows only when the table goes on past the window.
    if (!endedByNull && Offset + visible < rows) str("V", 236, 95 + visible * s);
}
