// Live text: the font cache, the current file and size, and text drawing.
#include <gtest/gtest.h>

#include <SDL3/SDL.h>

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/DxLib.h"
#include "platform/screen.h"
#include "platform/sdl_includer.h"
#include "tests/harness.h"

namespace {

// The picture as 0xRRGGBB values, row by row.
std::vector<uint32_t> Picture() {
    std::vector<uint32_t> p;
    p.reserve(480 * 420);
    for (int y = 0; y < 420; y++) {
        for (int x = 0; x < 480; x++) p.push_back(HarnessScreenRGB(x, y));
    }
    return p;
}

void ClearScreen() {
    setcolor(0, 0, 0);
    FillScreen();
}

// Draws with draw on a black picture and returns the result.
template <typename F>
std::vector<uint32_t> Drawn(F draw) {
    // Clearing first makes each result depend only on draw, so two pictures can be compared whole
    // and any lit pixel is nonzero.
    ClearScreen();
    draw();
    return Picture();
}

// Putting file 0 and size 16 back keeps one test's font choice out of the next.
class Fonts : public ::testing::Test {
protected:
    void TearDown() override {
        PlimboJXSetFontFile(0);
        SetFontSize(16);
    }
};

}  // namespace

// A repeated size must give back the same handle and another size a new one. After the switch to
// 18, setfont with 20 must bring fontsize back to 20.
TEST_F(Fonts, EachSizeOfEachFileIsOpenedOnce) {
    void* first = SetFontSize(20);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(SetFontSize(20), first);
    EXPECT_EQ(fontsize, 20);
    EXPECT_NE(SetFontSize(18), first);
    setfont(20, 5);
    EXPECT_EQ(fontsize, 20);
}

// File 1 gets its own handle at the same size. Indexes 2 and -1 must leave file 1 current, and
// going back to file 0 must return the handle cached before the switch.
TEST_F(Fonts, SwitchingTheFileReopensTheCurrentSizeThereAndIgnoresBadIndexes) {
    void* gothic16 = SetFontSize(16);
    PlimboJXSetFontFile(1);
    EXPECT_EQ(currentfont, 1);
    EXPECT_EQ(fontsize, 16);
    void* title16 = SetFontSize(16);
    EXPECT_NE(title16, gothic16);
    for (int index : {1, 2, -1}) {
        PlimboJXSetFontFile(index);
        EXPECT_EQ(currentfont, 1) << index;
    }
    PlimboJXSetFontFile(0);
    EXPECT_EQ(currentfont, 0);
    EXPECT_EQ(SetFontSize(16), gothic16);
}

TEST_F(Fonts, SizePastTheTableUsesTheLargestWithALine) {
    // The flush pushes buffered output to the captured stream before it is read. A size of 200
    // must print a line, set fontsize to 63 and cache the handle under 63.
    testing::internal::CaptureStdout();
    void* f = SetFontSize(200);
    fflush(stdout);
    EXPECT_NE(testing::internal::GetCapturedStdout(), "");
    EXPECT_NE(f, nullptr);
    EXPECT_EQ(fontsize, 63);
    EXPECT_EQ(SetFontSize(63), f);
}

TEST_F(Fonts, TextIsDrawnSolidInThePixelsColourAtItsCorner) {
    SetFontSize(20);
    // The colour is mapped in the screen's format, so reading it back gives 0xFF0000. Lit pixels
    // must stay right of x 100 and within 40 rows below y 50.
    std::vector<uint32_t> pic = Drawn([] { DrawString(100, 50, "Loading...", SDL_MapSurfaceRGB(screen, 255, 0, 0)); });
    int lit = 0;
    for (int i = 0; i < (int)pic.size(); i++) {
        if (pic[i] == 0) continue;
        lit++;
        // No anti-aliasing: every pixel is the text's own colour.
        EXPECT_EQ(pic[i], 0xFF0000u);
        int x = i % 480, y = i / 480;
        EXPECT_GE(x, 100);
        EXPECT_GE(y, 50);
        EXPECT_LT(y, 50 + 40);
    }
    EXPECT_GT(lit, 20);
}

