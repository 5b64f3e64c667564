// Primitives and pictures drawn into the off-screen picture.
#include <SDL3/SDL.h>
#include <SDL3_image/SDL_image.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/DxLib.h"
#include "platform/gfx_primitives.h"
#include "platform/screen.h"
#include "platform/sdl_includer.h"

// The software renderer draws into screen; flushing it after each primitive
// puts the shape there before the next picture blit lands on top.
static void FlushPrimitive() {
    if (pRenderer) SDL_RenderPresent(pRenderer);
}

void drawline(int x1, int y1, int x2, int y2) {
    lineColor(pRenderer, (float)x1, (float)y1, (float)x2, (float)y2, gfxcolor);
    FlushPrimitive();
}

void drawrect(int x, int y, int w, int h) {
    rectangleColor(pRenderer, (float)x, (float)y, (float)(x + w), (float)(y + h), gfxcolor);
    FlushPrimitive();
}

// A width or height of 0 or less gives corners in the wrong order, which the
// box primitive takes the other way round, as the game always had it.
void fillrect(int x, int y, int w, int h) {
    boxColor(pRenderer, (float)x, (float)y, (float)(x + w - 1), (float)(y + h - 1), gfxcolor);
    FlushPrimitive();
}

void drawarc(int x, int y, int rx, int ry) {
    ellipseColor(pRenderer, (float)x, (float)y, (float)rx, (float)ry, gfxcolor);
    FlushPrimitive();
}

void fillarc(int x, int y, int rx, int ry) {
    filledEllipseColor(pRenderer, (float)x, (float)y, (float)rx, (float)ry, gfxcolor);
    FlushPrimitive();
}

void DrawGraphZ(int x, int y, SDL_Surface* pic) {
    if (!pic || !screen) return;
    SDL_Rect at = {x, y, pic->w, pic->h};
    SDL_BlitSurface(pic, nullptr, screen, &at);
}

// Mirrored, turned and enlarged drawing: a keyed copy made for this one call.
static void DrawZoomedCopy(int x, int y, SDL_Surface* pic, double zx, double zy) {
    if (!pic || !screen) return;
    SDL_Surface* copy = PlimboJXZoomSurface(pic, zx, zy, 0);
    if (!copy) return;
    SDL_SetSurfaceColorKey(copy, true, SDL_MapSurfaceRGB(copy, 153, 255, 255));
    SDL_Rect from = {0, 0, copy->w, copy->h};
    SDL_Rect at = {x, y, copy->w, copy->h};
    SDL_BlitSurface(copy, &from, screen, &at);
    SDL_DestroySurface(copy);
}

void DrawTurnGraphZ(int x, int y, SDL_Surface* pic) { DrawZoomedCopy(x, y, pic, -1, 1); }

void DrawVertTurnGraph(int x, int y, SDL_Surface* pic) {
    if (!pic) return;
    DrawZoomedCopy(x - pic->w / 2, y - pic->h / 2, pic, -1, -1);
}

void PlimboJXDrawVertTurnGraph(int x, int y, SDL_Surface* pic) { DrawZoomedCopy(x, y, pic, -1, -1); }

void PlimboJXDrawGraphScaled(int x, int y, int sx, int sy, SDL_Surface* pic) { DrawZoomedCopy(x, y, pic, sx, sy); }

void drawimage(SDL_Surface* pic, int x, int y) {
    if (mirror == 0) {
        DrawGraphZ(x, y, pic);
    } else if (mirror == 1) {
        DrawTurnGraphZ(x, y, pic);
    }
}

void drawimage(SDL_Surface* pic, int x, int y, int sx, int sy, int w, int h) {
    if (!pic) return;
    SDL_Surface* cut = DerivationGraph(sx, sy, w, h, pic);
    drawimage(cut, x, y);
    FreeGraph(cut);
}

SDL_Surface* LoadGraph(const char* path, bool fix) {
    // Sized to fit: a long folder name no longer cuts the path.
    std::string full = std::string(GetBasePath()) + (path ? path : "");
    printf("%s\n", full.c_str());
    SDL_Surface* pic = IMG_Load(full.c_str());
    if (!pic) {
        fprintf(stderr, "Error: Unable to load %s: %s\n", full.c_str(), SDL_GetError());
        exit(1);
    }
    if (fix) pic = PlimboJXFixImage(pic, full.c_str());
    return pic;
}

SDL_Surface* DerivationGraph(int x, int y, int w, int h, SDL_Surface* sheet) {
    // An empty cut or a missing sheet gives no picture, which draws nothing.
    if (!sheet || w <= 0 || h <= 0) return nullptr;
    SDL_PixelFormat format = screen ? screen->format : sheet->format;
    SDL_Surface* cut = SDL_CreateSurface(w, h, format);
    if (!cut) return nullptr;
    SDL_Rect from = {x, y, w, h};
    SDL_BlitSurface(sheet, &from, cut, nullptr);
    SDL_SetSurfaceColorKey(cut, true, SDL_MapSurfaceRGB(cut, 153, 255, 255));
    return cut;
}

SDL_Surface* PlimboJXZoomSurface(SDL_Surface* pic, double zx, double zy, int smooth) {
    if (!pic) return nullptr;
    int W = std::abs((int)std::trunc(pic->w * zx));
    int H = std::abs((int)std::trunc(pic->h * zy));
    // A copy with no pixels would draw nothing anyway.
    if (W <= 0 || H <= 0) return nullptr;
    SDL_Surface* copy = SDL_CreateSurface(W, H, SDL_PIXELFORMAT_RGBA8888);
    if (!copy) {
        fprintf(stderr, "Error: unable to zoom surface %p: %s\n", (void*)pic, SDL_GetError());
        return nullptr;
    }
    if (W == pic->w && H == pic->h) {
        SDL_BlitSurface(pic, nullptr, copy, nullptr);
    } else {
        SDL_BlitSurfaceScaled(pic, nullptr, copy, nullptr, SDL_SCALEMODE_NEAREST);
    }
    if (zx < 0) SDL_FlipSurface(copy, SDL_FLIP_HORIZONTAL);
    if (zy < 0) SDL_FlipSurface(copy, SDL_FLIP_VERTICAL);
    return copy;
}

SDL_Surface* PlimboJXFixImage(SDL_Surface* pic, const char* name) {
    if (!pic) return pic;
    const SDL_PixelFormatDetails* details = SDL_GetPixelFormatDetails(pic->format);
    if (!details || details->bytes_per_pixel == 1) return pic;
    printf("WARNING: %s pixel format is not the one required, trying to fix...\n", name ? name : "");
    SDL_Surface* fixed = SDL_CreateSurface(pic->w, pic->h, SDL_PIXELFORMAT_RGBA8888);
    if (!fixed) {
        printf("Conversion failed: %s\n", SDL_GetError());
        return pic;
    }
    SDL_BlitSurface(pic, nullptr, fixed, nullptr);
    printf("Successfully converted\n");
    SDL_DestroySurface(pic);
    return fixed;
}

void FreeGraph(SDL_Surface* pic) {
    if (pic) SDL_DestroySurface(pic);
}

uint32_t GetColor(int r, int g, int b) { return screen ? SDL_MapSurfaceRGB(screen, (Uint8)r, (Uint8)g, (Uint8)b) : 0; }
