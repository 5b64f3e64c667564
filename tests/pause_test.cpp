// The menu overlay: opening and closing, its pages, the options and saving,
// the level select and quitting.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>

#include "game/global_vars.h"
#include "game/pause.h"
#include "game/title.h"
#include "platform/DxLib.h"
#include "platform/config.h"
#include "platform/crossplatform.h"
#include "platform/main.h"
#include "platform/sdl_includer.h"
#include "tests/harness.h"
#include "tests/harness_menu.h"

namespace {

using Script = std::vector<SKeyStep>;

Script Then(Script a, const Script& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The key goes down in a frame in which no other menu key is held, is held
// for that frame and is up in the next.
Script Key(uint32_t key) { return Tap(key); }

std::string SaveFile() { return std::string(GetSavePath()) + "/save.txt"; }

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

int LabelCount() {
    const char* const* labels = GetCurrentLabels();
    int n = 0;
    while (labels && labels[n]) n++;
    return n;
}

class Menu : public ::testing::Test {
  protected:
    void SetUp() override {
        HarnessResetMenus();
        std::filesystem::remove(SaveFile());
    }
    void TearDown() override {
        if (GetWindowFullScreenFlags() != 0) {
            SDL_SetWindowFullscreen(pWindow, false);
            SDL_SyncWindow(pWindow);
        }
    }
};

TEST_F(Menu, EscapeOpensAndClosesOncePerPressOverTheTitle) {
    RunScript(Script{Press(keys::Escape), RunFrames(10)});
    EXPECT_EQ(PlimboState, STATE_MENU);  // held: opened once, no flicker
    EXPECT_EQ(PauseState, PAUSE_STATE_MAIN);
    EXPECT_EQ(LabelCount(), 3);
    EXPECT_STREQ(GetCurrentLabels()[2], "Quit");
    RunScript(Script{Release(keys::Escape), RunFrames(2), Press(keys::Escape), RunFrames(10)});
    EXPECT_EQ(PlimboState, STATE_TITLE);
}

TEST_F(Menu, TheWorldStandsStillWhileTheMenuIsOpenOverPlay) {
    PlimboState = STATE_IN_GAME;
    InGameInitialized = 1;
    scrollx = 360000;
    PlayerX = 21000;
    RunScript(Key(keys::Escape));
    ASSERT_EQ(PlimboState, STATE_MENU);
    EXPECT_EQ(LabelCount(), 4);  // "Title screen" is offered over play
    // A hero right of the scroll centre moves the camera in every play frame.
    PlayerX = 30000;
    fx = fzx = 1234;
    RunScript(Script{RunFrames(20)});
    EXPECT_EQ(PlayerX, 30000);
    EXPECT_EQ(fx, 1234);
    RunScript(Key(keys::Escape));
    EXPECT_EQ(PlimboState, STATE_IN_GAME);
    EXPECT_EQ(InGameInitialized, 1);  // resumed, not rebuilt
    EXPECT_EQ(fx, 1234 + 9000);       // the first frame after moved on from where it stood
}

TEST_F(Menu, TheIntermissionCountWaitsWhileTheMenuIsOpen) {
    PlimboState = STATE_INTERMISSION;
    PlimboStateTimer = 5;
    RunScript(Key(keys::Escape));
    int stood = PlimboStateTimer;
    RunScript(Script{RunFrames(40)});
    EXPECT_EQ(PlimboStateTimer, stood);
    RunScript(Key(keys::Escape));
    EXPECT_EQ(PlimboState, STATE_INTERMISSION);
}

TEST_F(Menu, UpAndDownWrapRoundAndAHeldKeyMovesOnce) {
    RunScript(Key(keys::Escape));
    RunScript(Key(keys::Up));
    EXPECT_EQ(CurrentSelection, 2);
    RunScript(Key(keys::Down));
    EXPECT_EQ(CurrentSelection, 0);
    RunScript(Script{Press(keys::Down), RunFrames(6), Release(keys::Down), RunFrames(2)});
    EXPECT_EQ(CurrentSelection, 1);
    // Confirm is not read while an arrow is held.
    RunScript(Script{Press(keys::Down), RunFrames(1), Press(keys::Z), RunFrames(2)});
    EXPECT_EQ(PauseState, PAUSE_STATE_MAIN);
    EXPECT_FALSE(Selected);
}

TEST_F(Menu, TheKeyThatOpenedTheMenuActsOnlyAfterBeingLetGo) {
    RunScript(Script{Press(keys::Return), RunFrames(1)});  // the level select
    ASSERT_EQ(PlimboState, STATE_MENU);
    RunScript(Script{RunFrames(5)});
    EXPECT_EQ(PlimboState, STATE_MENU);  // Return still held: no row chosen
    EXPECT_FALSE(PlimboStartGame);
}

TEST_F(Menu, ALevelSelectWithoutATableShowsOnlyItsHeadingAndIgnoresKeys) {
    currentGame = 12345;
    prevGame = 12345;
    PlimboState = STATE_TITLE;
    TogglePauseState(PAUSE_STATE_LEVEL_SELECT);
    EXPECT_EQ(GetCurrentLabels(), nullptr);
    RunScript(Then(Then(Key(keys::Up), Key(keys::Down)), Key(keys::Z)));
    EXPECT_EQ(CurrentSelection, 0);
    EXPECT_EQ(PlimboState, STATE_MENU);
    EXPECT_FALSE(PlimboStartGame);
    RenderPauseState();  // heading only, no row read
}

TEST_F(Menu, OptionsChangeTheBetterSpritesAndSaveChangesWritesThem) {
    RunScript(Then(Then(Key(keys::Escape), Key(keys::Down)), Key(keys::Z)));
    ASSERT_EQ(PauseState, PAUSE_STATE_OPTIONS);
    EXPECT_STREQ(GetCurrentLabels()[1], "Use better sprites: ON");
    RunScript(Then(Key(keys::Down), Key(keys::Z)));
    EXPECT_EQ(PlimboGlobalConfig.BetterGraphics, 0);
    EXPECT_STREQ(GetCurrentLabels()[1], "Use better sprites: OFF");
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));  // nothing written yet
    RunScript(Then(Key(keys::Down), Key(keys::Z)));
    EXPECT_EQ(PauseState, PAUSE_STATE_MAIN);
    EXPECT_EQ(CurrentSelection, 0);
    EXPECT_NE(ReadFile(SaveFile()).find("BETTER_GRAPHICS 0"), std::string::npos);
    // And back on again.
    RunScript(Then(Then(Key(keys::Down), Key(keys::Z)), Then(Key(keys::Down), Key(keys::Z))));
    EXPECT_EQ(PlimboGlobalConfig.BetterGraphics, 1);
}

