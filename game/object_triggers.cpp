// Trigger boxes, the goal pole and checkpoints, the enemy generator and the
// scripted block traps of the added games.
#include "game/global_vars.h"
#include "game/object_rules.h"
#include "game/objects.h"
#include "game/player_sequences.h"
#include "game/world.h"
#include "platform/crossplatform.h"
#include "platform/sound.h"

// Enemy kinds the traps release.
constexpr int ENEMY_JIEN = 0;
constexpr int ENEMY_RISER = 3;
constexpr int ENEMY_SUPER_JIEN = 4;
constexpr int ENEMY_KUMA = 5;
constexpr int ENEMY_LEAPER = 9;
constexpr int ENEMY_BEAM = 79;
constexpr int ENEMY_SINKER = 84;
constexpr int ENEMY_GIANT_FALLER = 201;
constexpr int ENEMY_BIG_STONE_BALL = 204;
// Block kinds the rules look at or make.
constexpr int BLOCK_USED = 3;
constexpr int BLOCK_SPIKE_LEFT = 801;
constexpr int BLOCK_SPIKE_RIGHT = 802;

// Parks a spent object far left of the view, where the culling test in HandlePlayerWalls skips it
// on later frames while the slot keeps its type.
static void Spend(int slot, int parkedX) { ObjectX[slot] = parkedX; }

// Block slots computed from a trap's numbers wrap from 999 to 0.
static int BlockSlot(long long i) { return (int)(((i % kBlockSlots) + kBlockSlots) % kBlockSlots); }

// Both movers add in 64 bits and saturate, so a block pushed past the int range stops at its end
// instead of wrapping to the far side.
static void MoveBlockX(int slot, int d) { BlockX[slot] = ClampToInt((long long)BlockX[slot] + d); }
static void MoveBlockY(int slot, int d) { BlockY[slot] = ClampToInt((long long)BlockY[slot] + d); }

// Tests the hero's screen box against the object's box, narrowed by 200 on each side and reaching
// 200 below its bottom; FallingTrapRules hurts the hero with this same box.
static bool HeroTouches(const SObjectTurn& o) {
    SHeroBox p = HeroBox();
    return p.px + p.pw > o.ox + 200 && p.px < o.ox + o.w - 200 && p.py + p.ph > o.oy && p.py < o.oy + o.h + 200;
}

// The enemy that rises out of the second bear trigger's place.
static void ReleaseBear(int s) {
    TrapReleaseEnemy(ObjectX[s] + 4500, 30000, 0, -1600, 0, ENEMY_KUMA, 0);
    PlaySound(Sounds[10]);
}

// Acts on the subtype read at entry through one else-if chain, so a touch takes a single step.
// Subtypes 10, 12, 20 and 30 are tested afterwards, and the last test decides whether the trigger
// is parked.
static void MultiTrigger(const SObjectTurn& o) {
    int s = o.slot;
    if (ObjectSubType[s] == 0) {
        // Releases four enemies at x offsets 0, 3000, 6000 and 9000 from the trigger. t3 is not a
        // local, so each loop here leaves it changed.
        for (t3 = 0; t3 <= 3; t3++) TrapReleaseEnemy(ObjectX[s] + 3000 * t3, -3000, 0, 0, 0, ENEMY_JIEN, 0);
    }
    // One touch advances the bear cycle 2 -> 3 -> 4 -> 0 by one step only.
    int sub = ObjectSubType[s];
    if (sub == 1) {
        // Sub 1 is parked at the end even when PlayerY is 15999 or less and nothing is released.
        if (PlayerY > 15999) TrapReleaseEnemy(ObjectX[s] + 1500, 44000, 0, -2000, 0, ENEMY_SUPER_JIEN, 0);
    } else if (sub == 2) {
        ReleaseBear(s);
        ObjectSubType[s] = 3;
        // The trigger moves 12000 to the left, so the next step needs a touch there; step 3 moves
        // it back.
        ObjectMoveX(s, -12000);
    } else if (sub == 3) {
        ObjectMoveX(s, 12000);
        ObjectSubType[s] = 4;
    } else if (sub == 4) {
        ReleaseBear(s);
        ObjectSubType[s] = 0;
    } else if (sub == 7) {
        WarpZoneMessageState = 1;
    } else if (sub == 8) {
        TrapReleaseEnemy(ObjectX[s] - 8000, 26000, 0, -1600, 0, ENEMY_KUMA, 0);
        PlaySound(Sounds[10]);
    } else if (sub == 9) {
        for (t3 = 0; t3 <= 2; t3++) TrapReleaseEnemy(ObjectX[s] + 3000 * t3 + 3000, 48000, 0, -6000, 0, ENEMY_RISER, 0);
    }
    sub = ObjectSubType[s];
    if (sub == 10) {
        ObjectMoveX(s, -15000);
        // TouchRules tests the B type before calling this, so the new type first acts on a later
        // touch, at the place 15000 to the left.
        ObjectType[s] = OBJECT_TRIGGER_ENEMY_B;
    }
    if (sub == 12) {
        for (t3 = 1; t3 <= 3; t3++) TrapReleaseEnemy(ObjectX[s] + 3000 * t3 - 1000, 40000, 0, -2600, 0, ENEMY_LEAPER, 0);
    }
    if (sub == 20) scrollx = 0;
    if (sub == 30) {
        // The castle is cleared.
        PlayerVelY = 0;
        StopMusic();
        PlayerState = PLAYER_STATE_CASTLE;
        PlayerAITimer = 0;
        PlaySound(Sounds[16]);
    }
    sub = ObjectSubType[s];
    // Cycle steps 3 and 4 and the converted 10 stay armed; all other subtypes are parked. Example:
    // a touch at 4 releases a bear and sets 0, which is parked here; the subtype 0 release above
    // was decided at entry, so it does not run.
    if (sub != 3 && sub != 4 && sub != 10) Spend(s, kTriggerSpentX);
}

