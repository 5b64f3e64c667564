// The asset tables: every file the game loads exists and decodes, every cut
// lies inside its sheet, the enemy sizes follow the sprites, and a missing
// picture ends the start while a missing sound does not.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <vector>

#include <SDL3/SDL.h>
#include <SDL3_image/SDL_image.h>
#include <SDL3_ttf/SDL_ttf.h>

#include "game/text_cache.h"
#include "game/world.h"
#include "platform/assets.h"
#include "platform/loadg.h"
#include "platform/mixer.h"
#include "platform/sound.h"
#include "tests/harness.h"
#include "tests/harness_assets.h"

namespace fs = std::filesystem;

static std::string Game(const std::string& rel) { return HarnessGameFolder() + rel; }

// The pictures in the order the start loads them, with the least size that
// their cuts or their drawers need.
struct SPictureCase {
    const char* file;
    int minW, minH;
};
static const SPictureCase kPictures[] = {
    {"res/brock.png", 327, 129},          {"res/item.png", 261, 65},
    {"res/teki.png", 258, 44},            {"res/haikei.png", 442, 242},
    {"res/brock2.png", 228, 96},          {"res/omake.png", 260, 153},
    {"res/omake2.png", 262, 92},          {"res/plimbo3.png", 100, 30},
    {"res/player.png", 154, 36},          {"res/jx/decoration_jx.png", 70, 71},
    {"res/pa3/title.png", 100, 30},       {"res/pa3/spike.png", 29, 29},
    {"res/pa3/big_stone_ball_1.png", 160, 160}, {"res/pa3/big_stone_ball_2.png", 160, 160},
    {"res/pa3/big_stone_ball_3.png", 160, 160}, {"res/pa3/big_stone_ball_4.png", 160, 160},
    {"res/pa3/big_stone_ball_5.png", 160, 160}, {"res/pa3/big_stone_ball_6.png", 160, 160},
    {"res/pa3/jumpscare_plant_1.png", 29, 43}, {"res/pa3/jumpscare_plant_2.png", 29, 43},
    {"res/jx/levelicons.png", 57, 19},    {"res/vorgaplimbo/plimbo3.png", 100, 30},
    {"res/jx/logo.png", 100, 30},         {"res/jam/logojam.png", 40, 16},
    {"res/jx/arrow.png", 8, 8},           {"res/pa3/spike_down.png", 29, 29},
    {"res/pa3/brick_brittle.png", 29, 29}, {"res/pa3/flying_shell_jien_1.png", 58, 37},
    {"res/pa3/flying_shell_jien_2.png", 58, 37}, {"res/jx/logo_main.png", 100, 30},
    {"res/better/jien_super_plambo.png", 30, 28}, {"res/better/shell_jien_super_plambo.png", 30, 41},
    {"res/better/super_jien_super_plambo_1.png", 33, 34}, {"res/better/super_jien_super_plambo_2.png", 33, 34},
    {"res/better/kuma_super_plambo_2.png", 30, 54}, {"res/better/defrag_super_plambo_1.png", 36, 50},
    {"res/better/defrag_super_plambo_2.png", 36, 50}, {"res/pa3/ground_top_water.png", 29, 29},
    {"res/pa3/ground_bottom_water.png", 29, 29}, {"res/pa3/brick_water.png", 29, 29},
    {"res/pa3/hard_block_water.png", 29, 29}, {"res/pa3/item_block_open_water.png", 29, 29},
    {"res/pa3/plant_water.png", 20, 29},  {"res/pa3/shark.png", 100, 60},
};

// A failed ASSERT inside the loop ends the whole test at the first unreadable file, so later
// pictures go unchecked until that one loads.
TEST(AssetFiles, EveryPictureDecodesAtTheSizeItsCutsAndDrawersNeed) {
    // Each picture is decoded with IMG_Load, which reads every format SDL_image supports. Its
    // width and height are only checked against lower bounds, so a larger sheet passes.
    for (const SPictureCase& c : kPictures) {
        SDL_Surface* pic = IMG_Load(Game(c.file).c_str());
        ASSERT_NE(pic, nullptr) << c.file << ": " << SDL_GetError();
        EXPECT_GE(pic->w, c.minW) << c.file;
        EXPECT_GE(pic->h, c.minH) << c.file;
        SDL_DestroySurface(pic);
    }
}

