/*
 * Loads the palette and character-grid designs from an art folder into two file-level maps, then
 * draws into Canvas pixel buffers and writes them out as PNG through SDL. The drawing covers
 * scaled designs, ellipses and boxes lit from the top left, filled rectangles and copies of one
 * canvas onto another. LoadArt must run first: PaletteColour gives clear and FindDesign exits the
 * process for anything not yet loaded. Every drawing routine writes through Canvas::set, so pixels
 * off the canvas or with alpha 0 are dropped, never blended.
 */
#include "tools/gen/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <SDL3/SDL.h>
#include <SDL3_image/SDL_image.h>

static std::map<char, Rgba> palette;
static std::map<std::string, Design> designs;

void Canvas::set(int x, int y, Rgba c) {
    // Clipping here lets shapes lie partly outside the canvas; a clear colour is skipped, so it
    // never erases what lies beneath.
    if (!inside(x, y) || c.a == 0) return;
    px[size_t(y) * w + x] = c;
}

static bool ReadFile(const std::string& path, std::vector<std::string>& lines) {
    std::ifstream in(path);
    if (!in) {
        fprintf(stderr, "assetgen: cannot read %s\n", path.c_str());
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        // Dropping a trailing carriage return makes files with CRLF endings give the same rows and
        // widths.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return true;
}

// palette.txt: "<letter> r g b" per line. Other files: "sprite NAME", grid
// rows, "end".
bool LoadArt(const std::string& folder) {
    std::vector<std::string> lines;
    if (!ReadFile(folder + "/palette.txt", lines)) return false;
    for (const std::string& l : lines) {
        if (l.empty() || l[0] == '#') continue;
        std::istringstream s(l);
        std::string letter;
        int r, g, b;
        // Only the first character of the letter token is used, and a later line with the same
        // letter replaces the earlier colour.
        if (s >> letter >> r >> g >> b) palette[letter[0]] = Rgba{uint8_t(r), uint8_t(g), uint8_t(b), 255};
    }
    std::vector<std::filesystem::path> files;
    for (auto& e : std::filesystem::directory_iterator(folder))
        if (e.path().extension() == ".txt" && e.path().filename() != "palette.txt") files.push_back(e.path());
    // Sorting fixes the order files are read in, since directory order is unspecified; a design
    // name seen again in a later file replaces the earlier design.
    std::sort(files.begin(), files.end());
    for (auto& f : files) {
        lines.clear();
        if (!ReadFile(f.string(), lines)) return false;
        Design* cur = nullptr;
        for (const std::string& l : lines) {
            if (l.rfind("sprite ", 0) == 0) {
                Design d;
                d.name = l.substr(7);
                // Assigning a fresh Design discards any earlier rows of that name; cur stays valid
                // because std::map references survive later insertions.
                cur = &(designs[d.name] = d);
            } else if (l == "end") {
                cur = nullptr;
            } else if (cur && !l.empty() && l[0] != '#') {
                cur->rows.push_back(l);
                cur->w = std::max(cur->w, int(l.size()));
                cur->h = int(cur->rows.size());
            }
        }
    }
    // Every design is checked and every uneven row reported before failing, so one run lists all
    // of them.
    bool even = true;
    for (auto& [name, d] : designs)
        for (size_t j = 0; j < d.rows.size(); j++)
            if (d.rows[j].size() != d.rows[0].size()) {
                fprintf(stderr, "assetgen: design %s row %zu is %zu wide, not %zu\n", name.c_str(), j + 1,
                        d.rows[j].size(), d.rows[0].size());
                even = false;
            }
    if (!even) return false;
    for (auto& [name, d] : designs)
        for (auto& row : d.rows)
            for (char c : row)
                if (c != '.' && !palette.count(c)) {
                    fprintf(stderr, "assetgen: design %s uses letter '%c' that the palette lacks\n", name.c_str(), c);
                    return false;
                }
    return true;
}

Rgba PaletteColour(char c) {
    auto it = palette.find(c);
    return it == palette.end() ? kClear : it->second;
}

const Design& FindDesign(const std::string& name) {
    auto it = designs.find(name);
    if (it == designs.end()) {
        fprintf(stderr, "assetgen: no design named %s\n", name.c_str());
        exit(1);
    }
    return it->second;
}

Rgba Tint(Rgba c, Rgba tint) {
    // Integer luma with weights 30/59/11: for (200,100,0) lum is 119, so a tint channel of 255
    // gives 151+29=180 and a channel of 0 gives 29.
    int lum = (c.r * 30 + c.g * 59 + c.b * 11) / 100;
    auto ch = [&](int t) { return uint8_t(std::min(255, lum * t / 200 + lum / 4)); };
    return Rgba{ch(tint.r), ch(tint.g), ch(tint.b), c.a};
}

Rgba Shade(Rgba c, int percent) {
    // For example, 130 percent of 220 is 286, clamped to 255; alpha is kept.
    auto ch = [&](int v) { return uint8_t(std::clamp(v * percent / 100, 0, 255)); };
    return Rgba{ch(c.r), ch(c.g), ch(c.b), c.a};
}

void DrawDesign(Canvas& cv, const Design& d, int x, int y, int s, bool flip, const std::string& recolour) {
    for (int j = 0; j < d.h; j++) {
        const std::string& row = d.rows[j];
        for (int i = 0; i < int(row.size()); i++) {
            char c = row[i];
            // recolour is read in pairs and the first matching pair wins; an odd last character is
            // ignored, and mapping to '.' leaves the cell empty.
            for (size_t k = 0; k + 1 < recolour.size(); k += 2)
                if (recolour[k] == c) {
                    c = recolour[k + 1];
                    break;
                }
            if (c == '.') continue;
            Rgba col = PaletteColour(c);
            // Mirroring uses the design width, the widest row.
            int ox = flip ? d.w - 1 - i : i;
            for (int v = 0; v < s; v++)
                for (int u = 0; u < s; u++) cv.set(x + ox * s + u, y + j * s + v, col);
        }
    }
}

void FitDesign(Canvas& cv, const std::string& name, int x, int y, int w, int h, const std::string& recolour,
               bool flip) {
    const Design& d = FindDesign(name);
    // Largest whole scale fitting both ways: an 8x12 design in 40x30 gets min(5,2)=2, drawn 16x24
    // at offset (12,6). The scale is at least 1, so a design too big for the rectangle is clipped
    // by the cell.
    int s = std::max(1, std::min(w / d.w, h / d.h));
    int dw = d.w * s, dh = d.h * s;
    // Drawn in a picture of the rectangle's size: a sprite never spills out.
    Canvas cell(w, h, kClear);
    DrawDesign(cell, d, (w - dw) / 2, h - dh, s, flip, recolour);
    Blit(cv, cell, x, y);
}

// Three tones by the light from the top left, as pixel art shades a ball.
static Rgba Lit(Rgba base, double nx, double ny) {
    // Dot product of the normal with a unit vector toward the upper left, brightened above 0.45
    // and darkened below -0.35.
    double l = -(nx + ny) * 0.7071;
    if (l > 0.45) return Shade(base, 125);
    if (l < -0.35) return Shade(base, 72);
    return base;
}

void ShadedEllipse(Canvas& cv, int cx, int cy, int rx, int ry, Rgba base, bool outline) {
    Rgba dark = PaletteColour('K');
    for (int y = cy - ry; y <= cy + ry; y++)
        for (int x = cx - rx; x <= cx + rx; x++) {
            // Sampling pixel centres against radii widened by 0.5 keeps a radius of 0 from drawing
            // nothing.
            double nx = (x + 0.5 - cx) / (rx + 0.5), ny = (y + 0.5 - cy) / (ry + 0.5);
            double d = nx * nx + ny * ny;
            if (d > 1.0) continue;
            // The dark ring is about 1.6 pixels thick: with both radii 10, edge is 1-1.6/10.5,
            // about 0.848.
            double edge = 1.0 - 1.6 / std::min(rx + 0.5, ry + 0.5);
            cv.set(x, y, outline && d > edge * edge ? dark : Lit(base, nx, ny));
        }
}

void FillRect(Canvas& cv, int x, int y, int w, int h, Rgba c) {
    for (int j = y; j < y + h; j++)
        for (int i = x; i < x + w; i++) cv.set(i, j, c);
}

void ShadedBox(Canvas& cv, int x, int y, int w, int h, Rgba base, int radius) {
    Rgba dark = PaletteColour('K');
    for (int j = 0; j < h; j++)
        for (int i = 0; i < w; i++) {
            // Clamping to the rectangle shrunk by radius finds the nearest corner centre; pixels
            // farther than radius from it are cut off.
            int cx = std::clamp(i, radius, w - 1 - radius), cy = std::clamp(j, radius, h - 1 - radius);
            int dx = i - cx, dy = j - cy;
            if (dx * dx + dy * dy > radius * radius) continue;
            // Outer rim and corner arcs are dark, the second row and column brightened, the
            // second-last darkened.
            bool edge = i == 0 || j == 0 || i == w - 1 || j == h - 1 ||
                        (radius > 0 && (dx * dx + dy * dy) > (radius - 1) * (radius - 1));
            Rgba c = base;
            if (edge) c = dark;
            else if (i == 1 || j == 1) c = Shade(base, 130);
            else if (i == w - 2 || j == h - 2) c = Shade(base, 70);
            cv.set(x + i, y + j, c);
        }
}

void Blit(Canvas& dst, const Canvas& src, int x, int y) {
    for (int j = 0; j < src.h; j++)
        for (int i = 0; i < src.w; i++) {
            Rgba c = src.get(i, j);
            // Both clear pixels and exact key-colour pixels are left out.
            if (c.a && !(c == kKey)) dst.set(x + i, y + j, c);
        }
}


void MakeFolders(const std::string& path) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
}

bool SavePng(const Canvas& cv, const std::string& path, bool keyed) {
    MakeFolders(path);
    // The surface wraps the canvas's own pixels; Rgba's four bytes per pixel match RGBA32 and the
    // pitch.
    SDL_Surface* s = SDL_CreateSurfaceFrom(cv.w, cv.h, SDL_PIXELFORMAT_RGBA32, (void*)cv.px.data(), cv.w * 4);
    if (!s) return false;
    // Keyed pictures lose alpha, so their background must be the key colour.
    SDL_Surface* out = keyed ? SDL_ConvertSurface(s, SDL_PIXELFORMAT_RGB24) : s;
    bool ok = out && IMG_SavePNG(out, path.c_str());
    if (!ok) fprintf(stderr, "assetgen: cannot write %s: %s\n", path.c_str(), SDL_GetError());
    // The converted surface is freed separately only when it is a distinct copy.
    if (out != s) SDL_DestroySurface(out);
    SDL_DestroySurface(s);
    return ok;
}
