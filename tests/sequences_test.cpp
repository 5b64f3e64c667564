// The hero's sequences frame by frame: death, spring warp, launch, every pipe
// ride, the goal pole, both castles, and the finished level saved at once.
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <string>

#include "game/frame.h"
#include "game/global_vars.h"
#include "game/objects.h"
#include "game/player_sequences.h"
#include "game/world.h"
#include "platform/DxLib.h"
#include "platform/config.h"
#include "platform/loadg.h"
#include "tests/harness_objects.h"

namespace {

// Each test starts and ends with objects reset, an empty finished-level set and no save file.
// SavedLines then counts only lines written during that test, and no test sees another's record.
// The file is removed in SetUp as well as TearDown, so a file left by an interrupted earlier run
// cannot add a line.
class Sequences : public ::testing::Test {
   protected:
    void SetUp() override {
        ObjectsFixtureReset();
        PlimboGlobalConfig.FinishedLevels.clear();
        std::remove(SavePath().c_str());
    }
    void TearDown() override {
        ObjectsFixtureReset();
        PlimboGlobalConfig.FinishedLevels.clear();
        std::remove(SavePath().c_str());
    }
    // The save file sits directly under the directory GetSavePath returns.
    static std::string SavePath() { return std::string(GetSavePath()) + "/save.txt"; }
    // Counts the lines that equal line exactly, with no trimming. A save file that does not exist
    // gives 0, because the first getline fails and the loop never runs.
    static int SavedLines(const std::string& line) {
        std::ifstream in(SavePath());
        int n = 0;
        // The comparison yields a bool, which adds 1 for each matching line and 0 otherwise.
        for (std::string l; std::getline(in, l);) n += l == line;
        return n;
    }
};

// Runs frames until the condition holds; the number of frames it took.
template <typename F>
int FramesUntil(F done, int limit = 1000) {
    // The condition is checked only after each HeroFrame, so a condition already true beforehand
    // still costs one frame and returns 1. If limit frames pass without it holding, the result is
    // -1, which no expected count below can equal.
    for (int n = 1; n <= limit; n++) {
        HeroFrame();
        if (done()) return n;
    }
    return -1;
}

// Deaths start for health 0 through -9 whatever the state is: rows with states 0, 1, 100 and 300
// all start. Health 1, -10 and -20 leave everything alone. A row with state 200 must still end in
// PLAYER_STATE_DYING even though it starts no death.
TEST_F(Sequences, DeathStartsOnlyForAHealthOfZeroToMinusNine) {
    struct Case {
        int health, state;
        bool starts;
    };
    const Case cases[] = {{1, 0, false}, {0, 0, true},    {-9, 0, true},  {-10, 0, false},
                          {-20, 200, false}, {0, 300, true}, {-2, 1, true}, {0, 100, true}};
    for (const Case& c : cases) {
        ObjectsFixtureReset();
        PlayerHealth = c.health;
        PlayerState = c.state;
        PlayerAITimer = 55;
        PlayerDeathStart();
        SCOPED_TRACE(c.health);
        // The expected dying flag is true either because this call started a death or because the
        // row already began in state 200.
        EXPECT_EQ(PlayerState == PLAYER_STATE_DYING, c.starts || c.state == 200);
        // A start sets health to -20, which is outside the 0 to -9 range. The row for -20 shows
        // that such a health starts nothing, so a second call during the same death changes
        // nothing. The start also clears the AI timer and sets the input timer to 12.
        if (c.starts) {
            EXPECT_EQ(PlayerHealth, -20);
            EXPECT_EQ(PlayerAITimer, 0);
            EXPECT_EQ(PlayerInputTimer, 12);
        } else {
            EXPECT_EQ(PlayerHealth, c.health);
        }
    }
}

// Timeline of a death. Horizontal speed is zeroed in every frame. For frames 1 to 12 the body
// hangs at its height. Frame 13 is the first where y falls, which is the upward hop. Frame 101 is
// the first with InGameInitialized at 0, which marks the stage rebuild.
TEST_F(Sequences, DeathHangsTwelveFramesHopsInTheThirteenthAndRebuildsInTheHundredAndFirst) {
    PlayerY = 30000;
    PlayerVelX = 500;
    PlayerHealth = 0;
    int hop = 0, rebuild = 0;
    // The loop stops in the rebuild frame, or after 120 frames if the rebuild never comes.
    for (int frame = 1; frame <= 120 && rebuild == 0; frame++) {
        int y = PlayerY;
        HeroFrame();
        EXPECT_EQ(PlayerVelX, 0);
        if (frame <= 12) {
            EXPECT_EQ(PlayerY, 30000) << frame;
        }
        // Only the first frame that moves the hero up is kept; later rises during the fall do not
        // overwrite it.
        if (hop == 0 && PlayerY < y) hop = frame;
        if (InGameInitialized == 0) rebuild = frame;
    }
    EXPECT_EQ(hop, 13);
    EXPECT_EQ(rebuild, 101);
    EXPECT_EQ(PlimboState, STATE_INTERMISSION);
    // After the rebuild the test expects 2 lives, and the sequence also lands in the intermission
    // state.
    EXPECT_EQ(PlayerLives, 2);
    EXPECT_EQ(PlayerState, PLAYER_STATE_DYING);  // the stage start sets 0
    EXPECT_EQ(PlayerInputTimer, 0);
}

// With fast set, the 12-frame hang, the hop and the wait up to frame 101 all collapse into the one
// frame the death starts in. That frame also puts the state back to normal and clears the AI
// timer.
TEST_F(Sequences, FastDeathEndsInTheFrameItStarts) {
    fast = 1;
    PlayerHealth = 0;
    HeroFrame();
    EXPECT_EQ(InGameInitialized, 0);
    EXPECT_EQ(PlimboState, STATE_INTERMISSION);
    EXPECT_EQ(PlayerLives, 2);
    EXPECT_EQ(PlayerState, PLAYER_STATE_NORMAL);
    EXPECT_EQ(PlayerAITimer, 0);
}

// On the title screen a death takes the same 101 frames, but the state stays STATE_TITLE rather
// than moving to the intermission.
TEST_F(Sequences, DeathOnTheTitlesAttractStageRebuildsWithoutTheIntermission) {
    PlimboState = STATE_TITLE;
    PlayerHealth = -2;
    EXPECT_EQ(FramesUntil([] { return InGameInitialized == 0; }), 101);
    EXPECT_EQ(PlimboState, STATE_TITLE);
}

// In swim mode the swim delay is held at -3 through the 12-frame hang. The hero's y never drops
// below its start in any of the first 20 frames.
TEST_F(Sequences, DeathInWaterHasNoHop) {
    PlayerSwimMode = true;
    PlayerY = 30000;
    PlayerHealth = 0;
    for (int frame = 1; frame <= 20; frame++) {
        HeroFrame();
        if (frame <= 12) {
            EXPECT_EQ(PlayerSwimDelay, -3);
        }
        EXPECT_GE(PlayerY, 30000) << frame;  // no hop; the body floats in the hero's own move
    }
}

// At 1500 a frame the hero's top is at -5500 after frame 17 and at -7000 after frame 18. That
// makes frame 19 the first to begin past the limit. It still rises another 1500, to -8500, before
// the state returns to normal.
TEST_F(Sequences, SpringWarpRisesUntilSixtyPixelsAboveThePicture) {
    PlayerState = PLAYER_STATE_SPRING_WARP;
    PlayerY = 20000;
    PlimboSection = 0;
    int frames = FramesUntil([] { return PlayerState == PLAYER_STATE_NORMAL; });
    // It ends in the frame that starts with the hero's top above -60 px.
    EXPECT_EQ(frames, 19);
    EXPECT_EQ(PlayerY, 20000 - 1500 * 18 - 1500);
    // The warp lands in section 5. It starts the black fade (blackx 1, blacktm 20), sets the input
    // timer to -1 and clears the AI timer.
    EXPECT_EQ(PlimboSection, 5);
    EXPECT_EQ(blackx, 1);
    EXPECT_EQ(blacktm, 20);
    EXPECT_EQ(PlayerInputTimer, -1);
    EXPECT_EQ(PlayerAITimer, 0);
}

// Ground fills slot 0 and a side pipe of subtype 6 fills slot 9. The hero stands on the ground to
// the pipe's left and is pushed right each frame until his state leaves normal.
TEST_F(Sequences, SidePipeOfSubtypeSixLaunchesTheHeroToHisDeath) {
    PlaceObject(0, 0, 36000, 48000, 3000, OBJECT_GREEN_BLOCK, 0);  // ground
    PlaceObject(9, 30000, 30100, 6000, 5900, OBJECT_SIDE_PIPE, 6);
    PlayerX = 26000;
    PlayerY = 36000 - 3500;
    int frames = 0;
    // Speed and the action input are set again before every frame, since HeroFrame may change
    // them. The frame counter caps the walk at 100 frames.
    while (PlayerState == PLAYER_STATE_NORMAL && frames++ < 100) {
        PlayerVelX = 300;  // walking right
        PlayerAction[4] = 1;
        HeroFrame();
    }
    ASSERT_EQ(PlayerState, PLAYER_STATE_LAUNCHED);
    // Health reaches 0 only after more than 10 launched frames, with the hero far above the
    // screen.
    int launched = FramesUntil([] { return PlayerHealth == 0; });
    EXPECT_LT(PlayerY, kPlayerHiddenY / 2);  // hidden, then moved on by his speed
    EXPECT_GT(launched, 10);
    // Health is set to 0 in one frame, and the death only starts in the next frame.
    HeroFrame();
    EXPECT_EQ(PlayerState, PLAYER_STATE_DYING);
}

// Each ride keeps section 0 through 19 frames and moves the hero 240 a frame for 16 of them along
// the pipe's axis. Frame 20 then switches the section, hides the hero and sets the sub-state to
// PIPE_ROCKET_TRAP. It also starts the 20-frame black fade.
TEST_F(Sequences, PipeRidesEndInTheirSections) {
    struct Case {
        int kind, section, dx, dy;
    };
    // dx and dy are the total shift 240 * 16 = 3840: downward for the two vertical pipes and
    // rightward for the side entry.
    const Case cases[] = {
        {PIPE_NEXT_SECTION, 1, 0, 240 * 16},
        {PIPE_SKIP_TEN, 10, 0, 240 * 16},
        {PIPE_SIDE_ENTRY, 1, 240 * 16, 0},
    };
    for (const Case& c : cases) {
        ObjectsFixtureReset();
        PlimboSection = 0;
        PlayerX = 20000;
        PlayerY = 20000;
        PlayerState = PLAYER_STATE_PIPE;
        PlayerSubState = c.kind;
        PlayerAITimer = 0;
        // Nineteen frames, one short of the section switch.
        for (int frame = 1; frame <= 19; frame++) HeroFrame();
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(PlayerX, 20000 + c.dx);
        EXPECT_EQ(PlayerY, 20000 + c.dy);
        EXPECT_EQ(PlimboSection, 0);
        // The twentieth frame, in which the section changes.
        HeroFrame();
        EXPECT_EQ(PlimboSection, c.section);
        EXPECT_EQ(PlayerY, kPlayerHiddenY);
        EXPECT_EQ(PlayerSubState, PIPE_ROCKET_TRAP);
        EXPECT_EQ(blackx, 1);
        EXPECT_EQ(blacktm, 20);
        // Hidden in the pipe through the fade; an empty slot 28 never wraps.
        for (int frame = 0; frame < 20; frame++) HeroFrame();
        EXPECT_EQ(PlayerState, PLAYER_STATE_PIPE);
        EXPECT_EQ(PlayerY, kPlayerHiddenY);
        EXPECT_EQ(ObjectX[28], INT_MIN);
    }
}

// Both deadly kinds show no caption for 18 frames. In frame 19 the hero becomes trapped with
// health 0, and a 30-frame caption appears whose type depends on the kind. Frame 20 starts the
// death, and the section is never changed.
TEST_F(Sequences, DeadlyPipesShowTheirCaptionThenTheDeathStartsInsideThePipe) {
    for (int kind : {PIPE_DEATH, PIPE_DEATH_ALT}) {
        ObjectsFixtureReset();
        PlayerState = PLAYER_STATE_PIPE;
        PlayerSubState = kind;
        for (int frame = 1; frame <= 18; frame++) HeroFrame();
        EXPECT_EQ(PlayerMessageTimer, 0);
        HeroFrame();
        EXPECT_EQ(PlayerState, PLAYER_STATE_TRAPPED);
        EXPECT_EQ(PlayerHealth, 0);
        EXPECT_EQ(PlayerMessageTimer, 30);
        EXPECT_EQ(PlayerMessageType, kind == PIPE_DEATH ? PLAYER_MSG_FIREWORKS : PLAYER_MSG_DONE_FOR);
        HeroFrame();
        EXPECT_EQ(PlayerState, PLAYER_STATE_DYING);
        EXPECT_EQ(PlimboSection, 0);
    }
}

// A down pipe fills slot 28 with the hero standing on it. Pressing action 3 for one frame puts him
// in the pipe with the rocket sub-state. T counts the frames after that entry frame.
TEST_F(Sequences, RocketPipeShakesFliesOffAndTheHiddenHeroDies) {
    const int x0 = 30000, y0 = 30000;
    PlaceObject(28, x0, y0, 6000, 6000, OBJECT_DOWN_PIPE, 0);
    PlayerX = 31000;
    PlayerY = y0 - 3500;
    PlayerAction[3] = 1;
    HeroFrame();
    ASSERT_EQ(PlayerState, PLAYER_STATE_PIPE);
    ASSERT_EQ(PlayerSubState, PIPE_ROCKET_TRAP);
    int yIn = PlayerY;
    for (int T = 1; T <= 160; T++) {
        HeroFrame();
        if (T <= 16) {
            // He sinks 240 a frame for 16 frames and is hidden in frame 17.
            ASSERT_EQ(PlayerY, yIn + 240 * T);
        }
        if (T == 17) {
            EXPECT_EQ(PlayerY, kPlayerHiddenY);
        }
        // The pipe shakes sideways: it is still in place at frame 22, then moves 100 left at 23
        // and 100 right at 44. Later it moves 300 left at 61 and 300 right at 94.
        if (T == 22) {
            EXPECT_EQ(ObjectX[28], x0);
        }
        if (T == 23) {
            EXPECT_EQ(ObjectX[28], x0 - 100);
        }
        if (T == 44) {
            EXPECT_EQ(ObjectX[28], x0 + 100);
        }
        if (T == 61) {
            EXPECT_EQ(ObjectX[28], x0 - 300);
        }
        if (T == 94) {
            EXPECT_EQ(ObjectX[28], x0 + 300);
        }
        // The climb starts in frame 110. Frame 110 moves the pipe up 100 and frame 111 moves it up
        // another 180.
        if (T == 109) {
            EXPECT_EQ(ObjectY[28], y0);
        }
        if (T == 110) {
            EXPECT_EQ(ObjectY[28], y0 - 100);
        }
        if (T == 111) {
            EXPECT_EQ(ObjectY[28], y0 - 280);
        }
        // The sequence holds the pipe state through frame 159.
        if (T < 160) {
            ASSERT_EQ(PlayerState, PLAYER_STATE_PIPE) << T;
        }
    }
    // 19 frames speeding up by 80 from 100, then 32 at 1600.
    EXPECT_EQ(ObjectY[28], y0 - (19 * 100 + 80 * 171) - 32 * 1600);
    // Frames 110 through 160 are 51 climbing frames, the 19 accelerating ones plus 32 at full
    // speed. The state returns to normal in frame 160 with health 0, and the next frame starts the
    // death.
    EXPECT_EQ(PlayerState, PLAYER_STATE_NORMAL);
    EXPECT_EQ(PlayerHealth, 0);
    HeroFrame();
    EXPECT_EQ(PlayerState, PLAYER_STATE_DYING);
}

// The hero is placed directly in a pipe with sub-state PIPE_THROWN_BACK. Over frames 1 to 16 he
// moves right 240 a frame and ends 1100 higher.
TEST_F(Sequences, SidePipeOfSubtypeZeroThrowsTheHeroBackToHisDeath) {
    PlayerX = 20000;
    PlayerY = 30000;
    PlayerState = PLAYER_STATE_PIPE;
    PlayerSubState = PIPE_THROWN_BACK;
    for (int T = 1; T <= 48; T++) {
        HeroFrame();
        if (T == 16) {
            EXPECT_EQ(PlayerX, 20000 + 240 * 16);
            EXPECT_EQ(PlayerY, 30000 - 1100);
        }
        // By frame 24 the throw has started: he is 2000 left of the exit and faces left (direction
        // 0).
        if (T == 24) {
            EXPECT_EQ(PlayerX, 20000 + 240 * 16 - 2000);
            EXPECT_EQ(PlayerLookingDirection, 0);
        }
        if (T == 47) {
            EXPECT_EQ(PlayerState, PLAYER_STATE_PIPE);
        }
    }
    // The throw moves him 2000 a frame in frames 24 through 48, which is 25 frames. He ends at
    // 3840 - 50000 from the start, with the state normal and health 0.
    EXPECT_EQ(PlayerState, PLAYER_STATE_NORMAL);
    EXPECT_EQ(PlayerHealth, 0);
    EXPECT_EQ(PlayerX, 20000 + 240 * 16 - 2000 * 25);
}

// The pole fills slot 4, and a hero overlapping it enters the goal-pole state in one frame,
// snapped to x 38000. The checkpoint starts at 2 so that finishing can be seen to clear it.
TEST_F(Sequences, GoalPoleSlidesWalksRecordsAndSavesTheLevelOnce) {
    PlaceObject(4, 40000, 6000, 3000, 30000, OBJECT_GOAL_POLE, 0);
    PlayerX = 40000;
    PlayerY = 10000;
    CurrentPlayerCheckpoint = 2;
    HeroFrame();
    ASSERT_EQ(PlayerState, PLAYER_STATE_GOAL_POLE);
    EXPECT_EQ(PlayerX, 38000);
    int y = PlayerY, x = PlayerX;
    for (int T = 1; T <= 249; T++) {
        HeroFrame();
        // The slide starts in frame 2 at 600 a frame, so frame 42 has covered 41 slides.
        if (T == 2) {
            EXPECT_EQ(PlayerY, y + 600);
        }
        if (T == 42) {
            EXPECT_EQ(PlayerY, y + 600 * 41);
        }
        // In frame 44 he walks 300 to the right of the grab position.
        if (T == 44) {
            EXPECT_EQ(PlayerX, x + 300);
        }
        if (T == 110) {
            EXPECT_LT(PlayerY, kPlayerHiddenY / 2);
        }
        EXPECT_EQ(PlayerInputTimer, 2);  // 3, less the frame's own count
    }
    // Nothing is saved before frame 250. That frame writes one LEVEL_FINISHED line and records {0,
    // 1, 1}, and it also advances the level, clears section and checkpoint, and starts the rebuild
    // into the intermission.
    EXPECT_EQ(SavedLines("LEVEL_FINISHED 0 1 1"), 0);
    EXPECT_EQ(PlimboLevel, 1);
    HeroFrame();
    EXPECT_EQ(SavedLines("LEVEL_FINISHED 0 1 1"), 1);
    EXPECT_EQ(PlimboGlobalConfig.FinishedLevels.count({0, 1, 1}), 1u);
    EXPECT_EQ(PlimboLevel, 2);
    EXPECT_EQ(PlimboSection, 0);
    EXPECT_EQ(CurrentPlayerCheckpoint, 0);
    EXPECT_EQ(InGameInitialized, 0);
    EXPECT_EQ(PlimboState, STATE_INTERMISSION);

    // Finishing the same level again keeps one record.
    PlimboLevel = 1;
    // With the AI timer at 249, the next frame is the last frame of the sequence, so the finish
    // can be repeated without sliding again.
    PlayerState = PLAYER_STATE_GOAL_POLE;
    PlayerAITimer = 249;
    HeroFrame();
    // The repeat writes no second line, and the finished set still holds one entry.
    EXPECT_EQ(SavedLines("LEVEL_FINISHED 0 1 1"), 1);
    EXPECT_EQ(PlimboGlobalConfig.FinishedLevels.size(), 1u);
}

// Each row jumps straight to the goal sequence's final frame. Only game 0 at 3-1 section 0 and
// game 1500 at 1-4 section 0 are last: they return to the title with level 0 and 2 lives. Every
// other row goes to the intermission with the next level and 3 lives, and every row records the
// finished level.
TEST_F(Sequences, LastLevelOfAGameReturnsToTheTitleWithTwoLives) {
    struct Case {
        int game, world, level, section;
        bool last;
    };
    const Case cases[] = {
        {0, 3, 1, 0, true},    {1500, 1, 4, 0, true},  {0, 3, 1, 1, false},
        {0, 1, 4, 0, false},   {1500, 3, 1, 0, false}, {300, 1, 4, 0, false},
    };
    for (const Case& c : cases) {
        ObjectsFixtureReset();
        currentGame = c.game;
        PlimboWorld = c.world;
        PlimboLevel = c.level;
        PlimboSection = c.section;
        PlayerState = PLAYER_STATE_GOAL_POLE;
        PlayerAITimer = 249;
        HeroFrame();
        SCOPED_TRACE(testing::Message() << c.game << " " << c.world << "-" << c.level << "." << c.section);
        EXPECT_EQ(PlimboGlobalConfig.FinishedLevels.count({c.game, c.world, c.level}), 1u);
        EXPECT_EQ(PlimboState, c.last ? STATE_TITLE : STATE_INTERMISSION);
        EXPECT_EQ(PlimboLevel, c.last ? 0 : c.level + 1);
        EXPECT_EQ(PlayerLives, c.last ? 2 : 3);
        EXPECT_EQ(InGameInitialized, 0);
    }
}

// A castle at level 4 runs 439 frames. The walk ends by frame 100, and the scroll of 500 a frame
// runs for 59 frames. Two closing texts are written into the background table, and the world
// changes only in frame 440. That frame records 1-4, moves to world 2 level 1 and the
// intermission, and leaves ending at 0.
TEST_F(Sequences, CastleScrollsShowsTheClosingTextsAndOpensTheNextWorld) {
    PlimboLevel = 4;
    BackgroundCount = 40;
    PlayerState = PLAYER_STATE_CASTLE;
    PlayerX = 30000;
    for (int T = 1; T <= 439; T++) {
        if (T > 100) PlayerVelX = 0;  // friction, which this fixture leaves out
        HeroFrame();
        if (T == 101) {
            EXPECT_EQ(PlayerVelX, 0);  // the walk ends at frame 100
        }
    }
    EXPECT_EQ(fx, 500 * 59);
    EXPECT_EQ(fzx, 500 * 59);
    // Written at the cursor, which wraps after slot 40.
    EXPECT_EQ(BackgroundType[40], 101);
    EXPECT_EQ(BackgroundX[40], 454200);
    EXPECT_EQ(BackgroundY[40], 11600);
    EXPECT_EQ(BackgroundType[0], 102);
    EXPECT_EQ(BackgroundX[0], 448400);
    EXPECT_EQ(BackgroundY[0], 17400);
    EXPECT_EQ(BackgroundCount, 1);
    EXPECT_EQ(PlimboWorld, 1);
    HeroFrame();
    EXPECT_EQ(PlimboGlobalConfig.FinishedLevels.count({0, 1, 4}), 1u);
    EXPECT_EQ(SavedLines("LEVEL_FINISHED 0 1 4"), 1);
    EXPECT_EQ(PlimboWorld, 2);
    EXPECT_EQ(PlimboLevel, 1);
    EXPECT_EQ(PlimboState, STATE_INTERMISSION);
    EXPECT_EQ(ending, 0);
}

// Every row scrolls 500 a frame for 101 frames and writes its two texts to slots 0 and 1. Every
// row sets ending to 1, records its level and keeps its world. Only game 0, world 1, level 4
// outside random mode still walks at 250 in frame 150.
TEST_F(Sequences, FinalCastleOfTheFirstGameWalksToTheEndAndStartsTheStaffRoll) {
    struct Case {
        int game, world, level, random;
        bool walksOn;
    };
    const Case cases[] = {{0, 1, 4, 0, true}, {0, 1, 4, 1, false}, {0, 3, 4, 0, false}, {1500, 1, 4, 0, false}};
    for (const Case& c : cases) {
        ObjectsFixtureReset();
        currentGame = c.game;
        PlimboWorld = c.world;
        PlimboLevel = c.level;
        PlimboRandomMode = c.random;
        BackgroundCount = 99;  // left outside the table by a builder
        PlayerState = PLAYER_STATE_FINAL_CASTLE;
        PlayerX = 60000;
        for (int T = 1; T <= 440; T++) {
            // Speed is zeroed before each frame after 100, so a speed of 250 seen after frame 150
            // must have been set by the sequence in that frame.
            if (T > 100) PlayerVelX = 0;
            HeroFrame();
            if (T == 150) {
                EXPECT_EQ(PlayerVelX, c.walksOn ? 250 : 0);
            }
        }
        SCOPED_TRACE(testing::Message() << c.game << " " << c.world << "-" << c.level);
        EXPECT_EQ(fx, 500 * 101);
        EXPECT_EQ(BackgroundX[0], 338200);
        EXPECT_EQ(BackgroundX[1], 332400);
        EXPECT_EQ(BackgroundCount, 2);
        EXPECT_EQ(ending, 1);
        EXPECT_EQ(PlimboGlobalConfig.FinishedLevels.count({c.game, c.world, c.level}), 1u);
        EXPECT_EQ(PlimboWorld, c.world);
    }
}

// A walk timer of 2500 loses 2000 and turns the walk frame from 0 to 1. Facing right leaves mirror
// at 0.
TEST_F(Sequences, HeroPictureTurnsTheWalkFrameAndMirrorsWhenFacingLeft) {
    PlayerWalkAnimTimer = 2500;
    PlayerWalkAnim = 0;
    PlayerLookingDirection = 1;
    mirror = 0;
    RenderPlayer();
    EXPECT_EQ(PlayerWalkAnimTimer, 500);
    EXPECT_EQ(PlayerWalkAnim, 1);
    EXPECT_EQ(mirror, 0);
    PlayerWalkAnimTimer = 4500;  // once per frame only
    PlayerLookingDirection = 0;
    RenderPlayer();
    // From 4500 only one step of 2000 is taken, reaching 2500, and the frame turns back to 0.
    // Facing left sets mirror.
    EXPECT_EQ(PlayerWalkAnimTimer, 2500);
    EXPECT_EQ(PlayerWalkAnim, 0);
    EXPECT_EQ(mirror, 1);
    // The test puts mirror back to 0 for the tests that follow.
    mirror = 0;
}

// A small level: ground, a checkpoint flag, a goal pole; the hero walks right.
TEST_F(Sequences, WalkThroughALevelTakingTheFlagDyingAndReachingTheGoal) {
    // The ground is 400000 wide, the checkpoint flag fills slot 1 at x 60000 and the goal pole
    // fills slot 2 at x 150000.
    PlaceObject(0, 0, 36000, 400000, 6000, OBJECT_GREEN_BLOCK, 0);
    PlaceObject(1, 60000, 26000, 3000, 10000, OBJECT_CHECKPOINT, 0);
    PlaceObject(2, 150000, 6000, 3000, 30000, OBJECT_GOAL_POLE, 0);
    scrollx = 1000000;
    PlayerY = 36000 - 3500;
    // Speed is pushed only in the normal state, so the goal and death sequences keep control of
    // it. The camera follows after each frame.
    auto walk = [] {
        if (PlayerState == PLAYER_STATE_NORMAL) PlayerVelX = 300;
        HeroFrame();
        MoveCamera();
    };
    int frames = 0;
    while (CurrentPlayerCheckpoint == 0 && frames++ < 1000) walk();
    // Taking the flag sets the checkpoint to 1, leaves the hero grounded and moves the flag object
    // to kCheckpointTakenX.
    EXPECT_EQ(CurrentPlayerCheckpoint, 1);
    EXPECT_EQ(PlayerGrounded, 1);
    EXPECT_EQ(ObjectX[1], kCheckpointTakenX);

    // Struck down: the death runs out and the count of flags survives it.
    PlayerHealth = 0;
    // The death takes the same 101 frames as in the death test, and the checkpoint count is not
    // reset by it.
    frames = FramesUntil([] { return InGameInitialized == 0; });
    EXPECT_EQ(frames, 101);
    EXPECT_EQ(CurrentPlayerCheckpoint, 1);
    EXPECT_EQ(PlayerLives, 2);

    // Back in play past the flag, on to the pole.
    PlimboState = STATE_IN_GAME;
    // The test puts the hero back in play by hand: in game, initialised, normal, alive, on the
    // ground and not falling.
    InGameInitialized = 1;
    PlayerState = PLAYER_STATE_NORMAL;
    PlayerHealth = 1;
    PlayerY = 36000 - 3500;
    PlayerVelY = 0;
    frames = 0;
    while (PlayerState == PLAYER_STATE_NORMAL && frames++ < 1000) walk();
    ASSERT_EQ(PlayerState, PLAYER_STATE_GOAL_POLE);
    frames = 0;
    while (PlimboLevel == 1 && frames++ < 1000) walk();
    // Counting the grab frame, 250 frames pass before the level changes, matching the goal-pole
    // test's 249 frames plus one. The checkpoint is cleared at the end.
    EXPECT_EQ(frames, 250);
    EXPECT_EQ(SavedLines("LEVEL_FINISHED 0 1 1"), 1);
    EXPECT_EQ(PlimboLevel, 2);
    EXPECT_EQ(CurrentPlayerCheckpoint, 0);
}

}  // namespace
