/*
 * Reads a button of the global joystick handle, 0 when none is open.
 */
#include "platform/joystick_buttons.h"

#include "platform/sdl_includer.h"

int JoystickButtonHeld(int button) {
    if (!joystick) return 0;
    return SDL_GetJoystickButton(joystick, button) ? 1 : 0;
}
