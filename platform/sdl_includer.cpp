#include "platform/sdl_includer.h"

#include <cstdio>

#include "platform/screen.h"

SDL_Window* pWindow = nullptr;
SDL_Renderer* pWindowRenderer = nullptr;
SDL_PixelFormat PixelFormat = SDL_PIXELFORMAT_UNKNOWN;
SDL_Surface* screen = nullptr;
SDL_Renderer* pRenderer = nullptr;
SDL_Texture* pTexture = nullptr;

static const int kScreenW = 480;
static const int kScreenH = 420;

// Texture, software renderer, window renderer and window, each if it exists.
static void DestroyPresentationObjects() {
    if (pTexture) SDL_DestroyTexture(pTexture);
    if (pRenderer) SDL_DestroyRenderer(pRenderer);
    if (pWindowRenderer) SDL_DestroyRenderer(pWindowRenderer);
    if (pWindow) SDL_DestroyWindow(pWindow);
    pTexture = nullptr;
    pRenderer = nullptr;
    pWindowRenderer = nullptr;
    pWindow = nullptr;
}

// A failed creation leaves nothing half-made behind: the exit handler must
// never touch a handle that belongs to a window that was never finished.
static SDL_Surface* FailWindow(const char* format) {
    fprintf(stderr, format, SDL_GetError());
    DestroyPresentationObjects();  // the software renderer goes before its surface
    if (screen) SDL_DestroySurface(screen);
    screen = nullptr;
    return nullptr;
}

SDL_Surface* PlimboJXCreateWindow(int w, int h, int bpp, Uint32 mode) {
    (void)bpp;
    SDL_WindowFlags flags = 0;
    if (mode & 0x10u) flags = SDL_WINDOW_RESIZABLE;
    if (mode & 0x80000000u) flags = SDL_WINDOW_FULLSCREEN;

    pWindow = SDL_CreateWindow("", w, h, flags);
    if (!pWindow) return FailWindow("PlimboJXCreateWindow - Unable to create pWindow: %s\n");

    pWindowRenderer = SDL_GetRenderer(pWindow);
    if (!pWindowRenderer) {
        printf("PlimboJXCreateWindow - SDL_GetRenderer returned NULL for pWindowRenderer, trying to create a new Renderer...\n");
        pWindowRenderer = SDL_CreateRenderer(pWindow, nullptr);
        if (!pWindowRenderer) return FailWindow("PlimboJXCreateWindow - Unable to create pWindowRenderer: %s\n");
    }

    SDL_Rect one = {0, 0, 1, 1};
    SDL_Surface* probe = SDL_RenderReadPixels(pWindowRenderer, &one);
    if (!probe) return FailWindow("PlimboJXCreateWindow - Unable to create pTempRendererSurface: %s\n");
    PixelFormat = probe->format;
    SDL_DestroySurface(probe);

    screen = SDL_CreateSurface(w, h, PixelFormat);
    if (!screen) return FailWindow("PlimboJXCreateWindow - Unable to create pWindowSurface: %s\n");

    pRenderer = SDL_CreateSoftwareRenderer(screen);
    if (!pRenderer) return FailWindow("PlimboJXCreateWindow - Unable to create pRenderer: %s\n");

    // The texture takes the picture's own size and format so the upload
    // needs no conversion; a renderer that cannot stream that format gets
    // XRGB8888, which every renderer takes.
    pTexture = SDL_CreateTexture(pWindowRenderer, PixelFormat, SDL_TEXTUREACCESS_STREAMING, screen->w, screen->h);
    if (!pTexture) {
        pTexture = SDL_CreateTexture(pWindowRenderer, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, screen->w,
                                     screen->h);
    }
    if (!pTexture) return FailWindow("PlimboJXCreateWindow - Unable to create pTexture: %s\n");

    SDL_SetTextureScaleMode(pTexture, SDL_SCALEMODE_NEAREST);
    return screen;
}

void PlimboJXQuit() {
    DestroyPresentationObjects();
    SDL_Quit();
}

SPresentRect ComputePresentRect(int windowW, int windowH) {
    float sx = (float)windowW / (float)kScreenW;
    float sy = (float)windowH / (float)kScreenH;
    float s = sx < sy ? sx : sy;
    SPresentRect r;
    r.w = (int)(kScreenW * s);
    r.h = (int)(kScreenH * s);
    r.x = (windowW - r.w) / 2;
    r.y = (windowH - r.h) / 2;
    return r;
}

bool RenderPresentation() {
    if (!pWindow || !pWindowRenderer || !pTexture || !screen) return false;
    int W = 0, H = 0;
    if (!SDL_GetWindowSize(pWindow, &W, &H)) return false;
    SPresentRect r = ComputePresentRect(W, H);

    SDL_SetRenderDrawColor(pWindowRenderer, 0, 0, 0, 255);
    SDL_RenderClear(pWindowRenderer);
    if (pTexture->format == screen->format) {
        SDL_UpdateTexture(pTexture, nullptr, screen->pixels, screen->pitch);
    } else {
        // The fallback texture format: convert while uploading.
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(pTexture, nullptr, &pixels, &pitch)) {
            SDL_ConvertPixels(screen->w, screen->h, screen->format, screen->pixels, screen->pitch, pTexture->format,
                              pixels, pitch);
            SDL_UnlockTexture(pTexture);
        }
    }
    SDL_FRect src = {0, 0, (float)kScreenW, (float)kScreenH};
    SDL_FRect dst = {(float)r.x, (float)r.y, (float)r.w, (float)r.h};
    SDL_RenderTexture(pWindowRenderer, pTexture, &src, &dst);
    return true;
}

void PresentScreen() {
    if (RenderPresentation()) SDL_RenderPresent(pWindowRenderer);
}

const char* GetBasePath() {
    // SDL may not know the program's folder; every loader then uses paths
    // relative to the working folder.
    const char* base = SDL_GetBasePath();
    return base ? base : "";
}
