/*
 * Runs and draws the moving platforms, with positions in hundredths of a pixel, as the drawing
 * divides them by 100. Once a frame, HandleLifts walks every slot. For each one it moves the
 * platform by its vertical speed, adds LiftFrictionY to that speed and applies the movement kind.
 * It then lets HeroOnLift land, push, bounce or hurt the hero, steps the movers, and snaps walking
 * enemies onto the platform. LiftON, LiftDirection and LiftPlayerFatigueX carry each platform's
 * state from frame to frame; RenderLifts only reads the tables.
 */
#include "game/lifts.h"

#include "game/effects.h"
#include "game/global_vars.h"
#include "game/player.h"
#include "game/messages.h"
#include "platform/assets.h"
#include "game/world.h"
#include "platform/DxLib.h"
#include "platform/sound.h"

namespace {

// A fallen platform stops this far from the picture instead of falling on
// until its position wraps around.
constexpr long long kLiftFarY = 20000000;

// Conveyors throw the hero at 24 px a frame; 100 frames of it kill.
constexpr int kConveyorPush = 2400;
constexpr int kFatigueDeath = 99;

// Adds dy in 64 bits and holds the result within plus or minus kLiftFarY, zeroing the speed there:
// LiftY 19,999,500 plus 900 gives 20,000,400, which becomes 20,000,000 with LiftVelY 0, so the
// cast to int cannot wrap.
void MoveLiftY(int i, long long dy) {
    long long y = (long long)LiftY[i] + dy;
    if (y > kLiftFarY || y < -kLiftFarY) {
        y = y > 0 ? kLiftFarY : -kLiftFarY;
        LiftVelY[i] = 0;
    }
    LiftY[i] = (int)y;
}

// One step of the movers: minus for direction 0, plus for 1.
int MoverStep(int i) { return LiftDirection[i] == 0 ? -LiftVelX[i] : LiftVelX[i]; }

// Throws two half-platform effects apart with mirrored speeds, then parks the platform at
// kLiftCrumbledX, so one landing removes it from play.
void CrumbleLift(int i) {
    PlaySound(Sounds[3]);
    CreateEffectLegacy(LiftX[i] + 200, LiftY[i] - 1000, -240, -1400, 0, 160, 4500, 4500, EFFECT_LIFT_HALF_LEFT, 120);
    CreateEffectLegacy(LiftX[i] + 4300, LiftY[i] - 1000, 240, -1400, 0, 160, 4500, 4500, EFFECT_LIFT_HALF_RIGHT, 120);
    LiftX[i] = kLiftCrumbledX;
}

// After a kill the count is set to -5000, and only positive counts decay, so 5,100 more pushed
// frames pass before this conveyor can kill again.
void PushOnConveyor(int i, int push) {
    PlayerVelX = push;
    LiftPlayerFatigueX[i] += 1;
    if (LiftPlayerFatigueX[i] > kFatigueDeath) {
        PlayerHealth = 0;
        SetPlayerMessage(PLAYER_MSG_MY_LEGS);
        LiftPlayerFatigueX[i] = -5000;
    }
}

// Puts the hero's feet 1 px into the platform top, then applies the platform's kinds in turn;
// several of them can add to PlayerY in the same frame.
void RideLift(int i, long long ly) {
    const int ph = PlayerSizeY;
    PlayerY = (int)(ly - ph + 100);
    if (LiftInteractType[i] == LIFT_INTERACT_SPEED_UP) {
        // Game 0 speeds up the fixed slots 10 and 11; other games speed up every slot flagged in
        // LiftTouchSpeedUp.
        if (currentGame == 0) {
            LiftVelY[10] = 900;
            LiftVelY[11] = 900;
        } else {
            for (int k = 0; k < kLiftSlots; k++) {
                if (LiftTouchSpeedUp[k]) LiftVelY[k] = 900;
            }
        }
    }
    if (LiftType[i] == LIFT_TYPE_MUSHROOM_BOUNCE) {
        // A bounce: the hero does not count as standing.
        PlayerVelY = -800;
    } else {
        PlayerGrounded = 1;
        PlayerVelY = 0;
    }
    const int move = LiftMovementType[i];
    // The first touch switches the platform on, so the test below already carries the hero in that
    // same frame.
    if (move == LIFT_MOVE_FALL_ON_STEP && LiftON[i] == 0) LiftON[i] = 1;
    if ((move == LIFT_MOVE_FALL_ON_STEP && LiftON[i] == 1) || move == LIFT_MOVE_VERTICAL ||
        move == LIFT_MOVE_ELEVATOR) {
        PlayerY += LiftVelY[i];
    }
    if (move == LIFT_MOVE_HORIZONTAL && currentGame != 0) {
        if (LiftDirection[i] == 0) PlayerX -= LiftVelX[i] + 100;
        if (LiftDirection[i] == 1) PlayerX += LiftVelX[i] + 100;
    }
    if (move == LIFT_MOVE_SPRING) {
        // With the jump input held the spring launches at -1400 and starts the jump timer;
        // otherwise it gives a smaller hop of -600.
        if (PlayerAction[2] == 1) {
            PlayerY -= 400;
            PlayerVelY = -1400;
            PlayerJumpTimer = 10;
        } else {
            PlayerVelY = -600;
            PlayerY -= 810;
        }
    }
    if (LiftType[i] == LIFT_TYPE_CRUMBLE) CrumbleLift(i);
    if (LiftType[i] == LIFT_TYPE_CONVEYOR_LEFT) PushOnConveyor(i, -kConveyorPush);
    if (LiftType[i] == LIFT_TYPE_CONVEYOR_RIGHT) PushOnConveyor(i, kConveyorPush);
}

// The hero lands when overlapping the span inset 5 px on each side, with feet strictly between the
// top and d below it, and not rising faster than 1 px a frame; with ly 20000 and d 1200, feet at
// 20500 land but feet at 21200 do not.
void HeroOnLift(int i, long long lx, long long ly, long long w, long long d) {
    const long long px = PlayerX, py = PlayerY, pw = PlayerSizeX, ph = PlayerSizeY;
    const bool overSpan = px + pw > lx + 500 && px < lx + w - 500;
    if (overSpan && py + ph > ly && py + ph < ly + d && PlayerVelY >= -100) RideLift(i, ly);

    // Any frame without the push lets the conveyor's count fall again.
    if (LiftType[i] == LIFT_TYPE_CONVEYOR_LEFT && LiftPlayerFatigueX[i] > 0 && PlayerVelX != -kConveyorPush) {
        LiftPlayerFatigueX[i] -= 1;
    }
    if (LiftType[i] == LIFT_TYPE_CONVEYOR_RIGHT && LiftPlayerFatigueX[i] > 0 && PlayerVelX != kConveyorPush) {
        LiftPlayerFatigueX[i] -= 1;
    }

    // Once set off, the drop stays on: friction 60 and a move by LiftVelY here, besides the move
    // at the top of HandleLifts.
    if (LiftType[i] == LIFT_TYPE_MUSHROOM_DROP) {
        // Set off 20 px further left than its own span, at any height.
        if (px + pw >= lx - 1499 && px < lx + w - 500) LiftON[i] = 1;
        if (LiftON[i] == 1) {
            LiftFrictionY[i] = 60;
            MoveLiftY(i, LiftVelY[i]);
        }
    }

    // The hero overlapping within half the depth of the top is turned downward, pushed 1.1 px down
    // and loses one health once the no-damage timer has run out.
    if (LiftInteractType[i] == LIFT_INTERACT_SPIKED && overSpan && ly - d / 2 < py && py < ly + d / 2) {
        if (PlayerVelY < 0) PlayerVelY = -PlayerVelY;
        PlayerY += 110;
        if (PlayerNoDamageTimer < 1) PlayerHealth -= 1;
        // The hero who stays in contact is hurt only once.
        if (PlayerInvincibleON != 1) PlayerNoDamageTimer = 40;
    }

    // Only the horizontal overlap is tested, so passing over or under at any height switches the
    // platform on.
    if (LiftMovementType[i] == LIFT_MOVE_FALL_ON_PASS && overSpan) LiftON[i] = 1;
}

// Only enemies of movement type 1 ride. The test uses world Y (liftY, not ly) and accepts feet
// from 1 px above the top to d plus about 5 px below it, where d is the hero's catch depth.
void CarryEnemies(long long lx, long long liftY, long long w, long long d) {
    for (int e = 0; e < kEnemySlots; e++) {
        if (EnemyMovementType[e] != 1) continue;
        const long long ex = (long long)EnemyX[e] - fx;
        const long long bottom = (long long)EnemyY[e] + EnemySizeY[e];
        if (lx + 500 < ex + EnemySizeX[e] && ex < lx + w - 500 && liftY - 99 <= bottom &&
            bottom <= liftY + d + 499 && EnemyVelY[e] >= -100) {
            EnemyY[e] = (int)(liftY - EnemySizeY[e] + 100);
            EnemyVelY[e] = 0;
            EnemyGrounded[e] = 1;
        }
    }
}

void DrawFramedBox(int x, int y, int w, int h, int r, int g, int b, int or_, int og, int ob) {
    setcolor(r, g, b);
    fillrect(x, y, w, h);
    setcolor(or_, og, ob);
    drawrect(x, y, w, h);
}

}  // namespace

