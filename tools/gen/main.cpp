// Makes every picture, sound, piece of music and text picture the game loads,
// from the designs in tools/art and from code. Same inputs, same bytes.
// Usage: plimbo_assetgen OUT_DIR ART_DIR GOTHIC_FONT LOGO_FONT
#include <chrono>
#include <cstdio>

#include <SDL3/SDL.h>
#include <SDL3_ttf/SDL_ttf.h>

#include "tools/gen/canvas.h"
#include "tools/gen/generator.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        fprintf(stderr, "usage: %s OUT_DIR ART_DIR GOTHIC_FONT LOGO_FONT\n", argv[0]);
        return 2;
    }
    auto start = std::chrono::steady_clock::now();
    std::string out = argv[1];
    if (!LoadArt(argv[2])) return 1;
    if (!TTF_Init()) {
        fprintf(stderr, "assetgen: TTF_Init: %s\n", SDL_GetError());
        return 1;
    }
    bool ok = GeneratePictures(out, argv[4]);
    ok = GenerateTexts(out, argv[3]) && ok;
    ok = GenerateSounds(out) && ok;
    ok = GenerateMusic(out) && ok;
    TTF_Quit();
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    printf("assetgen: %s in %.2f s\n", ok ? "every asset written" : "FAILED", secs);
    return ok ? 0 : 1;
}
