// State shared by the frame, the stage builders and every world kind.
#pragma once

// Game states.
enum EPlimboState {
    STATE_IN_GAME = 1,
    STATE_ENDING = 2,
    STATE_INTERMISSION = 10,
    STATE_TITLE = 100,
    STATE_MENU = 101,
};

extern int PlimboState;
extern int PlimboStateTimer;
extern int PlimboQuit;
extern int ending;
extern int InGameInitialized;
extern int PlimboRandomMode;
extern int PlayerLives;
extern unsigned long long stimeZ;
extern bool pauseKeyPressed;
extern const int PlayerScrollCenterX;

// Which game and where in it.
extern int currentGame;
extern int PlimboWorld;
extern int PlimboLevel;
extern int PlimboSection;
extern int stagepoint;
extern int CurrentPlayerCheckpoint;

// The stage's look and scrolling.
extern int LevelType;
extern int WarpZoneMessageState;
extern int stageonoff;
extern int scrollx;
extern int fx, fy, fzx;
extern const int fxmax, fymax;

// The hero, in screen positions (1/100 px).
extern int PlayerX, PlayerY;
extern int PlayerVelX, PlayerVelY;
extern int PlayerSizeX, PlayerSizeY;
extern int PlayerLookingDirection;
extern int PlayerHealth;
extern int PlayerState;
extern int PlayerAction[8];

// The hint box (0 while closed).
extern int TextBoxState;
extern int TextBoxTimer;

// Shared loop counters and scratch values.
extern int t, tt, t2, t3;
extern int xx[91];
