// The command line and the save file.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/DxLib.h"
#include "platform/config.h"
#include "platform/loadg.h"

namespace {

namespace fs = std::filesystem;

// The usage text, expected verbatim on stdout once for each help option given.
const char* const kUsage =
    "PlimboJX -- Plambo Action +JX Edition\n"
    "\n"
    "Usage: PlimboJX [--option]\n"
    "\n"
    "Options:\n"
    "    -h, --help               Shows this screen\n"
    "    -nosound, --nosound      Muted game\n"
    "    --fullscreen             Start in full screen\n"
    "    --trap-display           Show trap triggers (for testing)\n"
    "    --fast-death             Skip death animation\n"
    "\n"
    "    --dev-games               Enable unfinished development games\n";

// The flags are globals that parseArgs only sets. They are reset before every case so one case's
// result cannot leak into the next, and after the loop so that later tests start clean.
void ResetFlags() {
    sound = true;
    HelpFlagHandled = false;
    StartFullScreenFlag = false;
    TrapDisplay = 0;
    fast = 0;
    PADevGamesEnabled = false;
}

// One command line with the flag values expected after parsing it; usagePrinted counts the copies
// of the usage text expected on stdout.
struct ArgsCase {
    std::vector<const char*> args;
    bool sound, help, fullscreen;
    int trap, fast;
    bool dev;
    int usagePrinted;
};

TEST(CommandLine, EveryOptionActsAsItSaysAndOthersAreIgnored) {
    // Single-dash -nosound matches in any letter case, while double-dash options match only
    // exactly. Each of -h and --help prints the usage once, and other options are still applied.
    // Unknown options, prefixes, =value forms and empty arguments change nothing.
    const ArgsCase cases[] = {
        {{"PlimboJX"}, true, false, false, 0, 0, false, 0},
        {{"PlimboJX", "-nosound"}, false, false, false, 0, 0, false, 0},
        {{"PlimboJX", "-NoSound"}, false, false, false, 0, 0, false, 0},
        {{"PlimboJX", "--nosound"}, false, false, false, 0, 0, false, 0},
        {{"PlimboJX", "--NOSOUND"}, true, false, false, 0, 0, false, 0},
        {{"PlimboJX", "--Help"}, true, false, false, 0, 0, false, 0},
        {{"PlimboJX", "-h", "--fullscreen"}, true, true, true, 0, 0, false, 1},
        {{"PlimboJX", "--help", "-h"}, true, true, false, 0, 0, false, 2},
        {{"PlimboJX", "--trap-display", "--fast-death", "--dev-games"}, true, false, false, 1, 1, true, 0},
        {{"PlimboJX", "--fast", "-fullscreen", "--trap-display=1", ""}, true, false, false, 0, 0, false, 0},
        // Argument 0 is compared too, though fewer than two arguments do nothing.
        {{"--fast-death", "x"}, true, false, false, 0, 1, false, 0},
        {{"--fast-death"}, true, false, false, 0, 0, false, 0},
    };
    for (const ArgsCase& c : cases) {
        ResetFlags();
        std::vector<char*> argv;
        // const_cast only matches parseArgs's char** parameter.
        for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
        testing::internal::CaptureStdout();
        parseArgs((int)argv.size(), argv.data());
        std::string out = testing::internal::GetCapturedStdout();
        // Each failure is labelled with the first option, or with the program name when there is
        // no option.
        std::string what = c.args.size() > 1 ? c.args[1] : c.args[0];
        EXPECT_EQ(sound, c.sound) << what;
        EXPECT_EQ(HelpFlagHandled, c.help) << what;
        EXPECT_EQ(StartFullScreenFlag, c.fullscreen) << what;
        EXPECT_EQ(TrapDisplay, c.trap) << what;
        EXPECT_EQ(fast, c.fast) << what;
        EXPECT_EQ(PADevGamesEnabled, c.dev) << what;
        std::string want;
        for (int i = 0; i < c.usagePrinted; i++) want += kUsage;
        EXPECT_EQ(out, want) << what;
    }
    ResetFlags();
}

// Works on save.txt in the real save folder. Setup and teardown remove it and its .tmp side file
// and reset the global config, so each test starts from defaults. TearDown also clears the rename
// hook.
class SaveFile : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(GetSavePath(), nullptr);
        folder = GetSavePath();
        name = folder + "/save.txt";
        Clean();
        PlimboGlobalConfig = SConfig();
    }
    void TearDown() override {
        Clean();
        SaveConfigBeforeRename = nullptr;
        PlimboGlobalConfig = SConfig();
    }
    void Clean() {
        std::error_code ec;
        // remove_all with an error code ignores missing files and also removes a folder left where
        // the side file goes.
        fs::remove_all(name, ec);
        fs::remove_all(name + ".tmp", ec);
    }
    void Write(const std::string& text) {
        std::ofstream out(name, std::ios::binary);
        out << text;
    }
    // Reads the whole file as raw bytes; a missing file yields an empty string.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string folder, name;
};

