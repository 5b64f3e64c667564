// The title screen over its demonstration stage.
#pragma once

// Set by the level select (and by key 0 of the first game): the title starts
// the game through the intermission at its next key step.
extern bool PlimboStartGame;
// While set, the title ignores its keys until z and Return are both up.
extern bool MustWaitReleaseKey;
// The game whose author line and attract stage are current (-1: none yet).
extern int prevGame;

void HandleTitleKeys();
void UpdateTitleScreen();
// Back to the title: state 100, rebuild requested, music stopped.
void GoToTitleScreen();
void RenderTitleScreen();
// The key that closed the menu must be let go before it acts on the title.
void TitleWaitToReleaseKey();

// The game that Right (step +1) or Left (step -1) selects after this one.
int NextSelectableGame(int game, int step);
// Where the author line of the selected game is drawn.
int TitleAuthorX();
const char* TitleAuthorLine();
