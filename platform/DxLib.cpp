#include "platform/DxLib.h"

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <SDL3_ttf/SDL_ttf.h>

#include "platform/config.h"
#include "platform/crossplatform.h"
#include "platform/loadg.h"
#include "platform/main.h"
#include "platform/screen.h"
#include "platform/sdl_includer.h"
#include "platform/sound.h"

uint32_t color = 0;
uint32_t gfxcolor = 0xFF000000u;
int mirror = 0;

int DxLib_Init() {
    // First, before any library starts: every later failure and every exit
    // runs the exit handler.
    atexit(deinit);
    setlocale(LC_CTYPE, "ja_JP.UTF-8");

    const SDL_InitFlags all = SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK | SDL_INIT_HAPTIC |
                              SDL_INIT_GAMEPAD | SDL_INIT_EVENTS | SDL_INIT_SENSOR;
    if (!SDL_Init(all)) {
        // A machine without any usable audio driver must still run the game,
        // silent: try again without audio before giving up.
        std::string audioError = SDL_GetError();
        if (!SDL_Init(all & ~SDL_INIT_AUDIO)) {
            fprintf(stderr, "Unable to init SDL: %s\n", SDL_GetError());
            return -1;
        }
        fprintf(stderr, "Unable to init SDL_mixer: %s\n", audioError.c_str());
        sound = false;
    }
    PlimboSdlStarted = true;

    Uint32 mode = StartFullScreenFlag ? 0xC0000010u : 0x40000010u;
    screen = PlimboJXCreateWindow(480, 420, 32, mode);
    if (!screen) {
        fprintf(stderr, "Unable to create SDL Window: %s\n", SDL_GetError());
        SDL_Quit();
        PlimboSdlStarted = false;
        return -1;
    }
    // The window's graphics driver may load libraries whose own exit-time
    // clean-up would run before the handler registered above, leaving the
    // exit screen to draw through a driver already torn down (it hangs). The
    // handler is registered once more so it runs before theirs; it acts once.
    atexit(deinit);
    SDL_SetWindowTitle(pWindow, "Plambo Action - +JX Edition!");
    SDL_HideCursor();

    if (!TTF_Init()) {
        fprintf(stderr, "Unable to init SDL_ttf: %s\n", SDL_GetError());
        return -1;
    }
    PlimboTtfStarted = true;

    if (sound) {
        if (!PlimboJXOpenAudio(22050, 0x8010, 2, 1024)) {
            fprintf(stderr, "Unable to init SDL_mixer: %s\n", SDL_GetError());
            sound = false;
        }
    }
    OpenFirstJoystick();
    ReleaseAllKeys();
    ClearFontCache();
    PlimboSeedRandom((unsigned)time(nullptr));
    return 0;
}

int ProcessMessage() { return DxLibExit ? 1 : 0; }

int CheckHitKey(uint32_t code) {
    if (code == 122 && GetKeyState(59)) return 1;
    return GetKeyState(code);
}

void setcolor(int r, int g, int b) {
    if (screen) {
        color = SDL_MapSurfaceRGB(screen, (Uint8)r, (Uint8)g, (Uint8)b);
    }
    gfxcolor = 0xFF000000u | ((uint32_t)(b & 0xFF) << 16) | ((uint32_t)(g & 0xFF) << 8) | (uint32_t)(r & 0xFF);
}

void FillScreen() {
    if (screen) SDL_FillSurfaceRect(screen, nullptr, color);
}

int GetWindowFullScreenFlags() {
    if (!pWindow) return 0;
    return (int)(SDL_GetWindowFlags(pWindow) & 0x11u);
}

// Fonts: the current size and file, and every size opened so far.
const char* pFontFiles[2] = {"res/sazanami-gothic.ttf", "res/Glyphmill.ttf"};
static const int kFontSizes = 64;
static TTF_Font* font[kFontSizes][2];
uint8_t fontsize = 0;
int currentfont = 0;

void ClearFontCache() {
    for (auto& sizes : font) sizes[0] = sizes[1] = nullptr;
}

void CloseAllFonts() {
    for (auto& sizes : font) {
        for (TTF_Font*& f : sizes) {
            if (f) TTF_CloseFont(f);
            f = nullptr;
        }
    }
}

void* SetFontSize(uint8_t size) {
    // The cache holds sizes 0 to 63: a larger size would be read past it.
    if (size >= kFontSizes) {
        printf("SetFontSize - size %d is past the font table, using %d\n", size, kFontSizes - 1);
        size = kFontSizes - 1;
    }
    fontsize = size;
    if (font[size][currentfont]) return font[size][currentfont];
    std::string path = std::string(GetBasePath()) + pFontFiles[currentfont];
    font[size][currentfont] = TTF_OpenFont(path.c_str(), size);
    if (!font[size][currentfont]) {
        printf("Unable to load font: %s\n", SDL_GetError());
        exit(1);
    }
    return font[size][currentfont];
}

void PlimboJXSetFontFile(int index) {
    if (index == currentfont || index < 0 || index > 1) return;
    currentfont = index;
    SetFontSize(fontsize);
}

void setfont(uint8_t size, int thickness) { SetFontSize(size); }

void DrawString(int x, int y, const char* text, uint32_t pixel) {
    if (!screen || !text || !*text) return;
    TTF_Font* f = font[fontsize][currentfont];
    if (!f) return;
    SDL_Color c;
    SDL_GetRGBA(pixel, SDL_GetPixelFormatDetails(screen->format), SDL_GetSurfacePalette(screen), &c.r, &c.g, &c.b,
                &c.a);
    SDL_Surface* pic = TTF_RenderText_Solid(f, text, strlen(text), c);
    if (!pic) return;
    DrawGraphZ(x, y, pic);
    SDL_DestroySurface(pic);
}

void DrawFormatString(int x, int y, uint32_t pixel, const char* format, ...) {
    if (!format) return;
    // Sized to fit the whole output: a short format with a long value would
    // otherwise be cut, perhaps inside a UTF-8 sequence.
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    int needed = vsnprintf(nullptr, 0, format, args);
    va_end(args);
    if (needed < 0) {
        va_end(again);
        return;
    }
    std::vector<char> buffer((size_t)needed + 1);
    vsnprintf(buffer.data(), buffer.size(), format, again);
    va_end(again);
    DrawString(x, y, buffer.data(), pixel);
}

void str(const char* text, int x, int y) { DrawString(x, y, text, color); }
