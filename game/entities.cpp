/*
 * Creates enemies into the slot table and runs each slot's rules once per frame. PlaceEnemies
 * turns spawn points into enemies through CreateEnemyLegacy, which writes at the cursor EnemyCount
 * and then steps it, wrapping to 0 after 22. HandleEnemies runs through the slots in order: first
 * the added-game step, then the activity window, then TypeRule for the kind's speed, movement type
 * and own motion. After that come velocity and gravity, the block pass, the rise out of a block,
 * and finally the stomp and touch tests against the hero. Positions are in hundredths of a pixel,
 * and the hero's position is measured relative to the screen. The globals t and tt are shared loop
 * counters that the helpers overwrite, so the loop keeps its slot in s and writes it back to t
 * after each call.
 */
#include "game/entities.h"

#include <cstdio>
#include <cstdlib>

#include "game/global_vars.h"
#include "game/items.h"
#include "game/world.h"
#include "platform/crossplatform.h"
#include "platform/sound.h"



using i64 = long long;

namespace {

// Counted down once per PlaceEnemies call. Spawn types 0–9 can reappear after this cooldown, while
// the much larger value effectively makes the other types one-off.
constexpr int kReplaceCooldown = 401;
constexpr int kPlaceOnceCooldown = 9999999;

void Play(int n) {
    // Out-of-range numbers and sounds that were not loaded play nothing.
    if (n >= 0 && n < 19 && Sounds[n]) PlaySound(Sounds[n]);
}

}  // namespace

// Unknown kinds get size 0, so they overlap nothing.
int EnemyKindSizeX(int type) { return type >= 0 && type < kEnemyKinds ? EnemyDefaultSizeX[type] : 0; }
int EnemyKindSizeY(int type) { return type >= 0 && type < kEnemyKinds ? EnemyDefaultSizeY[type] : 0; }

// Must come before the CreateEnemyLegacy call it is meant for. That call reads the timer for the
// slot's facing but does not reset it.
void PresetNextEnemyBlockAppearTimer(int timer) {
    // A cursor left outside the table would write past the enemy table.
    if (EnemyCount < 0 || EnemyCount >= kEnemySlots) return;
    EnemyBlockAppearTimer[EnemyCount] = timer;
}

void CreateEnemyLegacy(int x, int y, int vx, int vy, int noInteract, int type, int sub) {
    int s = EnemyCount;
    // A cursor outside the table would write past every enemy field.
    if (s < 0 || s >= kEnemySlots) {
        fprintf(stderr, "CreateEnemyLegacy - Could not create entity %d %d at %d %d! (index %d)", type, sub, x, y, s);
        return;
    }
    EnemyX[s] = x;
    EnemyY[s] = y;
    EnemyVelX[s] = vx;
    EnemyVelY[s] = vy;
    // For example, subtype 400 gives a horizontal speed of 400.
    if (sub > 100) EnemyVelX[s] = sub;  // a large subtype doubles as a speed
    EnemyType[s] = type;
    // A subtype outside 0..99100 leaves the slot's previous subtype in place.
    if (sub >= 0 && sub <= 99100) EnemySubType[s] = sub;
    EnemyPlayerNoInteractTimer[s] = noInteract;
    // It faces the hero's centre from its own left edge.
    EnemyLookingDirection[s] = (i64)x - fx <= PlayerX + PlayerSizeX / 2 ? LOOKING_RIGHT : LOOKING_LEFT;
    // Any emerging timer makes the enemy face right, except a timer of exactly 20, which makes it
    // face left.
    if (EnemyBlockAppearTimer[s] > 0) EnemyLookingDirection[s] = LOOKING_RIGHT;
    if (EnemyBlockAppearTimer[s] == 20) EnemyLookingDirection[s] = LOOKING_LEFT;
    EnemySizeX[s] = EnemyKindSizeX(type);
    EnemySizeY[s] = EnemyKindSizeY(type);
    if (type == ENEMY_BULLET) Play(10);
    if (type == ENEMY_FIRE) Play(18);
    // This is the default. TypeRule overrides it for many kinds every frame.
    EnemyMovementType[s] = 1;
    // A result under 90 gives a negative angle, which FireBarRule folds back by adding 720 on its
    // first step.
    if (type == ENEMY_FIRE_BAR) EnemyAITimer[s] = PlimboRand(179) - 90;
    EnemyCount++;
    // The cursor runs 0..22, so slot 23 is never filled from here.
    if (EnemyCount > 22) EnemyCount = 0;
}

