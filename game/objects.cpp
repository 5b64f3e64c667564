/*
 * Runs the hero against every slot of the object table once per frame. HandlePlayerWalls first
 * lets the extra editions apply the goal-walk and door rules to each slot, off-screen ones
 * included. It then culls slots outside the view and builds an SObjectTurn in screen units, the
 * world position less fx and fy. Slots that ObjectIsSolid rejects go to TriggerRules; solid ones
 * run the falling trap, the falling floors, the four solid tests and the pipe entrances, in that
 * order. Positions are summed in long long and brought back with ClampToInt, and every trap
 * release passes through TrapReleaseEnemy, which feeds the optional watcher before the legacy
 * appender.
 */
#include "game/objects.h"

#include <climits>

#include "game/entities.h"
#include "game/global_vars.h"
#include "game/object_rules.h"
#include "game/player_sequences.h"
#include "game/world.h"
#include "platform/sound.h"

void (*TrapReleaseWatcher)(int x, int y, int vx, int vy, int noInteract, int type, int subtype) = nullptr;

void TrapReleaseEnemy(int x, int y, int vx, int vy, int noInteract, int type, int subtype) {
    // The watcher sees each release first, with the same arguments, so a test can record releases
    // in the order they happen.
    if (TrapReleaseWatcher) TrapReleaseWatcher(x, y, vx, vy, noInteract, type, subtype);
    CreateEnemyLegacy(x, y, vx, vy, noInteract, type, subtype);
}


// Example: 3000000000 becomes INT_MAX and -3000000000 becomes INT_MIN.
int ClampToInt(long long v) {
    if (v < INT_MIN) return INT_MIN;
    if (v > INT_MAX) return INT_MAX;
    return (int)v;
}

void ObjectMoveX(int slot, int d) {
    if (slot < 0 || slot >= kObjectSlots) return;
    ObjectX[slot] = ClampToInt((long long)ObjectX[slot] + d);
}

void ObjectMoveY(int slot, int d) {
    if (slot < 0 || slot >= kObjectSlots) return;
    ObjectY[slot] = ClampToInt((long long)ObjectY[slot] + d);
}

SHeroBox HeroBox() { return {PlayerX, PlayerY, PlayerSizeX, PlayerSizeY}; }

// In the base game every kind above 99 except the front wall is a trigger. In the extra editions
// only kinds 100 to 500, 505 to 510 and the back pipe are triggers, so the castle door 501, the
// floors 503 and 504, and kinds above 510 stay solid.
bool ObjectIsSolid(int slot) {
    int kind = ObjectType[slot];
    bool trigger;
    if (currentGame == 0) {
        trigger = kind > 99 && kind != OBJECT_FRONT_WALL;
    } else {
        trigger = kind > 99 && kind != OBJECT_FRONT_WALL &&
                  (kind <= 500 || (kind >= 505 && kind <= 510) || kind == OBJECT_BACK_PIPE);
    }
    // During the pipe, death, goal and castle sequences walls hold nothing.
    return !trigger && PlayerState <= 9;
}

// The four solid tests, each on the hero's box as the previous one left it.
static void SolidTests(const SObjectTurn& o) {
    // The order is landing, left wall, right wall, ceiling. The box is reread after each test, so
    // a landing can move the hero out of a wall test's band.
    long long ox = o.ox, oy = o.oy, w = o.w, h = o.h;
    SHeroBox p = HeroBox();
    if (p.px + p.pw > ox + 200 && p.px < ox + w - 200 && p.py + p.ph > oy && p.py + p.ph < oy + 2400 &&
        PlayerVelY >= -100) {
        // Stood on the object's current top, the feet one pixel into it.
        PlayerY = ClampToInt((long long)ObjectY[o.slot] - fy - p.ph + 100);
        PlayerVelY = 0;
        PlayerGrounded = 1;
    }
    p = HeroBox();
    // The vertical band is trimmed by 1800 at the top and 1000 at the bottom, so a hero standing
    // on the object or bumping into it is not pushed sideways. A pushed hero ends with his right
    // edge 200 left of the object.
    if (p.px + p.pw > ox - 200 && p.px < ox + 1000 && p.py + p.ph > oy + 1800 && p.py < oy + h - 1000) {
        PlayerX = ClampToInt(ox - 200 - p.pw);
        PlayerVelX = 0;
    }
    p = HeroBox();
    if (p.px + p.pw > ox + w - 200 && p.px < ox + w + 200 && p.py + p.ph > oy + 1800 && p.py < oy + h - 1000) {
        PlayerX = ClampToInt(ox + w + 200);
        PlayerVelX = 0;
    }
    p = HeroBox();
    if (p.px + p.pw > ox + 400 && p.px < ox + w - 400 && p.py > oy + h - 2400 && p.py < oy + h + 200) {
        // The hero's jump is cut short at a ceiling and he bounces down.
        PlayerY = ClampToInt(oy + h + 200);
        // Example: a rise of -900 becomes a fall of 600.
        if (PlayerVelY < 0) PlayerVelY = (-PlayerVelY * 2) / 3;
    }
}

