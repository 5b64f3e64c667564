#include "game/player.h"

#include <climits>
#include <cstdlib>

#include "game/blocks.h"
#include "game/global_vars.h"
#include "game/objects.h"
#include "game/player_sequences.h"
#include "game/title.h"
#include "platform/DxLib.h"
#include "platform/joystick_buttons.h"
#include "platform/sound.h"

int PlayerGrounded = 0;
int prev_player_vel_y = 0;
int prev_player_grounded = 0;
int PlayerSubState = 0;
int PlayerAITimer = 0;
int PlayerJumpTimer = -1;
int PlayerInputTimer = 0;
int PlayerGroundType = 0;
bool PlayerSwimMode = false;
int PlayerSwimDelay = 0;
int PlayerNoDamageTimer = 0;
int PlayerInvincibleON = 0;
int PlayerMessageTimer = 0;
int PlayerMessageType = 0;
int PlayerWalkAnimTimer = 0;
int PlayerWalkAnim = 0;

namespace {
constexpr uint32_t kKeyLeft = 0x40000050;
constexpr uint32_t kKeyRight = 0x4000004F;
constexpr uint32_t kKeyDown = 0x40000051;
constexpr uint32_t kKeyUp = 0x40000052;
constexpr uint32_t kKeyZ = 122;
constexpr uint32_t kKeyF1 = 0x4000003A;
constexpr uint32_t kKeyO = 111;

// Only whether the stroke delay is above 0, at most 0 or below -2 matters.
constexpr int kSwimDelayFloor = -3;

bool JumpKeyHeld() { return CheckHitKey(kKeyZ) == 1 || CheckHitKey(kKeyUp) == 1 || JoystickButtonHeld(1) == 1; }

bool InFallingState(int s) { return s < 10 || s == 200 || s == 300 || s == 301 || s == 302; }
}  // namespace

void HandlePlayerInput() {
    PlayerAction[2] = 0;
    PlayerAction[3] = 0;
    if (PlayerInputTimer <= 0) {
        if (CheckHitKey(kKeyLeft) == 1) {
            PlayerAction[0] = -1;
            PlayerLookingDirection = 0;
            PlayerAction[4] = -1;
        }
        // Right wins when both are held.
        if (CheckHitKey(kKeyRight) == 1) {
            PlayerAction[0] = 1;
            PlayerLookingDirection = 1;
            PlayerAction[4] = 1;
        }
        if (CheckHitKey(kKeyDown) == 1) PlayerAction[3] = 1;
    }
    if (CheckHitKey(kKeyF1) == 1) GoToTitleScreen();
    // Give up: the death starts later in this update; a bonus room is left.
    if (CheckHitKey(kKeyO) == 1) {
        if (PlayerHealth > 0) PlayerHealth = 0;
        if (PlimboSection > 4) {
            PlimboSection = 0;
            stagepoint = 0;
        }
    }
    bool jump = JumpKeyHeld();
    bool fired = false;
    if (PlayerInputTimer <= 0 && jump) {
        // A jump armed in the previous frame fires now.
        if (PlayerAction[1] == 10) {
            PlayerAction[1] = 1;
            fired = true;
        }
        PlayerAction[2] = 1;
    }
    if (jump) {
        // A held key lifts the jump in its third frame, higher at run speed.
        if (PlayerJumpTimer == 8 && PlayerVelY >= -900) {
            PlayerVelY = -1300;
            if (PlayerVelX > 199 || PlayerVelX < -199) PlayerVelY = -1400;
            if (PlayerVelX >= 600 || PlayerVelX <= -600) PlayerVelY = -1500;
        }
        if (!fired) PlayerAction[1] = 10;
    }
}

static void WalkLeft(int a) {
    // In the air the push works only while the speed to the left is at most 500.
    if (PlayerGrounded != 0 || PlayerVelX >= -500) {
        if (PlayerVelX >= -700) {
            PlayerVelX -= a;
            if (PlayerVelX < -700) PlayerVelX = -701;
        }
        if (PlayerVelX < -700) PlayerVelX -= a / 10;
    }
    if (PlayerGroundType != 1) {
        if (PlayerVelX > 100 && PlayerGrounded == 0) PlayerVelX -= (2 * a) / 3;
        if (PlayerVelX > 100 && PlayerGrounded == 1) {
            PlayerVelX -= a;
            PlayerVelX -= a / 2;
        }
        PlayerAction[0] = 3;  // steered on firm ground: no friction this frame
    }
}

static void WalkRight(int a) {
    if (PlayerGrounded != 0 || PlayerVelX <= 500) {
        if (PlayerVelX <= 700) {
            PlayerVelX += a;
            if (PlayerVelX > 700) PlayerVelX = 701;
        }
        if (PlayerVelX > 700) PlayerVelX += a / 10;
    }
    if (PlayerGroundType != 1) {
        if (PlayerVelX < -100 && PlayerGrounded == 0) PlayerVelX += (2 * a) / 3;
        if (PlayerVelX < -100 && PlayerGrounded == 1) {
            PlayerVelX += a;
            PlayerVelX += a / 2;
        }
        PlayerAction[0] = 3;
    }
}

