// World 1 of the first game played from the title as a player plays it: the
// level select, the lives screen, then fixed key scripts through the real
// frame, with the generator seeded so every replay runs the same way.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "game/global_vars.h"
#include "game/objects.h"
#include "game/pause.h"
#include "game/player.h"
#include "game/player_sequences.h"
#include "game/world.h"
#include "platform/config.h"
#include "platform/crossplatform.h"
#include "tests/harness.h"
#include "tests/harness_menu.h"
#include "tests/harness_replay.h"

namespace {

constexpr unsigned kSeed = 1;
constexpr uint32_t kKeyF1 = 0x4000003A;

// Level 1-1 from its first frame to the goal pole: over the first pipe, the
// pits and the falling floor, up the staircase and onto the pole's top.
const std::vector<SHeldKeys> kLevel11ToGoal = {
    {HOLD_RIGHT, 9}, {HOLD_RIGHT | HOLD_JUMP, 5}, {HOLD_RIGHT, 14}, {HOLD_RIGHT | HOLD_JUMP, 17},
    {HOLD_LEFT | HOLD_JUMP, 7}, {HOLD_RIGHT | HOLD_JUMP, 42}, {HOLD_NONE, 9}, {HOLD_LEFT, 4},
    {HOLD_RIGHT, 26}, {HOLD_RIGHT | HOLD_JUMP, 7}, {HOLD_NONE, 8}, {HOLD_RIGHT | HOLD_JUMP, 7},
    {HOLD_LEFT | HOLD_JUMP, 8}, {HOLD_JUMP, 3}, {HOLD_RIGHT, 9}, {HOLD_RIGHT | HOLD_JUMP, 52},
    {HOLD_LEFT, 3}, {HOLD_RIGHT, 24}, {HOLD_RIGHT | HOLD_JUMP, 7}, {HOLD_NONE, 4},
    {HOLD_RIGHT | HOLD_JUMP, 9}, {HOLD_LEFT | HOLD_JUMP, 6}, {HOLD_RIGHT | HOLD_JUMP, 4}, {HOLD_JUMP, 11},
    {HOLD_RIGHT, 7}, {HOLD_RIGHT | HOLD_JUMP, 9}, {HOLD_RIGHT, 22}, {HOLD_RIGHT | HOLD_JUMP, 26},
    {HOLD_NONE, 10}, {HOLD_RIGHT, 14}, {HOLD_JUMP, 31}, {HOLD_LEFT, 3}, {HOLD_RIGHT | HOLD_JUMP, 7},
    {HOLD_LEFT | HOLD_JUMP, 4}, {HOLD_RIGHT | HOLD_JUMP, 66}, {HOLD_RIGHT, 14}, {HOLD_RIGHT | HOLD_JUMP, 61},
};

// Level 1-1 from its first frame to the checkpoint flag on the brick of
// column 66, which the hero touches in the script's last frame.
const std::vector<SHeldKeys> kLevel11ToCheckpoint = {
    {HOLD_RIGHT, 9}, {HOLD_RIGHT | HOLD_JUMP, 5}, {HOLD_RIGHT, 14}, {HOLD_RIGHT | HOLD_JUMP, 17},
    {HOLD_LEFT | HOLD_JUMP, 7}, {HOLD_RIGHT | HOLD_JUMP, 31}, {HOLD_JUMP, 5}, {HOLD_RIGHT, 6},
    {HOLD_NONE, 9}, {HOLD_LEFT, 4}, {HOLD_RIGHT, 12}, {HOLD_RIGHT | HOLD_JUMP, 5}, {HOLD_NONE, 5},
    {HOLD_RIGHT, 4}, {HOLD_RIGHT | HOLD_JUMP, 7}, {HOLD_NONE, 8}, {HOLD_RIGHT | HOLD_JUMP, 7},
    {HOLD_LEFT | HOLD_JUMP, 8}, {HOLD_JUMP, 3}, {HOLD_RIGHT, 9}, {HOLD_RIGHT | HOLD_JUMP, 14},
    {HOLD_JUMP, 14}, {HOLD_RIGHT, 3}, {HOLD_RIGHT | HOLD_JUMP, 13}, {HOLD_RIGHT, 8}, {HOLD_LEFT, 3},
    {HOLD_RIGHT | HOLD_JUMP, 9}, {HOLD_RIGHT, 8}, {HOLD_JUMP, 5}, {HOLD_RIGHT, 2},
    {HOLD_RIGHT | HOLD_JUMP, 7}, {HOLD_RIGHT, 2}, {HOLD_NONE, 2}, {HOLD_RIGHT | HOLD_JUMP, 9},
    {HOLD_RIGHT, 8}, {HOLD_JUMP, 9}, {HOLD_RIGHT, 8}, {HOLD_RIGHT | HOLD_JUMP, 5}, {HOLD_RIGHT, 8},
};
// Level 1-2 from its first frame to the goal pole: over the side pipe onto
// the exit pipe and down, through the underground section to the side pipe
// at its end, and up the staircase of the last section.
const std::vector<SHeldKeys> kLevel12ToGoal = {
    {HOLD_LEFT, 5}, {HOLD_LEFT | HOLD_JUMP, 9}, {HOLD_RIGHT, 16}, {HOLD_LEFT | HOLD_JUMP, 2},
    {HOLD_RIGHT | HOLD_DOWN, 19}, {HOLD_LEFT | HOLD_JUMP, 4}, {HOLD_RIGHT, 14}, {HOLD_RIGHT | HOLD_JUMP, 36},
    {HOLD_LEFT, 9}, {HOLD_RIGHT | HOLD_DOWN, 42}, {HOLD_JUMP, 7}, {HOLD_RIGHT | HOLD_JUMP, 17},
    {HOLD_NONE, 5}, {HOLD_RIGHT | HOLD_DOWN, 9}, {HOLD_RIGHT | HOLD_JUMP, 26}, {HOLD_LEFT | HOLD_JUMP, 13},
    {HOLD_RIGHT | HOLD_DOWN, 3}, {HOLD_LEFT | HOLD_JUMP, 4}, {HOLD_RIGHT | HOLD_JUMP, 7}, {HOLD_NONE, 7},
    {HOLD_RIGHT, 5}, {HOLD_RIGHT | HOLD_JUMP, 34}, {HOLD_RIGHT, 2}, {HOLD_RIGHT | HOLD_JUMP, 8},
    {HOLD_RIGHT, 6}, {HOLD_LEFT | HOLD_JUMP, 5}, {HOLD_RIGHT, 34}, {HOLD_RIGHT | HOLD_JUMP, 20},
    {HOLD_JUMP, 29}, {HOLD_RIGHT, 8}, {HOLD_JUMP, 10}, {HOLD_RIGHT, 8}, {HOLD_RIGHT | HOLD_JUMP, 115},
    {HOLD_DOWN, 8}, {HOLD_RIGHT | HOLD_JUMP, 14}, {HOLD_LEFT, 5}, {HOLD_RIGHT | HOLD_JUMP, 10},
    {HOLD_DOWN, 20}, {HOLD_LEFT | HOLD_JUMP, 7}, {HOLD_RIGHT, 17}, {HOLD_RIGHT | HOLD_JUMP, 13},
    {HOLD_LEFT | HOLD_JUMP, 5}, {HOLD_RIGHT, 12}, {HOLD_RIGHT | HOLD_JUMP, 7}, {HOLD_RIGHT, 17},
    {HOLD_RIGHT | HOLD_JUMP, 6}, {HOLD_DOWN, 32}, {HOLD_RIGHT | HOLD_JUMP, 5}, {HOLD_LEFT, 5},
    {HOLD_RIGHT | HOLD_JUMP, 32}, {HOLD_RIGHT, 9}, {HOLD_JUMP, 37}, {HOLD_RIGHT, 33},
    {HOLD_RIGHT | HOLD_JUMP, 20}, {HOLD_LEFT | HOLD_JUMP, 3}, {HOLD_RIGHT | HOLD_JUMP, 75},
    {HOLD_RIGHT | HOLD_DOWN, 14}, {HOLD_JUMP, 14},
};

// The checkpoint flag of 1-1: column 66, row 7.
constexpr int kFlag11X = 66 * 2900;
constexpr int kFlag11Y = (7 * 29 - 12) * 100;

// The goal pole of 1-1 stands in column 123; the hero is put 20 px left of it.
constexpr int kGoalPole11X = 123 * 2900;

int FlagSlot() {
    for (int i = 0; i < kObjectSlots; i++)
        if (ObjectType[i] == OBJECT_CHECKPOINT) return i;
    return -1;
}

// What a replay saw of the hero on every frame.
struct SReplayLog {
    int deaths = 0;
    int firstGoalFrame = -1;
    int checkpointFrame = -1;
    int flagXAtCheckpoint = 0;
    int frames = 0;
    std::vector<int> sections;   // each section the stage was built for
    std::vector<int> pipeRides;  // the kind of each pipe ride begun
};
SReplayLog Log;

int PreviousState = PLAYER_STATE_NORMAL;

bool NoteFrame() {
    Log.frames++;
    if (PlayerState == PLAYER_STATE_DYING && PreviousState != PLAYER_STATE_DYING) Log.deaths++;
    if (PlayerState == PLAYER_STATE_PIPE && PreviousState != PLAYER_STATE_PIPE) Log.pipeRides.push_back(PlayerSubState);
    if (PlimboState == STATE_IN_GAME && InGameInitialized == 1 && (Log.sections.empty() || Log.sections.back() != PlimboSection))
        Log.sections.push_back(PlimboSection);
    PreviousState = PlayerState;
    if (PlayerState == PLAYER_STATE_GOAL_POLE && Log.firstGoalFrame < 0) Log.firstGoalFrame = Log.frames;
    if (CurrentPlayerCheckpoint > 0 && Log.checkpointFrame < 0) {
        Log.checkpointFrame = Log.frames;
        int flag = FlagSlot();
        Log.flagXAtCheckpoint = flag >= 0 ? ObjectX[flag] : 0;
    }
    return true;
}

bool UntilDeath() { return NoteFrame() && PlayerState != PLAYER_STATE_DYING; }

bool StageBuilt() { return PlimboState == STATE_IN_GAME && InGameInitialized == 1; }
bool LeftPlay() { return PlimboState != STATE_IN_GAME; }

bool SaveRecords(const std::string& text, int world, int level) {
    return text.find("LEVEL_FINISHED 0 " + std::to_string(world) + " " + std::to_string(level) + "\n") !=
           std::string::npos;
}

class World1Playthrough : public ::testing::Test {
  protected:
    void SetUp() override {
        ReplayFreshStart(kSeed);
        Log = SReplayLog();
        PreviousState = PLAYER_STATE_NORMAL;
    }
    void TearDown() override { ReleaseAllKeys(); }
};

TEST_F(World1Playthrough, Level11FromTheTitleToTheGoalIsRecordedAndLeadsToLevel12) {
    ASSERT_EQ(PlimboState, STATE_TITLE);
    ASSERT_EQ(ReplaySaveFileText(), "");

    // Return on the title opens the level select with only the first row open.
    ReplayOpenLevelSelect();
    ASSERT_EQ(PlimboState, STATE_MENU);
    ASSERT_EQ(PauseState, PAUSE_STATE_LEVEL_SELECT);
    EXPECT_TRUE(OptionsAvailable[0]);
    EXPECT_FALSE(OptionsAvailable[1]);

    // Choosing level 1 starts the game on the lives screen.
    ReplayPickRow(0);
    ASSERT_EQ(PlimboState, STATE_INTERMISSION);
    EXPECT_EQ(PlimboWorld, 1);
    EXPECT_EQ(PlimboLevel, 1);
    EXPECT_EQ(PlimboSection, 0);
    EXPECT_EQ(PlayerLives, 2);

    // The lives screen stays for 30 frames; the stage is built in the next.
    HarnessRunFrames(29);
    EXPECT_EQ(PlimboState, STATE_INTERMISSION);
    HarnessRunFrames(1);
    EXPECT_EQ(PlimboState, STATE_IN_GAME);
    EXPECT_EQ(InGameInitialized, 0);
    HarnessRunFrames(1);
    ASSERT_TRUE(StageBuilt());
    EXPECT_EQ(ObjectType[28], OBJECT_DOWN_PIPE);  // the rocket pipe of 1-1
    EXPECT_EQ(ObjectX[28], 84600);
    EXPECT_EQ(scrollx, 360000);

    // The key script runs the hero alive onto the goal pole in its last frame.
    ReplayHeldKeys(kLevel11ToGoal, NoteFrame);
    EXPECT_EQ(Log.deaths, 0);
    EXPECT_EQ(Log.firstGoalFrame, ReplayScriptFrames(kLevel11ToGoal));
    ASSERT_EQ(PlayerState, PLAYER_STATE_GOAL_POLE);
    EXPECT_EQ(HeroWorldX(), kGoalPole11X - 2000);
    EXPECT_TRUE(PlimboGlobalConfig.FinishedLevels.empty());  // recorded only at the end

    // Slide, walk off, and in the 250th frame the level is recorded and saved.
    EXPECT_EQ(ReplayRunUntil(LeftPlay, 400), 250);
    EXPECT_EQ(PlimboState, STATE_INTERMISSION);
    EXPECT_EQ(PlimboGlobalConfig.FinishedLevels.count({0, 1, 1}), 1u);
    EXPECT_EQ(PlimboGlobalConfig.FinishedLevels.size(), 1u);
    std::string save = ReplaySaveFileText();
    EXPECT_TRUE(SaveRecords(save, 1, 1)) << save;
    EXPECT_EQ(PlimboWorld, 1);
    EXPECT_EQ(PlimboLevel, 2);
    EXPECT_EQ(PlimboSection, 0);
    EXPECT_EQ(CurrentPlayerCheckpoint, 0);
    // The lives screen counted its first frame in the frame the goal ended.
    EXPECT_EQ(PlimboStateTimer, 1);
    EXPECT_EQ(PlayerLives, 2);

    // Through the lives screen into 1-2: a still camera and the exit pipe o0.
    EXPECT_EQ(ReplayRunUntil(StageBuilt, 100), 30);
    EXPECT_EQ(scrollx, 0);
    EXPECT_EQ(ObjectType[0], OBJECT_DOWN_PIPE);
    EXPECT_EQ(ObjectSubType[0], 1);
    EXPECT_EQ(PlayerState, PLAYER_STATE_NORMAL);

    // Back on the title, the level select has 1-1 marked and 1-2 open.
    HarnessPressKey(kKeyF1);
    HarnessReleaseKey(kKeyF1);
    HarnessRunFrames(2);
    ASSERT_EQ(PlimboState, STATE_TITLE);
    ReplayOpenLevelSelect();
    ASSERT_EQ(PlimboState, STATE_MENU);
    EXPECT_TRUE(ShowLevelAsFinished[0]);
    EXPECT_TRUE(OptionsAvailable[1]);
    EXPECT_FALSE(ShowLevelAsFinished[1]);
    EXPECT_FALSE(OptionsAvailable[2]);
}

TEST_F(World1Playthrough, Level12ThroughItsPipesToTheGoalAfterTheSaveFileOpenedIt) {
    // A save file from an earlier run says 1-1 is finished.
    {
        std::ofstream save(ReplaySaveFilePath());
        save << "LEVEL_FINISHED 0 1 1\nFULLSCREEN 0\nBETTER_GRAPHICS 1\n";
    }
    LoadConfig();
    ASSERT_EQ(PlimboGlobalConfig.FinishedLevels.count({0, 1, 1}), 1u);

    ReplayOpenLevelSelect();
    ASSERT_EQ(PlimboState, STATE_MENU);
    ASSERT_TRUE(OptionsAvailable[1]);
    ReplayPickRow(1);
    ASSERT_EQ(PlimboState, STATE_INTERMISSION);
    EXPECT_EQ(PlimboLevel, 2);
    ASSERT_EQ(ReplayRunUntil(StageBuilt, 100), 31);
    EXPECT_EQ(scrollx, 0);

    // Down the exit pipe into the underground, out by its side pipe, and
    // alive onto the goal pole in the script's last frame.
    ReplayHeldKeys(kLevel12ToGoal, NoteFrame);
    EXPECT_EQ(Log.deaths, 0);
    EXPECT_EQ(Log.sections, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Log.pipeRides, (std::vector<int>{PIPE_NEXT_SECTION, PIPE_SIDE_ENTRY}));
    EXPECT_EQ(Log.firstGoalFrame, ReplayScriptFrames(kLevel12ToGoal));
    ASSERT_EQ(PlayerState, PLAYER_STATE_GOAL_POLE);
    EXPECT_EQ(HeroWorldX(), 26 * 2900 - 2000);  // the pole of 1-2-2 is in column 26

    // Recorded beside 1-1 and saved; the game goes on to 1-3 at its start.
    EXPECT_EQ(ReplayRunUntil(LeftPlay, 400), 250);
    EXPECT_EQ(PlimboGlobalConfig.FinishedLevels.count({0, 1, 2}), 1u);
    EXPECT_EQ(PlimboGlobalConfig.FinishedLevels.size(), 2u);
    std::string save = ReplaySaveFileText();
    EXPECT_TRUE(SaveRecords(save, 1, 1)) << save;
    EXPECT_TRUE(SaveRecords(save, 1, 2)) << save;
    EXPECT_EQ(PlimboLevel, 3);
    EXPECT_EQ(PlimboSection, 0);
    EXPECT_EQ(ReplayRunUntil(StageBuilt, 100), 30);
    EXPECT_EQ(scrollx, 390000);
    EXPECT_EQ(BlockType[2], 117);  // the jump blocks in the pit of 1-3
}

TEST_F(World1Playthrough, ADeathAfterTheCheckpointRebuildsLevel11WithTheHeroOnTheFlag) {
    ASSERT_EQ(ReplayChooseLevel(0), 31);  // 30 frames of lives screen, 1 to build
    int flag = FlagSlot();
    ASSERT_GE(flag, 0);
    EXPECT_EQ(ObjectX[flag], kFlag11X);
    EXPECT_EQ(ObjectY[flag], kFlag11Y);

    // The hero touches the flag in the script's last frame: counted, and the
    // flag is taken away. Running on to the right, the falling floor over the
    // pit gives way under him and he falls out of the stage.
    std::vector<SHeldKeys> script = kLevel11ToCheckpoint;
    script.push_back({HOLD_RIGHT, 120});
    ReplayHeldKeys(script, UntilDeath);
    EXPECT_EQ(Log.checkpointFrame, ReplayScriptFrames(kLevel11ToCheckpoint));
    EXPECT_EQ(Log.flagXAtCheckpoint, -80000000);
    EXPECT_EQ(Log.deaths, 1);
    ASSERT_EQ(PlayerState, PLAYER_STATE_DYING);
    EXPECT_EQ(ObjectAI[7], 1);  // the floor o7 is falling
    EXPECT_GT(PlayerY, 51999);  // fell out below the picture
    EXPECT_EQ(CurrentPlayerCheckpoint, 1);

    // The death sequence: 100 frames, one life less, then the lives screen.
    EXPECT_EQ(ReplayRunUntil(LeftPlay, 200), 100);
    EXPECT_EQ(PlimboState, STATE_INTERMISSION);
    EXPECT_EQ(PlayerLives, 1);
    EXPECT_EQ(ReplayRunUntil(StageBuilt, 100), 30);

    // The same level is rebuilt, the trap reset, and the hero starts on the
    // flag he reached; the camera, centred on the flag by the build, has come
    // on to hold him at its scroll point in the same frame. The flag is gone.
    EXPECT_EQ(PlimboWorld, 1);
    EXPECT_EQ(PlimboLevel, 1);
    EXPECT_EQ(PlimboSection, 0);
    EXPECT_EQ(CurrentPlayerCheckpoint, 1);
    EXPECT_EQ(PlayerState, PLAYER_STATE_NORMAL);
    EXPECT_EQ(PlayerHealth, 1);
    EXPECT_EQ(fx, kFlag11X - PlayerScrollCenterX);
    EXPECT_EQ(HeroWorldX(), kFlag11X);
    EXPECT_EQ(ObjectX[flag], -80000000);
    EXPECT_EQ(ObjectType[7], OBJECT_FALLING_FLOOR);
    EXPECT_EQ(ObjectY[7], 36500);
    EXPECT_EQ(ObjectAI[7], 0);
    EXPECT_EQ(ObjectType[28], OBJECT_DOWN_PIPE);

    // He drops onto the brick under the flag and stands there.
    HarnessRunFrames(20);
    EXPECT_EQ(PlayerState, PLAYER_STATE_NORMAL);
    EXPECT_EQ(PlayerY, (9 * 29 - 12) * 100 - 3600 + 100);
    EXPECT_EQ(HeroWorldX(), kFlag11X);
}

}  // namespace