using Levels = std::set<SPlimboGameLevel>;

// Records come out in set order, by first field, then second, then third: -3 before 0, and 0 1 1
// before 0 3 4. FULLSCREEN carries GetWindowFullScreenFlags(), not the config's 1, and
// BETTER_GRAPHICS comes last. No .tmp may remain after a successful save.
TEST_F(SaveFile, WritesSortedRecordsThenTheTwoSettingsAndReadsThemBack) {
    PlimboGlobalConfig.FinishedLevels = {{1500, 2, 1}, {0, 3, 4}, {1500, 1, 2}, {0, 1, 1}, {-3, 0, 0}};
    PlimboGlobalConfig.BetterGraphics = 0;
    PlimboGlobalConfig.FullScreen = 1;  // only the window's own state is written
    SaveConfig();
    std::string want =
        "LEVEL_FINISHED -3 0 0\n"
        "LEVEL_FINISHED 0 1 1\n"
        "LEVEL_FINISHED 0 3 4\n"
        "LEVEL_FINISHED 1500 1 2\n"
        "LEVEL_FINISHED 1500 2 1\n"
        "FULLSCREEN " +
        std::to_string(GetWindowFullScreenFlags()) +
        "\n"
        "BETTER_GRAPHICS 0\n";
    EXPECT_EQ(Read(name), want);
    EXPECT_FALSE(fs::exists(name + ".tmp"));

    // Reset before loading, so every value checked can only come from the file.
    PlimboGlobalConfig = SConfig();
    LoadConfig();
    EXPECT_EQ(PlimboGlobalConfig.FinishedLevels, (Levels{{-3, 0, 0}, {0, 1, 1}, {0, 3, 4}, {1500, 1, 2}, {1500, 2, 1}}));
    EXPECT_EQ(PlimboGlobalConfig.BetterGraphics, 0);
    EXPECT_EQ(PlimboGlobalConfig.FullScreen, GetWindowFullScreenFlags());
}

TEST_F(SaveFile, NoFileKeepsTheDefaults) {
    PlimboGlobalConfig.FinishedLevels = {{0, 1, 1}};
    // With no file, the earlier level is dropped and FullScreen 0 and BetterGraphics 1 are
    // expected afterwards.
    LoadConfig();
    EXPECT_TRUE(PlimboGlobalConfig.FinishedLevels.empty());
    EXPECT_EQ(PlimboGlobalConfig.FullScreen, 0);
    EXPECT_EQ(PlimboGlobalConfig.BetterGraphics, 1);
}

// One file text and the results expected after loading it. The 7 and 8 are written before each
// load, so expecting them means that no valid line set the value.
struct LineCase {
    const char* what;
    std::string text;
    Levels levels;
    int fullScreen, betterGraphics;  // read over the start values 7 and 8
};

