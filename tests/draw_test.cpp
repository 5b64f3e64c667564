// The drawing facade, pixel by pixel on the 480 by 420 picture.
#include <gtest/gtest.h>

#include <SDL3/SDL.h>

#include <cstdio>
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/DxLib.h"
#include "platform/screen.h"
#include "platform/sdl_includer.h"
#include "tests/harness.h"

namespace {

using Pixel = std::pair<int, int>;
using PixelSet = std::set<Pixel>;

// LitPixels counts everything that is not black, so clearing to black empties the lit set.
void ClearScreen() {
    setcolor(0, 0, 0);
    FillScreen();
}

// Every pixel of the picture that is not black.
PixelSet LitPixels() {
    PixelSet lit;
    for (int y = 0; y < 420; y++) {
        for (int x = 0; x < 480; x++) {
            // HarnessScreenRGB gives 0xRRGGBB, so 0 means black; the scan covers the fixed 480 by
            // 420 picture.
            if (HarnessScreenRGB(x, y) != 0) lit.insert({x, y});
        }
    }
    return lit;
}

// Both corners are inclusive: Box(10, 10, 14, 14) holds 25 pixels.
PixelSet Box(int x1, int y1, int x2, int y2) {
    PixelSet s;
    for (int y = y1; y <= y2; y++) {
        for (int x = x1; x <= x2; x++) s.insert({x, y});
    }
    return s;
}

// Only the border of the inclusive rectangle. When the rectangle is one pixel wide or tall it
// becomes a line, and the set merges the repeated pixels.
PixelSet Frame(int x1, int y1, int x2, int y2) {
    PixelSet s;
    for (int x = x1; x <= x2; x++) s.insert({x, y1}), s.insert({x, y2});
    for (int y = y1; y <= y2; y++) s.insert({x1, y}), s.insert({x2, y});
    return s;
}

// A picture of w by h in the screen's format, each pixel from colourAt.
SDL_Surface* MakePicture(int w, int h, const std::function<uint32_t(int, int)>& colourAt) {
    // Built in the screen's own format, so a cut taken from it can be compared with
    // screen->format.
    SDL_Surface* pic = SDL_CreateSurface(w, h, screen->format);
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
            uint32_t c = colourAt(x, y);
            // Alpha 255 makes every pixel opaque.
            SDL_WriteSurfacePixel(pic, x, y, (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF, 255);
        }
    }
    return pic;
}

// A colour per source pixel that is never black and never the key colour.
uint32_t Marker(int x, int y) { return (uint32_t)(16 + 12 * x) << 16 | (uint32_t)(16 + 12 * y) << 8 | 0x40; }

// Clears the screen and resets the global mirror that drawimage reads.
class Draw : public ::testing::Test {
protected:
    void SetUp() override {
        ClearScreen();
        mirror = 0;
    }
};

}  // namespace

struct SShapeCase {
    const char* name;
    std::function<void()> draw;
    PixelSet expected;
};

