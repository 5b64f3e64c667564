// Replays of real play: a level chosen on the title's level select, then a
// fixed script of held keys, one entry per run of frames, with no wall clock.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The keys a player holds, as bits of one mask.
enum : unsigned {
    HOLD_NONE = 0,
    HOLD_LEFT = 1,
    HOLD_RIGHT = 2,
    HOLD_JUMP = 4,
    HOLD_DOWN = 8,
};

// The keys in `held` are down for `frames` passes of the outer loop.
struct SHeldKeys {
    unsigned held;
    int frames;
};

// The game at start-up with nothing finished and the generator seeded, then
// the title run for one frame with no keys.
void ReplayFreshStart(unsigned seed);
// From the title: Return opens the level select (and is let go).
void ReplayOpenLevelSelect();
// In the level select: Down moves `row` rows, z chooses the row and is let
// go, and one more frame lets the title act on the choice.
void ReplayPickRow(int row);
// Both of the above, then the intermission runs until the stage is built
// and has played its first frame; returns the frames of that wait.
int ReplayChooseLevel(int row);
// Holds the keys of each entry for its frames (presses and releases only
// where the held set changes) and lets every key go at the end. `onFrame`,
// when given, is called after every frame and stops the replay by returning
// false. Returns the frames run.
int ReplayHeldKeys(const std::vector<SHeldKeys>& script, bool (*onFrame)() = nullptr);
// Runs frames with no key held until `done` answers true or `limit` frames
// have run; returns the frames run.
int ReplayRunUntil(bool (*done)(), int limit);
// Frames in the whole script.
int ReplayScriptFrames(const std::vector<SHeldKeys>& script);
// The hero's place in the world (screen position plus the camera).
int HeroWorldX();
// The whole save file in the harness's data folder, or "" when missing.
std::string ReplaySaveFileText();
// The save file's path in the harness's data folder.
std::string ReplaySaveFilePath();
