// The screenshot and the GIF recording, decoded back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include <gif_lib.h>

#include "platform/DxLib.h"
#include "platform/capture.h"
#include "platform/config.h"
#include "platform/sdl_includer.h"
#include "tests/harness.h"

namespace {

namespace fs = std::filesystem;

// Joins the save folder and a file name with a slash; the tests remove that file before and after
// use, so a leftover from an earlier run cannot satisfy a check.
std::string InSaveFolder(const char* file) { return std::string(GetSavePath()) + "/" + file; }

// Sets the current colour and paints the whole screen with it, so every pixel of the frame is
// known in advance.
void Fill(int r, int g, int b) {
    setcolor(r, g, b);
    FillScreen();
}

// Every pixel a colour of its own: far more than one palette holds.
void FillWithGradient() {
    for (int y = 0; y < screen->h; y++) {
        for (int x = 0; x < screen->w; x++) {
            // Red is x/2, green spreads the rows over 0..255, and blue is x^y cut to a byte by the
            // cast. For example, (100, 200) on 420 rows gives 50, 51000/420 = 121 and 100^200 =
            // 172. The check on frame 4 recomputes these same formulas.
            SDL_WriteSurfacePixel(screen, x, y, (Uint8)(x / 2), (Uint8)(y * 255 / screen->h), (Uint8)(x ^ y), 255);
        }
    }
}

// Owns a decoded GIF. The constructor opens the file and slurps every frame into memory, and
// leaves gif null if either step fails; the destructor closes it. Delay, Pixel and LoopsForever
// dereference gif, so callers must check it first.
struct DecodedGif {
    GifFileType* gif = nullptr;
    explicit DecodedGif(const std::string& path) {
        int error = 0;
        gif = DGifOpenFileName(path.c_str(), &error);
        if (gif && DGifSlurp(gif) != GIF_OK) {
            DGifCloseFile(gif, &error);
            gif = nullptr;
        }
    }
    ~DecodedGif() {
        int error = 0;
        if (gif) DGifCloseFile(gif, &error);
    }
    int Delay(int frame) const {
        GraphicsControlBlock gcb = {};
        DGifSavedExtensionToGCB(gif, frame, &gcb);
        // DelayTime is in hundredths of a second, the unit the expected delays use.
        return gcb.DelayTime;
    }
    // The colour of (x, y) in a frame, as 0xRRGGBB.
    uint32_t Pixel(int frame, int x, int y) const {
        const SavedImage& im = gif->SavedImages[frame];
        // A frame's own colour map takes precedence over the screen-wide one.
        const ColorMapObject* map = im.ImageDesc.ColorMap ? im.ImageDesc.ColorMap : gif->SColorMap;
        // RasterBits holds one palette index per pixel, row after row at the frame's width, so (x,
        // y) sits at y * Width + x.
        GifColorType c = map->Colors[im.RasterBits[y * im.ImageDesc.Width + x]];
        return (uint32_t)c.Red << 16 | (uint32_t)c.Green << 8 | c.Blue;
    }
    bool LoopsForever() const {
        const SavedImage& first = gif->SavedImages[0];
        // The loop marker is an application block naming NETSCAPE2.0, followed by a 3-byte data
        // sub-block. The i + 1 bound keeps the pair in range. Bytes 1, 0, 0 are sub-block id 1 and
        // a little-endian loop count of 0, which means repeat forever.
        for (int i = 0; i + 1 < first.ExtensionBlockCount; i++) {
            const ExtensionBlock& app = first.ExtensionBlocks[i];
            const ExtensionBlock& data = first.ExtensionBlocks[i + 1];
            if (app.Function == APPLICATION_EXT_FUNC_CODE && app.ByteCount == 11 &&
                memcmp(app.Bytes, "NETSCAPE2.0", 11) == 0 && data.ByteCount == 3) {
                return data.Bytes[0] == 1 && data.Bytes[1] == 0 && data.Bytes[2] == 0;
            }
        }
        // The first frame has no such pair, so the file plays once.
        return false;
    }
};

TEST(Capture, TheScreenshotLoadsBackAtThePictureSize) {
    Fill(160, 180, 250);
    std::string path = InSaveFolder("screenshot.bmp");
    // Removed first so that a stale screenshot cannot pass the load below.
    fs::remove(path);
    SaveScreenshot();
    SDL_Surface* back = SDL_LoadBMP(path.c_str());
    ASSERT_NE(back, nullptr) << SDL_GetError();
    EXPECT_EQ(back->w, 480);
    EXPECT_EQ(back->h, 420);
    Uint8 r = 0, g = 0, b = 0;
    SDL_ReadSurfacePixel(back, 479, 419, &r, &g, &b, nullptr);
    // The fill 160, 180, 250 reads back as 0xA0B4FA at the last pixel, so the whole 480 by 420
    // picture was saved.
    EXPECT_EQ((int)r << 16 | g << 8 | b, 0xA0B4FA);
    SDL_DestroySurface(back);
    fs::remove(path);
}

TEST(Capture, DelaysAreRoundedToGifsHundredths) {
    // Milliseconds are divided by ten and rounded half up: 33 gives 3.3 and so 3, 15 gives 1.5 and
    // so 2, and 14 gives 1. Zero and negative inputs give 0.
    const int cases[][2] = {{33, 3}, {16, 2}, {10, 1}, {14, 1}, {15, 2}, {1000, 100}, {0, 0}, {-5, 0}};
    for (const auto& c : cases) EXPECT_EQ(GifDelayFor(c[0]), c[1]) << c[0];
}

TEST(Capture, TheRecordingDecodesBackFrameByFrameWithItsDelaysAndLoops) {
    std::string path = InSaveFolder("recording.gif");
    fs::remove(path);
    // The default start is expected to write to the save folder's recording.gif, which is the path
    // decoded below.
    ASSERT_TRUE(StartRecording());
    EXPECT_TRUE(IsRecording());
    EXPECT_FALSE(StartRecordingTo(path)) << "one recording at a time";
    // Rounded to hundredths these become the expected delays 3, 3, 2, 2, 3, 3.
    const int durations[] = {33, 33, 16, 16, 33, 33};
    for (int i = 0; i < 6; i++) {
        // Frame 4 has many colours. Each other frame has two: a fill whose red steps by 10 per
        // frame, and one white pixel at (7, 9).
        if (i == 4) {
            FillWithGradient();
        } else {
            Fill(10 * i, 57, 235);
            SDL_WriteSurfacePixel(screen, 7, 9, 255, 255, 255, 255);
        }
        RecordFrame(durations[i]);
    }
    StopRecording();
    EXPECT_FALSE(IsRecording());
    StopRecording();  // a second stop does nothing

    DecodedGif d(path);
    ASSERT_NE(d.gif, nullptr);
    EXPECT_EQ(d.gif->SWidth, 480);
    EXPECT_EQ(d.gif->SHeight, 420);
    ASSERT_EQ(d.gif->ImageCount, 6);
    EXPECT_TRUE(d.LoopsForever());
    const int delays[] = {3, 3, 2, 2, 3, 3};
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(d.gif->SavedImages[i].ImageDesc.Width, 480);
        EXPECT_EQ(d.gif->SavedImages[i].ImageDesc.Height, 420);
        EXPECT_EQ(d.Delay(i), delays[i]) << i;
    }
    // Frames of few colours come back exact.
    for (int i : {0, 1, 2, 3, 5}) {
        EXPECT_EQ(d.Pixel(i, 0, 0), (uint32_t)(10 * i) << 16 | 57 << 8 | 235) << i;
        EXPECT_EQ(d.Pixel(i, 7, 9), 0xFFFFFFu) << i;
        EXPECT_EQ(d.Pixel(i, 479, 419), (uint32_t)(10 * i) << 16 | 57 << 8 | 235) << i;
    }
    // A frame of many colours comes back near them.
    for (int x : {0, 100, 479}) {
        for (int y : {0, 200, 419}) {
            uint32_t got = d.Pixel(4, x, y);
            int r = (int)(got >> 16), g = (int)(got >> 8 & 255), b = (int)(got & 255);
            int wantR = x / 2, wantG = y * 255 / 420, wantB = (x ^ y) & 255;
            // A summed channel error of up to 160 allows for reducing the gradient to a palette.
            EXPECT_LE(abs(r - wantR) + abs(g - wantG) + abs(b - wantB), 160) << x << " " << y;
        }
    }
    fs::remove(path);
}

