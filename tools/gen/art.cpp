// Every picture of the game: the keyed sheets laid out exactly as the cuts
// read them, and the whole pictures at the sizes their drawers expect.
#include <cmath>
#include <cstdio>
#include <string>

#include <SDL3/SDL.h>
#include <SDL3_ttf/SDL_ttf.h>

#include "platform/assets.h"
#include "tools/gen/canvas.h"
#include "tools/gen/generator.h"

// The output directory, set by GeneratePictures before any picture is saved.
static std::string out;
// Sticky result: any failed save or logo render sets it false, and GeneratePictures returns it.
static bool ok = true;

// SavePng runs before `&& ok`, so the pictures after a failure are still written.
static void Save(const Canvas& cv, const char* rel, bool keyed) { ok = SavePng(cv, out + "/" + rel, keyed) && ok; }

// A palette letter to its colour.
static Rgba C(char c) { return PaletteColour(c); }

// The cut of (number, category), or of Sliced_GFX_JX slot `number`.
static SCut CutOf(int number, int category) {
    // Filled once on the first call and reused by every later lookup.
    static SCut all[kSlicedCutCount];
    static int n = ListSlicedCuts(all);
    // JX cuts are indexed straight from their own list by number, with no search.
    if (category == kJXCut) return kJXCutList[number];
    for (int i = 0; i < n; i++)
        if (all[i].number == number && all[i].category == category) return all[i];
    // A design placed in a cut that does not exist stops the generator with exit code 1.
    fprintf(stderr, "assetgen: no cut %d/%d\n", number, category);
    exit(1);
}

// Fits a named design into the rectangle of one cut, passing recolour and flip on to FitDesign.
static void Put(Canvas& cv, int number, int category, const char* design, const std::string& recolour = "",
                bool flip = false) {
    SCut c = CutOf(number, category);
    FitDesign(cv, design, c.x, c.y, c.w, c.h, recolour, flip);
}

// Theme rows of the block sheet: plain, underground, castle, ice.
static const Rgba kThemeTint[4] = {{0, 0, 0, 0}, {110, 150, 255, 255}, {190, 190, 200, 255}, {185, 235, 255, 255}};

// Keeps the pixel's brightness and takes the hue of t. Luminance uses 30/59/11 weights, then each
// channel is lum × t × 13 / 2550, capped at 255. For white with the underground tint {110, 150,
// 255}: 143, 195, 255.
static Rgba TintKeep(Rgba c, Rgba t) {
    int lum = (c.r * 30 + c.g * 59 + c.b * 11) / 100;
    auto ch = [&](int v) { return uint8_t(std::min(255, lum * v * 13 / (255 * 10))); };
    return Rgba{ch(t.r), ch(t.g), ch(t.b), 255};
}

// Key-coloured and transparent pixels are skipped so the sheet's key stays untouched.
static void TintRect(Canvas& cv, int x, int y, int w, int h, Rgba t) {
    for (int j = y; j < y + h; j++)
        for (int i = x; i < x + w; i++) {
            Rgba c = cv.get(i, j);
            if (c == kKey || c.a == 0) continue;
            Rgba n = TintKeep(c, t);
            // A tinted pixel that lands exactly on the key colour is nudged one step in red, so
            // loading the keyed sheet does not turn it transparent.
            if (n == kKey) n.r++;
            cv.set(i, j, n);
        }
}

// Category 0 cuts on a 154×36 keyed sheet. Cut 40 reuses the standing pose.
static void PlayerSheet() {
    Canvas cv(154, 36, kKey);
    Put(cv, 0, 0, "hero_stand");
    Put(cv, 1, 0, "hero_walk");
    Put(cv, 2, 0, "hero_jump");
    Put(cv, 3, 0, "hero_dead");
    Put(cv, 40, 0, "hero_stand");
    Save(cv, "res/player.png", true);
}

