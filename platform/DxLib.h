// The library facade in the style of a small game library: start-up, keys,
// colour, drawing and text. Game code reaches the machine through this header
// and platform/crossplatform.h, never through SDL itself.
#pragma once
#include <cstdint>

struct SDL_Surface;

// Platform start-up: 0 on success, -1 on failure. Registers the exit handler.
int DxLib_Init();
// True once the window system asked the program to quit.
int ProcessMessage();
// 1 while the key with this SDL3 key code is held (z also reads held while
// semicolon is held), 0 otherwise.
int CheckHitKey(uint32_t code);

// Current colour and the primitives; coordinates are screen pixels.
extern uint32_t color;
extern uint32_t gfxcolor;
extern int mirror;
void setcolor(int r, int g, int b);
void FillScreen();

// Live text in the two font files.
void* SetFontSize(uint8_t size);
void DrawString(int x, int y, const char* text, uint32_t pixel);
void DrawFormatString(int x, int y, uint32_t pixel, const char* format, ...);

// The window's full-screen and borderless flags (0x01, 0x10); 0 without one.
int GetWindowFullScreenFlags();