// A beam enemy speaks as it appears: its bubble goes on the slot the next
// legacy creation fills.
static void BeamWithBubble(int x, int y) {
    // A cursor left outside the enemy table would write past it: skip the bubble.
    if (EnemyCount >= 0 && EnemyCount < kEnemySlots) {
        EnemyMessageTimer[EnemyCount] = 10;
        EnemyMessageType[EnemyCount] = 50;
    }
    TrapReleaseEnemy(x, y, 0, 0, 0, ENEMY_BEAM, 0);
}

static void TouchRules(const SObjectTurn& o) {
    int s = o.slot;
    if (ObjectType[s] == OBJECT_TRIGGER_ENEMY_A) {
        int sub = ObjectSubType[s];
        // Sub 1 releases only while block slot 1 is not a used block. Until then it stays armed
        // and retests on every touch.
        if (sub == 0 || (sub == 1 && BlockType[1] != BLOCK_USED)) {
            TrapReleaseEnemy(ObjectX[s] + 1000, 32000, 0, 0, 0, ENEMY_RISER, 0);
            PlaySound(Sounds[10]);
            Spend(s, kTriggerSpentX);
        }
    }
    if (ObjectType[s] == OBJECT_TRIGGER_ENEMY_B) {
        TrapReleaseEnemy(ObjectX[s] + 6000, -4000, 0, 0, 0, ENEMY_RISER, 1);
        PlaySound(Sounds[10]);
        Spend(s, kTriggerSpentX);
    }
    if (ObjectType[s] == OBJECT_TRIGGER_MULTI) MultiTrigger(o);
    if (ObjectType[s] == OBJECT_TRIGGER_MESSAGE_ENEMY) {
        if (ObjectSubType[s] == 0) {
            BeamWithBubble(ObjectX[s] + 9000, ObjectY[s] + 2000);
            Spend(s, kTriggerSpentX);
        } else if (ObjectSubType[s] == 1 && BlockType[6] <= 6) {
            BeamWithBubble(ObjectX[s] - 12000, ObjectY[s] + 2000);
            BlockSubType[9] = 500;
            Spend(s, kTriggerSpentX);
        }
    }
    if (ObjectType[s] == OBJECT_TRIGGER_ENEMY_ROW && ObjectSubType[s] == 0) {
        // Five beams at the same point, told apart only by subtypes 0 to 4.
        for (t3 = 0; t3 <= 4; t3++) TrapReleaseEnemy(ObjectX[s] + 12000, ObjectY[s] + 5000, 0, 0, 0, ENEMY_BEAM, t3);
        Spend(s, kTriggerSpentX);
    }
    // Starting from subtype 0, the blocks part for three touching frames as the subtype counts 1,
    // 2, 3, and then the trigger is parked: 3000 units each way in all.
    if (ObjectType[s] == OBJECT_TRIGGER_FLOOR_SPLIT && PlayerGrounded == 0 && PlayerVelY >= 0) {
        // The floor parts under a falling hero, 10 pixels a frame each way.
        MoveBlockX(1, -1000);
        MoveBlockX(2, 1000);
        ObjectSubType[s] += 1;
        if (ObjectSubType[s] > 2) Spend(s, kFloorSplitSpentX);
    }
    // Only a hero whose top is above the pole's bottom less 2800 takes the pole, and only once,
    // since his state then leaves normal.
    if (ObjectType[s] == OBJECT_GOAL_POLE && PlayerState == PLAYER_STATE_NORMAL &&
        HeroBox().py < o.oy + o.h - 2800 && PlayerHealth > 0) {
        StopMusic();
        PlayerState = PLAYER_STATE_GOAL_POLE;
        PlayerAITimer = 0;
        PlayerX = ClampToInt((long long)ObjectX[s] - fx - 2000);
        PlaySound(Sounds[11]);
        // GoalWalkAndDoorRules holds the goal walk only for a subtype 1 pole that is marked here.
        if (currentGame != 0 && ObjectSubType[s] == 1) ObjectAI[s] = 1;
    }
    if (ObjectType[s] == OBJECT_CHECKPOINT && PlayerState == PLAYER_STATE_NORMAL && PlayerHealth > 0) {
        CurrentPlayerCheckpoint += 1;
        Spend(s, kCheckpointTakenX);
    }
}