// Four theme rows of seven tiles each: cut c + 30 × r. The tint addresses the same cell by a
// 33-pixel pitch, so the two stay in step only while the cuts keep that grid.
static void BlockSheet() {
    Canvas cv(327, 129, kKey);
    const char* kinds[7] = {"tile_stone", "tile_brick", "tile_question", "tile_used",
                            "tile_hard",  "tile_ground_top", "tile_ground"};
    for (int r = 0; r < 4; r++) {
        for (int c = 0; c <= 6; c++) {
            // Ground by theme: grass outside, bare rock underground, stone in
            // the castle, snow on ice.
            const char* design = kinds[c];
            std::string recolour;
            // These overrides pick a different design or recolour for ground cells in some themes.
            // The stone recolour below replaces any earlier one only in column 0, where none was
            // set.
            if (c == 5 && r == 1) design = "tile_ground";
            if ((c == 5 || c == 6) && r == 2) design = "tile_castle";
            if (c == 5 && r == 3) recolour = "LWGWvw";
            // The plain tile is grey stone, apart from the brown hard block.
            if (c == 0) recolour = "TwNgodWW";
            Put(cv, c + 30 * r, 1, design, recolour);
            // The ?-block keeps its gold in every theme so it reads as one.
            if (r > 0 && c != 2) TintRect(cv, 33 * c, 33 * r, 30, 30, kThemeTint[r]);
        }
        // The spike is cut 10 + 30 × r, and its tint rectangle at x 297 is column 9 of the same
        // 33-pixel grid.
        Put(cv, 10 + 30 * r, 1, "tile_spike");
        if (r > 0) TintRect(cv, 297, 33 * r, 30, 30, kThemeTint[r]);
    }
    // The cloud appears once, in the plain row. Its pressed form comes from the JX cut list.
    Put(cv, 8, 1, "tile_cloud");
    Put(cv, 7, kJXCut, "tile_cloud_pressed");
    Save(cv, "res/brock.png", true);
}

// Category 2 holds the item cells 0 to 5. The launcher, bad item and one-up come from other
// categories.
static void ItemSheet() {
    Canvas cv(261, 65, kKey);
    const char* cells[6] = {"coin", "item_power", "item_flower", "item_bad_walker", "item_bouncer", "item_coin_trap"};
    for (int c = 0; c <= 5; c++) Put(cv, c, 2, cells[c]);
    Put(cv, 16, 1, "tile_launcher");
    Put(cv, 101, 3, "item_bad");
    Put(cv, 5, kJXCut, "item_oneup");
    Save(cv, "res/item.png", true);
}

// Enemy sprites by category 3 cut number on a 258×44 keyed sheet.
static void EnemySheet() {
    Canvas cv(258, 44, kKey);
    Put(cv, 0, 3, "jien");
    Put(cv, 1, 3, "shell_jien");
    Put(cv, 2, 3, "shell");
    Put(cv, 3, 3, "riser");
    Put(cv, 4, 3, "super_jien");
    Put(cv, 84, 3, "sinker");
    Put(cv, 7, 3, "bullet");
    Put(cv, 9, 3, "leaper");
    Save(cv, "res/teki.png", true);
}

// A bumpy cloud or bush: overlapping lit ellipses along its width, drawn in
// a picture of its own so no puff spills into the sprite beside it.
static void Puffs(Canvas& sheet, int x0, int y0, int w, int h, Rgba base, bool eyes = false, bool mouth = false,
                  bool fed = false) {
    // Puffs are drawn on their own clear canvas and then blitted, so ellipses clip at w × h. Puff
    // count is max(2, w / 22), which keeps n − 1 above 0. For w 70 and h 40: n 3, rx 15, centres
    // 15, 34 and 54, with the middle puff 5 px lower.
    Canvas cv(w, h, kClear);
    int n = std::max(2, w / 22);
    for (int i = 0; i < n; i++) {
        int rx = w / (2 * n) + 4;
        int cx = rx + (w - 1 - 2 * rx) * i / (n - 1);
        int ry = h / 2 - 2 - (i % 2 == 0 ? 0 : h / 8);
        ShadedEllipse(cv, cx, h - 2 - ry, rx, ry, base);
    }
    // Fill the seams between the puffs, inside the outline.
    ShadedEllipse(cv, w / 2, h * 2 / 3, w / 2 - 3, h / 3 - 2, base, false);
    if (eyes) {
        FillRect(cv, w / 2 - 10, h / 2 - 6, 4, 7, C('K'));
        FillRect(cv, w / 2 + 6, h / 2 - 6, 4, 7, C('K'));
    }
    // A fed mouth is a thin 18×3 line. Otherwise it is a 26×8 opening with a red inside 2 px in
    // from each side.
    if (mouth) {
        int mw = fed ? 18 : 26;
        FillRect(cv, w / 2 - mw / 2, h / 2 + 4, mw, fed ? 3 : 8, C('K'));
        if (!fed) FillRect(cv, w / 2 - mw / 2 + 2, h / 2 + 6, mw - 4, 4, C('R'));
    }
    Blit(sheet, cv, x0, y0);
}

