#include "platform/capture.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <gif_lib.h>

#include "platform/config.h"
#include "platform/sdl_includer.h"

void SaveScreenshot() {
    const char* folder = GetSavePath();
    if (!folder || !screen) return;
    std::string path = std::string(folder) + "/screenshot.bmp";
    SDL_SaveBMP(screen, path.c_str());
}

// The recording in progress: the open file and the work buffers of one frame,
// reused from frame to frame so memory stays the same however long it runs.
static GifFileType* pRecording = nullptr;
static int RecordingW = 0, RecordingH = 0;
static std::vector<uint32_t> FramePixels;     // the picture as 0x00RRGGBB
static std::vector<GifByteType> FrameIndices;  // one palette index per pixel
static std::vector<GifByteType> PlaneR, PlaneG, PlaneB;

bool IsRecording() { return pRecording != nullptr; }

int GifDelayFor(int durationMs) { return durationMs <= 0 ? 0 : (durationMs + 5) / 10; }

static void FinishRecordingAtExit() { StopRecording(); }

// Tells players to loop the animation for ever.
static bool PutLoopForever(GifFileType* gif) {
    static const GifByteType kApp[11] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    static const GifByteType kLoop[3] = {1, 0, 0};
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof kApp, kApp) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof kLoop, kLoop) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;
}

bool StartRecordingTo(const std::string& path) {
    if (pRecording || !screen) return false;
    int error = 0;
    GifFileType* gif = EGifOpenFileName(path.c_str(), false, &error);
    if (!gif) return false;
    EGifSetGifVersion(gif, true);
    if (EGifPutScreenDesc(gif, screen->w, screen->h, 8, 0, nullptr) != GIF_OK || !PutLoopForever(gif)) {
        EGifCloseFile(gif, &error);
        return false;
    }
    static bool exitHookSet = false;
    if (!exitHookSet) {
        // A recording still running when the program ends is finished too,
        // so the file is always a whole GIF.
        atexit(FinishRecordingAtExit);
        exitHookSet = true;
    }
    pRecording = gif;
    RecordingW = screen->w;
    RecordingH = screen->h;
    size_t n = (size_t)RecordingW * (size_t)RecordingH;
    FramePixels.resize(n);
    FrameIndices.resize(n);
    return true;
}

bool StartRecording() {
    const char* folder = GetSavePath();
    if (!folder) return false;
    return StartRecordingTo(std::string(folder) + "/recording.gif");
}

void StopRecording() {
    if (!pRecording) return;
    int error = 0;
    EGifCloseFile(pRecording, &error);
    pRecording = nullptr;
}

// A frame of the game rarely holds more than 256 colours: then its own
// palette keeps the picture exact, and a small hash table finds it fast.
static bool ExactPalette(GifColorType* palette, int& count) {
    constexpr uint32_t kSlots = 1024, kEmpty = 0xFFFFFFFFu;
    uint32_t keys[kSlots];
    GifByteType values[kSlots];
    for (uint32_t& k : keys) k = kEmpty;
    count = 0;
    uint32_t last = kEmpty;
    GifByteType lastIndex = 0;
    const size_t n = FramePixels.size();
    for (size_t i = 0; i < n; i++) {
        uint32_t c = FramePixels[i] & 0xFFFFFFu;
        if (c != last) {
            uint32_t h = (c * 2654435761u) >> 22;  // top 10 bits
            while (keys[h] != kEmpty && keys[h] != c) h = (h + 1) & (kSlots - 1);
            if (keys[h] == kEmpty) {
                if (count == 256) return false;
                keys[h] = c;
                values[h] = (GifByteType)count;
                palette[count].Red = (GifByteType)(c >> 16);
                palette[count].Green = (GifByteType)(c >> 8);
                palette[count].Blue = (GifByteType)c;
                count++;
            }
            last = c;
            lastIndex = values[h];
        }
        FrameIndices[i] = lastIndex;
    }
    return true;
}

// More than 256 colours: the nearest 256 by giflib's median cut.
static bool QuantisedPalette(GifColorType* palette, int& count) {
    const size_t n = FramePixels.size();
    PlaneR.resize(n);
    PlaneG.resize(n);
    PlaneB.resize(n);
    for (size_t i = 0; i < n; i++) {
        uint32_t c = FramePixels[i];
        PlaneR[i] = (GifByteType)(c >> 16);
        PlaneG[i] = (GifByteType)(c >> 8);
        PlaneB[i] = (GifByteType)c;
    }
    count = 256;
    return GifQuantizeBuffer((unsigned)RecordingW, (unsigned)RecordingH, &count, PlaneR.data(), PlaneG.data(),
                             PlaneB.data(), FrameIndices.data(), palette) == GIF_OK;
}

static bool ReadPicture() {
    if (!screen || screen->w != RecordingW || screen->h != RecordingH) return false;
    if (!SDL_LockSurface(screen)) return false;
    bool ok = SDL_ConvertPixels(RecordingW, RecordingH, screen->format, screen->pixels, screen->pitch,
                                SDL_PIXELFORMAT_XRGB8888, FramePixels.data(), RecordingW * 4);
    SDL_UnlockSurface(screen);
    return ok;
}

static bool PutFrame(int durationMs) {
    if (!ReadPicture()) return false;
    GifColorType palette[256] = {};
    int count = 0;
    if (!ExactPalette(palette, count) && !QuantisedPalette(palette, count)) return false;
    // A palette's size is a power of two from 2 to 256.
    int bits = GifBitSize(count < 2 ? 2 : count);
    ColorMapObject* map = GifMakeMapObject(1 << bits, palette);
    if (!map) return false;

    GraphicsControlBlock gcb = {};
    gcb.DisposalMode = DISPOSE_DO_NOT;
    gcb.UserInputFlag = false;
    gcb.DelayTime = GifDelayFor(durationMs);
    gcb.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType ext[4];
    size_t extLen = EGifGCBToExtension(&gcb, ext);

    bool ok = EGifPutExtension(pRecording, GRAPHICS_EXT_FUNC_CODE, (int)extLen, ext) == GIF_OK &&
              EGifPutImageDesc(pRecording, 0, 0, RecordingW, RecordingH, false, map) == GIF_OK &&
              EGifPutLine(pRecording, FrameIndices.data(), RecordingW * RecordingH) == GIF_OK;
    GifFreeMapObject(map);
    return ok;
}

void RecordFrame(int durationMs) {
    if (!pRecording) return;
    // A frame that cannot be read or written ends the recording rather than
    // going on into a broken file.
    if (!PutFrame(durationMs)) StopRecording();
}