TEST_F(Menu, FullScreenToggledAndSavedAtOnceWritesTheNewMode) {
    RunScript(Then(Then(Key(keys::Escape), Key(keys::Down)), Key(keys::Z)));
    ASSERT_EQ(PauseState, PAUSE_STATE_OPTIONS);
    RunScript(Key(keys::Z));  // "Toggle fullscreen": the page stays
    EXPECT_EQ(PauseState, PAUSE_STATE_OPTIONS);
    int flags = GetWindowFullScreenFlags();
    EXPECT_NE(flags, 0);
    RunScript(Then(Key(keys::Up), Key(keys::Z)));  // "Save changes", the row above
    EXPECT_NE(ReadFile(SaveFile()).find("FULLSCREEN " + std::to_string(flags)), std::string::npos);
    SDL_SetWindowFullscreen(pWindow, false);
    SDL_SyncWindow(pWindow);
    EXPECT_EQ(GetWindowFullScreenFlags(), 0);
}

TEST_F(Menu, ASaveThatCannotBeWrittenKeepsTheOldFile) {
    PlimboGlobalConfig.FinishedLevels = {{0, 1, 1}};
    SaveConfig();
    const std::string old = ReadFile(SaveFile());
    ASSERT_NE(old.find("LEVEL_FINISHED 0 1 1"), std::string::npos);
    PlimboGlobalConfig.FinishedLevels.clear();
    // No file of this process can grow: every write fails, as on a full or
    // read-only disk (which root would not be kept from).
    signal(SIGXFSZ, SIG_IGN);
    rlimit before;
    getrlimit(RLIMIT_FSIZE, &before);
    rlimit none = before;
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
    RunScript(Then(Then(Key(keys::Escape), Key(keys::Down)), Key(keys::Z)));
    RunScript(Then(Key(keys::Up), Key(keys::Z)));
    setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_EQ(PauseState, PAUSE_STATE_MAIN);
    EXPECT_EQ(ReadFile(SaveFile()), old);
}