// A row with a null file is skipped and not counted. The total must then equal the number of text
// pictures the program loads at start.
TEST(AssetFiles, EveryTextPictureLoadsAndFitsWhereItIsDrawn) {
    int count = 0;
    // Walks n consecutive tables starting at tables. A failed ASSERT returns only from this lambda
    // call, so the later check calls still run, and the final count then falls short.
    auto check = [&](const STextTable* tables, int n, int maxW, int maxH) {
        for (int t = 0; t < n; t++)
            for (int i = 0; i < tables[t].count; i++) {
                const STextPicture& row = tables[t].rows[i];
                if (!row.file) continue;
                count++;
                SDL_Surface* pic = SDL_LoadBMP(Game(row.file).c_str());
                ASSERT_NE(pic, nullptr) << row.file << ": " << SDL_GetError();
                EXPECT_GT(pic->w, 0);
                EXPECT_LE(pic->w, maxW) << row.file;
                EXPECT_LE(pic->h, maxH) << row.file;
                SDL_DestroySurface(pic);
            }
    };
    // Enemy and player name pictures must fit a box 300 pixels wide and 30 tall.
    check(kEnemyTextTables, int(std::size(kEnemyTextTables)), 300, 30);
    check(kPlayerTextTables, int(std::size(kPlayerTextTables)), 300, 30);
    // The hint box lines start at x 66 inside a box that ends at x 420, 24
    // pixels apart.
    check(&kGlobalTextTables[2], 2, 420 - 66, 24);
    // Global tables 0 and 1 may span the full 480-pixel width, the same screen width the staff
    // roll test uses, and be up to 40 tall.
    check(&kGlobalTextTables[0], 2, 480, 40);
    // 46 enemy, 11 player and 71 global pictures, 128 in all: the same 128 text loads that the
    // start test expects after the pictures.
    EXPECT_EQ(count, 46 + 11 + 71);
}

TEST(AssetFiles, StaffRollRowsFitTheScreenFromTheirColumns) {
    // The x at which each of the 19 staff roll rows is drawn. Index k must stay below 19, so
    // kStaffRollTextRows may not exceed it.
    static const int kRowX[19] = {110, 150, 180, 150, 160, 150, 160, 150, 180, 210,
                                  210, 210, 180, 210, 80,  190, 80,  220, 20};
    for (int k = 0; k < kStaffRollTextRows; k++) {
        const STextPicture& row = kStaffRollTexts[k];
        // A row without a file of its own is measured with row 4's picture.
        const char* file = row.file ? row.file : kStaffRollTexts[4].file;
        SDL_Surface* pic = SDL_LoadBMP(Game(file).c_str());
        ASSERT_NE(pic, nullptr) << file;
        // For example, row 0 starts at x 110, so its picture may be at most 370 pixels wide.
        EXPECT_LE(kRowX[k] + pic->w, 480) << "row " << k;
        SDL_DestroySurface(pic);
    }
}

// Audio: a WAV decodes to a short, clearly audible signal; an Ogg Vorbis or
// MP3 stream has a plausible length and carries real data.
static double WavSeconds(const std::string& path, double* rms) {
    SDL_AudioSpec outFormat;
    Uint8* data = nullptr;
    Uint32 len = 0;
    // A failed load returns -1 and leaves *rms untouched. The caller's -1 then fails the duration
    // check.
    if (!SDL_LoadWAV(path.c_str(), &outFormat, &data, &len)) return -1;
    double sum = 0;
    // The buffer is read as 16-bit samples: len bytes give len/2 values. Each is scaled to the
    // range -1 to 1 before squaring.
    int n = int(len / 2);
    for (int i = 0; i < n; i++) {
        double x = ((int16_t*)data)[i] / 32768.0;
        sum += x * x;
    }
    *rms = n ? std::sqrt(sum / n) : 0;
    SDL_free(data);
    // Seconds = samples / rate / channels. For example, 44100 bytes of 22050 Hz mono are 22050
    // samples, which is 1 second.
    return double(n) / outFormat.freq / outFormat.channels;
}

static std::vector<unsigned char> Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file. A file that cannot be opened gives an empty vector, which each caller
    // then rejects.
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