// A round hill with a lit left flank and a few darker spots; drawn in a
// picture of its own so it cannot spill over the sprites beside it.
static void Hill(Canvas& cv, int x, int y, int w, int h, Rgba base) {
    // The ellipse's centre sits 2 px below the canvas, so only its upper part shows, as a dome.
    Canvas hill(w, h, kClear);
    ShadedEllipse(hill, w / 2, h + 2, w / 2 - 1, h + 1, base);
    Rgba spot = Shade(base, 72);
    FillRect(hill, w / 2 - 24, h / 2, 5, 8, spot);
    FillRect(hill, w / 2 + 14, h / 2 + 14, 5, 8, spot);
    FillRect(hill, w / 2 - 4, h / 4 + 6, 4, 6, spot);
    FillRect(hill, w / 2 + 26, h / 2 - 4, 4, 6, spot);
    Blit(cv, hill, x, y);
}

// Drawn straight onto the sheet at fixed offsets inside a 100×90 area from (x, y), with no canvas
// of its own.
static void Castle(Canvas& cv, int x, int y) {
    Rgba wall = C('N');
    ShadedBox(cv, x + 10, y + 40, 80, 50, wall);
    ShadedBox(cv, x + 28, y + 10, 44, 32, wall);
    for (int i = 0; i < 5; i++) ShadedBox(cv, x + 10 + i * 17, y + 32, 12, 10, wall);
    for (int i = 0; i < 3; i++) ShadedBox(cv, x + 28 + i * 16, y + 2, 12, 10, wall);
    // Mortar lines.
    for (int j = y + 48; j < y + 88; j += 8)
        for (int i = x + 11; i < x + 89; i++) cv.set(i, j, Shade(wall, 75));
    ShadedBox(cv, x + 38, y + 60, 24, 30, C('K'), 10);
    FillRect(cv, x + 40, y + 70, 20, 20, C('K'));
    ShadedBox(cv, x + 42, y + 18, 8, 12, C('K'), 3);
    ShadedBox(cv, x + 54, y + 18, 8, 12, C('K'), 3);
}

// The goal flag on its pole top: a red pennant with a white mark.
static void Flag(Canvas& cv, int x, int y, Rgba cloth) {
    FillRect(cv, x + 32, y, 4, 60, C('K'));
    FillRect(cv, x + 33, y, 2, 60, C('W'));
    for (int j = 0; j < 30; j++) {
        int len = 30 - std::abs(j - 15) * 2;
        for (int i = 0; i < len; i++) {
            Rgba c = (i == 0 || j == 0 || j == 29 || i == len - 1) ? C('K') : (j < 12 ? Shade(cloth, 115) : cloth);
            cv.set(x + 32 - len + i, y + 4 + j, c);
        }
    }
    ShadedEllipse(cv, x + 20, y + 19, 4, 4, C('W'));
}

