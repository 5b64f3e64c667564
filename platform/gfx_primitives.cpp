#include "platform/gfx_primitives.h"

#include <cstdint>
#include <utility>
#include <vector>

static bool SetColor(SDL_Renderer* renderer, Uint32 color) {
    if (!renderer) return false;
    Uint8 r = color & 0xFF, g = (color >> 8) & 0xFF, b = (color >> 16) & 0xFF, a = (color >> 24) & 0xFF;
    SDL_SetRenderDrawBlendMode(renderer, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return SDL_SetRenderDrawColor(renderer, r, g, b, a);
}

static void Order(int& lo, int& hi) {
    if (lo > hi) std::swap(lo, hi);
}

bool pixelColor(SDL_Renderer* renderer, float x, float y, Uint32 color) {
    if (!SetColor(renderer, color)) return false;
    return SDL_RenderPoint(renderer, (float)(int)x, (float)(int)y);
}

bool lineColor(SDL_Renderer* renderer, float x1, float y1, float x2, float y2, Uint32 color) {
    if (!SetColor(renderer, color)) return false;
    return SDL_RenderLine(renderer, (float)(int)x1, (float)(int)y1, (float)(int)x2, (float)(int)y2);
}

bool rectangleColor(SDL_Renderer* renderer, float x1, float y1, float x2, float y2, Uint32 color) {
    if (!SetColor(renderer, color)) return false;
    int l = (int)x1, r = (int)x2, t = (int)y1, b = (int)y2;
    Order(l, r);
    Order(t, b);
    SDL_FRect rect = {(float)l, (float)t, (float)(r - l + 1), (float)(b - t + 1)};
    return SDL_RenderRect(renderer, &rect);
}

bool boxColor(SDL_Renderer* renderer, float x1, float y1, float x2, float y2, Uint32 color) {
    if (!SetColor(renderer, color)) return false;
    int l = (int)x1, r = (int)x2, t = (int)y1, b = (int)y2;
    Order(l, r);
    Order(t, b);
    SDL_FRect rect = {(float)l, (float)t, (float)(r - l + 1), (float)(b - t + 1)};
    return SDL_RenderFillRect(renderer, &rect);
}

// The first quadrant of an ellipse by the midpoint rule: for every row dy
// from 0 to ry, the widest dx of the outline and the narrowest. Steps move at
// most one pixel on each axis, so the outline has no gaps.
struct SEllipseRow {
    int outer;  // widest dx of the outline on this row
    int inner;  // narrowest dx of the outline on this row
};

static std::vector<SEllipseRow> EllipseQuadrant(int rx, int ry) {
    std::vector<SEllipseRow> rows(ry + 1, SEllipseRow{-1, -1});
    auto plot = [&](int dx, int dy) {
        SEllipseRow& row = rows[dy];
        if (row.outer < 0 || dx > row.outer) row.outer = dx;
        if (row.inner < 0 || dx < row.inner) row.inner = dx;
    };
    const int64_t a2 = (int64_t)rx * rx, b2 = (int64_t)ry * ry;
    int x = 0, y = ry;
    // Decision values are kept four times larger so the halves stay whole.
    int64_t d = 4 * b2 - 4 * a2 * ry + a2;
    while (b2 * x < a2 * y) {
        plot(x, y);
        x++;
        if (d < 0) {
            d += 4 * b2 * (2 * x + 1);
        } else {
            y--;
            d += 4 * b2 * (2 * x + 1) - 8 * a2 * y;
        }
    }
    d = b2 * (2 * x + 1) * (2 * x + 1) + 4 * a2 * (int64_t)(y - 1) * (y - 1) - 4 * a2 * b2;
    while (y >= 0) {
        plot(x, y);
        y--;
        if (d > 0) {
            d += 4 * a2 - 8 * a2 * y;
        } else {
            x++;
            d += 8 * b2 * x - 8 * a2 * y + 4 * a2;
        }
    }
    // A flat ellipse leaves the steps short of its tips: the middle row
    // reaches out to the full radius.
    if (rows[0].outer < rx) rows[0].outer = rx;
    return rows;
}

static bool EllipseArgs(SDL_Renderer* renderer, float x, float y, float rx, float ry, Uint32 color, int& cx, int& cy,
                        int& irx, int& iry) {
    cx = (int)x;
    cy = (int)y;
    irx = (int)rx;
    iry = (int)ry;
    if (irx < 0 || iry < 0) return false;
    return SetColor(renderer, color);
}

bool ellipseColor(SDL_Renderer* renderer, float x, float y, float rx, float ry, Uint32 color) {
    int cx, cy, irx, iry;
    if (!EllipseArgs(renderer, x, y, rx, ry, color, cx, cy, irx, iry)) return false;
    if (irx == 0 || iry == 0) {
        return SDL_RenderLine(renderer, (float)(cx - irx), (float)(cy - iry), (float)(cx + irx), (float)(cy + iry));
    }
    std::vector<SEllipseRow> rows = EllipseQuadrant(irx, iry);
    std::vector<SDL_FRect> spans;
    // Each row's outline pixels run from inner to outer on both sides, and on
    // both the upper and the lower half.
    for (int dy = 0; dy <= iry; dy++) {
        const SEllipseRow& row = rows[dy];
        if (row.outer < 0) continue;
        float w = (float)(row.outer - row.inner + 1);
        for (int sy : {cy - dy, cy + dy}) {
            spans.push_back(SDL_FRect{(float)(cx + row.inner), (float)sy, w, 1});
            spans.push_back(SDL_FRect{(float)(cx - row.outer), (float)sy, w, 1});
            if (dy == 0) break;
        }
    }
    return SDL_RenderFillRects(renderer, spans.data(), (int)spans.size());
}

bool filledEllipseColor(SDL_Renderer* renderer, float x, float y, float rx, float ry, Uint32 color) {
    int cx, cy, irx, iry;
    if (!EllipseArgs(renderer, x, y, rx, ry, color, cx, cy, irx, iry)) return false;
    if (irx == 0 || iry == 0) {
        return SDL_RenderLine(renderer, (float)(cx - irx), (float)(cy - iry), (float)(cx + irx), (float)(cy + iry));
    }
    std::vector<SEllipseRow> rows = EllipseQuadrant(irx, iry);
    std::vector<SDL_FRect> spans;
    // The fill is every pixel between the outline's outermost ones on a row:
    // the interior and the outline itself.
    for (int dy = 0; dy <= iry; dy++) {
        int outer = rows[dy].outer;
        if (outer < 0) continue;
        spans.push_back(SDL_FRect{(float)(cx - outer), (float)(cy - dy), (float)(2 * outer + 1), 1});
        if (dy > 0) spans.push_back(SDL_FRect{(float)(cx - outer), (float)(cy + dy), (float)(2 * outer + 1), 1});
    }
    return SDL_RenderFillRects(renderer, spans.data(), (int)spans.size());
}