// These releases call CreateEnemy with double positions, so they bypass TrapReleaseEnemy and its
// watcher.
static void ExtraEditionTouchRules(const SObjectTurn& o) {
    int s = o.slot, kind = ObjectType[s];
    if (kind == OBJECT_TRIGGER_ENEMY_BURST) {
        double below = GAME_X_POS_TO_DOUBLE(ClampToInt((long long)ObjectY[s] + ObjectSizeY[s]));
        if (ObjectSubType[s] == 1) {
            double x = GAME_X_POS_TO_DOUBLE(ObjectX[s]);
            // A 2x2 pattern of risers: 0.25 left of the object's x or 0.75 right of it, and 1.0 or
            // 3.25 below its bottom edge.
            static const double kBurst[4][2] = {{-0.25, 1.0}, {-0.25, 3.25}, {0.75, 1.0}, {0.75, 3.25}};
            for (t3 = 0; t3 < 4; t3++) {
                CreateEnemy(x + kBurst[t3][0], below + kBurst[t3][1], 0, -1.25, ENEMY_RISER, 2, LOOKING_LEFT, 0, -1);
            }
        } else {
            // One riser half a unit left of the object's middle, one unit below its bottom.
            double x = GAME_X_POS_TO_DOUBLE(ObjectX[s] + ObjectSizeX[s] / 2) - 0.5;
            CreateEnemy(x, below + 1.0, 0, -1.0, ENEMY_RISER, 2, LOOKING_LEFT, 0, -1);
        }
        Spend(s, kTriggerSpentX);
        PlaySound(Sounds[10]);
    } else if (kind == OBJECT_TRIGGER_ONE_ENEMY) {
        CreateEnemy(GAME_X_POS_TO_DOUBLE(ObjectX[s]), -4.0, 0, 1.0, ENEMY_GIANT_FALLER, 0, LOOKING_LEFT, 0, -1);
        Spend(s, kOneEnemySpentX);
    } else if (kind == OBJECT_SPIKE_WALL_TRAP && ObjectSubType[s] == 0) {
        ObjectSubType[s] = 1;
    } else if (kind == OBJECT_TRIGGER_PAIR && PlayerHealth > 0) {
        CreateEnemy(126, 1, -0.2, 0, ENEMY_BIG_STONE_BALL, 0, LOOKING_LEFT, 0, -1);
        CreateEnemy(126, 7, -0.2, 0, ENEMY_BIG_STONE_BALL, 0, LOOKING_LEFT, 0, -1);
        // The object moves to x 108 and becomes a dropping column that keeps its subtype. The
        // else-if chain keeps the column branch from running in this call, so a later touch at the
        // new place arms it when the subtype is 0.
        ObjectX[s] = DOUBLE_TO_GAME_X_POS(108);
        ObjectType[s] = OBJECT_DROPPING_COLUMN;
    } else if (kind == OBJECT_DROPPING_COLUMN && ObjectSubType[s] == 0) {
        ObjectSubType[s] = 1;
    }
}

// ObjectVelY counts frames and ObjectAI is the period. With AI 30 the count reaches 30 on the
// thirtieth call, resets and releases one sinker; an AI of 1 or less releases on every frame.
static void GeneratorRule(int s) {
    ObjectVelY[s] += 1;
    if (ObjectVelY[s] < ObjectAI[s]) return;
    ObjectVelY[s] = 0;
    int a = PlimboRand(900);
    int b = PlimboRand(600);
    // The sinker's vx is b - 300 and its vy is -1600 - a, so both spread with the two random
    // draws.
    TrapReleaseEnemy(ObjectX[s], 30000, b - 300, -1600 - a, 0, ENEMY_SINKER, 0);
}