// Each piece is placed at fixed coordinates that must match the decoration cuts read from this
// sheet.
static void DecorationSheet() {
    Canvas cv(442, 242, kKey);
    Hill(cv, 0, 0, 150, 90, C('G'));
    Puffs(cv, 151, 0, 65, 29, C('G'));
    Puffs(cv, 151, 31, 70, 40, C('W'));
    Castle(cv, 0, 91);
    Puffs(cv, 151, 113, 51, 29, C('L'));
    // A thin tree: trunk and a lit crown.
    FillRect(cv, 233, 36, 6, 24, C('K'));
    FillRect(cv, 234, 36, 4, 24, C('o'));
    ShadedEllipse(cv, 236, 20, 13, 19, C('G'));
    Puffs(cv, 151, 143, 90, 40, C('W'));
    Flag(cv, 42, 182, C('R'));
    Flag(cv, 0, 182, C('B'));
    Hill(cv, 293, 0, 149, 90, C('v'));
    // The cloud that eats: a cloud with a face, then fed, then fed and smug.
    Puffs(cv, 151, 72, 70, 40, C('W'), true, true, true);
    Puffs(cv, 222, 72, 70, 40, C('W'), true, true, false);
    // Decoration 2 doubles as the eater lying in wait: its cloud keeps a
    // pair of sleepy eyes.
    FillRect(cv, 176, 53, 5, 2, C('g'));
    FillRect(cv, 191, 53, 5, 2, C('g'));
    Save(cv, "res/haikei.png", true);
}

// The rectangle at x 165 spans two 30-px cells and their 3-px gap, so both ground tiles take the
// underground tint.
static void BlockSheet2() {
    Canvas cv(228, 96, kKey);
    Put(cv, 1, 5, "piece_hint");
    Put(cv, 2, 5, "piece_pswitch");
    Put(cv, 3, 5, "piece_spring_big");
    Put(cv, 4, 5, "piece_spring_small");
    Put(cv, 5, 5, "tile_ground_top");
    Put(cv, 6, 5, "tile_ground");
    TintRect(cv, 165, 0, 63, 30, kThemeTint[1]);
    Put(cv, 10, 5, "piece_on");
    Put(cv, 11, 5, "piece_off");
    Put(cv, 12, 5, "piece_axe");
    Put(cv, 13, 5, "piece_chain");
    Put(cv, 14, 5, "piece_bridge");
    Save(cv, "res/brock2.png", true);
}

// Items from categories 3 and 5 and the giant, on one keyed sheet.
static void ExtraSheet() {
    Canvas cv(260, 153, kKey);
    Put(cv, 83, 3, "fake_block_open");
    {
        // The giant fills its whole tall cell: three times as wide, four
        // times as tall.
        SCut c = CutOf(41, 0);
        const Design& d = FindDesign("hero_stand");
        Canvas small(d.w, d.h, kClear);
        DrawDesign(small, d, 0, 0, 1);
        int ox = c.x + (c.w - d.w * 3) / 2, oy = c.y + c.h - d.h * 4;
        for (int y = 0; y < d.h * 4; y++)
            for (int x = 0; x < d.w * 3; x++) cv.set(ox + x, oy + y, small.get(x / 3, y / 4));
    }
    Put(cv, 31, 3, "pillar");
    Put(cv, 86, 3, "drop_trap");
    Put(cv, 152, 3, "drop_trap_smile");
    Put(cv, 90, 3, "jien", "MRmr");
    Put(cv, 0, 5, "lift_half");
    Put(cv, 10, 3, "fire_jet");
    Save(cv, "res/omake.png", true);
}

// Some designs appear twice: as they are and with a recolour string, in different cuts.
static void ExtraSheet2() {
    Canvas cv(262, 92, kKey);
    Put(cv, 5, 3, "kuma");
    Put(cv, 6, 3, "defrag");
    Put(cv, 150, 3, "defrag_grab");
    Put(cv, 8, 3, "floater");
    Put(cv, 151, 3, "floater", "RK");
    Put(cv, 30, 3, "glutton");
    Put(cv, 155, 3, "glutton", "OGovTL");
    Save(cv, "res/omake2.png", true);
}

