// Key scripts for the title and the menu, and a clean start for their state.
#pragma once
#include <cstdint>
#include <vector>

namespace keys {
constexpr uint32_t Escape = 27, Return = 13, Z = 122, Zero = 48, Seven = 55, Five = 53, Space = 32;
constexpr uint32_t Left = 0x40000050, Right = 0x4000004F, Down = 0x40000051, Up = 0x40000052;
}  // namespace keys

// One step of a key script: press a key, release it, or run frames.
struct SKeyStep {
    enum { PRESS, RELEASE, RUN } op;
    uint32_t key;
    int frames;
};
SKeyStep Press(uint32_t key);
SKeyStep Release(uint32_t key);
SKeyStep RunFrames(int frames);
// A key held for exactly one frame, then up for one frame.
std::vector<SKeyStep> Tap(uint32_t key);
void RunScript(const std::vector<SKeyStep>& script);

// The game at start-up with a fresh title and menu: no game chosen, nothing
// finished, the development games off, and one idle title frame run.
void HarnessResetMenus();
