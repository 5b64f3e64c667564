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

// Live text in the two font files: the files beside the program, the current
// point size and the current file (0 or 1).
extern const char* pFontFiles[2];
extern uint8_t fontsize;
extern int currentfont;
// Makes size current, opening it in the current file if needed; a font that
// cannot be opened ends the program with code 1. Sizes past 63 use 63.
void* SetFontSize(uint8_t size);
void DrawString(int x, int y, const char* text, uint32_t pixel);
void DrawFormatString(int x, int y, uint32_t pixel, const char* format, ...);

// The window's full-screen and borderless flags (0x01, 0x10); 0 without one.
int GetWindowFullScreenFlags();

// Primitives into the picture, in gfxcolor.
void drawline(int x1, int y1, int x2, int y2);
// Outline covering w + 1 by h + 1 pixels; fill covering w by h.
void drawrect(int x, int y, int w, int h);
void fillrect(int x, int y, int w, int h);
void drawarc(int x, int y, int rx, int ry);
void fillarc(int x, int y, int rx, int ry);

// Pictures; a null picture draws nothing.
void DrawGraphZ(int x, int y, SDL_Surface* pic);
void DrawTurnGraphZ(int x, int y, SDL_Surface* pic);
void DrawVertTurnGraph(int x, int y, SDL_Surface* pic);
void PlimboJXDrawVertTurnGraph(int x, int y, SDL_Surface* pic);
void PlimboJXDrawGraphScaled(int x, int y, int sx, int sy, SDL_Surface* pic);
void drawimage(SDL_Surface* pic, int x, int y);
void drawimage(SDL_Surface* pic, int x, int y, int sx, int sy, int w, int h);

// Loading and cutting. LoadGraph never returns null: a missing picture ends
// the program with code 1.
SDL_Surface* LoadGraph(const char* path, bool fix);
SDL_Surface* DerivationGraph(int x, int y, int w, int h, SDL_Surface* sheet);
SDL_Surface* PlimboJXZoomSurface(SDL_Surface* pic, double zx, double zy, int smooth);
SDL_Surface* PlimboJXFixImage(SDL_Surface* pic, const char* name);
void FreeGraph(SDL_Surface* pic);
// The screen-format pixel value of (r, g, b).
uint32_t GetColor(int r, int g, int b);

// Text helpers.
void setfont(uint8_t size, int thickness);
void PlimboJXSetFontFile(int index);
void str(const char* text, int x, int y);