// Doubles a design with smoothed diagonals: the better sprites are the same
// characters drawn at the full resolution of their cells.
static Canvas Smooth2x(const std::string& name, const std::string& recolour = "") {
    // Each source pixel becomes four. A corner takes a neighbour's colour when the two neighbours
    // touching that corner agree and the other two differ, which rounds stair-stepped diagonals,
    // as in the well-known Scale2x rule.
    const Design& d = FindDesign(name);
    Canvas src(d.w, d.h, kClear);
    DrawDesign(src, d, 0, 0, 1, false, recolour);
    Canvas dst(d.w * 2, d.h * 2, kClear);
    for (int y = 0; y < d.h; y++)
        for (int x = 0; x < d.w; x++) {
            Rgba p = src.get(x, y), a = src.get(x, y - 1), b = src.get(x + 1, y), c = src.get(x - 1, y),
                 e = src.get(x, y + 1);
            Rgba o1 = p, o2 = p, o3 = p, o4 = p;
            if (c == a && !(c == e) && !(a == b)) o1 = a;
            if (a == b && !(a == c) && !(b == e)) o2 = b;
            if (e == c && !(e == b) && !(c == a)) o3 = c;
            if (b == e && !(b == a) && !(e == c)) o4 = e;
            dst.set(2 * x, 2 * y, o1);
            dst.set(2 * x + 1, 2 * y, o2);
            dst.set(2 * x, 2 * y + 1, o3);
            dst.set(2 * x + 1, 2 * y + 1, o4);
        }
    return dst;
}

// The doubled sprite is centred across and stands on the bottom of a w × h picture.
static void SaveSmooth(const char* design, const char* rel, int w, int h, const std::string& recolour = "") {
    Canvas s = Smooth2x(design, recolour);
    Canvas cv(w, h, kClear);
    Blit(cv, s, (w - s.w) / 2, h - s.h);
    Save(cv, rel, false);
}

// The design is fitted to the whole picture, with no sheet or key.
static void SaveDesign(const char* design, const char* rel, int w, int h, const std::string& recolour = "",
                       bool flip = false) {
    Canvas cv(w, h, kClear);
    FitDesign(cv, design, 0, 0, w, h, recolour, flip);
    Save(cv, rel, false);
}

// A name in big letters: dark outline, gold face lit from the top, a shadow
// to the bottom right.
static TTF_Font* logoFont;
// Text is rendered white, and only its alpha is used. Three passes draw, in order, a shadow offset
// 3 px, a black outline wherever any pixel within 2 px is solid, and the face. Each later pass
// overwrites the earlier ones, and the loop reaches 3 px past the glyphs so the outline and shadow
// fit.
static void Logo(const char* rel, const char* text, int w, int h, float size, Rgba face, const char* sub = nullptr) {
    Canvas cv(w, h, kClear);
    TTF_SetFontSize(logoFont, size);
    SDL_Surface* s = TTF_RenderText_Blended(logoFont, text, 0, SDL_Color{255, 255, 255, 255});
    SDL_Surface* t = sub ? TTF_RenderText_Blended(logoFont, sub, 0, SDL_Color{255, 255, 255, 255}) : nullptr;
    // A failed render marks the run failed and skips this picture.
    if (!s) {
        fprintf(stderr, "assetgen: cannot render %s: %s\n", text, SDL_GetError());
        ok = false;
        return;
    }
    auto stamp = [&](SDL_Surface* glyphs, int ox, int oy, int top, int ht) {
        SDL_Surface* g = SDL_ConvertSurface(glyphs, SDL_PIXELFORMAT_RGBA32);
        auto alpha = [&](int x, int y) {
            if (x < 0 || y < 0 || x >= g->w || y >= g->h) return 0;
            return int(((uint8_t*)g->pixels)[y * g->pitch + x * 4 + 3]);
        };
        for (int pass = 0; pass < 3; pass++)
            for (int y = -3; y < g->h + 3; y++)
                for (int x = -3; x < g->w + 3; x++) {
                    int a = alpha(x, y);
                    int near = 0;
                    for (int dy = -2; dy <= 2; dy++)
                        for (int dx = -2; dx <= 2; dx++) near = std::max(near, alpha(x + dx, y + dy));
                    int px = ox + x, py = oy + y;
                    if (pass == 0 && std::max(a, near) > 100) cv.set(px + 3, py + 3, Shade(C('K'), 60));
                    if (pass == 1 && near > 100) cv.set(px, py, C('K'));
                    if (pass == 2 && a > 120) {
                        // The face is split into thirds of ht from top: a light top band, the
                        // plain colour, then a darker one. For s->h 50 the bands start at 10 px
                        // and span 30. Rows above fall in band 0 and rows below use the dark
                        // shade.
                        int band = (py - top) * 3 / std::max(1, ht);
                        cv.set(px, py, band == 0 ? Shade(face, 125) : band == 1 ? face : Shade(face, 78));
                    }
                }
        SDL_DestroySurface(g);
    };
    // The subtitle was first rendered at full size, so half its height stands in for its height at
    // half size when the pair is centred.
    int total = s->h + (t ? t->h / 2 : 0);
    int ox = (w - s->w) / 2, oy = (h - total) / 2;
    stamp(s, ox, oy, oy + s->h / 5, s->h * 3 / 5);
    if (t) {
        TTF_SetFontSize(logoFont, size / 2);
        SDL_DestroySurface(t);
        t = TTF_RenderText_Blended(logoFont, sub, 0, SDL_Color{255, 255, 255, 255});
        // The subtitle starts 6 px above the bottom of the title surface, tucking under it.
        int tx = (w - t->w) / 2, ty = oy + s->h - 6;
        stamp(t, tx, ty, ty + t->h / 5, t->h * 3 / 5);
        SDL_DestroySurface(t);
    }
    SDL_DestroySurface(s);
    Save(cv, rel, false);
}

