// Trap objects: falling traps and floors, trigger boxes, the goal pole,
// checkpoints, the enemy generator and the scripted traps of the added games.
#include "game/global_vars.h"
#include "game/object_rules.h"
#include "game/objects.h"
#include "game/player_sequences.h"
#include "game/world.h"
#include "platform/crossplatform.h"
#include "platform/sound.h"

// A fallen trap or floor stops once far below the view.
static const long long kFallFloorY = (long long)fymax + 18000;

void ObjectFallStep(int slot) {
    ObjectVelY[slot] += 120;
    if (ObjectVelY[slot] > 1600) ObjectVelY[slot] = 1600;
    ObjectMoveY(slot, ObjectVelY[slot]);
}

void GoalWalkAndDoorRules(int slot) {
    int kind = ObjectType[slot];
    if (kind == OBJECT_GOAL_POLE && ObjectSubType[slot] == 1 && ObjectAI[slot] == 1 &&
        PlayerState == PLAYER_STATE_GOAL_POLE && PlayerAITimer >= 51 && PlayerAITimer <= 59) {
        // The goal walk goes on until a door ends it.
        PlayerAITimer = 50;
    }
    if (kind == OBJECT_CASTLE_DOOR && ObjectSubType[slot] == 0 && PlayerState == PLAYER_STATE_GOAL_POLE) {
        long long left = (long long)PlayerX + fx, top = (long long)PlayerY + fy;
        long long dx = ObjectX[slot], dy = ObjectY[slot];
        bool inside = left >= dx + 2610 && left + PlayerSizeX <= dx + 6090 && top >= dy + 2610 &&
                      top + PlayerSizeY <= dy + 10150;
        if (inside && PlayerAITimer <= 108) PlayerAITimer = 109;
    }
}

static bool FallingTrapFires(const SObjectTurn& o) {
    SHeroBox p = HeroBox();
    switch (ObjectSubType[o.slot]) {
        case 0:
            return p.px + p.pw > o.ox + 3200 && p.px < o.ox + o.w - 200 && p.py + p.ph > o.oy + 3000;
        case 10:
            return p.px + p.pw > o.ox + 1200 && p.px < o.ox + o.w - 200 && p.py + p.ph > o.oy + 3000;
        case 1:
            // Slot 27's world x against the hero's screen right edge.
            return ObjectY[kWatchedObjectSlotA] > 24999 && ObjectX[kWatchedObjectSlotA] > p.px + p.pw &&
                   o.slot != kWatchedObjectSlotA;
        case 2:
            return ObjectY[kWatchedObjectSlotB] > 47999 && o.slot != kWatchedObjectSlotB && PlayerHealth > 0;
        case 3:
            return PlayerY > 29999 && PlayerHealth > 0 && p.px + p.pw > o.ox + 2900 && p.px < o.ox + o.w - 200;
        case 4:
            return PlayerY > 24999 && PlayerHealth > 0 && p.px + p.pw > o.ox + 2900 && p.px < o.ox + o.w - 200;
        default:
            return false;
    }
}

bool FallingTrapRules(const SObjectTurn& o) {
    int s = o.slot;
    if (ObjectAI[s] == 0 && FallingTrapFires(o)) {
        ObjectAI[s] = 1;
        ObjectVelY[s] = ObjectSubType[s] == 4 ? 100 : 0;
    }
    if (ObjectAI[s] != 1 || ObjectY[s] > kFallFloorY) return false;
    ObjectFallStep(s);
    SHeroBox p = HeroBox();
    // The hero is hurt by the trap's box as it was before this fall.
    if (p.px + p.pw > o.ox + 200 && p.px < o.ox + o.w - 200 && p.py + p.ph > o.oy && p.py < o.oy + o.h + 200) {
        PlayerHealth -= 1;
        return true;
    }
    return false;
}

void FallingFloorRules(const SObjectTurn& o) {
    int s = o.slot, kind = ObjectType[s];
    bool extra = currentGame != 0;
    SHeroBox p = HeroBox();
    bool heroFell = prev_player_vel_y > 0 && prev_player_grounded == 0;
    if (kind == OBJECT_FALLING_FLOOR || (extra && kind == OBJECT_STEP_FALL_FLOOR && (heroFell || ObjectAI[s] == 1))) {
        if (ObjectAI[s] == 0 && p.px + p.pw > o.ox + 2200 && p.px < o.ox + o.w - 2700 &&
            p.py + p.ph >= o.oy - 2999) {
            ObjectAI[s] = 1;
            ObjectVelY[s] = 0;
        }
        // An idle attract stage runs for hours: stop far below the view
        // instead of falling until the position wraps around.
        if (ObjectAI[s] == 1 && ObjectY[s] <= kFallFloorY) ObjectFallStep(s);
    }
    if (extra && kind == OBJECT_FOLLOW_FALL_FLOOR) {
        long long heroLeft = (long long)PlayerX + fx;
        long long nextFeet = p.py + p.ph + PlayerVelY;
        if (ObjectAI[s] == 0 && heroLeft + p.pw > ObjectX[s] && heroLeft < ObjectX[s] + o.w &&
            nextFeet >= o.oy - 2999) {
            ObjectAI[s] = 1;
            ObjectVelY[s] = 0;
        }
        if (ObjectAI[s] == 1) {
            // Never above the hero's next feet: it drops away under him.
            if (ObjectY[s] < fy + nextFeet) ObjectY[s] = ClampToInt(fy + nextFeet);
            if (ObjectY[s] <= kFallFloorY) ObjectFallStep(s);
        }
    }
}
