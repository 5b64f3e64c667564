// Keys and the joystick as the frame sees them: events drained once per
// frame, releases applied at the start of the next one.
#include <gtest/gtest.h>

#include <SDL3/SDL.h>

#include <string>
#include <vector>

#include "platform/DxLib.h"
#include "platform/crossplatform.h"
#include "platform/sdl_includer.h"
#include "tests/harness.h"

namespace {

// Key codes as they arrive in SDL key events; kX is a code the input layer does not track, so it
// serves as the untracked example.
constexpr uint32_t kZ = 122, kSemicolon = 59, kLeft = 0x40000050, kRight = 0x4000004F, kUp = 0x40000052,
                   kDown = 0x40000051, kX = 120;

// One scripted key event: down picks a press or a release, and key and scancode are copied into
// the SDL event as given.
struct SKeyEvent {
    bool down;
    uint32_t key;
    SDL_Scancode scancode;  // SDL_SCANCODE_UNKNOWN: an event that names only its key
};

// The scancode defaults to unknown so most scripts match by key alone; the Shift and layout cases
// pass a real scancode, because there a release must find its press by scancode when the key code
// differs.
SKeyEvent Down(uint32_t key, SDL_Scancode sc = SDL_SCANCODE_UNKNOWN) { return {true, key, sc}; }
SKeyEvent Up(uint32_t key, SDL_Scancode sc = SDL_SCANCODE_UNKNOWN) { return {false, key, sc}; }

// Zeroing the event leaves every field not set here at 0; the event only sits in the SDL queue
// until UpdateKeys drains it.
void Push(const SKeyEvent& k) {
    SDL_Event e = {};
    e.type = k.down ? SDL_EVENT_KEY_DOWN : SDL_EVENT_KEY_UP;
    e.key.key = k.key;
    e.key.scancode = k.scancode;
    e.key.down = k.down;
    SDL_PushEvent(&e);
}

// The key part of one outer-loop pass.
void KeyFrame(const std::vector<SKeyEvent>& events) {
    // Releases recorded in the previous pass are applied before this pass's events are queued and
    // drained, so a key released in frame n still reads held in frame n and reads free in frame
    // n+1.
    ReleaseKeys();
    for (const SKeyEvent& k : events) Push(k);
    UpdateKeys();
}

// The value is cast to Sint16, so callers keep it within -32768..32767.
void PushAxis(SDL_JoystickID which, int axis, int value) {
    SDL_Event e = {};
    e.type = SDL_EVENT_JOYSTICK_AXIS_MOTION;
    e.jaxis.which = which;
    e.jaxis.axis = (Uint8)axis;
    e.jaxis.value = (Sint16)value;
    SDL_PushEvent(&e);
}

// Resetting before and after each test keeps held keys, the quit request and the joystick handle
// from leaking between tests.
class Input : public ::testing::Test {
protected:
    void SetUp() override { HarnessResetGame(); }
    void TearDown() override { HarnessResetGame(); }
};

struct SCheck {
    uint32_t code;
    int held;
};
struct SFrame {
    std::vector<SKeyEvent> events;
    std::vector<SCheck> checks;  // CheckHitKey after this frame's event pass
};
// The name goes to SCOPED_TRACE, so a failure reports which script broke as well as the frame and
// key.
struct SSequence {
    const char* name;
    std::vector<SFrame> frames;
};

}  // namespace