// Row j is 17 − |j − 17| px wide from the right edge, giving a flat right side and a tip at the
// left. Fill colours change by row band.
static void Arrow() {
    Canvas cv(22, 34, kClear);
    for (int j = 0; j < 34; j++) {
        int half = 17 - std::abs(j - 17);
        for (int i = 21 - half; i < 22; i++) {
            bool edge = i == 21 - half || j == 0 || j == 33 || i == 21;
            cv.set(i, j, edge ? C('K') : j < 14 ? C('S') : j < 24 ? C('R') : C('r'));
        }
    }
    Save(cv, "res/jx/arrow.png", false);
}

// Three 19×19 icons side by side at x 0, 19 and 38.
static void LevelIcons() {
    Canvas cv(57, 19, kClear);
    ShadedBox(cv, 0, 0, 19, 19, C('G'), 3);
    for (int i = 0; i < 5; i++) FillRect(cv, 4 + i, 8 + i, 2, 2, C('W'));
    for (int i = 0; i < 7; i++) FillRect(cv, 9 + i, 12 - i, 2, 2, C('W'));
    ShadedBox(cv, 19, 0, 19, 19, C('Y'), 3);
    ShadedEllipse(cv, 28, 9, 4, 4, C('W'));
    ShadedBox(cv, 38, 0, 19, 19, C('g'), 3);
    ShadedBox(cv, 42, 8, 11, 8, C('y'));
    for (int j = 3; j < 9; j++) {
        cv.set(44, j, C('K'));
        cv.set(50, j, C('K'));
    }
    FillRect(cv, 44, 3, 7, 1, C('K'));
    Save(cv, "res/jx/levelicons.png", false);
}

// Decoration pieces on a keyed sheet, with the lower cloud given the ice tint.
static void JXDecoration() {
    Canvas cv(70, 71, kKey);
    Puffs(cv, 0, 0, 64, 29, C('C'));
    Puffs(cv, 0, 31, 70, 40, C('W'));
    TintRect(cv, 0, 31, 70, 40, kThemeTint[3]);
    Save(cv, "res/jx/decoration_jx.png", true);
}