void PlaceEnemies() {
    for (t = 0; t < kEnemyAppearSlots; t++) {
        // A spawn point with X below -80000 is treated as unused.
        if (EnemyAppearX[t] < -80000) continue;
        // The timer stops at -1, and a negative timer means the point is ready.
        if (EnemyAppearTimer[t] >= 0) EnemyAppearTimer[t]--;
        for (tt = 0; tt < 2; tt++) {
            i64 sx = (i64)EnemyAppearX[t] - fx;
            i64 sy = (i64)EnemyAppearY[t] - fy;
            i64 w = EnemyKindSizeX(EnemyAppearType[t]);
            bool ready = EnemyAppearTimer[t] < 0;
            bool placed = EnemyAppearMustPlace[t] == 0;
            bool place = false;
            // The range is empty unless the hero moves right. For example, with fxmax 48000 and
            // PlayerVelX 500, sx must be 50000–50499, the strip the point enters this frame.
            if (tt == 0 && placed && ready && fxmax + 2000 <= sx && sx < (i64)fxmax + 2000 + PlayerVelX) {
                place = true;  // a fresh copy at the right edge the hero runs towards
            } else if (tt == 1 && placed && ready && (i64)PlayerVelX - 400 - w <= sx && sx < -400 - w) {
                place = true;  // and at the left edge
            } else if (!placed && -w <= sx && sx <= fxmax + 4000 && -9000 <= sy && sy <= fymax + 4000 && ready) {
                // Cleared only when the whole test holds: a spawn point still
                // waiting for its timer or for the view would be lost otherwise.
                EnemyAppearMustPlace[t] = 0;
                place = true;
            }
            if (!place) continue;
            // Setting the timer here also blocks the second pass for the same point in this frame.
            EnemyAppearTimer[t] = EnemyAppearType[t] > 9 ? kPlaceOnceCooldown : kReplaceCooldown;
            CreateEnemyLegacy(EnemyAppearX[t], EnemyAppearY[t], 0, 0, 0, EnemyAppearType[t], EnemyAppearSubType[t]);
        }
    }
}

