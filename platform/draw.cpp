// Primitives and pictures drawn into the off-screen picture.
#include <SDL3/SDL.h>

#include "platform/DxLib.h"
#include "platform/sdl_includer.h"

void drawline(int x1, int y1, int x2, int y2) {}
void drawrect(int x, int y, int w, int h) {}
void fillrect(int x, int y, int w, int h) {}
void drawarc(int x, int y, int rx, int ry) {}
void fillarc(int x, int y, int rx, int ry) {}

void DrawGraphZ(int x, int y, SDL_Surface* pic) {}
void DrawTurnGraphZ(int x, int y, SDL_Surface* pic) {}
void DrawVertTurnGraph(int x, int y, SDL_Surface* pic) {}
void PlimboJXDrawVertTurnGraph(int x, int y, SDL_Surface* pic) {}
void PlimboJXDrawGraphScaled(int x, int y, int sx, int sy, SDL_Surface* pic) {}
void drawimage(SDL_Surface* pic, int x, int y) {}
void drawimage(SDL_Surface* pic, int x, int y, int sx, int sy, int w, int h) {}

SDL_Surface* LoadGraph(const char* path, bool fix) { return nullptr; }
SDL_Surface* DerivationGraph(int x, int y, int w, int h, SDL_Surface* sheet) { return nullptr; }
SDL_Surface* PlimboJXZoomSurface(SDL_Surface* pic, double zx, double zy, int smooth) { return nullptr; }
SDL_Surface* PlimboJXFixImage(SDL_Surface* pic, const char* name) { return pic; }
void FreeGraph(SDL_Surface* pic) {
    if (pic) SDL_DestroySurface(pic);
}
uint32_t GetColor(int r, int g, int b) { return screen ? SDL_MapSurfaceRGB(screen, (Uint8)r, (Uint8)g, (Uint8)b) : 0; }

void setfont(uint8_t size, int thickness) { SetFontSize(size); }
void PlimboJXSetFontFile(int index) {}
void str(const char* text, int x, int y) { DrawString(x, y, text, color); }