// Both an empty string and nullptr must leave every pixel black.
TEST_F(Fonts, EmptyTextDrawsNothing) {
    std::vector<uint32_t> pic = Drawn([] {
        DrawString(10, 10, "", 0xFFFFFFFFu);
        DrawString(10, 10, nullptr, 0xFFFFFFFFu);
    });
    for (uint32_t p : pic) ASSERT_EQ(p, 0u);
}

TEST_F(Fonts, FormattedTextIsDrawnWholeAsItsOwnString) {
    SetFontSize(16);
    const uint32_t white = SDL_MapSurfaceRGB(screen, 255, 255, 255);
    const std::string longText = "a value far longer than the format it came from";
    struct SCase {
        const char* format;
        std::string expected;
        int value;
    } cases[] = {
        {" \xC3\x97 %d", " \xC3\x97 3", 3},
        {"51", "51", 0},
        {"%s", longText, 0},
        {"%d%s", "7\xE3\x81\x82\xE3\x81\x84", 7},  // Japanese after a number, never cut inside a letter
    };
    // Each format is drawn and compared pixel for pixel with a plain draw of the expected text.
    // The branches pass arguments whose types match each format's conversions, and "51" has none,
    // so its value is never read.
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.format);
        std::vector<uint32_t> formatted;
        if (std::string(c.format) == "%s") {
            formatted = Drawn([&] { DrawFormatString(20, 30, white, c.format, longText.c_str()); });
        } else if (std::string(c.format) == "%d%s") {
            formatted = Drawn([&] { DrawFormatString(20, 30, white, c.format, c.value, "\xE3\x81\x82\xE3\x81\x84"); });
        } else {
            formatted = Drawn([&] { DrawFormatString(20, 30, white, c.format, c.value); });
        }
        std::vector<uint32_t> plain = Drawn([&] { DrawString(20, 30, c.expected.c_str(), white); });
        EXPECT_EQ(formatted, plain);
    }
}

// str takes its colour from setcolor, so every lit pixel must be pure blue, 0x0000FF.
TEST_F(Fonts, StrDrawsInTheCurrentColour) {
    SetFontSize(16);
    std::vector<uint32_t> pic = Drawn([] {
        setcolor(0, 0, 255);
        str("Plimbo", 5, 5);
    });
    int lit = 0;
    for (uint32_t p : pic) {
        if (p == 0) continue;
        lit++;
        EXPECT_EQ(p, 0x0000FFu);
    }
    EXPECT_GT(lit, 10);
}

TEST(FontsDeathTest, AFontThatCannotBeOpenedEndsTheProgramWithCode1) {
    // The threadsafe style runs each death case in a freshly started child, so the table edits
    // inside the blocks stay out of this process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::string garbage = std::string(GetBasePath()) + "font-test-garbage.ttf";
    FILE* f = fopen(garbage.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    const char junk[] = "\0\1\0\0 this is no font";
    fwrite(junk, 1, sizeof junk, f);
    fclose(f);
    // The line goes to stdout, and dup2 routes it to stderr, where the pattern is matched. The
    // second case asks for size 33, a size no test asked for, so the garbage file must be opened.
    EXPECT_EXIT(
        {
            dup2(2, 1);  // the line goes to standard output
            pFontFiles[1] = "res/no-such-font.ttf";
            PlimboJXSetFontFile(1);
        },
        testing::ExitedWithCode(1), "Unable to load font: ");
    EXPECT_EXIT(
        {
            dup2(2, 1);
            pFontFiles[0] = "font-test-garbage.ttf";
            SetFontSize(33);
        },
        testing::ExitedWithCode(1), "Unable to load font: ");
    // Removed once both cases have run.
    remove(garbage.c_str());
}