TEST_F(Menu, TitleScreenFromTheMenuOverTheIntermissionEntersTheTitleAfresh) {
    PlimboState = STATE_INTERMISSION;
    PlimboStateTimer = 20;
    PlimboWorld = 2;
    PlimboLevel = 3;
    PlimboRandomMode = 1;
    RunScript(Key(keys::Escape));
    RunScript(Then(Then(Key(keys::Down), Key(keys::Down)), Script{Press(keys::Z), RunFrames(1)}));
    EXPECT_EQ(PlimboState, STATE_TITLE);
    RunScript(Script{RunFrames(3)});
    EXPECT_EQ(PlimboState, STATE_TITLE);  // z still held: no level select
    EXPECT_EQ(PlimboWorld, 1);
    EXPECT_EQ(PlimboLevel, 1);
    EXPECT_EQ(PlimboRandomMode, 0);
}

struct SRowsCase {
    const char* what;
    int game;
    std::set<SPlimboGameLevel> finished;
    std::vector<int> open, marked;
};

std::vector<int> RowsWhere(const bool* rows) {
    std::vector<int> r;
    for (int i = 0; i < kMenuRows; i++) {
        if (rows[i]) r.push_back(i);
    }
    return r;
}

TEST_F(Menu, LevelSelectRowsOpenAsLevelsAreFinished) {
    const SRowsCase cases[] = {
        {"nothing finished", 0, {}, {0, 8}, {}},
        {"1-1", 0, {{0, 1, 1}}, {0, 1, 8}, {0}},
        {"1-4 opens world 2", 0, {{0, 1, 4}}, {0, 4, 8}, {3}},
        {"2-4", 0, {{0, 2, 4}}, {0, 8}, {7}},
        {"3-1", 0, {{0, 3, 1}}, {0, 8}, {8}},
        {"hand-edited records", 0, {{0, 1, 0}, {0, 1, 99}, {300, -5, 7}, {0, 4, 1}, {0, 2, 0}}, {0, 8}, {}},
        {"other games' records", 0, {{1500, 1, 1}, {300, 1, 2}}, {0, 8}, {}},
        {"game 300, last level", 300, {{300, 1, 5}, {300, 1, 1}}, {0, 1, 5}, {0, 4}},
        {"game 300, level 6", 300, {{300, 1, 6}}, {0}, {}},
        {"jam opens nothing", 1350, {{1350, 1, 1}}, {0}, {0}},
        {"fan edition", 1500, {{1500, 1, 2}, {1500, 1, 3}}, {0, 2, 3}, {1, 2}},
        {"true action", 3000, {{3000, 1, 4}}, {0, 4}, {3}},
        {"credits never open", 50000, {{50000, 1, 1}}, {}, {}},
    };
    for (const SRowsCase& c : cases) {
        PlimboGlobalConfig.FinishedLevels = c.finished;
        currentGame = c.game;
        PlimboState = STATE_TITLE;
        TogglePauseState(PAUSE_STATE_LEVEL_SELECT);
        EXPECT_EQ(RowsWhere(OptionsAvailable), c.open) << c.what;
        EXPECT_EQ(RowsWhere(ShowLevelAsFinished), c.marked) << c.what;
        EXPECT_EQ(PlimboGlobalConfig.FinishedLevels, c.finished) << c.what;  // read, never changed
        TogglePauseState(PAUSE_STATE_MAIN);
    }
}