TEST_F(SaveFile, ReadsWhatParsesAndSkipsEveryBadLineWithoutTouchingTheRest) {
    // A line counts only if it begins with its key, and each field must be a whole signed int. A
    // record with a missing, non-numeric, out-of-range or NUL-broken field is dropped entirely.
    // Extra text after the needed fields is ignored. CR before LF and a last line without an end
    // are accepted, and duplicates collapse in the set. The binary case gives its length of 28
    // because the literal contains a NUL; its first record follows junk bytes on the same line, so
    // it is skipped.
    const LineCase cases[] = {
        {"LF ends", "LEVEL_FINISHED 0 1 2\nFULLSCREEN 16\nBETTER_GRAPHICS 0\n", {{0, 1, 2}}, 16, 0},
        {"CR LF ends", "LEVEL_FINISHED 0 1 2\r\nFULLSCREEN 16\r\nBETTER_GRAPHICS 0\r\n", {{0, 1, 2}}, 16, 0},
        {"no end on the last line", "FULLSCREEN 1\nBETTER_GRAPHICS 3", {}, 1, 3},
        {"garbage", "hello\n\n   \nLEVEL_FINISHED\nFULLSCREEN\nBETTER_GRAPHICS x\n", {}, 7, 8},
        {"negative numbers", "LEVEL_FINISHED -1 -2 -3\nFULLSCREEN -1\n", {{-1, -2, -3}}, -1, 8},
        {"missing fields", "LEVEL_FINISHED 0 1 2\nLEVEL_FINISHED 0 1\nLEVEL_FINISHED 4\n", {{0, 1, 2}}, 7, 8},
        {"a number beyond int", "LEVEL_FINISHED 0 1 2\nLEVEL_FINISHED 0 1 99999999999\nFULLSCREEN 4294967297\n",
         {{0, 1, 2}}, 7, 8},
        {"a very long number", "LEVEL_FINISHED 1 1 " + std::string(5000, '9') + "\nBETTER_GRAPHICS " +
                                   std::string(400, '9') + "\n",
         {}, 7, 8},
        {"int edges", "LEVEL_FINISHED -2147483648 2147483647 0\n", {{INT_MIN, INT_MAX, 0}}, 7, 8},
        {"not numbers", "LEVEL_FINISHED a b c\nLEVEL_FINISHED 1 2 x3\n", {}, 7, 8},
        {"text after the numbers", "LEVEL_FINISHED 0 1 2 3 and more\nFULLSCREEN 1 0\n", {{0, 1, 2}}, 1, 8},
        {"key not at the start", " LEVEL_FINISHED 0 1 2\nxFULLSCREEN 1\n-BETTER_GRAPHICS 0\n", {}, 7, 8},
        {"the same record twice", "LEVEL_FINISHED 0 1 2\nLEVEL_FINISHED 0 1 2\n", {{0, 1, 2}}, 7, 8},
        {"binary bytes", std::string("\0\xff\xfeLEVEL_FINISHED 1 1 1\n\x01\x02\x80\n", 28) + "LEVEL_FINISHED 2 2 2\n",
         {{2, 2, 2}}, 7, 8},
        {"a NUL inside the numbers", std::string("LEVEL_FINISHED 3 3\0 3\n", 22), {}, 7, 8},
    };
    for (const LineCase& c : cases) {
        Write(c.text);
        // The start values that show whether a setting was read.
        PlimboGlobalConfig.FullScreen = 7;
        PlimboGlobalConfig.BetterGraphics = 8;
        LoadConfig();
        EXPECT_EQ(PlimboGlobalConfig.FinishedLevels, c.levels) << c.what;
        EXPECT_EQ(PlimboGlobalConfig.FullScreen, c.fullScreen) << c.what;
        EXPECT_EQ(PlimboGlobalConfig.BetterGraphics, c.betterGraphics) << c.what;
    }
}

