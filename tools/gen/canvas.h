// A picture being drawn: RGBA pixels, shapes lit from the top left, and the
// character-grid sprite designs read from tools/art.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};
inline bool operator==(Rgba x, Rgba y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }

// The key colour of the sheets: pixels of exactly this colour are not drawn.
constexpr Rgba kKey{153, 255, 255, 255};
constexpr Rgba kClear{0, 0, 0, 0};

struct Canvas {
    int w = 0, h = 0;
    std::vector<Rgba> px;
    Canvas() = default;
    Canvas(int w_, int h_, Rgba fill) : w(w_), h(h_), px(size_t(w_) * h_, fill) {}
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    Rgba get(int x, int y) const { return inside(x, y) ? px[size_t(y) * w + x] : kClear; }
    void set(int x, int y, Rgba c);
};

// A sprite design: a grid of palette letters, '.' for nothing.
struct Design {
    std::string name;
    std::vector<std::string> rows;
    int w = 0, h = 0;
};

// The one palette of the game, then every design, read from the art folder.
bool LoadArt(const std::string& folder);
Rgba PaletteColour(char c);
const Design& FindDesign(const std::string& name);

// A tint of a colour, keeping its light and shade (for theme rows).
Rgba Tint(Rgba c, Rgba tint);
Rgba Shade(Rgba c, int percent);

// Draws a design at (x, y) enlarged s times; `flip` mirrors it left-right.
// `recolour` maps palette letters to other letters first ("Rr" turns R into r).
void DrawDesign(Canvas& cv, const Design& d, int x, int y, int s, bool flip = false, const std::string& recolour = "");
// Draws a design as large as fits into the rectangle, standing on its bottom
// edge and centred across it.
void FitDesign(Canvas& cv, const std::string& name, int x, int y, int w, int h, const std::string& recolour = "",
               bool flip = false);

// Shapes lit from the top left with a dark outline: a filled ellipse, a
// rounded box.
void ShadedEllipse(Canvas& cv, int cx, int cy, int rx, int ry, Rgba base, bool outline = true);
void ShadedBox(Canvas& cv, int x, int y, int w, int h, Rgba base, int radius = 0);
void FillRect(Canvas& cv, int x, int y, int w, int h, Rgba c);
void Blit(Canvas& dst, const Canvas& src, int x, int y);

// Writes the picture as PNG; keyed pictures are written opaque in RGB.
bool SavePng(const Canvas& cv, const std::string& path, bool keyed);
void MakeFolders(const std::string& path);