// The wall of blocks B+1, B+3 ... rises, spikes are made on both sides, and
// the two columns close in on each other.
static void SpikeWallScript(int s) {
    // ObjectAI holds the base block slot B and ObjectVelY holds the phase: -1 while the wall
    // rises, then the slot of the first right spike, which drives the closing.
    int B = ObjectAI[s];
    if (B < 0 || B > 998) return;
    const int row6 = DOUBLE_TO_GAME_Y_POS(6);
    int top = BlockSlot(B + 1);
    // Rise phase: block B+1 climbs 0.75 a frame and stops at row 6. Blocks B+3 to B+13 are
    // restacked 2900 apart under it, so B+13 ends 17400 below it.
    if (BlockY[top] > row6) {
        ObjectVelY[s] = -1;
        MoveBlockY(top, -DOUBLE_TO_GAME_X_POS(0.75));
        if (BlockY[top] < row6) BlockY[top] = row6;
        for (t3 = 1; t3 <= 6; t3++) BlockY[BlockSlot(B + 1 + 2 * t3)] = ClampToInt((long long)BlockY[top] + 2900 * t3);
    } else if (ObjectVelY[s] < 0 || ObjectVelY[s] > 999) {
        // Spike phase, entered when the rise is over and VelY is not yet a slot. Rows 6 to 12 each
        // get a right spike at 56 and a left one at 63, and the slot of the first right spike is
        // kept.
        for (t3 = 6; t3 <= 12; t3++) {
            int made = BlockCreate(56, t3, BLOCK_SPIKE_RIGHT, 0, -1);
            if (t3 == 6) ObjectVelY[s] = made;
            BlockCreate(63, t3, BLOCK_SPIKE_LEFT, 0, -1);
        }
    } else {
        int S = ObjectVelY[s];
        // Closing ends, with subtype 2, once slot S has reached or passed slot S+1 in x.
        if (BlockX[S] >= BlockX[BlockSlot(S + 1)]) {
            ObjectSubType[s] = 2;
            return;
        }
        const int step = DOUBLE_TO_GAME_X_POS(0.02);
        for (t3 = 0; t3 <= 13; t3++) {
            // Even offsets move right and odd ones move left, by 0.02 a frame, in both the spike
            // run from S and the wall run from B.
            int d = t3 % 2 == 0 ? step : -step;
            MoveBlockX(BlockSlot(S + t3), d);
            MoveBlockX(BlockSlot(B + t3), d);
        }
    }
}

// A run of n blocks from slot B drops in and settles as a column.
static void DroppingColumnScript(int s) {
    int B = ObjectAI[s], n = ObjectVelY[s];
    // Rejects an n or B that would run past block slot 999. B + n may be at most 999, so with n 3,
    // B can be at most 996.
    if (n < 0 || n > 1000 || B < 0 || B >= 1000 - n) {
        ObjectSubType[s] = 2;
        return;
    }
    for (t3 = 0; t3 < n; t3++) MoveBlockY(B + t3, DOUBLE_TO_GAME_X_POS(0.5));
    // Once the first block has passed -0.6, the run snaps to rows t3 - 0.5 and the script ends.
    // With n 3 the blocks land at -0.5, 0.5 and 1.5.
    if (BlockY[B] > DOUBLE_TO_GAME_X_POS(-0.6)) {
        ObjectSubType[s] = 2;
        for (t3 = 0; t3 < n; t3++) BlockY[B + t3] = DOUBLE_TO_GAME_Y_POS(t3 - 0.5);
    }
}

// Touch rules run before the generator and the edition scripts, so a touch that arms the spike
// wall lets its script start in the same frame. The generator runs in every edition, whether
// touched or not.
void TriggerRules(const SObjectTurn& o) {
    int s = o.slot;
    bool extra = currentGame != 0;
    if (HeroTouches(o)) {
        TouchRules(o);
        if (extra) ExtraEditionTouchRules(o);
    }
    if (ObjectType[s] == OBJECT_ENEMY_GENERATOR) GeneratorRule(s);
    if (!extra) return;
    if (ObjectType[s] == OBJECT_SPIKE_WALL_TRAP && ObjectSubType[s] == 1 && PlayerHealth > 0) SpikeWallScript(s);
    if (ObjectType[s] == OBJECT_DROPPING_COLUMN && ObjectSubType[s] == 1) DroppingColumnScript(s);
}
