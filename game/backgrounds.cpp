#include "game/backgrounds.h"

#include "game/global_vars.h"
#include "platform/assets.h"
#include "game/world.h"
#include "platform/DxLib.h"

namespace {

// The decoration sheet holds 161 numbers.
constexpr int kDecorationNumbers = 161;

struct SBackgroundText {
    int kind;
    const char* text;
};

const SBackgroundText kBackgroundTexts[] = {
    {BACKGROUND_TEXT_51, "51"},
    {BACKGROUND_GAME_CLEAR, "ゲームクリアー"},
    {BACKGROUND_THANKS, "プレイしてくれてありがとー"},
};

SDL_Surface* LookPicture(const SBackgroundLook& look) {
    if (look.source == BACKGROUND_SOURCE_SHEET) return SlicedPicture(look.number, 4);
    if (look.source == BACKGROUND_SOURCE_JX) return SlicedPictureJX(look.number);
    return nullptr;
}

// The ground tile row of the stage's theme.
int TileThemeRow() {
    switch (LevelType) {
        case 2: return 30;
        case 4: return 60;
        case 5: return 90;
        default: return 0;
    }
}

}  // namespace

SBackgroundLook BackgroundLook(int kind) {
    const SBackgroundLook none = {BACKGROUND_SOURCE_NONE, 0, 0};
    // A kind outside the sheet's rows has no picture.
    if (kind < 0 || kind >= kDecorationNumbers) return none;
    if (kind == BACKGROUND_CASTLE) return {BACKGROUND_SOURCE_SHEET, kind, -5};
    switch (LevelType) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 6:
        case 10:
            return {BACKGROUND_SOURCE_SHEET, kind, 0};
        case 5:
            // The ice stages have their own two pictures and show no others.
            if (kind == 1) return {BACKGROUND_SOURCE_JX, 0, 0};
            if (kind == 2) return {BACKGROUND_SOURCE_JX, 1, 0};
            return none;
        default:
            return none;
    }
}

const char* BackgroundText(int kind) {
    for (const SBackgroundText& b : kBackgroundTexts) {
        if (b.kind == kind) return b.text;
    }
    return nullptr;
}

void AddBackground(int x, int y, int kind) {
    // A cursor left outside the table wraps before it is written through.
    if (BackgroundCount < 0 || BackgroundCount >= kBackgroundSlots) BackgroundCount = 0;
    BackgroundX[BackgroundCount] = x;
    BackgroundY[BackgroundCount] = y;
    BackgroundType[BackgroundCount] = kind;
    BackgroundCount++;
    if (BackgroundCount >= kBackgroundSlots) BackgroundCount = 0;
}

void RenderBackground() {
    for (t = 0; t < kBackgroundSlots; t++) {
        // Empty slots sit at INT_MIN: the box is formed in 64 bits.
        const long long x = (long long)BackgroundX[t] - fx;
        const long long y = (long long)BackgroundY[t] - fy;
        if (x + kBackgroundBox < -10 || x > fxmax || y + kBackgroundBox < -10 || y > fymax) continue;
        xx[0] = (int)(x / 100);
        xx[1] = (int)(y / 100);
        xx[2] = xx[3] = kBackgroundBox / 100;
        const int kind = BackgroundType[t];
        const SBackgroundLook look = BackgroundLook(kind);
        if (look.source != BACKGROUND_SOURCE_NONE) drawimage(LookPicture(look), xx[0] + look.dx, xx[1]);
        if (const char* text = BackgroundText(kind)) DrawFormatString(xx[0], xx[1], GetColor(255, 255, 255), text);
        if (currentGame != 0 && kind == BACKGROUND_TILE) {
            DrawGraphZ(xx[0], xx[1], SlicedPicture(TileThemeRow() + 5, 1));
        }
    }
}