// Pipes are entered only while standing and in the normal state.
static bool HeroMayEnterPipe() { return PlayerGrounded == 1 && PlayerState == PLAYER_STATE_NORMAL; }

static void EnterPipe(int kind) {
    PlayerState = PLAYER_STATE_PIPE;
    PlayerAITimer = 0;
    PlaySound(Sounds[7]);
    PlayerSubState = kind;
}

static void DownPipeEntrance(const SObjectTurn& o) {
    SHeroBox p = HeroBox();
    if (!(p.px + p.pw > o.ox + 2800 && p.px < o.ox + o.w - 3000 && p.py + p.ph >= o.oy - 999 &&
          p.py + p.ph <= o.oy + 5399 && HeroMayEnterPipe() && PlayerAction[3] == 1)) {
        return;
    }
    // Any other subtype leaves the hero where he is.
    int sub = ObjectSubType[o.slot];
    if (sub == PIPE_ROCKET_TRAP || sub == PIPE_NEXT_SECTION || sub == PIPE_DEATH || sub == PIPE_DEATH_ALT ||
        sub == PIPE_SKIP_TEN) {
        EnterPipe(sub);
    }
}

static void SidePipeEntrance(const SObjectTurn& o) {
    SHeroBox p = HeroBox();
    if (!(p.px + p.pw >= o.ox - 299 && p.px < o.ox + o.w - 1000 && p.py > o.oy + 1000 &&
          p.py + p.ph <= o.oy + 6399 && HeroMayEnterPipe() && PlayerAction[4] == 1)) {
        return;
    }
    switch (ObjectSubType[o.slot]) {
        case 0:
            EnterPipe(PIPE_THROWN_BACK);
            break;
        case 2:
            EnterPipe(PIPE_SIDE_ENTRY);
            break;
        case 6:
            // Shot up off the top of the screen, to his death.
            PlayerState = PLAYER_STATE_LAUNCHED;
            PlayerAITimer = 0;
            PlaySound(Sounds[7]);
            PlayerSubState = PIPE_SKIP_TEN;
            break;
        default:
            break;
    }
}

void HandlePlayerWalls() {
    // t is not a local; the pass leaves it at kObjectSlots.
    for (t = 0; t < kObjectSlots; t++) {
        if (currentGame != 0) GoalWalkAndDoorRules(t);
        long long x = ObjectX[t], sizeX = ObjectSizeX[t];
        // A slot is culled when its right edge is more than 12000 left of the view or its left
        // edge is past fxmax.
        if (x + sizeX - fx < -12000 || x - fx > fxmax) continue;
        SObjectTurn o = {t, x - fx, (long long)ObjectY[t] - fy, sizeX, ObjectSizeY[t]};
        xx[0] = 200;
        xx[1] = 2400;
        xx[2] = 1000;
        xx[7] = 0;
        xx[8] = ClampToInt(o.ox);
        xx[9] = ClampToInt(o.oy);
        if (!ObjectIsSolid(t)) {
            TriggerRules(o);
            continue;
        }
        int kind = ObjectType[t];
        // xx[7] marks a hero hurt by this trap, and the solid tests are then skipped for this
        // object this frame.
        if (kind == OBJECT_FALLING_TRAP && FallingTrapRules(o)) xx[7] = 1;
        FallingFloorRules(o);
        if (xx[7] == 0) SolidTests(o);
        if (kind == OBJECT_DOWN_PIPE) DownPipeEntrance(o);
        if (kind == OBJECT_SIDE_PIPE) SidePipeEntrance(o);
    }
}

void PlayerObjectCollisions() { HandlePlayerWalls(); }