namespace {

i64 ScreenX(int s) { return (i64)EnemyX[s] - fx; }
i64 ScreenY(int s) { return (i64)EnemyY[s] - fy; }

// Slot s lies over slot j the way a moving shell, the grabber and the
// glutton test their neighbours (64-bit: parked slots must not wrap round).
bool OverlapsNeighbour(int s, int j) {
    i64 ex = ScreenX(s), ey = ScreenY(s), exj = ScreenX(j), eyj = ScreenY(j);
    i64 w = EnemySizeX[s], h = EnemySizeY[s], wj = EnemySizeX[j];
    // The horizontal overlap is inset 5 px on both sides. Slot s's bottom must lie between 8 px
    // above j's top and about 63 px below it.
    return ex + w > exj + 500 && ex < exj + wj - 500 && ey + h > eyj - 800 && ey + h <= eyj + 6299;
}

bool InActiveWindow(int s) {
    i64 ex = ScreenX(s), ey = ScreenY(s);
    // The margins are 120 px to each side, 90 px above the view and 200 px below it.
    return ex + EnemySizeX[s] >= -12000 && ex <= fxmax + 12000 && ey + EnemySizeY[s] >= -9010 &&
           ey <= fymax + 20000;
}

// Each level shifts the bubble ids by 10.
int BoastBubble() { return PlimboRand(8) + 1001 + (PlimboLevel - 1) * 10; }

void Bubble(int s, int frames, int id) {
    EnemyMessageTimer[s] = frames;
    EnemyMessageType[s] = id;
}

void Caption(int id) {
    PlayerMessageType = id;
    PlayerMessageTimer = 30;
}

// The grabbing walker: holds and throws the hero, steals the goal pole,
// puts items on its head.
void GrabberRule(int s, i64 ex, i64 ey, int& speed) {
    if (EnemyMovementType[s] == 30) {  // a spring sent it up: it rises until stopped
        EnemyVelY[s] = -1600;
        EnemyY[s] += EnemyVelY[s];
    }
    speed = 120;
    // A timer above 9 means a phase is running, and it counts up every frame. The throw at 20 and
    // the reset at 40 happen only while the hero lives.
    if (EnemyAITimer[s] > 9) {
        EnemyAITimer[s]++;
        if (PlayerHealth > 0) {
            if (EnemyAITimer[s] < 20) {
                // The hero's coordinates are screen-relative, so the enemy's screen X and Y are
                // used directly. This keeps the hero pinned 30 px above the enemy.
                PlayerX = (int)ex;
                PlayerY = (int)(ey - 3000);
                PlayerState = 0;
            }
            speed = 0;
            if (EnemyAITimer[s] == 20) {
                PlayerVelX = 700;
                PlayerInputTimer = 24;
                PlayerVelY = -1200;
                PlayerY = (int)(ey - 4000);
                EnemyLookingDirection[s] = LOOKING_RIGHT;
                // Subtype 1 throws harder and then drops to 0, so the pole-stealing branch below
                // stops after its first throw.
                if (EnemySubType[s] == 1) {
                    PlayerVelX = 840;
                    EnemySubType[s] = 0;
                }
            }
            if (EnemyAITimer[s] == 40) {
                EnemyLookingDirection[s] = LOOKING_LEFT;
                EnemyAITimer[s] = 0;
            }
        }
    }
    if (EnemySubType[s] == 1) {
        for (int k = 0; k < kObjectSlots; k++) {
            if (ObjectType[k] != 300) continue;
            // The grabber must be on the ground, within 20–36 px to the right of the object, and
            // not far off the left of the screen. The object is then removed by moving it far
            // away.
            if (ex >= -8000 && (i64)ObjectX[k] + 2000 <= EnemyX[s] && EnemyX[s] <= (i64)ObjectX[k] + 3600 &&
                EnemyGrounded[s] == 1) {
                ObjectX[k] = -800000;
                EnemyAITimer[s] = 100;
            }
        }
        // Runs once, because on the next call the timer has already counted up to 101. It cancels
        // the hero's pole slide, stops sound 11 and switches the music.
        if (EnemyAITimer[s] == 100) {
            CreateEffectLegacy(EnemyX[s], EnemyY[s] - 28500, 0, 0, 0, 0, 1000, 28800, kEffectGoalPole, 20);
            if (PlayerState == kPlayerStateGoalPole) {
                PlayerState = 0;
                StopSoundMem(Sounds[11]);
                bgmchange(Music[1]);
            }
            for (int k = 0; k < kObjectSlots; k++)
                if (ObjectType[k] == 104) ObjectX[k] = -80000000;
        }
        if (EnemyAITimer[s] == 120) {
            CreateEffectLegacy(EnemyX[s], EnemyY[s] - 28500, 600, -1200, 0, 160, 1000, 28800, kEffectGoalPole, 240);
            EnemyLookingDirection[s] = LOOKING_RIGHT;
        }
        if (EnemyAITimer[s] == 140) {
            EnemyLookingDirection[s] = LOOKING_LEFT;
            EnemyAITimer[s] = 0;
        }
    }
    // Ends the item-on-head phase that starts at 200.
    if (EnemyAITimer[s] > 219) {
        EnemyAITimer[s] = 0;
        EnemyLookingDirection[s] = LOOKING_LEFT;
    }
    for (tt = 0; tt < kEnemySlots; tt++) {
        // Every other overlapping slot of kind 100 and up is lifted onto its head. Emerging timer
        // 120 freezes the item there, and both timers are set again for as long as it keeps
        // overlapping.
        if (tt == s || EnemyType[tt] <= 99 || !OverlapsNeighbour(s, tt)) continue;
        EnemyLookingDirection[tt] = LOOKING_RIGHT;
        EnemyX[tt] = EnemyX[s] + 300;
        EnemyY[tt] = EnemyY[s] - 3000;
        EnemyBlockAppearTimer[tt] = 120;
        EnemyAITimer[s] = 200;
        EnemyLookingDirection[s] = LOOKING_RIGHT;
    }
}

// Every ball of a fire bar that covers the hero costs a point, every frame.
void FireBarRule(int s, i64 ex, i64 ey) {
    // 6 half degrees is 3 degrees per frame. A world X whose last digit is 1 turns the bar the
    // other way.
    EnemyAITimer[s] += EnemyX[s] % 10 == 1 ? -6 : 6;
    if (EnemyAITimer[s] > 720) EnemyAITimer[s] -= 720;
    if (EnemyAITimer[s] < 0) EnemyAITimer[s] += 720;
    int balls = EnemySubType[s] % 100;
    for (int k = 0; k <= balls; k++) {
        int dx, dy;
        FireBarBallOffset(EnemyAITimer[s], k, EnemyType[s] == ENEMY_FIRE_BAR_MIRRORED, &dx, &dy);
        i64 bx = ex + (i64)dx * 100, by = ey + (i64)dy * 100;
        // Each ball counts as a 2×2 px square. Several balls over the hero in one frame cost
        // several points.
        if (bx - 100 < PlayerX + PlayerSizeX && PlayerX < bx + 100 && by - 100 < PlayerY + PlayerSizeY &&
            PlayerY < by + 100) {
            PlayerHealth -= 1;
            PlayerMessageType = 51;
            PlayerMessageTimer = 30;
        }
    }
}

// The rule of the slot's kind: speed, movement type, its own motion.
void TypeRule(int s, i64 ex, i64 ey, int& speed) {
    // Movement types, as HandleEnemies uses them: 0 skips velocity and blocks, 1–3 add gravity, 2
    // skips blocks, and 4–5 take horizontal velocity and blocks but no gravity. Kinds using 0 move
    // themselves here.
    int type = EnemyType[s];
    int sub = EnemySubType[s];
    switch (type) {
    case ENEMY_JIEN:
    case ENEMY_SHELL_JIEN:
        speed = 100;
        break;
    case ENEMY_KUMA:
    case ENEMY_GIANT:
        speed = 160;
        break;
    case ENEMY_JIEN_HARD:
        EnemyMovementType[s] = 1;
        speed = 100;
        break;
    case ENEMY_EATER_SCENERY:
    case ENEMY_EATER_SCENERY_FED:
    case ENEMY_FAKE_BLOCK:
    case ENEMY_FAKE_BLOCK_OPEN:
        EnemyMovementType[s] = 0;
        break;
    case ENEMY_SINKER:
    case ENEMY_FLOATER_FALLING:
        EnemyMovementType[s] = 2;
        break;
    case ENEMY_SHELL:
        // A resting shell, with subtype 0 or below, does not move.
        speed = sub > 0 ? 800 : 0;
        if (sub <= 0) break;
        // A moving shell kills whatever it runs into, items included.
        for (tt = 0; tt < kEnemySlots; tt++) {
            if (tt == s || !OverlapsNeighbour(s, tt)) continue;
            EnemyX[tt] = kEnemyKilled;
            Play(6);
        }
        break;
    case ENEMY_RISER:
        EnemyMovementType[s] = 0;
        // Subtype 0 rises 8 px a frame and subtype 1 falls 12 px a frame. Subtype 2 follows its
        // velocity only in game 300.
        if (sub == 0) EnemyY[s] -= 800;
        if (sub == 1) EnemyY[s] += 1200;
        if (sub == 2 && currentGame == 300) EnemyY[s] += EnemyVelY[s];
        break;
    case ENEMY_SUPER_JIEN:
        speed = currentGame == 300 ? 100 : 120;
        if (sub != 1) break;
        if (EnemyAITimer[s] >= 0) EnemyAITimer[s]--;
        // It hops when the hero jumps near it.
        if (llabs((i64)PlayerX + PlayerSizeX - ex - 500) < 9000 && PlayerVelY <= -600 && EnemyAITimer[s] < 1 &&
            PlayerGrounded == 0 && EnemyGrounded[s] == 1) {
            EnemyVelY[s] = -1600;
            EnemyAITimer[s] = 40;
            EnemyY[s] -= 1000;
        }
        break;
    case ENEMY_DEFRAG:
        GrabberRule(s, ex, ey, speed);
        break;
    case ENEMY_BULLET:
        EnemyMovementType[s] = 0;
        // speed is applied along the facing, so subtype 1 runs against the direction it faces.
        // Subtypes 2 and 3 move only vertically, 4 px a frame.
        speed = sub == 0 ? 400 : sub == 1 ? -400 : 0;
        if (sub == 2) EnemyY[s] -= 400;
        if (sub == 3) EnemyY[s] += 400;
        break;
    case ENEMY_FLOATER: {
        EnemyMovementType[s] = 0;
        // For example, starting from 0 the floating timer grows 20 each frame and reaches 1200
        // after 60 frames, which turns the drift upward.
        int step = EnemyAITimer[s] == 0 ? 20 : EnemyAITimer[s] == 1 ? -20 : 0;
        EnemyFloatingTimer[s] += step;
        EnemyVelY[s] += step;
        if (EnemyVelY[s] > 300) EnemyVelY[s] = 300;
        if (EnemyVelY[s] < -300) EnemyVelY[s] = -300;
        if (EnemyFloatingTimer[s] >= 1200) EnemyAITimer[s] = 1;
        if (EnemyFloatingTimer[s] < 0) EnemyAITimer[s] = 0;
        EnemyY[s] += EnemyVelY[s];
        break;
    }
    case ENEMY_LEAPER:
        EnemyMovementType[s] = 5;
        EnemyY[s] += EnemyVelY[s];
        EnemyVelY[s] += 100;
        // Below the bottom edge it falls at a fixed 900. Movement type 5 also exempts it from the
        // 1200 cap in HandleEnemies.
        if (EnemyY[s] > fymax + 999) EnemyVelY[s] = 900;
        if (EnemyY[s] > fymax + 11999) {  // it leaps again from the bottom edge
            EnemyY[s] = fymax;
            EnemyVelY[s] = -2600;
        }
        break;
    case ENEMY_FIRE:
        EnemyMovementType[s] = 0;
        speed = sub == 0 ? 400 : sub == 1 ? -400 : 0;
        break;
    case ENEMY_GLUTTON:
        EnemyAITimer[s]++;
        if (sub == 0) {
            // Timer 50 is reached once, so it jumps once, and only if the hero is at least 60 px
            // down the screen.
            if (EnemyAITimer[s] == 50 && PlayerY >= 6000) {
                EnemyVelX[s] = 300;
                EnemyVelY[s] -= 1600;
                EnemyY[s] -= 1000;
            }
            for (tt = 0; tt < kEnemySlots; tt++) {
                // Eating a bad-walker item kills it and makes the glutton full.
                if (tt == s || EnemyType[tt] != ENEMY_ITEM_BAD_WALKER || !OverlapsNeighbour(s, tt)) continue;
                EnemyX[tt] = kEnemyKilled;
                EnemySubType[s] = 1;
                EnemyVelY[s] = -1600;
                Bubble(s, 30, 25);
            }
        }
        if (EnemySubType[s] == 1) {  // full: it jumps and falls out through everything
            EnemyMovementType[s] = 0;
            EnemyY[s] += EnemyVelY[s];
            EnemyVelY[s] += 120;
        }
        break;
    case ENEMY_BEAM:
        EnemyMovementType[s] = 0;
        speed = 1600;
        if (sub == 1 || sub == 2) speed = 1200;
        if (sub == 3 || sub == 4) speed = 900;
        if (sub == 1) EnemyY[s] -= 200;
        if (sub == 2) EnemyY[s] += 200;
        if (sub == 3) EnemyY[s] -= 600;
        if (sub == 4) EnemyY[s] += 600;
        break;
    case ENEMY_POLE:
        // The armed state lasts one frame, after which it waits in subtype 1.
        if (sub == 0) {  // armed
            EnemySubType[s] = 1;
            EnemyLookingDirection[s] = LOOKING_RIGHT;
        } else if (sub == 1) {
            // It charges at a hero lying low on the screen, either up to 150 px to its left or up
            // to 240 px to its right.
            if (PlayerY >= 30000 && ex - 15000 <= PlayerX && PlayerX <= ex) {
                EnemySubType[s] = 5;
                EnemyLookingDirection[s] = LOOKING_LEFT;
            } else if (PlayerY >= 24000 && ex <= PlayerX && PlayerX <= ex + 24000) {
                EnemySubType[s] = 5;
                EnemyLookingDirection[s] = LOOKING_RIGHT;
            }
        }
        if (EnemySubType[s] == 5) speed = 400;
        break;
    case ENEMY_DROP_TRAP:
        EnemyMovementType[s] = 4;
        // Once the hero comes within 10 px horizontally, timer 1 sticks, and the trap drops 12 px
        // every frame from then on.
        if (ex - PlayerSizeX - 1000 <= PlayerX && PlayerX <= ex + EnemySizeX[s] + 1000) EnemyAITimer[s] = 1;
        if (EnemyAITimer[s] == 1) EnemyY[s] += 1200;
        break;
    case ENEMY_FIRE_BAR:
    case ENEMY_FIRE_BAR_MIRRORED:
        EnemyMovementType[s] = 0;
        FireBarRule(s, ex, ey);
        break;
    case ENEMY_ITEM_POWER:
    case ENEMY_ITEM_BAD_WALKER:
    case ENEMY_ITEM_BOUNCER:
        EnemyMovementType[s] = 1;
        speed = type == ENEMY_ITEM_BOUNCER ? 200 : type == ENEMY_ITEM_BAD_WALKER && sub == 1 ? 200 : 100;
        break;
    default:
        break;
    }
    // For items, ItemTypeRule's speed replaces whatever the switch above set.
    if (type >= 100 && type <= 199) {
        speed = ItemTypeRule(s);
    }
}

// The hero lands on the enemy from above.
void StompTest(int s, i64 ex, i64 ey) {
    i64 w = EnemySizeX[s];
    int type = EnemyType[s];
    // A downward speed above 99 widens the landing window, so a fast fall cannot pass through it.
    // For example, with VelY 800 the feet must be between ey+800 and ey+2400.
    i64 v = PlayerVelY > 99 ? PlayerVelY : 0;
    i64 feet = (i64)PlayerY + PlayerSizeY;
    if (!(ex + 500 < (i64)PlayerX + PlayerSizeX && PlayerX < ex + w - 500)) return;
    if (!(ey + 800 < feet && feet < ey + 1600 + v)) return;
    if (!(PlayerNoDamageTimer < 1 || PlayerVelY > 99)) return;
    if (EnemyBlockAppearTimer[s] >= 1) return;
    if (type == ENEMY_SUPER_JIEN || type == ENEMY_LEAPER || type == ENEMY_FIRE) return;
    // Kinds 79 and up cannot be stomped, except the pole.
    if (!(type < 79 || type == ENEMY_POLE)) return;
    if (PlayerGrounded == 1 || PlayerState == kPlayerStateDying) return;

    bool bounce = true;
    bool becameShell = false;
    if (type == ENEMY_JIEN) {
        if (EnemySubType[s] == 0) EnemyX[s] = kEnemyStomped;
        // Subtype 1 launches the hero instead of being stomped.
        if (EnemySubType[s] == 1) {  // it launches the hero high
            Play(5);
            PlayerY = (int)(ey - 900 - EnemySizeY[s]);
            PlayerVelY = -2100;
            PlayerAction[2] = 0;
            bounce = false;
        }
    }
    if (type == ENEMY_SHELL_JIEN) {
        becameShell = true;
        EnemyType[s] = ENEMY_SHELL;
        EnemySizeY[s] = 3000;
        // In game 0, or for any subtype other than 1, the new shell rests. Otherwise it drops 13
        // px and starts moving away from the hero.
        if (currentGame == 0 || EnemySubType[s] != 1) {
            EnemySubType[s] = 0;
        } else {
            EnemyY[s] += 1300;
            EnemySubType[s] = 1;
            EnemyLookingDirection[s] = PlayerX < ex + w / 2 - 1000 ? LOOKING_RIGHT : LOOKING_LEFT;
        }
    }
    // The becameShell check keeps the same stomp that made the shell from also kicking it. A
    // moving shell stops, and a resting shell is kicked.
    if (!becameShell && EnemyType[s] == ENEMY_SHELL && PlayerVelY >= 0) {
        if (EnemySubType[s] == 1 || EnemySubType[s] == 2) {
            EnemySubType[s] = 0;
        } else if (EnemySubType[s] == 0) {
            EnemySubType[s] = 1;
            // For example, ex 10000 and w 3000 put the threshold at 10500, so a hero at 10400
            // sends the shell right.
            EnemyLookingDirection[s] = PlayerX < ex + w / 2 - 1000 ? LOOKING_RIGHT : LOOKING_LEFT;
        }
    }
    if (EnemyType[s] == ENEMY_RISER) bounce = false;
    if (EnemyType[s] == ENEMY_DEFRAG) {  // the grab begins next frame
        EnemyAITimer[s] = 10;
        PlayerVelY = 0;
        PlayerAction[2] = 0;
    }
    if (EnemyType[s] == ENEMY_BULLET) EnemyX[s] = kEnemyStomped;
    if (EnemyType[s] == ENEMY_FLOATER) {
        EnemyType[s] = ENEMY_FLOATER_FALLING;
        EnemyVelY[s] = 0;
    }
    if (EnemyType[s] == ENEMY_POLE) {  // it throws the hero up and charges
        Play(5);
        PlayerY = (int)(ey - 4000);
        PlayerVelY = -1000;
        EnemySubType[s] = 5;
        bounce = false;
    }
    if (bounce) {
        Play(5);
        // The hero is placed just above the enemy's top and sent up at 1000.
        PlayerY = (int)(ey - 1000 - EnemySizeY[s]);
        PlayerVelY = -1000;
    }
    // With PlayerAction[2] set, the hero bounces higher at -1600, except off a riser in game 300.
    if (PlayerAction[2] == 1 && !(EnemyType[s] == ENEMY_RISER && currentGame == 300)) {
        PlayerVelY = -1600;
        PlayerAction[2] = 0;
    }
}

// What a touch says when it leaves the hero's health at exactly 0.
void DeathWords(int s) {
    switch (EnemyType[s]) {
    case ENEMY_JIEN:
    case ENEMY_SUPER_JIEN:
    case ENEMY_BULLET:
        Bubble(s, 60, BoastBubble());
        break;
    case ENEMY_SHELL_JIEN:
        Bubble(s, 60, PlimboRand(3) + 15);
        break;
    case ENEMY_SHELL:
        if (EnemySubType[s] > 0) Bubble(s, 60, 18);
        break;
    case ENEMY_RISER:
        Bubble(s, 60, 20);
        break;
    case ENEMY_KUMA:
        Bubble(s, 60, 21);
        break;
    case ENEMY_LEAPER:
    case ENEMY_FIRE:
        Caption(54);
        break;
    case 31:
        Bubble(s, 30, 24);
        break;
    case ENEMY_EATER_SCENERY:
    case ENEMY_EATER_SCENERY_FED:
        Bubble(s, 60, 30);
        // Changing the kind here works only on the touch that leaves the hero's health at 0.
        EnemyType[s] = ENEMY_EATER_SCENERY_FED;
        break;
    case ENEMY_FAKE_BLOCK:  // the block opens its mouth
        Bubble(s, 20, PlimboRand(2) + 31);
        EnemyType[s] = ENEMY_FAKE_BLOCK_OPEN;
        // The open block is moved 10 px left and 9 px up, to line up with the offset FakeBlockTile
        // drawing in enemy_render.cpp.
        EnemyX[s] -= 1000;
        EnemyY[s] -= 900;
        break;
    case ENEMY_SINKER:
        Caption(50);
        break;
    case ENEMY_POLE:
        Bubble(s, 60, PlimboRand(2) + 85);
        break;
    default:
        break;
    }
}

// The hero runs into the enemy.
void TouchTest(int s, i64 ex, i64 ey) {
    int type = EnemyType[s];
    i64 w = EnemySizeX[s], h = EnemySizeY[s];
    i64 o = 0;
    // A negative o raises the line the hero's feet must pass by 30 or 32 px. For the pole, o fixes
    // that line at 57.5 px below its top, whatever its height.
    if (type == ENEMY_SUPER_JIEN || type == ENEMY_LEAPER || type == ENEMY_FIRE) o = -3000;
    if (type == ENEMY_FAKE_BLOCK || type == ENEMY_FAKE_BLOCK_OPEN || type == ENEMY_SINKER) o = -3200;
    if (type == ENEMY_POLE) o = 6000 - h;
    if (!(ex + 500 < (i64)PlayerX + PlayerSizeX && PlayerX < ex + w - 500)) return;
    // Requires the hero's top to be above the enemy's bottom minus 5 px, and the hero's feet to be
    // past the offset line.
    if (!(PlayerY < ey + h - 500 && ey + h - 250 + o < (i64)PlayerY + PlayerSizeY)) return;
    if (EnemyPlayerNoInteractTimer[s] >= 1 || EnemyBlockAppearTimer[s] >= 1) return;

    // Invincibility removes the enemy, but items are still taken below.
    if (PlayerInvincibleON == 1) EnemyX[s] = kEnemyLeftView;
    bool isItem = type >= 100 && type <= 199;
    if (PlayerNoDamageTimer < 1 && !isItem && PlayerInvincibleON != 1 && PlayerState != kPlayerStateDying) {
        bool restingShell = type == ENEMY_SHELL && EnemySubType[s] == 0;
        // A resting shell and the grabber cost no health. The grabber starts its hold instead.
        if (!restingShell && type != ENEMY_DEFRAG && PlayerHealth > 0) PlayerHealth -= 1;
        if (type == ENEMY_DEFRAG) EnemyAITimer[s] = 10;
        if (PlayerHealth == 0) DeathWords(s);
        if (type == ENEMY_SHELL) {
            if (EnemySubType[s] == 0) {  // kicked away from the hero
                EnemySubType[s] = 1;
                if (PlayerX < ex + w / 2 - 1000) {
                    EnemyLookingDirection[s] = LOOKING_RIGHT;
                    // The shell is placed just beyond the hero plus one frame of his speed, and fx
                    // is added to turn that into world X.
                    EnemyX[s] = PlayerX + PlayerSizeX + fx + PlayerVelX;
                } else {
                    EnemyLookingDirection[s] = LOOKING_LEFT;
                    EnemyX[s] = (int)(PlayerX - w + fx - PlayerVelX);
                }
                PlayerNoDamageTimer = 5;
            } else {
                PlayerHealth -= 1;
            }
        }
    }
    // Items are taken whatever the damage state.
    if (isItem) {
        TakeItem(s);
        EnemyX[s] = kEnemyItemTaken;
    }
}

}  // namespace