// Six frames. Each turns the cracks by π/6, and the three cracks are 120° apart. The r × 0.01 term
// bends each crack as it runs outward.
static void StoneBalls() {
    for (int f = 0; f < 6; f++) {
        Canvas cv(160, 160, kClear);
        ShadedEllipse(cv, 80, 80, 79, 79, C('g'));
        // Cracks that turn with the ball.
        double a0 = f * M_PI / 3 / 2;
        for (int k = 0; k < 3; k++) {
            double a = a0 + k * 2 * M_PI / 3;
            for (int r = 10; r < 66; r++) {
                int x = 80 + int(std::cos(a + r * 0.01) * r), y = 80 + int(std::sin(a + r * 0.01) * r);
                FillRect(cv, x, y, 3, 3, C('d'));
            }
            int sx = 80 + int(std::cos(a + 1.0) * 45), sy = 80 + int(std::sin(a + 1.0) * 45);
            ShadedEllipse(cv, sx, sy, 8, 8, C('d'), false);
        }
        char name[64];
        snprintf(name, sizeof name, "res/pa3/big_stone_ball_%d.png", f + 1);
        Save(cv, name, false);
    }
}

// Wings are drawn first so the walker covers them. The walker is fitted at 30×42, then squeezed to
// 38 rows by sampling source row y × 42 / 38.
static void FlyingShell(const char* rel, bool wingsUp) {
    Canvas cv(58, 38, kClear);
    // Wings first, the walker over them.
    for (int side = 0; side < 2; side++) {
        int cx = side ? 44 : 14, cy = wingsUp ? 12 : 22;
        ShadedEllipse(cv, cx, cy, 13, wingsUp ? 10 : 7, C('W'));
    }
    Canvas walker(30, 42, kClear);
    FitDesign(walker, "shell_jien", 0, 0, 30, 42);
    Canvas half(30, 38, kClear);
    for (int y = 0; y < 38; y++)
        for (int x = 0; x < 30; x++) half.set(x, y, walker.get(x, y * 42 / 38));
    Blit(cv, half, 14, 0);
    Save(cv, rel, false);
}

static void Plant(const char* rel, bool open) {
    Canvas cv(29, 43, kClear);
    FillRect(cv, 12, 18, 5, 25, C('K'));
    FillRect(cv, 13, 18, 3, 25, C('G'));
    ShadedEllipse(cv, 7, 32, 6, 3, C('G'));
    ShadedEllipse(cv, 22, 28, 6, 3, C('G'));
    ShadedEllipse(cv, 14, 11, 13, 11, C('R'));
    if (open) {
        FillRect(cv, 5, 9, 19, 6, C('K'));
        for (int i = 6; i < 23; i += 3) FillRect(cv, i, 9, 2, 2, C('W'));
    } else {
        FillRect(cv, 5, 11, 19, 2, C('K'));
    }
    FillRect(cv, 8, 4, 3, 3, C('W'));
    FillRect(cv, 18, 4, 3, 3, C('W'));
    Save(cv, rel, false);
}

static void WaterTiles() {
    const Rgba water = {90, 200, 230, 255};
    // Each tile is fitted to 30×30, then tinted toward the water colour.
    auto tile = [&](const char* design, const char* rel) {
        Canvas cv(30, 30, kClear);
        FitDesign(cv, design, 0, 0, 30, 30);
        TintRect(cv, 0, 0, 30, 30, water);
        Save(cv, rel, false);
    };
    tile("tile_ground_top", "res/pa3/ground_top_water.png");
    tile("tile_ground", "res/pa3/ground_bottom_water.png");
    tile("tile_brick", "res/pa3/brick_water.png");
    tile("tile_hard", "res/pa3/hard_block_water.png");
    tile("tile_used", "res/pa3/item_block_open_water.png");
    Canvas weed(30, 60, kClear);
    // Three wavy stalks, each shifted 9 px across and 3 px up from the last. A black 5-px stroke
    // lies under a 3-px coloured one that changes colour every 6 rows.
    for (int k = 0; k < 3; k++)
        for (int y = 0; y < 58; y++) {
            int x = 6 + k * 9 + int(std::sin((y + k * 7) * 0.25) * 3);
            FillRect(weed, x - 1, y + 2 - k * 3, 5, 2, C('K'));
            FillRect(weed, x, y + 2 - k * 3, 3, 2, y % 12 < 6 ? C('L') : C('G'));
        }
    Save(weed, "res/pa3/plant_water.png", false);
}