TEST(Capture, ARecordingThatCannotBeMadeLeavesNoneRunning) {
    // The folder does not exist, so the file cannot be created and the start must fail.
    EXPECT_FALSE(StartRecordingTo(InSaveFolder("no-such-folder/recording.gif")));
    EXPECT_FALSE(IsRecording());
    // Recording a frame with no recording running must be harmless.
    RecordFrame(33);  // nothing to add to
}

// The exit path is run in a fresh copy of the test program (a fork of this
// one could stop inside the libraries' own threads at exit); the copy writes
// next to a name made from this process's id, its parent's.
std::string ExitRecordingPath(pid_t testProcess) {
    return (fs::temp_directory_path() / ("plimbo-exit-recording-" + std::to_string(testProcess) + ".gif")).string();
}

TEST(Capture, ARecordingStillRunningAtExitIsFinished) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string path = ExitRecordingPath(getpid());
    fs::remove(path);
    // The child starts a recording, adds two frames and calls exit without StopRecording. The test
    // therefore passes only if exit completes the file. A failed start exits with 3 and so fails
    // the code-0 expectation.
    EXPECT_EXIT(
        {
            Fill(1, 2, 3);
            if (!StartRecordingTo(ExitRecordingPath(getppid()))) _exit(3);
            RecordFrame(33);
            RecordFrame(33);
            exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    DecodedGif d(path);
    ASSERT_NE(d.gif, nullptr) << "the file is a whole GIF";
    EXPECT_EQ(d.gif->ImageCount, 2);
    // The child filled with 1, 2, 3, which reads back as 0x010203 in the last frame.
    EXPECT_EQ(d.Pixel(1, 5, 5), 0x010203u);
    fs::remove(path);
}

}  // namespace
