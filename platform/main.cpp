#include "platform/main.h"

#include <cstdio>
#include <cstdlib>

#include <SDL3_ttf/SDL_ttf.h>

#include "game/frame.h"
#include "game/text_cache.h"
#include "platform/DxLib.h"
#include "platform/config.h"
#include "platform/crossplatform.h"
#include "platform/loadg.h"
#include "platform/screen.h"
#include "platform/sdl_includer.h"
#include "platform/sound.h"

bool PlimboSdlStarted = false;
bool PlimboTtfStarted = false;
bool can_save_config = false;

// Draws one line of white text on a black picture and shows it: the loading
// and the exit screens.
static void ShowBlackScreenWith(const char* text) {
    setcolor(0, 0, 0);
    FillScreen();
    DrawString(200, 200, text, SDL_MapSurfaceRGB(screen, 255, 255, 255));
    PresentScreen();
}

int PlimboMain(int argc, char** argv) {
    parseArgs(argc, argv);
    if (HelpFlagHandled) return 0;

    if (DxLib_Init() == -1) {
        printf("ERROR INIT DXLIB\n");
        return 1;
    }
    loadg();
    SetFontSize(20);
    SetFontSize(16);

    SDL_FillSurfaceRect(screen, nullptr, 0);
    DrawString(200, 200, "Loading...", SDL_MapSurfaceRGB(screen, 255, 255, 255));
    PresentScreen();

    LoadConfig();
    if (PlimboGlobalConfig.FullScreen != 0 && (SDL_GetWindowFlags(pWindow) & 0x11u) == 0) {
        SDL_SetWindowFullscreen(pWindow, true);
    }
    CreateEnemyMessageCache();
    CreatePlayerMessageCache();
    CreateGlobalTextCache();
    can_save_config = true;

    MainLoop();
    PlimboExit(0);
}

void PlimboExit(int code) {
    // Run first, not from the exit list: libraries add their own clean-up to
    // that list while the game runs (the text shaper at its first text), and
    // the exit screen drawn after it read the shaper's freed language list.
    deinit();
    exit(code);
}

void deinit() {
    static bool ran = false;
    if (ran) return;
    ran = true;
    // Runs from any exit call, so it only touches globals that exist before
    // main and calls nothing that can itself exit.
    if (screen) {
        printf("EXITING...\n");
        ShowBlackScreenWith("EXITING...");
    }
    if (can_save_config) SaveConfig();
    FreeAssetTables();
    DestroyEnemyMessageCache();
    DestroyPlayerMessageCache();
    DestroyGlobalTextCache();
    FreeAudioTables();
    CloseAllFonts();
    CloseJoystick();
    // The software renderer draws into screen: it goes before the surface.
    if (pRenderer) {
        SDL_DestroyRenderer(pRenderer);
        pRenderer = nullptr;
    }
    if (pTexture) {
        SDL_DestroyTexture(pTexture);
        pTexture = nullptr;
    }
    if (screen) {
        SDL_DestroySurface(screen);
        screen = nullptr;
    }
    if (PlimboTtfStarted) {
        TTF_Quit();
        PlimboTtfStarted = false;
    }
    CloseAudio();
    if (PlimboSdlStarted) {
        PlimboJXQuit();
        PlimboSdlStarted = false;
    }
    fflush(stdout);
}