// lx and ly are taken before this frame's move, so HeroOnLift and CarryEnemies test against the
// platform's place at the start of the frame.
void HandleLifts() {
    for (int i = 0; i < kLiftSlots; i++) {
        // Parked and empty slots sit far outside the world: formed in 64 bits.
        const long long lx = (long long)LiftX[i] - fx;
        const long long ly = (long long)LiftY[i] - fy;
        const long long liftY = LiftY[i];
        const long long w = LiftSizeX[i];
        // Platforms far from the view stand still.
        if (lx + w < -12010 || lx > fxmax + 12100) continue;

        // A fast-falling hero is still caught.
        const long long d = PlayerVelY > 99 ? (long long)PlayerVelY + 900 : 1200;

        MoveLiftY(i, LiftVelY[i]);
        // LiftFrictionY acts as an acceleration: a switched-on fall-on-step platform gains 60 a
        // frame, so after 10 frames it falls 6 px a frame.
        LiftVelY[i] += LiftFrictionY[i];

        switch (LiftMovementType[i]) {
            case LIFT_MOVE_FALL_ON_STEP:
                if (LiftON[i] == 1) LiftFrictionY[i] = 60;
                break;
            case LIFT_MOVE_HORIZONTAL:
                if (currentGame != 0) LiftX[i] += MoverStep(i);
                break;
            case LIFT_MOVE_VERTICAL:
                if (currentGame != 0) MoveLiftY(i, MoverStep(i));
                break;
            case LIFT_MOVE_ELEVATOR:
                // Through MoverStep below, a nonzero LiftPlayerFatigueX moves the elevator toward
                // plus Y and zero moves it toward minus Y.
                LiftDirection[i] = LiftPlayerFatigueX[i] != 0 ? 1 : 0;
                // From above the screen to below it, and back.
                if ((long long)LiftY[i] - fy < -2100) {
                    LiftY[i] = fymax + fy + 2000;
                } else if ((long long)LiftY[i] - fy > fymax + 2000) {
                    LiftY[i] = fy - 2100;
                }
                break;
            case LIFT_MOVE_FALL_ON_PASS:
                if (LiftON[i] == 1) LiftFrictionY[i] = 40;
                break;
            default:
                break;
        }

        // A dead hero is skipped, but the platforms still move and carry enemies.
        if (PlayerHealth > 0) HeroOnLift(i, lx, ly, w, d);

        switch (LiftMovementType[i]) {
            case LIFT_MOVE_HORIZONTAL:
            case LIFT_MOVE_HORIZONTAL_PLAIN:
                LiftX[i] += MoverStep(i);
                break;
            case LIFT_MOVE_VERTICAL:
            case LIFT_MOVE_ELEVATOR:
                MoveLiftY(i, MoverStep(i));
                break;
            default:
                break;
        }

        CarryEnemies(lx, liftY, w, d);
    }
}

