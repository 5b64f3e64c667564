// Outer frame loop, key state, frame pacing and the clock: the part of the
// platform facade that the game core sees for time and keys.
#pragma once
#include <cstdint>

// The 23 keys the game asks for, by SDL3 key code.
constexpr int kTrackedKeyCount = 23;
extern const uint32_t TrackedKeyCodes[kTrackedKeyCount];
extern bool keysHeld[kTrackedKeyCount];
extern bool DxLibExit;

void SetKeyState(uint32_t code, bool held);
int GetKeyState(uint32_t code);
void ReleaseAllKeys();
// The event pass of a frame: drains the window events into the key state.
void UpdateKeys();
// Applies the key releases that arrived during the previous event pass.
void ReleaseKeys();
// Blocks until a key is pressed; returns the code of the last key-down.
uint32_t WaitKey();
// 1 while the button of the joystick opened at start-up is held; 0 without
// one. Button 1 is the jump.
int PlimboJXJoystickButton(int button);

// The outer loop: one frame per pass until the window closes or the menu quits.
void MainLoop();
// One pass of the outer loop; false when the frame asked to quit.
bool RunOnePass();

// Milliseconds since start-up.
uint64_t GetNowCount();
// Sleeps out the rest of a frame of frameMs milliseconds begun at start.
void wait2(uint64_t start, uint64_t now, int frameMs);
// What wait2 sleeps: the rest of the budget, 0 for an overrun frame.
uint32_t FrameSleepMs(uint64_t start, uint64_t now, int frameMs);
// Tests drive frames directly: while set, wait2 never sleeps.
extern bool PlimboPacingDisabled;

// 0 to n - 1 (0 when n is not positive).
int PlimboRand(int n);
void PlimboSeedRandom(unsigned seed);