static void Jump() {
    if (PlayerSwimMode) {
        if (PlayerSwimDelay <= 0) {
            PlayerSwimDelay = 10;
            PlayerY -= 400;
            PlayerVelY = -1200;
            PlaySound(Sounds[5]);
        }
        return;
    }
    PlayerY -= 400;
    PlayerVelY = -1200;
    PlayerJumpTimer = 10;
    PlaySound(Sounds[1]);
    PlayerGrounded = 0;
}

static void VerticalMove() {
    if (!PlayerSwimMode) {
        PlayerY += PlayerVelY;
        return;
    }
    if (PlayerHealth == 1) {
        // Thirteen frames after a stroke the hero sinks at a steady 2 pixels.
        if (PlayerSwimDelay < -2) {
            PlayerY += 200;
        } else {
            PlayerY += PlayerVelY;
        }
    } else {
        PlayerY -= 200;  // a dying or giant body floats up
    }
    // The water surface.
    if (PlayerY <= 699) {
        PlayerY = 700;
        PlayerVelY = 0;
    }
}

static void SpeedLimits() {
    if (PlayerVelX > 800 && PlayerVelX <= 999) PlayerVelX = 800;
    if (PlayerVelX > 1000) PlayerVelX -= 200;
    if (PlayerVelX >= -999 && PlayerVelX < -800) PlayerVelX = -800;
    if (PlayerVelX < -1000) PlayerVelX += 200;
    if (PlayerVelY > 1600) PlayerVelY = 1600;
}

static void Friction() {
    int still = PlayerGroundType == 1 ? 5 : 30;
    int loss = PlayerGroundType == 1 ? 10 : 60;
    if (PlayerGroundType != 0 && PlayerGroundType != 1) return;
    if (abs(PlayerVelX) <= still) PlayerVelX = 0;
    if (PlayerVelX > still) {
        PlayerVelX -= loss;
    } else if (PlayerVelX < -still) {
        PlayerVelX += loss;
    }
}

void HandlePlayer() {
    if (PlimboState != STATE_TITLE) HandlePlayerInput();
    prev_player_vel_y = PlayerVelY;
    prev_player_grounded = PlayerGrounded;

    int a = 40;
    if (PlayerGroundType == 1) a = 20;
    if (PlayerSwimMode) a = 25;

    if (PlayerAction[0] == -1) WalkLeft(a);
    if (PlayerAction[0] == 1) WalkRight(a);
    if (PlayerGrounded != 1) PlayerGroundType = 0;
    if (PlayerJumpTimer >= 0) PlayerJumpTimer -= 1;

    // The counter would run down for ever: it stops where nothing changes.
    if (PlayerSwimDelay > kSwimDelayFloor) PlayerSwimDelay -= 1;
    if (PlayerSwimDelay > 0) PlayerAction[1] = 10;  // too soon: back to armed

    if (PlayerAction[1] == 1 && (PlayerSwimMode || PlayerGrounded == 1)) Jump();
    if (PlayerAction[1] <= 9) PlayerAction[1] = 0;
    if (PlayerNoDamageTimer >= -1) PlayerNoDamageTimer -= 1;

    if (PlayerHealth <= 0 && PlayerHealth >= -9) PlayerDeathStart();
    PlayerSequenceStep();

    if (PlayerInputTimer > 0) PlayerInputTimer -= 1;
    PlayerX += PlayerVelX;
    VerticalMove();

    // Saturates instead of overflowing; the walk animation takes 2000 a frame.
    long long walked = (long long)PlayerWalkAnimTimer + llabs((long long)PlayerVelX);
    PlayerWalkAnimTimer = walked > INT_MAX ? INT_MAX : (int)walked;

    if (InFallingState(PlayerState)) PlayerVelY += 100;
    if (PlayerState == 0) SpeedLimits();
    if (PlayerGrounded == 1 && PlayerAction[0] != 3 &&
        (PlayerState < 10 || PlayerState == 300 || PlayerState == 301 || PlayerState == 302)) {
        Friction();
    }
    PlayerGrounded = 0;

    if (PlayerState < 10 && PlayerHealth > 0) {
        if (PlayerX <= 99) {
            PlayerX = 100;
            PlayerVelX = 0;
        }
        if (PlayerX + PlayerSizeX > fxmax) {
            PlayerX = fxmax - PlayerSizeX;
            PlayerVelX = 0;
        }
    }

    // Falling out: lava in a castle, else below the picture.
    if (PlayerY > 37999 && PlayerHealth >= 0 && LevelType == 4) {
        PlayerHealth = -2;
        PlayerMessageTimer = 30;
        PlayerMessageType = PLAYER_MSG_LAVA;
    }
    if (PlayerY > 51999 && PlayerHealth >= 0) PlayerHealth = -2;

    HandlePlayerBlocks();
    PlayerObjectCollisions();
}
