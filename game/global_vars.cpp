/*
 * Defines the shared state with its starting values: the game opens on the title with 3 lives and
 * the camera at 0.
 */
#include "game/global_vars.h"

int PlimboState = STATE_TITLE;
int PlimboStateTimer = 0;
int PlimboQuit = 0;
int ending = 0;
int InGameInitialized = 0;
int PlimboRandomMode = 0;
int PlayerLives = 3;
unsigned long long stimeZ = 0;
bool pauseKeyPressed = false;
const int PlayerScrollCenterX = 21000;

int currentGame = 0;
int PlimboWorld = 1;
int PlimboLevel = 1;
int PlimboSection = 0;
int stagepoint = 0;
int CurrentPlayerCheckpoint = 0;

int LevelType = 1;
int WarpZoneMessageState = 0;
int stageonoff = 0;
int scrollx = 0;
int fx = 0, fy = 0, fzx = 0;
const int fxmax = 48000, fymax = 42000;

int PlayerX = 0, PlayerY = 0;
int PlayerVelX = 0, PlayerVelY = 0;
int PlayerSizeX = 3000, PlayerSizeY = 3600;
int PlayerLookingDirection = 1;
int PlayerHealth = 1;
int PlayerState = 0;
int PlayerAction[8] = {};

int TextBoxState = 0;
int TextBoxTimer = 0;

int t = 0, tt = 0, t2 = 0, t3 = 0;
// xx is shared scratch: the frame rate goes in xx[0] and the staff roll rows in xx[12] to xx[30].
int xx[91] = {};
