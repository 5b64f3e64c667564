// The title: choosing a game, opening the level select, starting a level.
#include <gtest/gtest.h>

#include <climits>

#include "game/global_vars.h"
#include "game/pause.h"
#include "game/title.h"
#include "platform/DxLib.h"
#include "platform/loadg.h"
#include "tests/harness.h"
#include "tests/harness_menu.h"

namespace {

using Script = std::vector<SKeyStep>;

// Returns a followed by b; a is taken by value, so the caller's script stays unchanged.
Script Then(Script a, const Script& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Resets menu and title state before each test; tests that loop over cases also reset at the start
// of every case.
class Title : public ::testing::Test {
  protected:
    void SetUp() override { HarnessResetMenus(); }
};

// One case: a label, whether --dev-games is parsed first, the key script, and the game id expected
// after it.
struct SGameChoiceCase {
    const char* what;
    bool devGames;
    Script script;
    int game;
};

// As the cases trace it, the offered games cycle 0, 1500, 50000 without dev games, and 0, 300,
// 1350, 1500, 50000 with them; 3000 is never reached. A held key steps once. With both arrows
// held, Left wins. An arrow pressed while the other is still held does nothing.
TEST_F(Title, ArrowsStepThroughTheOfferedGamesOncePerPress) {
    using namespace keys;
    const SGameChoiceCase cases[] = {
        {"right once", false, Tap(Right), 1500},
        {"right held", false, {Press(Right), RunFrames(8), Release(Right), RunFrames(2)}, 1500},
        // Held Left used to change the game every second frame.
        {"left held", false, {Press(Left), RunFrames(8), Release(Left), RunFrames(2)}, 50000},
        {"left twice", false, Then(Tap(Left), Tap(Left)), 1500},
        {"right three times wraps", false, Then(Then(Tap(Right), Tap(Right)), Tap(Right)), 0},
        {"both held: left wins", false, {Press(Left), Press(Right), RunFrames(4)}, 50000},
        {"right held, left added", false, {Press(Right), RunFrames(2), Press(Left), RunFrames(3)}, 1500},
        {"dev: right", true, Tap(Right), 300},
        {"dev: right twice", true, Then(Tap(Right), Tap(Right)), 1350},
        {"dev: right four times skips 3000", true, Then(Then(Tap(Right), Tap(Right)), Then(Tap(Right), Tap(Right))),
         50000},
        {"dev: left twice", true, Then(Tap(Left), Tap(Left)), 1500},
        {"dev: left three times", true, Then(Then(Tap(Left), Tap(Left)), Tap(Left)), 1350},
    };
    for (const SGameChoiceCase& c : cases) {
        HarnessResetMenus();
        if (c.devGames) {
            char name[] = "PlimboJX", option[] = "--dev-games";
            char* argv[] = {name, option};
            // parseArgs takes writable char arrays, hence the local copies of the program name and
            // the option.
            parseArgs(2, argv);
        }
        RunScript(c.script);
        EXPECT_EQ(currentGame, c.game) << c.what;
        EXPECT_EQ(PlimboState, STATE_TITLE) << c.what;
    }
}

// From an id that is not offered, a step lands on the neighbouring offered id. 3000 lies between
// 1500 and 50000, 300 steps up to 1500, 60000 wraps up to 0, and -5 wraps down to 50000.
TEST(TitleGames, StepsFromAnyIdLandOnAnOfferedGame) {
    PADevGamesEnabled = false;
    EXPECT_EQ(NextSelectableGame(3000, 1), 50000);
    EXPECT_EQ(NextSelectableGame(3000, -1), 1500);
    EXPECT_EQ(NextSelectableGame(300, 1), 1500);
    EXPECT_EQ(NextSelectableGame(60000, 1), 0);
    EXPECT_EQ(NextSelectableGame(-5, -1), 50000);
}

// The state, game, world, level and random mode expected after the script.
struct SStartCase {
    const char* what;
    Script script;
    int state, game, world, level, randomMode;
};

// Return or Z opens the level select, and 0 starts a random stage. A digit alone preselects
// without leaving the title: 5 gives world 2 level 1, and 7 gives world 2 level 3, also when
// pressed together with 0. In game 1500, digits change nothing.
TEST_F(Title, KeysOpenTheLevelSelectOrStartAGame) {
    using namespace keys;
    const SStartCase cases[] = {
        {"return opens the level select", Tap(Return), STATE_MENU, 0, 1, 1, 0},
        {"z opens the level select", Tap(Z), STATE_MENU, 0, 1, 1, 0},
        {"return and z together", {Press(Return), Press(Z), RunFrames(3)}, STATE_MENU, 0, 1, 1, 0},
        {"0 starts a random stage", Tap(Zero), STATE_INTERMISSION, 0, 1, 1, 1},
        {"7 and 0 together", {Press(Seven), Press(Zero), RunFrames(1)}, STATE_INTERMISSION, 0, 2, 3, 1},
        {"5 preselects, the title stays", Then(Tap(Five), Script{RunFrames(2)}), STATE_TITLE, 0, 2, 1, 0},
        {"no digits in game 1500", Then(Tap(Right), Then(Tap(Zero), Tap(Five))), STATE_TITLE, 1500, 1, 1, 0},
        // The arrow pressed in the frame that opened the menu changes nothing.
        {"right with return", {Press(Right), Press(Return), RunFrames(1)}, STATE_MENU, 0, 1, 1, 0},
        {"right with 0", {Press(Right), Press(Zero), RunFrames(1)}, STATE_INTERMISSION, 0, 1, 1, 1},
    };
    for (const SStartCase& c : cases) {
        HarnessResetMenus();
        RunScript(c.script);
        EXPECT_EQ(PlimboState, c.state) << c.what;
        EXPECT_EQ(currentGame, c.game) << c.what;
        EXPECT_EQ(PlimboWorld, c.world) << c.what;
        EXPECT_EQ(PlimboLevel, c.level) << c.what;
        EXPECT_EQ(PlimboRandomMode, c.randomMode) << c.what;
    }
}

// Opening the menu records the title as the state to return to. Starting with 0 sets lives to 2
// and the checkpoint to 0, whatever they held. It also clears the state timer, InGameInitialized
// and PlimboStartGame.
TEST_F(Title, OpeningTheLevelSelectShowsItsPageAndAStartSetsUpTheGame) {
    RunScript(Tap(keys::Return));
    EXPECT_EQ(PauseState, PAUSE_STATE_LEVEL_SELECT);
    EXPECT_EQ(prevPlimboState, STATE_TITLE);

    HarnessResetMenus();
    PlayerLives = 7;
    CurrentPlayerCheckpoint = 3;
    RunScript(Script{Press(keys::Zero), Release(keys::Zero), RunFrames(1)});
    EXPECT_EQ(PlayerLives, 2);
    EXPECT_EQ(CurrentPlayerCheckpoint, 0);
    EXPECT_EQ(PlimboStateTimer, 0);
    EXPECT_EQ(InGameInitialized, 0);
    EXPECT_FALSE(PlimboStartGame);
}

// The script moves down onto row 1, which is locked, so Z leaves the menu open. Back on row 0, Z
// closes it, and the title waits until Z is released before the intermission starts. The start
// happens in game 0 even though Right was held meanwhile.
TEST_F(Title, AChosenLevelStartsOnceTheConfirmKeyIsUpAndInTheGameItWasChosenIn) {
    using namespace keys;
    RunScript(Tap(Return));  // level select of game 0
    ASSERT_EQ(PlimboState, STATE_MENU);
    RunScript(Then(Then(Script{RunFrames(1)}, Tap(Down)), Script{RunFrames(1), Press(Z), RunFrames(1)}));
    EXPECT_EQ(CurrentSelection, 1);  // row 1 is locked
    EXPECT_EQ(PlimboState, STATE_MENU);
    RunScript(Then(Then(Script{Release(Z), RunFrames(2)}, Tap(Up)), Script{RunFrames(1), Press(Z), RunFrames(1)}));
    EXPECT_EQ(CurrentSelection, 0);
    EXPECT_EQ(PlimboState, STATE_TITLE);  // closed with level 1-1 chosen
    // Right is held while z is let go: the start must not switch games.
    RunScript(Script{Press(Right), RunFrames(3)});
    EXPECT_EQ(PlimboState, STATE_TITLE);  // z still held: waiting
    RunScript(Script{Release(Z), RunFrames(2)});
    EXPECT_EQ(PlimboState, STATE_INTERMISSION);
    EXPECT_EQ(currentGame, 0);
    EXPECT_EQ(PlimboWorld, 1);
    EXPECT_EQ(PlimboLevel, 1);
}

// Resume closes the menu on Return's press. The title must then see Return released before a new
// press opens the level select, otherwise the held key would reopen it at once.
TEST_F(Title, ResumeFromTheTitleMenuWaitsForReturnToBeLetGo) {
    using namespace keys;
    RunScript(Tap(Escape));
    ASSERT_EQ(PlimboState, STATE_MENU);
    RunScript(Script{RunFrames(1), Press(Return), RunFrames(1)});  // "Resume"
    EXPECT_EQ(PlimboState, STATE_TITLE);
    RunScript(Script{RunFrames(5)});
    EXPECT_EQ(PlimboState, STATE_TITLE);  // Return still held: no level select
    RunScript(Script{Release(Return), RunFrames(2), Press(Return), RunFrames(1)});
    EXPECT_EQ(PlimboState, STATE_MENU);
    EXPECT_EQ(PauseState, PAUSE_STATE_LEVEL_SELECT);
}

// A menu round trip over the title keeps the preselection from key 7. Only GoToTitleScreen, called
// from another state, brings it back to 1-1 on the next title frame.
TEST_F(Title, ThePreselectionIsResetOnlyWhenTheTitleIsEnteredAfresh) {
    using namespace keys;
    RunScript(Tap(Seven));
    ASSERT_EQ(PlimboLevel, 3);
    RunScript(Then(Tap(Escape), Tap(Escape)));  // menu over the title and back
    RunScript(Script{RunFrames(1)});
    EXPECT_EQ(PlimboWorld, 2);
    EXPECT_EQ(PlimboLevel, 3);

    PlimboState = STATE_IN_GAME;  // as after a game was started
    PlimboStateTimer = 0;
    GoToTitleScreen();
    RunScript(Script{RunFrames(1)});
    EXPECT_EQ(PlimboWorld, 1);
    EXPECT_EQ(PlimboLevel, 1);
}

// The title's frame counter saturates at INT_MAX. If it wrapped to a low value, the frame would
// look like a fresh entry and the preselected world would be reset.
TEST_F(Title, TheFrameCountStopsAtItsTopInsteadOfWrapping) {
    PlimboStateTimer = INT_MAX - 1;
    PlimboWorld = 2;
    RunScript(Script{RunFrames(3)});
    EXPECT_EQ(PlimboStateTimer, INT_MAX);
    EXPECT_EQ(PlimboWorld, 2);  // never read as a fresh entry
}

// Each game id gives its own author line and x position. An id without an entry keeps the line set
// before, here the one from the last case.
TEST_F(Title, EachGameHasItsAuthorLine) {
    struct {
        int game;
        const char* author;
        int x;
    } const cases[] = {
        {0, "Originally by Ferno & Dorvin", 114}, {1500, "Originally by Tusheval", 141},
        {50000, "Mod By +JX", 195},              {3000, "By +JX", 213},
        {1350, "Pirrox", 213},                   {300, "Originally by Brenwick", 141},
    };
    for (const auto& c : cases) {
        currentGame = c.game;
        RunScript(Script{RunFrames(1)});
        EXPECT_STREQ(TitleAuthorLine(), c.author) << c.game;
        EXPECT_EQ(TitleAuthorX(), c.x) << c.game;
    }
    currentGame = 12345;  // not a game: the old line stays
    RunScript(Script{RunFrames(1)});
    EXPECT_STREQ(TitleAuthorLine(), "Originally by Brenwick");
}

}  // namespace

namespace {

// Counts the pixels of exactly rgb in the w by h box at (x0, y0) of the harness screen; 0 means
// the colour does not appear there.
int CountColourIn(int x0, int y0, int w, int h, uint32_t rgb) {
    int n = 0;
    for (int y = y0; y < y0 + h; y++) {
        for (int x = x0; x < x0 + w; x++) n += HarnessScreenRGB(x, y) == rgb;
    }
    return n;
}

// Each case fills the screen, draws the title and looks for the text's colour inside the box where
// that text should be. After drawing, the selected font must be back at 0.
TEST_F(Title, EachGameDrawsItsTextsOverTheStageAndLeavesTheFirstFontFile) {
    struct {
        int game;
        int x, y, w, h;
        uint32_t rgb;
        const char* what;
    } const cases[] = {
        {0, 186, 120, 100, 20, 0x000000, "+JX Edition"},
        {0, 114, 30, 250, 20, 0x000000, "author line"},
        {1500, 160, 250, 200, 20, 0xAA0000, "Prece Enter For Hell."},
        {3000, 160, 250, 200, 20, 0xAA0000, "Press Enter to save Plambo!"},
        {1350, 195, 250, 90, 20, 0xFFFFFF, "Play Game"},
        {1350, 213, 125, 60, 20, 0xE7931F, "author line in its own colour"},
        {1350, 213, 140, 60, 30, 0xE7931F, "LUXJAM and the year"},
        {50000, 170, 278, 150, 20, 0x000000, "closing line"},
        {300, 191, 120, 100, 20, 0x000000, "+JX Remake"},
    };
    for (const auto& c : cases) {
        currentGame = c.game;
        RunScript(Script{RunFrames(1)});
        // The fill colour 160, 180, 250 differs from every expected rgb, so any match comes from
        // the title drawing.
        setcolor(160, 180, 250);
        FillScreen();
        RenderTitleScreen();
        EXPECT_GT(CountColourIn(c.x, c.y, c.w, c.h, c.rgb), 0) << c.game << " " << c.what;
        EXPECT_EQ(currentfont, 0) << c.game;
    }
}

}  // namespace

namespace {

// A menu round trip keeps LevelType. A game change rebuilds the attract stage: it records the new
// game in prevGame, sets LevelType back to 1 and sets InGameInitialized. GoToTitleScreen clears
// InGameInitialized, so the next title frame rebuilds the stage and LevelType becomes 1 again.
TEST_F(Title, AnotherGameRebuildsTheAttractStageAndTheMenuRoundTripDoesNot) {
    // The rebuild resets the look; the attract stages store none of their own.
    LevelType = 4;
    RunScript(Then(Tap(keys::Escape), Tap(keys::Escape)));
    EXPECT_EQ(LevelType, 4);
    EXPECT_EQ(prevGame, 0);
    RunScript(Tap(keys::Right));
    EXPECT_EQ(prevGame, 1500);
    EXPECT_EQ(LevelType, 1);
    EXPECT_EQ(InGameInitialized, 1);
    LevelType = 4;
    GoToTitleScreen();  // as F1 in play or the end of the staff roll
    EXPECT_EQ(InGameInitialized, 0);
    RunScript(Script{RunFrames(1)});
    EXPECT_EQ(LevelType, 1);
}

}  // namespace