// Length from the identification header's rate and the last page's granule.
static double OggSeconds(const std::string& path) {
    auto b = Bytes(path);
    // Rejects files shorter than 64 bytes or not starting with the Ogg capture pattern.
    if (b.size() < 64 || memcmp(b.data(), "OggS", 4) != 0) return -1;
    size_t id = 0;
    // Finds the Vorbis identification packet: type byte 1 followed by "vorbis".
    for (size_t i = 0; i + 7 < b.size(); i++)
        if (b[i] == 1 && memcmp(&b[i + 1], "vorbis", 6) == 0) {
            id = i;
            break;
        }
    // Offset 0 holds "OggS", so an id of 0 can only mean the packet was not found.
    if (!id) return -1;
    // The sample rate is a little-endian 32-bit value 12 bytes into the packet: the type byte,
    // "vorbis", a 4-byte version and a channel byte come first. The top byte is widened before the
    // 24-bit shift so the int shift cannot overflow.
    uint32_t rate = b[id + 12] | b[id + 13] << 8 | b[id + 14] << 16 | uint32_t(b[id + 15]) << 24;
    size_t last = 0;
    // Keeps the last page start with at least 14 bytes after it, so the granule bytes at offsets 6
    // to 13 can be read.
    for (size_t i = 0; i + 14 < b.size(); i++)
        if (memcmp(&b[i], "OggS", 4) == 0) last = i;
    uint64_t granule = 0;
    // The granule position is 64-bit little-endian, assembled from its high byte down. For
    // example, 2,646,000 samples at 44100 Hz are 60 seconds.
    for (int k = 7; k >= 0; k--) granule = granule << 8 | b[last + 6 + k];
    return rate ? double(granule) / rate : -1;
}

