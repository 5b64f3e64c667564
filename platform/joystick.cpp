/*
 * Opens the first joystick found at start-up into the global handle, closes it again, and reports
 * whether a button is held, giving 0 with no joystick or a negative button.
 */
#include "platform/crossplatform.h"
#include "platform/sdl_includer.h"

SDL_Joystick* joystick = nullptr;

// Only a joystick attached at start-up is ever read.
void OpenFirstJoystick() {
    int count = 0;
    SDL_JoystickID* ids = SDL_GetJoysticks(&count);
    if (ids && count > 0) joystick = SDL_OpenJoystick(ids[0]);
    // SDL_free accepts null, so the list is released even when no joystick was found.
    SDL_free(ids);
}

void CloseJoystick() {
    if (joystick) SDL_CloseJoystick(joystick);
    joystick = nullptr;
}

int PlimboJXJoystickButton(int button) {
    if (!joystick || button < 0) return 0;
    return SDL_GetJoystickButton(joystick, button) ? 1 : 0;
}