// Empty slots keep the size 1 that stagecls gives them and fail the size check; only the left edge
// is culled.
void RenderLifts() {
    for (int i = 0; i < kLiftSlots; i++) {
        const long long x = (long long)LiftX[i] - fx;
        const long long y = (long long)LiftY[i] - fy;
        const int size = LiftSizeX[i];
        if (size < 100 || x + size < -10) continue;
        const int px = (int)(x / 100), py = (int)(y / 100);
        const int type = LiftType[i];
        const int h = type == LIFT_TYPE_CRUMBLE ? 12 : 14;
        // Types below 10 and from 20 up are flat boxes, 12 px tall when crumbling and 14 px
        // otherwise; types 16 to 19 draw nothing.
        if (type < 10 || type >= 20) {
            if (type == LIFT_TYPE_CONVEYOR_LEFT || type == LIFT_TYPE_CONVEYOR_RIGHT) {
                DrawFramedBox(px, py, size / 100, h, 0, 220, 0, 0, 180, 0);
            } else if (type == LIFT_TYPE_GREY) {
                DrawFramedBox(px, py, size / 100, h, 180, 180, 180, 150, 150, 150);
            } else {
                DrawFramedBox(px, py, size / 100, h, 220, 220, 0, 180, 180, 0);
            }
        } else if (type >= 10 && type <= 14) {
            // Mushrooms show only from 50 px wide: a 30 px cap over a 480 px stem inset 20 px on
            // each side.
            if (size > 4999) {
                DrawFramedBox(px, py, size / 100, 30, 0, 200, 0, 0, 160, 0);
                DrawFramedBox(px + 20, py + 30, size / 100 - 40, 480, 180, 120, 60, 100, 80, 20);
            }
        } else if (type == LIFT_TYPE_BRICKS) {
            // Bricks are always three 29 px tiles, whatever LiftSizeX holds.
            for (int k = 0; k < 3; k++) drawimage(SlicedPicture(1, 1), px + 29 * k, py);
        }
    }
}