TEST_F(Input, KeySequencesAcrossFrames) {
    // The semicolon script shows the alias runs one way: a held semicolon makes kZ read held, a
    // held z never makes kSemicolon read held. The layout script shows a release by scancode Y
    // leaves a press made with scancode Z held, and only a release carrying scancode Z frees it.
    const SSequence sequences[] = {
        {"a tap within one frame is held for exactly that frame",
         {{{Down(kZ), Up(kZ)}, {{kZ, 1}}}, {{}, {{kZ, 0}}}}},
        {"a held key stays held until the frame after its release",
         {{{Down(kLeft)}, {{kLeft, 1}}}, {{}, {{kLeft, 1}}}, {{Up(kLeft)}, {{kLeft, 1}}}, {{}, {{kLeft, 0}}}}},
        {"released and pressed again in one frame reads released until a repeat",
         {{{Down(kZ)}, {{kZ, 1}}},
          {{Up(kZ), Down(kZ)}, {{kZ, 1}}},
          {{}, {{kZ, 0}}},
          {{Down(kZ)}, {{kZ, 1}}}}},
        {"semicolon is a second z, not the other way round",
         {{{Down(kSemicolon)}, {{kZ, 1}, {kSemicolon, 1}}}, {{Up(kSemicolon), Down(kZ)}, {{kSemicolon, 1}}},
          {{}, {{kSemicolon, 0}, {kZ, 1}}}}},
        {"an untracked key never reads held", {{{Down(kX)}, {{kX, 0}}}, {{Down(0)}, {{0, 0}}}}},
        {"two keys at once are independent",
         {{{Down(kLeft), Down(kUp)}, {{kLeft, 1}, {kUp, 1}}}, {{Up(kUp)}, {{kLeft, 1}, {kUp, 1}}},
          {{}, {{kLeft, 1}, {kUp, 0}}}}},
        {"a press with Shift still reads as the plain key",
         {{{Down('Z', SDL_SCANCODE_Z)}, {{kZ, 1}}}, {{Up('z', SDL_SCANCODE_Z)}, {{kZ, 1}}}, {{}, {{kZ, 0}}}}},
        {"a release with Shift still releases the plain key",
         {{{Down(kSemicolon, SDL_SCANCODE_SEMICOLON)}, {{kSemicolon, 1}}},
          {{Up(':', SDL_SCANCODE_SEMICOLON)}, {{kSemicolon, 1}}},
          {{}, {{kSemicolon, 0}, {kZ, 0}}}}},
        {"a release after a layout change releases what the press held",
         {{{Down(kZ, SDL_SCANCODE_Z)}, {{kZ, 1}}}, {{Up('y', SDL_SCANCODE_Y)}, {{kZ, 1}}}, {{}, {{kZ, 1}}},
          {{Up('w', SDL_SCANCODE_Z)}, {{kZ, 1}}}, {{}, {{kZ, 0}}}}},
    };
    for (const SSequence& s : sequences) {
        SCOPED_TRACE(s.name);
        // Each script starts from a fresh game so keys still held at the end of one script cannot
        // change the next.
        HarnessResetGame();
        for (size_t f = 0; f < s.frames.size(); f++) {
            KeyFrame(s.frames[f].events);
            for (const SCheck& c : s.frames[f].checks) {
                EXPECT_EQ(CheckHitKey(c.code), c.held) << "frame " << f << " key " << c.code;
            }
        }
    }
}

// The alias lives in CheckHitKey: it reports z held while the stored state of z, read by
// GetKeyState, stays 0.
TEST_F(Input, SemicolonDoesNotSetTheZKeyItself) {
    KeyFrame({Down(kSemicolon)});
    EXPECT_EQ(CheckHitKey(kZ), 1);
    EXPECT_EQ(GetKeyState(kZ), 0);
}

// Each of the 23 tracked codes must take a set and a clear; the codes after them, including 0 and
// 0xFFFFFFFF, must be dropped by SetKeyState.
TEST_F(Input, EveryTrackedKeyIsKeptAndNothingElse) {
    const uint32_t tracked[] = {27,         0x40000050, 0x4000004F, 0x40000051, 0x40000052, 0x4000003A,
                                111,        122,        13,         32,         49,         50,
                                51,         52,         53,         54,         55,         56,
                                57,         48,         59,         0x40000042, 0x40000041};
    for (uint32_t code : tracked) {
        SetKeyState(code, true);
        EXPECT_EQ(GetKeyState(code), 1) << code;
        SetKeyState(code, false);
        EXPECT_EQ(GetKeyState(code), 0) << code;
    }
    for (uint32_t code : {97u, 120u, 0x4000003Bu, 58u, 0u, 0xFFFFFFFFu}) {
        SetKeyState(code, true);
        EXPECT_EQ(GetKeyState(code), 0) << code;
    }
    // Every tracked key was cleared again and no untracked code may have written anywhere, so the
    // whole held table must be false.
    for (bool held : keysHeld) EXPECT_FALSE(held);
}

TEST_F(Input, QuitRequestIsKeptForGood) {
    EXPECT_EQ(ProcessMessage(), 0);
    HarnessPushQuit();
    // The quit event is only seen when a pass drains the queue, and the later pass shows the
    // request is not cleared by draining again.
    KeyFrame({});
    EXPECT_EQ(ProcessMessage(), 1);
    KeyFrame({});
    EXPECT_EQ(ProcessMessage(), 1);
}