TEST_F(Menu, AFinishedLevelLetsTheNextRowStartAGame) {
    using namespace keys;
    // Row 1 is locked: chosen, it does nothing.
    RunScript(Then(Then(Key(Return), Key(Down)), Key(Z)));
    EXPECT_EQ(PlimboState, STATE_MENU);
    EXPECT_FALSE(PlimboStartGame);
    RunScript(Key(Escape));
    PlimboGlobalConfig.FinishedLevels.insert({0, 1, 1});
    RunScript(Then(Then(Key(Return), Key(Down)), Key(Z)));
    EXPECT_EQ(PlimboState, STATE_INTERMISSION);
    EXPECT_EQ(PlimboWorld, 1);
    EXPECT_EQ(PlimboLevel, 2);
    EXPECT_EQ(PlimboSection, 0);
}

TEST_F(Menu, TheLevelTargetsOfEachGame) {
    struct {
        int game, row, world, level;
    } const cases[] = {
        {0, 0, 1, 1}, {0, 3, 1, 4}, {0, 4, 2, 1}, {0, 7, 2, 4}, {0, 8, 3, 1},  {300, 4, 1, 5},
        {1350, 0, 1, 1}, {1500, 3, 1, 4}, {3000, 2, 1, 3},
    };
    for (const auto& c : cases) {
        currentGame = c.game;
        PlimboState = STATE_TITLE;
        TogglePauseState(PAUSE_STATE_LEVEL_SELECT);
        for (bool& open : OptionsAvailable) open = true;
        CurrentSelection = c.row;
        PauseMenuKeyPressed = false;
        SetKeyState(keys::Z, true);
        HandlePauseState();
        SetKeyState(keys::Z, false);
        EXPECT_TRUE(PlimboStartGame) << c.game << " row " << c.row;
        EXPECT_EQ(PlimboWorld, c.world) << c.game << " row " << c.row;
        EXPECT_EQ(PlimboLevel, c.level) << c.game << " row " << c.row;
        EXPECT_EQ(PlimboState, STATE_TITLE);
        PlimboStartGame = false;
    }
}

TEST_F(Menu, TheLabelsOfEveryPage) {
    struct {
        int game;
        int rows;
        const char* first;
        const char* last;
    } const cases[] = {
        {0, 9, "Plambo Action Level 1", "Dorvin Plambo Action \"Special Level\""},
        {300, 5, "Plimbo Action 3 Level 1", "Plimbo Action 3 Level 5"},
        {1350, 1, "Plimbo Action JAM", "Plimbo Action JAM"},
        {1500, 4, "Empty Overworld", "Castle Of Tricks"},
        {3000, 4, "Level 1", "Level 4"},
        {50000, 13, "PlimboJX:", nullptr},
    };
    for (const auto& c : cases) {
        currentGame = c.game;
        PlimboState = STATE_TITLE;
        TogglePauseState(PAUSE_STATE_LEVEL_SELECT);
        EXPECT_EQ(LabelCount(), c.rows) << c.game;
        EXPECT_STREQ(GetCurrentLabels()[0], c.first) << c.game;
        if (c.last) {
            EXPECT_STREQ(GetCurrentLabels()[c.rows - 1], c.last) << c.game;
        }
        TogglePauseState(PAUSE_STATE_MAIN);
    }
    currentGame = 0;
    PlimboState = STATE_IN_GAME;
    TogglePauseState(PAUSE_STATE_MAIN);
    const char* pause[] = {"Resume", "Options", "Title screen", "Quit"};
    for (int i = 0; i < 4; i++) EXPECT_STREQ(GetCurrentLabels()[i], pause[i]);
}

// Pixels not black inside the rectangle (the scroll markers take the colour
// the last row left).
int CountLit(int x0, int y0, int w, int h) {
    int n = 0;
    for (int y = y0; y < y0 + h; y++) {
        for (int x = x0; x < x0 + w; x++) n += HarnessScreenRGB(x, y) != 0;
    }
    return n;
}

// Pixels of exactly this colour inside the rectangle.
int CountColour(int x0, int y0, int w, int h, uint32_t rgb) {
    int n = 0;
    for (int y = y0; y < y0 + h; y++) {
        for (int x = x0; x < x0 + w; x++) n += HarnessScreenRGB(x, y) == rgb;
    }
    return n;
}

