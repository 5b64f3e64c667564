// Brings the platform up headless (offscreen video, dummy audio) and drives
// the game frame by frame with keys that take the same road as real ones.
#pragma once
#include <cstdint>
#include <string>

// Starts the platform once per test process; later calls do nothing.
void HarnessStartPlatform();
// Puts the game back to its state at start-up: title, no stage built.
void HarnessResetGame();
// Queues a key event in SDL's queue, as the window system would.
void HarnessPressKey(uint32_t code);
void HarnessReleaseKey(uint32_t code);
void HarnessPushQuit();
// Runs n passes of the outer loop (releases, events, one frame) with no wait.
void HarnessRunFrames(int n);
// The colour at (x, y) of the 480 by 420 picture, as 0xRRGGBB.
uint32_t HarnessScreenRGB(int x, int y);
// A folder of the test process's own, used as the user's data folder.
const std::string& HarnessDataFolder();
