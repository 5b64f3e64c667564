// Window, off-screen picture and presentation: the SDL objects behind the
// 480 by 420 picture. Only platform/ includes this header.
#pragma once
#include <SDL3/SDL.h>

extern SDL_Window* pWindow;
extern SDL_Renderer* pWindowRenderer;
extern SDL_PixelFormat PixelFormat;
extern SDL_Surface* screen;
extern SDL_Renderer* pRenderer;
extern SDL_Texture* pTexture;

// Mode bit 4 asks for a resizable window, bit 31 for full screen; the other
// bits are ignored. Returns the new screen surface or null.
SDL_Surface* PlimboJXCreateWindow(int w, int h, int bpp, Uint32 mode);
// Destroys texture, software renderer, window renderer and window (each if it
// exists) and shuts SDL down.
void PlimboJXQuit();

// Where the 480 by 420 picture lands in a window of w by h pixels: scaled by
// the smaller ratio and centred, the rest black border.
struct SPresentRect {
    int x, y, w, h;
};
SPresentRect ComputePresentRect(int windowW, int windowH);
// The present step without the final flip: clears the window renderer and
// draws the scaled picture into it. False when the window size is unknown.
bool RenderPresentation();

// The first joystick attached at start-up, or null.
extern SDL_Joystick* joystick;
void OpenFirstJoystick();
void CloseJoystick();