TEST_F(Menu, TheLevelSelectDrawsOpenRowsWhiteLockedRowsGreyAndItsScrollMarkers) {
    RunScript(Key(keys::Return));
    RenderPauseState();
    const uint32_t white = 0xFFFFFF, grey = 0x646464;
    EXPECT_EQ(CountColour(0, 0, 480, 420, 0x000000) > 400 * 400, true);  // on black
    EXPECT_GT(CountColour(182, 30, 130, 25, white), 0);                   // "Select level:"
    EXPECT_GT(CountColour(100, 100, 280, 25, white), 0);                  // row 0, open
    EXPECT_EQ(CountColour(100, 100, 280, 25, grey), 0);
    EXPECT_GT(CountColour(100, 150, 280, 25, grey), 0);  // row 1, locked
    EXPECT_EQ(CountColour(100, 150, 280, 25, white), 0);
    EXPECT_EQ(CountLit(226, 55, 30, 25), 0);   // no rows above
    EXPECT_GT(CountLit(226, 395, 30, 25), 0);  // rows below

    RunScript(Key(keys::Up));  // wraps to the last row: the window scrolls
    EXPECT_EQ(CurrentSelection, 8);
    EXPECT_EQ(Offset, 3);
    RenderPauseState();
    EXPECT_GT(CountLit(226, 55, 30, 25), 0);   // rows above
    EXPECT_EQ(CountLit(226, 395, 30, 25), 0);  // none below
    EXPECT_GT(CountColour(100, 350, 380, 25, white), 0);  // row 8 is always open
}

TEST_F(Menu, TheCreditPageShowsEveryLineGrey) {
    currentGame = 50000;
    RunScript(Key(keys::Return));
    RenderPauseState();
    EXPECT_GT(CountColour(204, 30, 80, 25, 0xFFFFFF), 0);  // "Credits:"
    EXPECT_EQ(CountColour(0, 90, 480, 300, 0xFFFFFF), 0);
    EXPECT_GT(CountColour(0, 90, 480, 300, 0x646464), 0);
    RunScript(Key(keys::Z));
    EXPECT_EQ(PlimboState, STATE_MENU);
    EXPECT_FALSE(PlimboStartGame);
}

// In the child: a change made in play, then "Quit" from the menu over the
// title, and the program's own end after the loop.
void QuitThroughTheMenu(const std::string& folder) {
    HarnessResetMenus();
    SDL_SetEnvironmentVariable(SDL_GetEnvironment(), "XDG_DATA_HOME", folder.c_str(), true);
    ResetSavePath();
    can_save_config = true;
    PlimboGlobalConfig.FinishedLevels = {{1500, 1, 2}};
    RunScript(Then(Then(Key(keys::Escape), Key(keys::Up)), Script{Press(keys::Z)}));
    // The outer loop's passes, bounded so that a menu that never quits fails
    // instead of hanging; the loop leaves after the frame that chose "Quit".
    for (int i = 0; i < 100 && RunOnePass(); i++) {
    }
    exit(PlimboQuit == 3 ? 0 : 5);
}

// "Quit" ends the program with code 0, and the exit handler's save holds what
// was changed in the menu.
TEST(MenuQuit, QuitEndsWithCodeZeroAfterTheExitHandlerSaved) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child is a new process with a folder of its own: both agree on one
    // folder through the environment.
    if (!getenv("PLIMBO_QUIT_TEST_FOLDER")) {
        std::string folder = HarnessDataFolder() + "/quit";
        std::filesystem::create_directories(folder);
        setenv("PLIMBO_QUIT_TEST_FOLDER", folder.c_str(), 1);
    }
    const std::string folder = getenv("PLIMBO_QUIT_TEST_FOLDER");
    std::filesystem::remove_all(folder + "/Plimbo");
    EXPECT_EXIT(QuitThroughTheMenu(folder), ::testing::ExitedWithCode(0), "");
    std::string written;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder)) {
        if (e.path().filename() == "save.txt") written = ReadFile(e.path());
    }
    EXPECT_NE(written.find("LEVEL_FINISHED 1500 1 2"), std::string::npos);
}

}  // namespace