TEST_F(SaveFile, AHugeFileIsReadOnlyInPartAndNeverHangsTheStart) {
    std::string text = "LEVEL_FINISHED 5 5 5\n";
    // 3 << 20 is 3,145,728 bytes with no line end. Only the record before it survives, so the one
    // after it is never read.
    text += std::string(3 << 20, 'x');  // one endless line
    text += "\nLEVEL_FINISHED 6 6 6\n";
    Write(text);
    testing::internal::CaptureStderr();
    LoadConfig();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(PlimboGlobalConfig.FinishedLevels, (Levels{{5, 5, 5}}));
    // The cut-off is reported as a single stderr line containing Error:.
    EXPECT_NE(err.find("Error:"), std::string::npos);
    EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line";

    // 2 MiB of 0xFF bytes with no line end yield no records; stderr is captured only to keep the
    // run quiet.
    Write(std::string(2 << 20, '\xff'));
    testing::internal::CaptureStderr();
    LoadConfig();
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(PlimboGlobalConfig.FinishedLevels.empty());
}

TEST_F(SaveFile, AFailedSaveKeepsTheOldFileAndSaysSo) {
    Write("LEVEL_FINISHED 0 1 1\nFULLSCREEN 0\nBETTER_GRAPHICS 1\n");
    // The side file cannot be made (a folder stands in its place).
    fs::create_directory(name + ".tmp");
    PlimboGlobalConfig.FinishedLevels = {{0, 2, 2}};
    testing::internal::CaptureStderr();
    SaveConfig();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Read(name), "LEVEL_FINISHED 0 1 1\nFULLSCREEN 0\nBETTER_GRAPHICS 1\n");
    EXPECT_EQ(err.rfind("Error: Unable to save ", 0), 0u) << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line";
    EXPECT_EQ(PlimboGlobalConfig.FinishedLevels, (Levels{{0, 2, 2}})) << "the game goes on with its state";

    // The save folder itself is gone: the same, and no crash.
    fs::remove_all(name + ".tmp");
    fs::remove(name);
    fs::path dir = fs::path(folder).parent_path();  // without the final separator
    fs::path moved = dir.string() + "-moved";
    // Moving the folder aside makes both the side file and the target unreachable. It is moved
    // back before the checks, so that a failing assertion cannot leave it renamed.
    fs::rename(dir, moved);
    testing::internal::CaptureStderr();
    SaveConfig();
    err = testing::internal::GetCapturedStderr();
    fs::rename(moved, dir);
    EXPECT_EQ(err.rfind("Error: Unable to save ", 0), 0u) << err;
    EXPECT_FALSE(fs::exists(name));
}

// The hook lambda captures nothing, so what it reads at the rename is kept in these globals for
// the test to check.
std::string gOldAtRename, gNewAtRename;

TEST_F(SaveFile, ASaveStoppedBeforeTheRenameLeavesTheOldFileWhole) {
    const std::string old = "LEVEL_FINISHED 0 1 1\nFULLSCREEN 0\nBETTER_GRAPHICS 1\n";
    Write(old);
    PlimboGlobalConfig.FinishedLevels = {{0, 1, 1}, {0, 1, 2}};
    PlimboGlobalConfig.BetterGraphics = 0;
    // What a crash at this moment would leave on the disk.
    SaveConfigBeforeRename = [](const std::string& temp, const std::string& name) {
        gOldAtRename = Read(name);
        gNewAtRename = Read(temp);
    };
    SaveConfig();
    EXPECT_EQ(gOldAtRename, old);
    // The side file at rename time equals the final save, so the new data was complete before the
    // old file was replaced.
    EXPECT_EQ(gNewAtRename, Read(name)) << "the side file was already complete";
    EXPECT_NE(Read(name).find("LEVEL_FINISHED 0 1 2\n"), std::string::npos);
}

}  // namespace