static void Spikes() {
    // Pointing right (the left-hand spike draws it mirrored).
    Canvas right(30, 30, kClear);
    FitDesign(right, "tile_spike", 0, 0, 30, 30);
    Canvas turned(30, 30, kClear);
    for (int y = 0; y < 30; y++)
        for (int x = 0; x < 30; x++) turned.set(x, y, right.get(y, 29 - x));
    Save(turned, "res/pa3/spike.png", false);
    // Pointing down from a ceiling (the floor spike turns it over).
    Canvas down(30, 30, kClear);
    for (int y = 0; y < 30; y++)
        for (int x = 0; x < 30; x++) down.set(x, y, right.get(x, 29 - y));
    Save(down, "res/pa3/spike_down.png", false);
    Canvas brittle(30, 30, kClear);
    FitDesign(brittle, "tile_brick", 0, 0, 30, 30);
    for (int i = 0; i < 14; i++) {
        brittle.set(8 + i, 4 + i + (i % 3), C('K'));
        brittle.set(20 - i / 2, 12 + i, C('K'));
    }
    Save(brittle, "res/pa3/brick_brittle.png", false);
}

// out must be set before the first sheet is saved. The sheets need no font. A font that will not
// open returns false at once, so nothing after the logos is written.
bool GeneratePictures(const std::string& outDir, const std::string& logoFontPath) {
    out = outDir;
    PlayerSheet();
    BlockSheet();
    ItemSheet();
    EnemySheet();
    DecorationSheet();
    BlockSheet2();
    ExtraSheet();
    ExtraSheet2();

    // The opening size is replaced by each Logo call, which sets its own size.
    logoFont = TTF_OpenFont(logoFontPath.c_str(), 48);
    if (!logoFont) {
        fprintf(stderr, "assetgen: cannot open %s: %s\n", logoFontPath.c_str(), SDL_GetError());
        return false;
    }
    Logo("res/plimbo3.png", "Plambo Action", 380, 58, 44, C('Y'));
    Logo("res/pa3/title.png", "Plimbo Action 3", 380, 78, 38, C('C'), "Deep Water Trip");
    Logo("res/vorgaplimbo/plimbo3.png", "Vorga Plimbo", 380, 78, 40, C('R'), "fan edition");
    Logo("res/jx/logo.png", "Plambo Action", 380, 78, 40, C('Y'), "+JX Edition");
    Logo("res/jam/logojam.png", "Plimbo JAM", 120, 40, 17, C('O'));
    Logo("res/jx/logo_main.png", "Staff & Thanks", 360, 100, 40, C('L'), "PlimboJX");
    TTF_CloseFont(logoFont);

    JXDecoration();
    Spikes();
    StoneBalls();
    Plant("res/pa3/jumpscare_plant_1.png", true);
    Plant("res/pa3/jumpscare_plant_2.png", false);
    LevelIcons();
    Arrow();
    FlyingShell("res/pa3/flying_shell_jien_1.png", true);
    FlyingShell("res/pa3/flying_shell_jien_2.png", false);
    SaveSmooth("jien", "res/better/jien_super_plambo.png", 30, 30);
    SaveSmooth("shell_jien", "res/better/shell_jien_super_plambo.png", 30, 43);
    SaveSmooth("super_jien", "res/better/super_jien_super_plambo_1.png", 33, 35);
    SaveSmooth("super_jien", "res/better/super_jien_super_plambo_2.png", 33, 35, "YO");
    SaveSmooth("kuma", "res/better/kuma_super_plambo_2.png", 37, 55);
    SaveSmooth("defrag", "res/better/defrag_super_plambo_1.png", 36, 50);
    SaveSmooth("defrag_grab", "res/better/defrag_super_plambo_2.png", 36, 50);
    WaterTiles();
    SaveDesign("shark", "res/pa3/shark.png", 100, 60);
    return ok;
}