// Walks the MPEG audio frames: layer III, MPEG-1 or MPEG-2.
static double Mp3Seconds(const std::string& path) {
    auto b = Bytes(path);
    static const int kRate1[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static const int kRate2[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    static const int kFreq[3] = {44100, 48000, 32000};
    size_t i = 0;
    double seconds = 0;
    int frames = 0;
    // Steps from frame to frame while a 4-byte header still fits.
    while (i + 4 <= b.size()) {
        // A byte that is not a frame sync ends the walk. The total counts only if more than 10
        // frames came before it. So a file that starts with anything but a frame header, such as a
        // tag, returns -1.
        if (b[i] != 0xFF || (b[i + 1] & 0xE0) != 0xE0) return frames > 10 ? seconds : -1;
        // Bit 3 of the second header byte selects MPEG-1. Otherwise the MPEG-2 bitrate table and
        // halved sample rates apply.
        bool mpeg1 = (b[i + 1] & 0x08) != 0;
        // The table is picked first: GCC 12's shift checker miscompiles a shift
        // inside the index of a chosen array, so the sanitized build read the wrong rate.
        const int* rates = mpeg1 ? kRate1 : kRate2;
        // The bitrate index is the high nibble of the third byte. The table gives kbit/s, and
        // indices 0 and 15 map to 0.
        int bitrate = rates[b[i + 2] >> 4] * 1000;
        int fi = (b[i + 2] >> 2) & 3;
        // A reserved rate index (3) or a zero bitrate makes the whole file invalid.
        if (fi == 3 || bitrate == 0) return -1;
        int freq = kFreq[fi] / (mpeg1 ? 1 : 2);
        int samples = mpeg1 ? 1152 : 576;
        int padding = (b[i + 2] >> 1) & 1;
        // Frame length in bytes = samples/8 × bitrate / freq + padding. For MPEG-1 at 128 kbit/s
        // and 44100 Hz: 144 × 128000 / 44100 = 417, or 418 with padding.
        size_t size = size_t(samples / 8 * bitrate / freq + padding);
        // Each frame adds samples/freq, about 0.026 s for 1152 samples at 44100 Hz.
        seconds += double(samples) / freq;
        frames++;
        // A last frame that runs past the end of the file ends the loop, and the sum so far is
        // returned.
        i += size;
    }
    return seconds;
}

TEST(AssetFiles, EverySoundIsShortAndAudible) {
    static const char* kWavs[] = {"SE/jump.wav",       "SE/brockbreak.wav", "SE/coin.wav",      "SE/humi.wav",
                                  "SE/koura.wav",      "SE/dokan.wav",      "SE/brockkinoko.wav", "SE/powerup.wav",
                                  "SE/kirra.wav",      "SE/death.wav",      "SE/Pswitch.wav",   "SE/jumpBlock.wav",
                                  "SE/hintBlock.wav",  "SE/4-clear.wav",    "SE/allclear.wav",  "SE/tekifire.wav",
                                  "SE/pa3/so_piranhaeat.wav", "SE/pa3/so_1up.wav"};
    for (const char* f : kWavs) {
        double rms = 0;
        // Each effect must last between 0.05 and 8 seconds and have an RMS above 2% of full scale.
        double s = WavSeconds(Game(f), &rms);
        EXPECT_GT(s, 0.05) << f;
        EXPECT_LT(s, 8.0) << f;
        EXPECT_GT(rms, 0.02) << f;
    }
    // The goal jingle is Ogg Vorbis, so it is measured from its pages and must last 1 to 10
    // seconds.
    double goal = OggSeconds(Game("SE/goal.ogg"));
    EXPECT_GT(goal, 1.0);
    EXPECT_LT(goal, 10.0);
}

TEST(AssetFiles, EveryPieceOfMusicLastsHalfAMinuteToAMinuteAndAHalf) {
    for (const char* f : {"BGM/field.ogg", "BGM/dungeon.ogg", "BGM/star4.ogg", "BGM/castle.ogg", "BGM/puyo.ogg"}) {
        double s = OggSeconds(Game(f));
        EXPECT_GE(s, 30.0) << f;
        EXPECT_LE(s, 90.0) << f;
        // A silent stream compresses to almost nothing.
        EXPECT_GT(double(fs::file_size(Game(f))) / s, 2000.0) << f;
    }
    // The one MP3 piece is timed by walking its frames.
    double s = Mp3Seconds(Game("BGM/field3.mp3"));
    EXPECT_GE(s, 30.0);
    EXPECT_LE(s, 90.0);
}

TEST(AssetFiles, FontsAndTheirLicencesLieInTheResourceFolder) {
    for (const char* f : {"res/sazanami-gothic.ttf", "res/Glyphmill.ttf", "res/sazanami-gothic.LICENSE.txt",
                          "res/Glyphmill.LICENSE.txt"})
        EXPECT_TRUE(fs::exists(Game(f))) << f;
}

// Loaded once for the table tests: the real loader over the real folder.
static void LoadOnce() {
    // The flag is set before loading, so a failing loadg is not retried. Every AssetTables test
    // after the first shares the tables filled here.
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    HarnessStartPlatform();
    loadg();
}

// number and category index Sliced_GFX[number][category]. w and h are the exact cut size in
// pixels.
struct SCutCase {
    int number, category, w, h;
};
// Every cut with its size, written out from the asset list.
static const SCutCase kCutSizes[] = {
    {0, 0, 30, 36},  {1, 0, 30, 36},  {2, 0, 30, 36},  {3, 0, 30, 36},   {40, 0, 30, 36},  {41, 0, 51, 73},
    {8, 1, 30, 30},  {16, 1, 24, 27}, {10, 1, 30, 30}, {40, 1, 30, 30},  {70, 1, 30, 30},  {100, 1, 30, 30},
    {0, 1, 30, 30},  {96, 1, 30, 30}, {0, 2, 30, 30},  {5, 2, 30, 30},   {0, 5, 45, 45},   {1, 5, 30, 30},
    {6, 5, 30, 30},  {10, 5, 30, 30}, {14, 5, 30, 30}, {0, 3, 30, 30},   {1, 3, 30, 43},   {4, 3, 33, 35},
    {5, 3, 37, 55},  {10, 3, 46, 16}, {31, 3, 49, 79}, {90, 3, 64, 63},  {130, 3, 70, 40}, {150, 3, 36, 50},
    {151, 3, 37, 47}, {152, 3, 49, 59}, {155, 3, 30, 36}, {0, 4, 150, 90}, {3, 4, 100, 90}, {5, 4, 28, 60},
    {20, 4, 40, 60}, {30, 4, 149, 90},
};

TEST(AssetTables, CutsHaveTheirRectangleSizes) {
    LoadOnce();
    for (const SCutCase& c : kCutSizes) {
        // Each listed cut must exist and have exactly the listed width and height.
        SDL_Surface* pic = Sliced_GFX[c.number][c.category];
        ASSERT_NE(pic, nullptr) << c.number << "/" << c.category;
        EXPECT_EQ(pic->w, c.w) << c.number << "/" << c.category;
        EXPECT_EQ(pic->h, c.h) << c.number << "/" << c.category;
    }
    // Width and height of each of the eight JX cuts, in Sliced_GFX_JX order.
    static const int kJXSizes[8][2] = {{64, 29}, {70, 40}, {19, 19}, {19, 19}, {19, 19}, {30, 30}, {40, 60}, {30, 30}};
    for (int i = 0; i < 8; i++) {
        ASSERT_NE(Sliced_GFX_JX[i], nullptr) << i;
        EXPECT_EQ(Sliced_GFX_JX[i]->w, kJXSizes[i][0]);
        EXPECT_EQ(Sliced_GFX_JX[i]->h, kJXSizes[i][1]);
    }
}

TEST(AssetTables, TilesWithoutAPictureStayEmpty) {
    LoadOnce();
    // These category-1 tiles have no cut and must stay null.
    for (int n : {7, 9, 11, 12, 13, 14, 15, 37, 67, 97, 38}) EXPECT_EQ(Sliced_GFX[n][1], nullptr) << n;
    for (int n : {7, 8, 9, 15}) EXPECT_EQ(Sliced_GFX[n][5], nullptr) << n;
    // Categories 6 and 7 are empty for every number.
    for (int n = 0; n < kSlicedNumbers; n++) {
        EXPECT_EQ(Sliced_GFX[n][6], nullptr);
        EXPECT_EQ(Sliced_GFX[n][7], nullptr);
    }
    // Main_GFX holds a sheet only in slots 0 to 7 and 30. Every other slot must stay null.
    for (int s = 0; s < kMainPictures; s++) EXPECT_EQ(Main_GFX[s] != nullptr, s <= 7 || s == 30) << s;
    for (int s = 0; s < kJXPictures; s++) EXPECT_NE(Main_GFX_JX[s], nullptr) << s;
}

TEST(AssetTables, EveryCutLiesInsideItsSheet) {
    LoadOnce();
    // ListSlicedCuts fills the buffer and returns how many cuts it wrote.
    SCut cuts[kSlicedCutCount];
    int n = ListSlicedCuts(cuts);
    // The two JX sheets live in Main_GFX_JX slots 0 and 11. Every other ESheet value indexes
    // Main_GFX directly.
    auto sheet = [](ESheet s) {
        return s == SHEET_JX_DECORATION ? Main_GFX_JX[0] : s == SHEET_JX_LEVEL_ICONS ? Main_GFX_JX[11] : Main_GFX[s];
    };
    auto inside = [&](const SCut& c) {
        SDL_Surface* s = sheet(c.sheet);
        // A missing sheet ends only this lambda call.
        ASSERT_NE(s, nullptr);
        // Both corners must lie inside the sheet. For example, a 30-wide cut at x 300 on a
        // 327-wide sheet fails, since 330 > 327.
        EXPECT_TRUE(c.x >= 0 && c.y >= 0 && c.x + c.w <= s->w && c.y + c.h <= s->h)
            << c.number << "/" << c.category << " outside a " << s->w << "x" << s->h << " sheet";
    };
    for (int i = 0; i < n; i++) inside(cuts[i]);
    for (const SCut& c : kJXCutList) inside(c);
}

TEST(AssetTables, EnemyDefaultSizesFollowTheSprites) {
    LoadOnce();
    struct SSize {
        int kind, x, y;
    };
    // Sizes are in hundredths of a pixel. For example, kind 1's 3000 × 4300 matches the 30 × 43
    // cut 1/3.
    static const SSize kSizes[] = {
        {0, 3000, 3000},  {1, 3000, 4300},  {2, 3000, 3000},   {3, 3000, 4400},  {4, 3300, 3500},  {5, 3700, 5500},
        {6, 3600, 5000},  {7, 3200, 3200},  {8, 3700, 4700},   {9, 2600, 3000},  {10, 4600, 1600}, {30, 3000, 3600},
        {31, 4900, 7900}, {79, 12000, 1500}, {80, 7000, 4000}, {81, 7000, 4000}, {82, 3000, 3000}, {83, 4900, 4800},
        {84, 3000, 3000}, {85, 2500, 30000}, {86, 4900, 5900}, {90, 6400, 6300}, {100, 3000, 3000},
        {101, 3000, 3000}, {102, 3000, 3000}, {105, 3000, 3000}, {110, 3000, 3000}, {130, 7000, 4000},
    };
    for (int k = 0; k < kEnemyKinds; k++) {
        int x = 0, y = 0;
        for (const SSize& s : kSizes)
            if (s.kind == k) x = s.x, y = s.y;
        EXPECT_EQ(EnemyDefaultSizeX[k], x) << "kind " << k;
        EXPECT_EQ(EnemyDefaultSizeY[k], y) << "kind " << k;
    }
}

TEST(AssetTables, KindIndexedReadsNeverLeaveTheTable) {
    LoadOnce();
    // Negative numbers, numbers past the last row (161, 170) and category 8 must all give null
    // rather than reading outside the table.
    EXPECT_EQ(SlicedPicture(-1, 3), nullptr);
    EXPECT_EQ(SlicedPicture(161, 1), nullptr);
    EXPECT_EQ(SlicedPicture(10 + 160, 1), nullptr);
    EXPECT_EQ(SlicedPicture(5, 8), nullptr);
    EXPECT_EQ(SlicedPicture(0, 3), Sliced_GFX[0][3]);
    EXPECT_EQ(SlicedPicture(100, 1), Sliced_GFX[100][1]);
    // 24 × 27 is the size kCutSizes lists for cut 16/1.
    EXPECT_EQ(PictureWidth(SlicedPicture(16, 1)), 24);
    EXPECT_EQ(PictureHeight(SlicedPicture(16, 1)), 27);
    EXPECT_EQ(PictureWidth(nullptr), 0);
    // 7/1 is an empty tile, so its height reads 0, as for null.
    EXPECT_EQ(PictureHeight(SlicedPicture(7, 1)), 0);
}

// The real program, started from a copy of its folder.
static std::vector<std::string> LoadedPaths(const std::string& out, const std::string& folder) {
    std::vector<std::string> paths;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(folder, 0) == 0) paths.push_back(line.substr(folder.size()));
    return paths;
}

TEST(AssetStart, LoadsEveryPictureThenEveryTextInOrder) {
    std::string folder = HarnessCopyGameFolder("start-all");
    SProgramRun run = HarnessRunProgram(folder, "text/vorgaplimbo/messagebox_20.bmp");
    EXPECT_TRUE(run.stopped) << run.err;
    EXPECT_EQ(run.exitCode, 0) << "signal " << run.signal << "\n" << run.err;
    auto paths = LoadedPaths(run.out, folder);
    // Every picture in kPictures order, then exactly 128 text pictures.
    ASSERT_EQ(paths.size(), std::size(kPictures) + 128);
    for (size_t i = 0; i < std::size(kPictures); i++) EXPECT_EQ(paths[i], kPictures[i].file) << i;
    size_t t = std::size(kPictures);
    // Text order: 46 enemy pictures at t to t+45, 11 player pictures at t+46 to t+56, then the 71
    // global ones from t+57 to t+127.
    EXPECT_EQ(paths[t], "text/enemy_30.bmp");
    EXPECT_EQ(paths[t + 45], "text/uselessuseless.bmp");
    EXPECT_EQ(paths[t + 46], "text/player_10.bmp");
    EXPECT_EQ(paths[t + 56], "text/player_3.bmp");
    EXPECT_EQ(paths[t + 57], "text/main_25.bmp");
    EXPECT_EQ(paths[t + 58], "text/main_50.bmp");
    EXPECT_EQ(paths[t + 59], "text/main_46.bmp");
    EXPECT_EQ(paths[t + 77], "text/main_42.bmp");
    EXPECT_EQ(paths[t + 108], "text/main_0.bmp");
    EXPECT_EQ(paths[t + 109], "text/vorgaplimbo/messagebox_1.bmp");
    EXPECT_EQ(paths[t + 122], "text/vorgaplimbo/messagebox_15.bmp");
    // Each text picture is loaded once, also the shared ones.
    std::set<std::string> unique(paths.begin() + long(t), paths.end());
    EXPECT_EQ(unique.size(), 128u);
    // The program's error output must contain no "Error" line.
    EXPECT_EQ(run.err.find("Error"), std::string::npos) << run.err;
}

struct SMissingCase {
    const char* removed;
    bool ends;
};
static const SMissingCase kMissing[] = {
    {"res/pa3/shark.png", true},
    {"res/player.png", true},
    {"text/main_30.bmp", true},
    {"text/vorgaplimbo/messagebox_15.bmp", true},
};

TEST(AssetStart, AMissingPictureOrTextPictureEndsTheStartWithCode1) {
    int i = 0;
    for (const SMissingCase& c : kMissing) {
        // Each case gets a fresh copy, so removed files do not pile up from one case to the next.
        std::string folder = HarnessCopyGameFolder("missing-" + std::to_string(i++));
        fs::remove(folder + c.removed);
        SProgramRun run = HarnessRunProgram(folder, "");
        EXPECT_EQ(run.exitCode, 1) << c.removed << " signal " << run.signal;
        // The error names the full path, followed by the loader's reason.
        std::string line = "Error: Unable to load " + folder + c.removed + ": ";
        EXPECT_NE(run.err.find(line), std::string::npos) << c.removed << "\n" << run.err;
        auto paths = LoadedPaths(run.out, folder);
        ASSERT_FALSE(paths.empty());
        // Because the start stops at the missing file, it is the last path printed.
        EXPECT_EQ(paths.back(), c.removed) << "the start stops at the missing file";
        // The exit handler ran, and nothing was saved before saving was allowed.
        EXPECT_NE(run.out.find("EXITING..."), std::string::npos);
        bool saved = false;
        for (auto& e : fs::recursive_directory_iterator(folder + "home"))
            if (e.path().filename() == "save.txt") saved = true;
        EXPECT_FALSE(saved) << c.removed;
    }
}

TEST(AssetStart, AMissingSoundOrMusicLeavesTheGameRunning) {
    std::string folder = HarnessCopyGameFolder("missing-sound");
    // Removes one effect and one piece of music. The start must still finish with code 0.
    fs::remove(folder + "SE/jump.wav");
    fs::remove(folder + "BGM/field.ogg");
    SProgramRun run = HarnessRunProgram(folder, "text/vorgaplimbo/messagebox_20.bmp");
    EXPECT_TRUE(run.stopped) << run.err;
    EXPECT_EQ(run.exitCode, 0) << "signal " << run.signal << "\n" << run.err;
}

TEST(AssetTables, WithSoundOffNoAudioSlotIsFilled) {
    LoadOnce();
    // Frees and nulls every slot, so the checks after loadg see only what loadg wrote.
    FreeAssetTables();
    FreeAudioTables();
    for (auto& m : Music) m = nullptr;
    for (auto& s : Sounds) s = nullptr;
    for (auto& s : Sounds_JX) s = nullptr;
    // Sound is off only for this load. The flag is set back to true afterwards.
    sound = false;
    loadg();
    sound = true;
    for (auto* m : Music) EXPECT_EQ(m, nullptr);
    for (auto* s : Sounds) EXPECT_EQ(s, nullptr);
    for (auto* s : Sounds_JX) EXPECT_EQ(s, nullptr);
    // The pictures are all there again.
    EXPECT_NE(Sliced_GFX[0][0], nullptr);
    EXPECT_NE(Main_GFX_JX[34], nullptr);
}

TEST(AssetTables, EveryCutShowsASpriteOnTheKeyColour) {
    LoadOnce();
    SCut cuts[kSlicedCutCount];
    int n = ListSlicedCuts(cuts);
    for (int i = 0; i < n; i++) {
        SDL_Surface* pic = Sliced_GFX[cuts[i].number][cuts[i].category];
        ASSERT_NE(pic, nullptr);
        Uint32 key = 0;
        // Every cut must carry a colour key.
        EXPECT_TRUE(SDL_GetSurfaceColorKey(pic, &key));
        int drawn = 0;
        for (int y = 0; y < pic->h; y++)
            for (int x = 0; x < pic->w; x++) {
                Uint8 r, g, b;
                SDL_ReadSurfacePixel(pic, x, y, &r, &g, &b, nullptr);
                // Counts pixels not of the colour 153/255/255.
                if (!(r == 153 && g == 255 && b == 255)) drawn++;
            }
        // More than a tenth must be drawn. For example, a 30 × 30 cut needs at least 91 such
        // pixels.
        EXPECT_GT(drawn, pic->w * pic->h / 10) << cuts[i].number << "/" << cuts[i].category;
    }
}

// Decoded by the game's own mixer: every piece and effect gives a signal of
// plausible length that is not silence.
TEST(AssetFiles, EveryAudioFileDecodesToAnAudibleSignal) {
    // Mono 32-bit float at 22050 Hz, so the generated buffer is a plain float per sample.
    SDL_AudioSpec outFormat{SDL_AUDIO_F32, 1, 22050};
    ASSERT_TRUE(MIX_Init());
    MIX_Mixer* mixer = MIX_CreateMixer(&outFormat);
    ASSERT_NE(mixer, nullptr) << SDL_GetError();
    struct SAudioCase {
        const char* file;
        double minSeconds, maxSeconds;
    };
    static const SAudioCase kAudio[] = {
        {"BGM/field.ogg", 30, 90}, {"BGM/dungeon.ogg", 30, 90}, {"BGM/star4.ogg", 30, 90},
        {"BGM/castle.ogg", 30, 90}, {"BGM/puyo.ogg", 30, 90},   {"BGM/field3.mp3", 30, 90},
        {"SE/goal.ogg", 1, 10},    {"SE/coin.wav", 0.1, 2},     {"SE/brockbreak.wav", 0.1, 2},
    };
    for (const SAudioCase& c : kAudio) {
        MIX_Audio* a = MIX_LoadAudio(mixer, Game(c.file).c_str(), true);
        ASSERT_NE(a, nullptr) << c.file << ": " << SDL_GetError();
        // The duration is in sample frames at the mixer rate. For example, 1,323,000 frames /
        // 22050 = 60 s.
        double seconds = double(MIX_GetAudioDuration(a)) / outFormat.freq;
        EXPECT_GE(seconds, c.minSeconds) << c.file;
        EXPECT_LE(seconds, c.maxSeconds) << c.file;
        MIX_Track* t = MIX_CreateTrack(mixer);
        MIX_SetTrackAudio(t, a);
        MIX_PlayTrack(t, 0);
        // One second of mono output: 22050 floats.
        std::vector<float> buf(outFormat.freq);
        // MIX_Generate takes the length in bytes, not samples.
        MIX_Generate(mixer, buf.data(), int(buf.size() * sizeof(float)));
        double sum = 0;
        for (float x : buf) sum += double(x) * x;
        // The first second of playback must have an RMS above 0.02.
        EXPECT_GT(std::sqrt(sum / buf.size()), 0.02) << c.file;
        // Each track is destroyed before the audio it plays.
        MIX_DestroyTrack(t);
        MIX_DestroyAudio(a);
    }
    MIX_DestroyMixer(mixer);
}

TEST(AssetTables, WithSoundOnEveryMusicAndSoundSlotIsFilled) {
    LoadOnce();
    // Without a playback device, sound stays off and no slot is filled, so the check is skipped.
    if (!sound) GTEST_SKIP() << "no audio device";
    for (int i = 1; i <= 6; i++) EXPECT_NE(Music[i], nullptr) << i;
    // Sounds slots 0 and 2 stay empty. Every other slot from 1 to 18 holds an effect.
    for (int i = 0; i < 19; i++) EXPECT_EQ(Sounds[i] != nullptr, i != 0 && i != 2) << i;
    EXPECT_NE(Sounds_JX[0], nullptr);
    EXPECT_NE(Sounds_JX[1], nullptr);
}

TEST(AssetFiles, BothFontsCarryTheGlyphsDrawnLive) {
    // Reuses an existing TTF start, or starts TTF here.
    ASSERT_TRUE(TTF_WasInit() || TTF_Init());
    // The lives count, the menu's arrows and the jam title's year.
    const Uint32 shared[] = {0xD7, 0x39B, 0x2015, 'A', 'z', '0', '9', '!', '.', ':', '(', ')', '+', '-', '<', '>'};
    for (const char* f : {"res/sazanami-gothic.ttf", "res/Glyphmill.ttf"}) {
        TTF_Font* font = TTF_OpenFont(Game(f).c_str(), 16);
        ASSERT_NE(font, nullptr) << f;
        // A missing glyph is reported by its hex code point.
        for (Uint32 c : shared) EXPECT_TRUE(TTF_FontHasGlyph(font, c)) << f << " lacks U+" << std::hex << c;
        TTF_CloseFont(font);
    }
    // Only the gothic font is checked for the Japanese glyphs.
    TTF_Font* gothic = TTF_OpenFont(Game("res/sazanami-gothic.ttf").c_str(), 16);
    ASSERT_NE(gothic, nullptr);
    // Kana and kanji of the title prompt and the author line.
    for (Uint32 c : {0x307DU, 0x3066U, 0x62BCU, 0x30A8U, 0x30F3U}) EXPECT_TRUE(TTF_FontHasGlyph(gothic, c)) << std::hex << c;
    TTF_CloseFont(gothic);
}