// WaitKey drains every pending event, not just the first press: it returns the last press queued
// here, keeps z held as well, applies the release of left at once and swallows the quit event.
TEST_F(Input, WaitKeyTakesEveryPendingKeyAndLosesTheQuitRequest) {
    SetKeyState(kLeft, true);
    HarnessPushQuit();
    Push(Up(kLeft));
    Push(Down(kZ));
    Push(Down(kRight));
    EXPECT_EQ(WaitKey(), kRight);
    EXPECT_EQ(CheckHitKey(kZ), 1);
    EXPECT_EQ(CheckHitKey(kRight), 1);
    EXPECT_EQ(CheckHitKey(kLeft), 0);  // a release inside the wait is not delayed
    // Nothing is left in the queue to drain, so the quit request lost inside WaitKey cannot come
    // back.
    UpdateKeys();
    EXPECT_EQ(ProcessMessage(), 0);
}

TEST_F(Input, JoystickAxesHoldTheArrowsWithoutDeadZone) {
    // A virtual gamepad with three axes and two buttons stands in for a real pad;
    // SDL_AttachVirtualJoystick returns 0 on failure, hence the check.
    SDL_VirtualJoystickDesc desc;
    SDL_INIT_INTERFACE(&desc);
    desc.type = SDL_JOYSTICK_TYPE_GAMEPAD;
    desc.naxes = 3;
    desc.nbuttons = 2;
    desc.name = "test pad";
    SDL_JoystickID id = SDL_AttachVirtualJoystick(&desc);
    ASSERT_NE(id, 0u) << SDL_GetError();
    SDL_Joystick* pad = SDL_OpenJoystick(id);
    ASSERT_NE(pad, nullptr);

    // None attached at start-up: the joystick never acts.
    SDL_Joystick* atStart = joystick;
    // The input layer acts only through the global joystick handle, so with it null even an axis
    // event naming the pad moves no arrow.
    joystick = nullptr;
    PushAxis(id, 0, -1);
    KeyFrame({});
    EXPECT_EQ(CheckHitKey(kLeft), 0);

    joystick = pad;
    // One axis event and the arrows expected after its frame. Any nonzero value counts, an
    // opposite value adds the other arrow without dropping the first, and only an exact 0 releases
    // both arrows of that axis.
    struct SAxisCase {
        SDL_JoystickID which;
        int axis, value;
        int left, right, up, down;
    } steps[] = {
        {id, 0, -1, 1, 0, 0, 0},       // the smallest push counts
        {id, 0, 1, 1, 1, 0, 0},        // the other side without passing 0 keeps both
        {id, 0, 0, 0, 0, 0, 0},        // only 0 lets go, of both at once
        {id, 1, -32768, 0, 0, 1, 0},   // up
        {id, 1, 32767, 0, 0, 1, 1},    // down too
        {id, 2, 0, 0, 0, 1, 1},        // other axes are ignored
        {id + 1, 1, 0, 0, 0, 1, 1},    // so is every other joystick
        {id, 1, 0, 0, 0, 0, 0},
    };
    // Arrow states carry over from step to step, so each expectation depends on the steps before
    // it and the table must stay in this order.
    for (const SAxisCase& s : steps) {
        SCOPED_TRACE("axis " + std::to_string(s.axis) + " value " + std::to_string(s.value));
        PushAxis(s.which, s.axis, s.value);
        KeyFrame({});
        EXPECT_EQ(CheckHitKey(kLeft), s.left);
        EXPECT_EQ(CheckHitKey(kRight), s.right);
        EXPECT_EQ(CheckHitKey(kUp), s.up);
        EXPECT_EQ(CheckHitKey(kDown), s.down);
    }

    // The jump button is read as it stands, not through the key state.
    SDL_SetJoystickVirtualButton(pad, 1, true);
    // The virtual button's new state is only read after SDL_UpdateJoysticks.
    SDL_UpdateJoysticks();
    EXPECT_EQ(PlimboJXJoystickButton(1), 1);
    EXPECT_EQ(PlimboJXJoystickButton(0), 0);
    SDL_SetJoystickVirtualButton(pad, 1, false);
    SDL_UpdateJoysticks();
    EXPECT_EQ(PlimboJXJoystickButton(1), 0);
    // With the handle null the button reads 0 even while it is pressed.
    joystick = nullptr;
    SDL_SetJoystickVirtualButton(pad, 1, true);
    SDL_UpdateJoysticks();
    EXPECT_EQ(PlimboJXJoystickButton(1), 0);

    // The start-up handle is put back before the pad is closed and detached, so later tests see
    // the joystick as it was.
    joystick = atStart;
    SDL_CloseJoystick(pad);
    SDL_DetachVirtualJoystick(id);
}
