// The pictures of every text the game shows, one BMP per text of the tables
// in game/text_cache.h, drawn as they are (no colour key).
#include <cstdio>
#include <string>

#include <SDL3/SDL.h>
#include <SDL3_ttf/SDL_ttf.h>

#include "game/text_cache.h"
#include "tools/gen/canvas.h"

// Speech bubbles: dark text on a pale bubble with a dark rim, readable over
// any sky. Hint lines and the staff roll: light text on the black of the box.
static bool RenderText(TTF_Font* font, const STextTable& table, const STextPicture& row, const std::string& outDir) {
    TTF_SetFontSize(font, float(table.pointSize));
    bool bubble = table.look == TEXT_LOOK_BUBBLE;
    SDL_Color ink = bubble ? SDL_Color{30, 24, 40, 255} : SDL_Color{252, 252, 244, 255};
    SDL_Surface* glyphs = TTF_RenderText_Blended(font, row.text, 0, ink);
    if (!glyphs) {
        fprintf(stderr, "assetgen: cannot render \"%s\": %s\n", row.text, SDL_GetError());
        return false;
    }
    int pad = bubble ? 3 : 0;
    int w = glyphs->w + 2 * pad, h = glyphs->h + 2 * pad;
    SDL_Surface* pic = SDL_CreateSurface(w, h, SDL_PIXELFORMAT_RGB24);
    Uint32 back = bubble ? SDL_MapSurfaceRGB(pic, 252, 252, 244) : SDL_MapSurfaceRGB(pic, 0, 0, 0);
    SDL_FillSurfaceRect(pic, nullptr, back);
    if (bubble) {
        Uint32 rim = SDL_MapSurfaceRGB(pic, 30, 24, 40);
        SDL_Rect edges[4] = {{0, 0, w, 1}, {0, h - 1, w, 1}, {0, 0, 1, h}, {w - 1, 0, 1, h}};
        for (auto& e : edges) SDL_FillSurfaceRect(pic, &e, rim);
    }
    SDL_Rect at{pad, pad, glyphs->w, glyphs->h};
    SDL_BlitSurface(glyphs, nullptr, pic, &at);
    std::string path = outDir + "/" + row.file;
    MakeFolders(path);
    bool ok = SDL_SaveBMP(pic, path.c_str());
    if (!ok) fprintf(stderr, "assetgen: cannot write %s: %s\n", path.c_str(), SDL_GetError());
    SDL_DestroySurface(pic);
    SDL_DestroySurface(glyphs);
    return ok;
}

bool GenerateTexts(const std::string& outDir, const std::string& fontPath) {
    TTF_Font* font = TTF_OpenFont(fontPath.c_str(), 16);
    if (!font) {
        fprintf(stderr, "assetgen: cannot open %s: %s\n", fontPath.c_str(), SDL_GetError());
        return false;
    }
    bool ok = true;
    auto all = [&](const STextTable* tables, int n) {
        for (int t = 0; t < n; t++)
            for (int i = 0; i < tables[t].count; i++)
                if (tables[t].rows[i].file) ok = RenderText(font, tables[t], tables[t].rows[i], outDir) && ok;
    };
    all(kEnemyTextTables, int(std::size(kEnemyTextTables)));
    all(kPlayerTextTables, int(std::size(kPlayerTextTables)));
    all(kGlobalTextTables, int(std::size(kGlobalTextTables)));
    TTF_CloseFont(font);
    return ok;
}