TEST_F(Draw, ShapesCoverExactlyTheirPixels) {
    // fillrect(x, y, w, h) covers w by h pixels, but drawrect covers w + 1 by h + 1. A fill of
    // width 0 covers columns x - 1 and x. drawarc with rx 0 draws a vertical line of 2 * ry + 1
    // pixels, and a negative radius draws nothing.
    const SShapeCase cases[] = {
        {"fill 5x5", [] { fillrect(10, 10, 5, 5); }, Box(10, 10, 14, 14)},
        {"outline 5x5 is one wider and taller", [] { drawrect(10, 10, 5, 5); }, Frame(10, 10, 15, 15)},
        {"outline of size 0 is a point", [] { drawrect(30, 40, 0, 0); }, Box(30, 40, 30, 40)},
        {"fill of size 1 is a point", [] { fillrect(30, 40, 1, 1); }, Box(30, 40, 30, 40)},
        {"outline of height 0 is a line", [] { drawrect(30, 40, 4, 0); }, Box(30, 40, 34, 40)},
        {"fill of width 0 spans its two corners", [] { fillrect(30, 40, 0, 3); }, Box(29, 40, 30, 42)},
        {"line as a point", [] { drawline(7, 8, 7, 8); }, Box(7, 8, 7, 8)},
        {"horizontal line", [] { drawline(20, 5, 30, 5); }, Box(20, 5, 30, 5)},
        {"vertical line, drawn upwards", [] { drawline(3, 30, 3, 20); }, Box(3, 20, 3, 30)},
        {"diagonal line", [] { drawline(0, 0, 3, 3); }, PixelSet{{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {"fill clipped at every edge", [] { fillrect(-10, -10, 1000, 1000); }, Box(0, 0, 479, 419)},
        {"outline clipped at the bottom right", [] { drawrect(470, 410, 20, 20); },
         [] {
             // With its right and bottom edges past the picture, only the top edge and left edge
             // of the outline remain.
             PixelSet s = Box(470, 410, 479, 410);
             for (const Pixel& p : Box(470, 410, 470, 419)) s.insert(p);
             return s;
         }()},
        {"ellipse with rx 0 is a vertical line", [] { drawarc(50, 50, 0, 4); }, Box(50, 46, 50, 54)},
        {"filled ellipse with ry 0 is a horizontal line", [] { fillarc(50, 50, 6, 0); }, Box(44, 50, 56, 50)},
        {"ellipse with both radii 0 is a point", [] { drawarc(50, 50, 0, 0); }, Box(50, 50, 50, 50)},
        {"ellipse with a negative radius draws nothing", [] { drawarc(50, 50, -1, 3); }, PixelSet{}},
    };
    for (const SShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearScreen();
        // White, so that every touched pixel counts as lit.
        setcolor(255, 255, 255);
        c.draw();
        EXPECT_EQ(LitPixels(), c.expected);
    }
}

TEST_F(Draw, OutlineOverAFillOfTheSameArgumentsLiesOutsideOnTheRightAndBottom) {
    setcolor(255, 0, 0);
    // The fill covers x 100..107 and y 100..105, while the outline reaches 108 and 106. The
    // outline's top-left edges overwrite the fill, and its right and bottom edges lie just outside
    // it.
    fillrect(100, 100, 8, 6);
    setcolor(0, 0, 255);
    drawrect(100, 100, 8, 6);
    EXPECT_EQ(HarnessScreenRGB(101, 101), 0xFF0000u);  // inside: the fill
    EXPECT_EQ(HarnessScreenRGB(107, 105), 0xFF0000u);  // the fill's last pixel
    EXPECT_EQ(HarnessScreenRGB(108, 106), 0x0000FFu);  // the outline's corner
    EXPECT_EQ(HarnessScreenRGB(100, 100), 0x0000FFu);
}

TEST_F(Draw, ColourIsKeptInBothLayouts) {
    setcolor(0x12, 0x34, 0x56);
    // gfxcolor packs alpha, blue, green, red from the high byte down, so 0x12, 0x34, 0x56 become
    // 0xFF563412; color holds the screen-mapped value.
    EXPECT_EQ(gfxcolor, 0xFF563412u);
    EXPECT_EQ(color, SDL_MapSurfaceRGB(screen, 0x12, 0x34, 0x56));
    FillScreen();
    EXPECT_EQ(HarnessScreenRGB(479, 419), 0x123456u);
}

// For each row, the leftmost and rightmost lit pixel.
static std::map<int, std::pair<int, int>> RowExtents(const PixelSet& s) {
    // Maps each row to its leftmost and rightmost pixel; the first pixel seen in a row starts both
    // ends.
    std::map<int, std::pair<int, int>> rows;
    for (const auto& [x, y] : s) {
        auto it = rows.find(y);
        if (it == rows.end()) {
            rows[y] = {x, x};
        } else {
            it->second.first = std::min(it->second.first, x);
            it->second.second = std::max(it->second.second, x);
        }
    }
    return rows;
}

// A flood fill that counts groups of pixels joined through any of their 8 neighbours, so a
// one-pixel curve that steps diagonally still counts as one part.
static int CountEightConnectedParts(const PixelSet& s) {
    PixelSet left = s;
    int parts = 0;
    while (!left.empty()) {
        parts++;
        std::vector<Pixel> todo = {*left.begin()};
        left.erase(left.begin());
        while (!todo.empty()) {
            Pixel p = todo.back();
            todo.pop_back();
            for (int dy = -1; dy <= 1; dy++) {
                for (int dx = -1; dx <= 1; dx++) {
                    auto it = left.find({p.first + dx, p.second + dy});
                    if (it != left.end()) {
                        todo.push_back(*it);
                        left.erase(it);
                    }
                }
            }
        }
    }
    return parts;
}

TEST_F(Draw, EllipsesAreSymmetricClosedAndFilledToTheirOutline) {
    // The pairs cover round, flat, tall and nearly degenerate shapes.
    const int radii[][2] = {{1, 1}, {2, 5}, {5, 2}, {7, 7}, {20, 3}, {3, 20}, {16, 1}, {40, 25}};
    const int cx = 240, cy = 200;
    for (const auto& r : radii) {
        const int rx = r[0], ry = r[1];
        SCOPED_TRACE("rx " + std::to_string(rx) + " ry " + std::to_string(ry));
        ClearScreen();
        setcolor(255, 255, 255);
        drawarc(cx, cy, rx, ry);
        PixelSet outline = LitPixels();
        ClearScreen();
        setcolor(255, 255, 255);
        fillarc(cx, cy, rx, ry);
        PixelSet fill = LitPixels();

        // The tips lie on the radii, nothing lies outside them.
        for (Pixel tip : {Pixel{cx - rx, cy}, Pixel{cx + rx, cy}, Pixel{cx, cy - ry}, Pixel{cx, cy + ry}}) {
            EXPECT_TRUE(outline.count(tip)) << tip.first << "," << tip.second;
        }
        for (const auto& [x, y] : outline) {
            EXPECT_LE(std::abs(x - cx), rx);
            EXPECT_LE(std::abs(y - cy), ry);
            // Mirroring a pixel through the centre, as 2 * cx - x and 2 * cy - y, must land on
            // another outline pixel.
            EXPECT_TRUE(outline.count({2 * cx - x, y}));
            EXPECT_TRUE(outline.count({x, 2 * cy - y}));
        }
        EXPECT_EQ(CountEightConnectedParts(outline), 1);
        // The centre is inside: the outline does not touch it, the fill does.
        EXPECT_FALSE(outline.count({cx, cy}));

        // The fill must be exactly the outline closed row by row, from each row's leftmost to its
        // rightmost pixel.
        PixelSet expectedFill;
        for (const auto& [y, span] : RowExtents(outline)) {
            for (int x = span.first; x <= span.second; x++) expectedFill.insert({x, y});
        }
        EXPECT_EQ(fill, expectedFill);
    }
}

TEST_F(Draw, EllipseIsClippedAtThePictureEdge) {
    setcolor(255, 255, 255);
    fillarc(0, 0, 10, 10);
    PixelSet lit = LitPixels();
    EXPECT_TRUE(lit.count({0, 0}));
    EXPECT_TRUE(lit.count({10, 0}));
    EXPECT_TRUE(lit.count({0, 10}));
    // The centre is at the corner, so only one quarter shows. (10, 10) lies outside, since 10²/10²
    // + 10²/10² = 2 > 1.
    EXPECT_FALSE(lit.count({10, 10}));
}

TEST_F(Draw, PicturesArePlainMirroredAndTurned) {
    SDL_Surface* pic = MakePicture(3, 2, Marker);
    struct SCase {
        const char* name;
        std::function<void()> draw;
        std::function<Pixel(int, int)> landsAt;  // where source pixel (x, y) lands
    } cases[] = {
        {"plain", [&] { DrawGraphZ(10, 20, pic); }, [](int x, int y) { return Pixel{10 + x, 20 + y}; }},
        {"drawimage mirror 0", [&] { drawimage(pic, 10, 20); }, [](int x, int y) { return Pixel{10 + x, 20 + y}; }},
        {"mirrored", [&] { DrawTurnGraphZ(10, 20, pic); }, [](int x, int y) { return Pixel{12 - x, 20 + y}; }},
        {"drawimage mirror 1",
         [&] {
             mirror = 1;
             drawimage(pic, 10, 20);
             mirror = 0;
         },
         [](int x, int y) { return Pixel{12 - x, 20 + y}; }},
        {"turned at its corner", [&] { PlimboJXDrawVertTurnGraph(10, 20, pic); },
         [](int x, int y) { return Pixel{12 - x, 21 - y}; }},
        {"turned about its centre", [&] { DrawVertTurnGraph(10, 20, pic); },
         [](int x, int y) { return Pixel{9 + 2 - x, 19 + 1 - y}; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearScreen();
        c.draw();
        PixelSet expected;
        for (int y = 0; y < 2; y++) {
            for (int x = 0; x < 3; x++) {
                Pixel at = c.landsAt(x, y);
                expected.insert(at);
                EXPECT_EQ(HarnessScreenRGB(at.first, at.second), Marker(x, y)) << x << "," << y;
            }
        }
        EXPECT_EQ(LitPixels(), expected);
    }
    FreeGraph(pic);
}

TEST_F(Draw, TurnAboutTheCentreTruncatesTheHalves) {
    // Only the source's bottom-right pixel is lit: turned, it is the top-left.
    SDL_Surface* pic = MakePicture(31, 43, [](int x, int y) { return (x == 30 && y == 42) ? 0xFFFFFFu : 0x000000u; });
    // For 31 by 43, the halves 15 and 21 place the turned picture's top-left at (85, 79), and the
    // source's bottom-right pixel lands there.
    DrawVertTurnGraph(100, 100, pic);
    EXPECT_EQ(LitPixels(), (PixelSet{{85, 79}}));
    FreeGraph(pic);
}

TEST_F(Draw, MirrorTwoDrawsNothing) {
    SDL_Surface* pic = MakePicture(4, 4, Marker);
    mirror = 2;
    // Neither the whole-picture form nor the cut form of drawimage draws anything while mirror is
    // 2.
    drawimage(pic, 10, 10);
    drawimage(pic, 10, 10, 0, 0, 2, 2);
    mirror = 0;
    EXPECT_TRUE(LitPixels().empty());
    FreeGraph(pic);
}

TEST_F(Draw, ScaledDrawMakesBlocksOfEachPixel) {
    SDL_Surface* pic = MakePicture(20, 10, Marker);
    // Each source pixel becomes a 2 by 2 block, so the 20 by 10 picture fills (100, 50) through
    // (139, 69).
    PlimboJXDrawGraphScaled(100, 50, 2, 2, pic);
    EXPECT_EQ(LitPixels(), Box(100, 50, 139, 69));
    for (int y = 0; y < 20; y++) {
        for (int x = 0; x < 40; x++) {
            ASSERT_EQ(HarnessScreenRGB(100 + x, 50 + y), Marker(x / 2, y / 2)) << x << "," << y;
        }
    }
    FreeGraph(pic);
}

TEST_F(Draw, KeyColourIsNotDrawnInCutsAndCopies) {
    // The middle column is the key colour.
    SDL_Surface* sheet = MakePicture(3, 1, [](int x, int y) { return x == 1 ? 0x99FFFFu : 0xFF0000u; });
    setcolor(0, 255, 0);
    FillScreen();
    // The cut draw, the mirrored draw and the scaled draw each skip the key column and leave the
    // green fill at x 11. The picture is symmetric, so the mirrored row reads the same.
    drawimage(sheet, 10, 10, 0, 0, 3, 1);
    DrawTurnGraphZ(10, 11, sheet);
    PlimboJXDrawGraphScaled(10, 12, 1, 1, sheet);
    for (int y = 10; y <= 12; y++) {
        SCOPED_TRACE(y);
        EXPECT_EQ(HarnessScreenRGB(10, y), 0xFF0000u);
        EXPECT_EQ(HarnessScreenRGB(11, y), 0x00FF00u);
        EXPECT_EQ(HarnessScreenRGB(12, y), 0xFF0000u);
    }
    FreeGraph(sheet);
}

TEST_F(Draw, CutTakesItsRectangleAndLeavesTheOutsideAtZero) {
    SDL_Surface* sheet = MakePicture(4, 4, Marker);
    // The 3 by 2 cut from (2, 1) reaches sheet column 4, past the 4-wide sheet; that part of the
    // cut reads as 0.
    SDL_Surface* cut = DerivationGraph(2, 1, 3, 2, sheet);
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->w, 3);
    EXPECT_EQ(cut->h, 2);
    EXPECT_EQ(cut->format, screen->format);
    Uint8 r, g, b, a;
    SDL_ReadSurfacePixel(cut, 0, 0, &r, &g, &b, &a);
    EXPECT_EQ((uint32_t)r << 16 | g << 8 | b, Marker(2, 1));
    SDL_ReadSurfacePixel(cut, 2, 1, &r, &g, &b, &a);  // past the sheet's right edge
    EXPECT_EQ((uint32_t)r << 16 | g << 8 | b, 0u);
    FreeGraph(cut);
    FreeGraph(sheet);
}

TEST_F(Draw, EmptyCutsCopiesAndNullPicturesGiveNothing) {
    SDL_Surface* sheet = MakePicture(4, 4, Marker);
    // A size of zero or below, or a null sheet, gives null rather than a picture.
    EXPECT_EQ(DerivationGraph(0, 0, 0, 4, sheet), nullptr);
    EXPECT_EQ(DerivationGraph(0, 0, 4, -1, sheet), nullptr);
    EXPECT_EQ(DerivationGraph(0, 0, 4, 4, nullptr), nullptr);
    EXPECT_EQ(PlimboJXZoomSurface(sheet, 0.0, 1.0, 0), nullptr);
    EXPECT_EQ(PlimboJXZoomSurface(nullptr, 1.0, 1.0, 0), nullptr);
    // None of these draw calls with an empty size or a null picture may light a pixel.
    drawimage(sheet, 10, 10, 0, 0, 0, 0);
    PlimboJXDrawGraphScaled(10, 10, 0, 2, sheet);
    DrawGraphZ(0, 0, nullptr);
    DrawTurnGraphZ(0, 0, nullptr);
    DrawVertTurnGraph(0, 0, nullptr);
    PlimboJXDrawVertTurnGraph(0, 0, nullptr);
    PlimboJXDrawGraphScaled(0, 0, 2, 2, nullptr);
    drawimage(nullptr, 0, 0);
    drawimage(nullptr, 0, 0, 0, 0, 4, 4);
    EXPECT_TRUE(LitPixels().empty());
    FreeGraph(sheet);
}

TEST_F(Draw, ZoomCopyIsRgba8888WithTheTruncatedSize) {
    SDL_Surface* pic = MakePicture(5, 3, Marker);
    SDL_Surface* copy = PlimboJXZoomSurface(pic, -1.5, 2.0, 1);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->format, SDL_PIXELFORMAT_RGBA8888);
    // 5 * 1.5 = 7.5 truncates to 7 and 3 * 2 = 6; the negative factor still gives a positive
    // width.
    EXPECT_EQ(copy->w, 7);
    EXPECT_EQ(copy->h, 6);
    FreeGraph(copy);
    FreeGraph(pic);
}

TEST_F(Draw, FixConvertsEveryFormatButPalettes) {
    SDL_Surface* rgb = SDL_CreateSurface(2, 2, SDL_PIXELFORMAT_RGB24);
    SDL_Surface* indexed = SDL_CreateSurface(2, 2, SDL_PIXELFORMAT_INDEX8);
    SDL_Surface* rgba = SDL_CreateSurface(2, 2, SDL_PIXELFORMAT_RGBA8888);

    testing::internal::CaptureStdout();
    SDL_Surface* fixedRgb = PlimboJXFixImage(rgb, "a.png");
    // Flushed so that the buffered output reaches the capture before it is read.
    fflush(stdout);
    std::string out = testing::internal::GetCapturedStdout();
    // A 24-bit picture is converted to RGBA8888, with the warning and the success line printed.
    EXPECT_EQ(out, "WARNING: a.png pixel format is not the one required, trying to fix...\nSuccessfully converted\n");
    EXPECT_EQ(fixedRgb->format, SDL_PIXELFORMAT_RGBA8888);

    testing::internal::CaptureStdout();
    SDL_Surface* fixedIndexed = PlimboJXFixImage(indexed, "b.png");
    fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // A paletted picture is returned unchanged and nothing is printed.
    EXPECT_EQ(fixedIndexed, indexed);

    testing::internal::CaptureStdout();
    SDL_Surface* fixedRgba = PlimboJXFixImage(rgba, "c.png");
    fflush(stdout);
    // An RGBA8888 picture still prints something and yields a picture.
    EXPECT_NE(testing::internal::GetCapturedStdout(), "");
    EXPECT_NE(fixedRgba, nullptr);

    FreeGraph(fixedRgb);
    FreeGraph(fixedIndexed);
    FreeGraph(fixedRgba);
}

TEST(DrawLoading, LoadedPictureIsListedAndFixed) {
    // A 24-bit BMP beside the program, written by the test.
    SDL_Surface* rgb = SDL_CreateSurface(3, 2, SDL_PIXELFORMAT_RGB24);
    SDL_FillSurfaceRect(rgb, nullptr, SDL_MapSurfaceRGB(rgb, 10, 20, 30));
    // Written beside the program, since LoadGraph is given only the bare name.
    std::string full = std::string(GetBasePath()) + "draw-test-picture.bmp";
    ASSERT_TRUE(SDL_SaveBMP(rgb, full.c_str()));
    SDL_DestroySurface(rgb);

    testing::internal::CaptureStdout();
    SDL_Surface* pic = LoadGraph("draw-test-picture.bmp", true);
    fflush(stdout);
    std::string out = testing::internal::GetCapturedStdout();
    ASSERT_NE(pic, nullptr);
    // Output starts with the full path on its own line, followed by the warning for the same path
    // as the format is fixed.
    EXPECT_EQ(out.rfind(full + "\nWARNING: " + full, 0), 0u) << out;
    EXPECT_EQ(pic->format, SDL_PIXELFORMAT_RGBA8888);
    EXPECT_EQ(pic->w, 3);
    FreeGraph(pic);
    remove(full.c_str());
}

TEST(DrawLoadingDeathTest, MissingOrBrokenPictureEndsTheProgramWithCode1) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The file starts with the PNG signature, but the rest is not a picture.
    std::string garbage = std::string(GetBasePath()) + "draw-test-garbage.png";
    FILE* f = fopen(garbage.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fputs("\x89PNG\r\n not really a picture", f);
    fclose(f);
    // A missing file and a broken one each end the program with code 1 and "Error: Unable to load"
    // followed by the path; .* allows any folder in front of the name.
    EXPECT_EXIT(LoadGraph("draw-test-no-such-picture.png", false), testing::ExitedWithCode(1),
                "Error: Unable to load .*draw-test-no-such-picture.png: ");
    EXPECT_EXIT(LoadGraph("draw-test-garbage.png", true), testing::ExitedWithCode(1),
                "Error: Unable to load .*draw-test-garbage.png: ");
    remove(garbage.c_str());
}