void HandleEnemies() {
    for (t = 0; t < kEnemySlots; t++) {
        int s = t;
        // The no-interact timer stops at -1.
        if (EnemyPlayerNoInteractTimer[s] >= 0) EnemyPlayerNoInteractTimer[s]--;
        // A parked slot stays where it was parked (a removed shark would
        // otherwise swim on until its position wrapped round).
        if (currentGame != 0 && EnemyX[s] > kEnemyKilled) {
            bool finished = AddedEditionStep(s);
            // The step may use t, so t is written back.
            t = s;
            if (finished) continue;
        }
        if (!InActiveWindow(s)) {
            // In game 0 a slot outside the window is retired. The added games keep it frozen until
            // it comes back into range.
            if (currentGame == 0) EnemyX[s] = kEnemyLeftView;
            continue;
        }
        i64 ex = ScreenX(s), ey = ScreenY(s);
        EnemyActionX[s] = 0;
        EnemyActionY[s] = 0;
        int speed = 0;
        TypeRule(s, ex, ey, speed);
        t = s;
        // No walking while the enemy is emerging from a block.
        if (EnemyBlockAppearTimer[s] > 0) speed = 0;
        if (EnemyLookingDirection[s] == LOOKING_LEFT) EnemyActionX[s] -= speed;
        if (EnemyLookingDirection[s] == LOOKING_RIGHT) EnemyActionX[s] += speed;
        int movement = EnemyMovementType[s];
        // Falls are capped at 12 px a frame, except for movement type 5.
        if (EnemyVelY[s] > 1200 && movement != 5) EnemyVelY[s] = 1200;
        EnemyX[s] += EnemyActionX[s];
        if (movement > 0 && EnemyBlockAppearTimer[s] < 1) {
            EnemyX[s] += EnemyVelX[s];
            if (movement >= 1 && movement <= 3) {
                EnemyY[s] += EnemyVelY[s];
                EnemyVelY[s] += 120;
            }
            // For example, a velocity of 350 goes to 250, then 150, then 0.
            if (EnemyGrounded[s] == 1) {  // ground friction
                if (EnemyVelX[s] >= 200) EnemyVelX[s] -= 100;
                else if (EnemyVelX[s] <= -200) EnemyVelX[s] += 100;
                else EnemyVelX[s] = 0;
            }
            // Cleared before the block pass, so a slot that skips that pass (movement type 2) is
            // left ungrounded.
            EnemyGrounded[s] = 0;
            if (movement != 2) {
                // The block pass works on the enemy in slot t and loops with tt, so t must hold s
                // here and is written back afterwards.
                HandleEnemiesBlocks();
                t = s;
            }
        }
        // Emerging from a block: both rises only while the timer runs, or
        // every enemy would rise every frame.
        if (EnemyBlockAppearTimer[s] > 0) {
            EnemyBlockAppearTimer[s]--;
            // For example, a timer set to 120 by GrabberRule pops the item at 100 with VelY -1200
            // and VelX 700. A timer started below 100 rises 1.8 px a frame until it reaches 0.
            if (EnemyBlockAppearTimer[s] < 100) EnemyY[s] -= 180;
            if (EnemyBlockAppearTimer[s] == 100) {
                EnemyY[s] -= 800;
                EnemyVelY[s] = -1200;
                EnemyVelX[s] = 700;
                EnemyBlockAppearTimer[s] = 0;
            }
        }
        // Recomputed after the motion, so the hero tests use this frame's position.
        ex = ScreenX(s);
        ey = ScreenY(s);
        StompTest(s, ex, ey);
        TouchTest(s, ex, ey);
        t = s;
    }
}
