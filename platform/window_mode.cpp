#include "platform/window_mode.h"

#include "platform/sdl_includer.h"

void ToggleWindowFullScreen() {
    if (!pWindow) return;
    bool windowed = (SDL_GetWindowFlags(pWindow) & 0x11u) == 0;
    SDL_SetWindowFullscreen(pWindow, windowed);
    // Without the wait a save in the same frame would still write the old mode.
    SDL_SyncWindow(pWindow);
}
