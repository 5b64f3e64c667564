#include "platform/crossplatform.h"

#include <cstdlib>
#include <unordered_set>

#include "game/frame.h"
#include "game/global_vars.h"
#include "platform/DxLib.h"
#include "platform/sdl_includer.h"

const uint32_t TrackedKeyCodes[kTrackedKeyCount] = {
    27,         0x40000050, 0x4000004F, 0x40000051, 0x40000052, 0x4000003A, 111, 122, 13, 32, 49, 50,
    51,         52,         53,         54,         55,         56,         57,  48,  59, 0x40000042,
    0x40000041,
};
bool keysHeld[kTrackedKeyCount] = {};
bool DxLibExit = false;
bool PlimboPacingDisabled = false;

// Releases that arrived during this frame's event pass, applied next frame so
// that a tap shorter than a frame is still seen for one whole frame.
static std::unordered_set<uint32_t> QueuedReleasedKeys;

static int TrackedKeyIndex(uint32_t code) {
    for (int i = 0; i < kTrackedKeyCount; i++) {
        if (TrackedKeyCodes[i] == code) return i;
    }
    return -1;
}

// The key a key event stands for, without modifiers: Shift held on the press
// but not on the release (or a layout switched in between) must never leave
// a key stuck. The release is matched to the code its press set, by scancode;
// an event with no scancode keeps its own key code.
static uint32_t PressedCodes[SDL_SCANCODE_COUNT];

static uint32_t KeyOfPress(const SDL_KeyboardEvent& e) {
    if (e.scancode <= SDL_SCANCODE_UNKNOWN || e.scancode >= SDL_SCANCODE_COUNT) return e.key;
    uint32_t code = SDL_GetKeyFromScancode(e.scancode, SDL_KMOD_NONE, true);
    if (code == SDLK_UNKNOWN) code = e.key;
    PressedCodes[e.scancode] = code;
    return code;
}

static uint32_t KeyOfRelease(const SDL_KeyboardEvent& e) {
    if (e.scancode <= SDL_SCANCODE_UNKNOWN || e.scancode >= SDL_SCANCODE_COUNT) return e.key;
    uint32_t code = PressedCodes[e.scancode];
    if (code == 0) code = SDL_GetKeyFromScancode(e.scancode, SDL_KMOD_NONE, true);
    if (code == SDLK_UNKNOWN) code = e.key;
    return code;
}

void SetKeyState(uint32_t code, bool held) {
    int i = TrackedKeyIndex(code);
    if (i >= 0) keysHeld[i] = held;
}

int GetKeyState(uint32_t code) {
    int i = TrackedKeyIndex(code);
    return (i >= 0 && keysHeld[i]) ? 1 : 0;
}

void ReleaseAllKeys() {
    for (bool& k : keysHeld) k = false;
    QueuedReleasedKeys.clear();
    for (uint32_t& code : PressedCodes) code = 0;
}

static void HandleJoystickAxis(const SDL_JoyAxisEvent& e) {
    if (!joystick || e.which != SDL_GetJoystickID(joystick)) return;
    uint32_t negative, positive;
    if (e.axis == 0) {
        negative = 0x40000050;  // Left
        positive = 0x4000004F;  // Right
    } else if (e.axis == 1) {
        negative = 0x40000052;  // Up
        positive = 0x40000051;  // Down
    } else {
        return;
    }
    if (e.value < 0) {
        SetKeyState(negative, true);
    } else if (e.value > 0) {
        SetKeyState(positive, true);
    } else {
        SetKeyState(negative, false);
        SetKeyState(positive, false);
    }
}

void UpdateKeys() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_EVENT_QUIT:
                DxLibExit = true;
                break;
            case SDL_EVENT_KEY_DOWN:
                SetKeyState(KeyOfPress(e.key), true);
                break;
            case SDL_EVENT_KEY_UP:
                QueuedReleasedKeys.insert(KeyOfRelease(e.key));
                break;
            case SDL_EVENT_JOYSTICK_AXIS_MOTION:
                HandleJoystickAxis(e.jaxis);
                break;
            default:
                break;
        }
    }
}

void ReleaseKeys() {
    for (uint32_t code : QueuedReleasedKeys) SetKeyState(code, false);
    QueuedReleasedKeys.clear();
}

uint32_t WaitKey() {
    bool tookKeyDown = false;
    uint32_t last = 0;
    for (;;) {
        SDL_Event e;
        bool any = false;
        while (SDL_PollEvent(&e)) {
            any = true;
            if (e.type == SDL_EVENT_KEY_DOWN) {
                last = KeyOfPress(e.key);
                SetKeyState(last, true);
                tookKeyDown = true;
            } else if (e.type == SDL_EVENT_KEY_UP) {
                SetKeyState(KeyOfRelease(e.key), false);
            }
            // Every other event, a quit request included, is dropped here.
        }
        if (!any && tookKeyDown) return last;
    }
}

bool RunOnePass() {
    ReleaseKeys();
    UpdateKeys();
    PlimboQuit = 0;
    Mainprogram();
    return PlimboQuit != 3;
}

void MainLoop() {
    // The quit request is looked at only before a pass, so the pass that
    // takes it still runs its whole frame.
    while (!ProcessMessage()) {
        if (!RunOnePass()) break;
    }
}

uint64_t GetNowCount() { return SDL_GetTicks(); }

uint32_t FrameSleepMs(uint64_t start, uint64_t now, int frameMs) {
    if (frameMs <= 0) return 0;
    // Unsigned difference: a clock that seems to run backwards gives a huge
    // elapsed time and so no sleep, never a sleep longer than one frame.
    uint64_t elapsed = now - start;
    if (elapsed >= (uint64_t)frameMs) return 0;
    return (uint32_t)((uint64_t)frameMs - elapsed);
}

void wait2(uint64_t start, uint64_t now, int frameMs) {
    if (PlimboPacingDisabled) return;
    uint32_t ms = FrameSleepMs(start, now, frameMs);
    if (ms > 0) SDL_Delay(ms);
}

int PlimboRand(int n) {
    if (n <= 0) return 0;
    return rand() % n;
}

void PlimboSeedRandom(unsigned seed) { srand(seed); }
