/*
 * Resolves the enemy in the current slot t against objects and blocks, and handles two enemy kinds
 * touching the hero. HandleEnemiesBlocks pushes the enemy out of solid objects and then blocks,
 * using the shared global tt as its loop index; each face test reads the enemy box again so it
 * sees earlier pushes. Smashing enemies break overlapped blocks, shells open hidden coin blocks
 * and break bricks they hit side-on, and any enemy touching the axe drops the castle bridge.
 * HandleEnemiesBlocksJX is a plainer block pass for Extra enemies, and
 * HandleEnemyPlayerCollisionJX handles stomping sharks and flying shell enemies.
 */
#include "game/enemy_collisions.h"

#include "game/entities.h"
#include "game/global_vars.h"
#include "game/world.h"
#include "platform/sound.h"

using i64 = long long;

namespace {

// Block kinds the enemies treat apart.
constexpr int kBlockBrick = 1;
constexpr int kBlockUsed = 3;
constexpr int kBlockHiddenCoin = 7;
constexpr int kBlockJump = 117;
constexpr int kBlockLauncher = 120;
constexpr int kBlockAxe = 140;
constexpr int kBlockCoin = 800;
constexpr int kBlockHiddenKiller = 807;
// Blocks are 3000 units, 30 pixels, square.
constexpr int kBlockSize = 3000;
constexpr int kCastleBridgeLift = 20;

// A sound slot that was not loaded is skipped silently.
void Play(int n) {
    if (Sounds[n]) PlaySound(Sounds[n]);
}

// The enemy of slot t, read afresh before every test: each test sees the
// moves the tests before it made.
struct EnemyBox {
    i64 x, y, w, h;
};
EnemyBox Box(int s) { return {(i64)EnemyX[s] - fx, (i64)EnemyY[s] - fy, EnemySizeX[s], EnemySizeY[s]}; }

// Keeps blocks from about 120 pixels left of the view to 120 pixels past fxmax.
bool NearView(int b) {
    i64 bx = (i64)BlockX[b] - fx;
    return bx + kBlockSize >= -12010 && bx <= fxmax + 12000;
}

// Game 0 counts only types up to 99 as solid; other games count all but 100 to 500, 502 and 505 to
// 510.
bool SolidForEnemies(int type) {
    if (currentGame == 0) return type <= 99;
    if (type >= 100 && type <= 500) return false;
    if (type == 502 || (type >= 505 && type <= 510)) return false;
    return true;
}

void ThrowDebris(int b) {
    static const int speeds[4][2] = {{300, -1000}, {-300, -1000}, {240, -1400}, {-240, -1400}};
    for (const auto& v : speeds)
        CreateEffectLegacy(BlockX[b] + 1200, BlockY[b] + 1200, v[0], v[1], 0, 160, 1000, 1000, kEffectDebris, 120);
}

// The castle bridge falls once the axe is gone.
void DropCastleBridge() {
    LiftMovementType[kCastleBridgeLift] = 1;
    LiftON[kCastleBridgeLift] = 1;
}

void SmashBlock(int b) {
    // The kind is read before BlockBreak, so the bridge test does not depend on what BlockBreak
    // leaves in the slot.
    bool axe = BlockType[b] == kBlockAxe;
    Play(3);
    ThrowDebris(b);
    BlockBreak(b);
    // A giant smashing the axe would otherwise leave the bridge standing.
    if (axe) DropCastleBridge();
}

void ObjectCollisions(int s) {
    // tt is a shared global and is left at kObjectSlots when the loop ends.
    for (tt = 0; tt < kObjectSlots; tt++) {
        int k = tt;
        if (!SolidForEnemies(ObjectType[k])) continue;
        i64 ox = (i64)ObjectX[k] - fx, oy = (i64)ObjectY[k] - fy, ow = ObjectSizeX[k], oh = ObjectSizeY[k];
        if (ox + ow < -12010 || ox > fxmax + 12100) continue;
        EnemyBox e = Box(s);
        // Left face: overlap of a strip from 2 pixels left of the object to 10 pixels in, with 15
        // pixels trimmed from the top and 10 from the bottom of the object's height.
        if (ox - 200 < e.x + e.w && e.x < ox + 1000 && oy + 1500 < e.y + e.h && e.y < oy + oh - 1000) {
            EnemyX[s] = (int)(ox - 200 - e.w + fx);  // turned round 2 pixels short of the wall
            EnemyLookingDirection[s] = LOOKING_LEFT;
        }
        e = Box(s);
        // Right face: the matching 4 pixel strip around the right edge; the enemy is put 2 pixels
        // clear and faces right.
        if (ox + ow - 200 < e.x + e.w && e.x < ox + ow + 200 && oy + 1500 < e.y + e.h && e.y < oy + oh - 1000) {
            EnemyX[s] = (int)(ox + ow + 200 + fx);
            EnemyLookingDirection[s] = LOOKING_RIGHT;
        }
        e = Box(s);
        // Top: the enemy's feet lie from the object's top to 20 pixels above its bottom, with
        // speed no more than 100 upwards; it is put 1 pixel deep and grounded.
        if (ox + 200 < e.x + e.w && e.x < ox + ow - 200 && oy < e.y + e.h && e.y + e.h < oy + oh - 2000 &&
            EnemyVelY[s] >= -100) {
            EnemyY[s] = (int)(ObjectY[k] - e.h + 100);
            EnemyVelY[s] = 0;
            EnemyGrounded[s] = 1;
        }
        e = Box(s);
        // Underside: the head lies from 20 pixels above the object's bottom to 2 pixels below; a
        // rise of -600 turns into a fall of 400.
        if (ox + 200 < e.x + e.w && e.x < ox + ow - 200 && oy + oh - 2000 < e.y && e.y < oy + oh + 200) {
            EnemyY[s] = (int)(oy + oh + 200 + fy);
            if (EnemyVelY[s] < 0) EnemyVelY[s] = (-2 * EnemyVelY[s]) / 3;  // bounced off the underside
        }
    }
}

// Standing on a block, or launched by a spring block.
void LandOn(int s, int b) {
    i64 bx = (i64)BlockX[b] - fx, by = (i64)BlockY[b] - fy;
    EnemyBox e = Box(s);
    // Feet within the block's 30 pixels, overlapping its middle from 2 to 28 pixels; a launcher
    // throws the enemy up at 1600 with movement type 30 instead of grounding it.
    if (bx + 200 < e.x + e.w && e.x < bx + 2800 && by < e.y + e.h && e.y + e.h < by + 3000 && EnemyVelY[s] >= -100) {
        EnemyY[s] = (int)(by - e.h + 100 + fy);
        if (BlockType[b] == kBlockLauncher) {
            EnemyVelY[s] = -1600;
            EnemyMovementType[s] = 30;
        } else {
            EnemyVelY[s] = 0;
            EnemyGrounded[s] = 1;
        }
    }
}

void Ceiling(int s, int b) {
    i64 bx = (i64)BlockX[b] - fx, by = (i64)BlockY[b] - fy;
    EnemyBox e = Box(s);
    // Unlike the object underside there is no bounce: the enemy is put 32 pixels below the block's
    // top and its rise is simply stopped.
    if (bx + 200 < e.x + e.w && e.x < bx + 2800 && by < e.y && e.y < by + 3200) {
        EnemyY[s] = (int)(by + 3200 + fy);
        if (EnemyVelY[s] < 0) EnemyVelY[s] = 0;
    }
}

void StopLeft(int s, i64 bx, i64 w) {
    EnemyX[s] = (int)(bx - w + fx);
    EnemyVelX[s] = 0;
    EnemyLookingDirection[s] = LOOKING_LEFT;
}

void StopRight(int s, i64 bx) {
    EnemyX[s] = (int)(bx + 3000 + fx);
    EnemyVelX[s] = 0;
    EnemyLookingDirection[s] = LOOKING_RIGHT;
}

// The two side faces; true when one stopped the enemy.
bool Sides(int s, int b) {
    bool hit = false;
    i64 bx = (i64)BlockX[b] - fx, by = (i64)BlockY[b] - fy;
    EnemyBox e = Box(s);
    // Left face strip is the block's left 10 pixels, right face its last 4; both may fire in one
    // call, the second reading the box again.
    if (bx < e.x + e.w && e.x < bx + 1000 && by + 1300 < e.y + e.h && e.y < by + 1000) {
        StopLeft(s, bx, e.w);
        hit = true;
    }
    e = Box(s);
    if (bx + 2600 < e.x + e.w && e.x < bx + 3000 && by + 1300 < e.y + e.h && e.y < by + 1000) {
        StopRight(s, bx);
        hit = true;
    }
    return hit;
}

// The hidden coin block of 2-3 that a shell must hit whatever the heights.
bool FixedShellBlock(int s, int b) {
    return currentGame == 0 && PlimboRandomMode == 0 && PlimboWorld == 2 && PlimboLevel == 3 && PlimboSection == 0 &&
           EnemyType[s] == ENEMY_SHELL && BlockType[b] == kBlockHiddenCoin && BlockX[b] == 130500 &&
           BlockY[b] == 30700;
}

bool FixedShellSides(int s, int b) {
    bool hit = false;
    i64 bx = (i64)BlockX[b] - fx;
    EnemyBox e = Box(s);
    // The same faces with no vertical test, so the shell stops there at any height.
    if (bx < e.x + e.w && e.x < bx + 1000) {
        StopLeft(s, bx, e.w);
        hit = true;
    }
    e = Box(s);
    if (bx + 2600 < e.x + e.w && e.x < bx + 3000) {
        StopRight(s, bx);
        hit = true;
    }
    return hit;
}

void AxeTest(int s, int b) {
    i64 bx = (i64)BlockX[b] - fx, by = (i64)BlockY[b] - fy;
    EnemyBox e = Box(s);
    // The same touch box as the hero's coin and axe box. It runs before the NearView cull, so an
    // axe off the view can still be taken.
    if (by - 2399 <= e.y && e.y <= by + 4599 && bx - 399 <= e.x + e.w && e.x < bx + 3000) {
        BlockX[b] = -800000;
        DropCastleBridge();
    }
}

void BlockCollisions(int s) {
    int type = EnemyType[s];
    // Drop traps and giants break every near block they overlap and skip all other tests.
    bool smasher = type == ENEMY_DROP_TRAP || type == ENEMY_GIANT;
    for (tt = 0; tt < kBlockSlots; tt++) {
        int b = tt;
        int kind = BlockType[b];
        // In Extra, shells pass through hidden coin blocks of subtype 1 and hidden killers
        // entirely.
        if (type == ENEMY_SHELL && currentGame != 0 &&
            ((kind == kBlockHiddenCoin && BlockSubType[b] == 1) || kind == kBlockHiddenKiller))
            continue;
        // The axe is tested first: a smasher would break it unseen and the
        // bridge would never fall.
        if (kind == kBlockAxe) AxeTest(s, b);
        if (!NearView(b)) continue;
        if (smasher) {
            i64 bx = (i64)BlockX[b] - fx, by = (i64)BlockY[b] - fy;
            EnemyBox e = Box(s);
            if (bx < e.x + e.w && e.x < bx + 3000 && by < e.y + e.h && e.y < by + 3000) SmashBlock(b);
            continue;
        }
        if (kind == kBlockAxe) continue;
        // Enemies stand on anything but hidden coin and jump blocks, and in games other than 0 not
        // on hidden killers either.
        bool landable = kind != kBlockHiddenCoin && kind != kBlockJump && !(currentGame != 0 && kind == kBlockHiddenKiller);
        if (landable) LandOn(s, b);
        if (kind != kBlockJump) Ceiling(s, b);
        if (kind == kBlockJump) continue;
        // Hidden coin blocks have side faces only for types above 99 and shells.
        if (kind == kBlockHiddenCoin && !(type > 99 || type == ENEMY_SHELL)) continue;
        bool hit = false;
        // The stage-fixed test runs first and Sides still runs after it; either one stopping the
        // shell counts as a hit.
        if (FixedShellBlock(s, b)) hit = FixedShellSides(s, b);
        hit = Sides(s, b) || hit;
        // Only shells change a block they hit side-on: a hidden coin block becomes used with a
        // coin, a brick breaks.
        if (!hit || type != ENEMY_SHELL) continue;
        if (kind == kBlockHiddenCoin) {  // the shell opens the hidden coin block
            Play(4);
            BlockType[b] = kBlockUsed;
            CreateEffectLegacy(BlockX[b] + 10, BlockY[b], 0, -800, 0, 40, 3000, 3000, kEffectCoin, 16);
        } else if (kind == kBlockBrick) {
            Play(3);
            ThrowDebris(b);
            BlockBreak(b);
        }
    }
}

}  // namespace

void HandleEnemiesBlocks() {
    // t is the shared global slot being updated; an index outside the table does nothing.
    int s = t;
    if (s < 0 || s >= kEnemySlots) return;
    ObjectCollisions(s);
    BlockCollisions(s);
}

void HandleEnemiesBlocksJX() {
    int s = t;
    if (s < 0 || s >= kEnemySlots) return;
    int type = EnemyType[s];
    for (int b = 0; b < kBlockSlots; b++) {
        if (!NearView(b)) continue;
        // These test in world coordinates and break every near block they overlap except coins,
        // then skip landing and faces.
        if (type == ENEMY_GIANT_FALLER || type == ENEMY_BIG_STONE_BALL) {
            // These smash every block they overlap but coins.
            i64 w = EnemySizeX[s], h = EnemySizeY[s];
            if (BlockX[b] <= EnemyX[s] + w && EnemyX[s] < (i64)BlockX[b] + 3000 && BlockY[b] <= EnemyY[s] + h &&
                EnemyY[s] < (i64)BlockY[b] + 3000 && BlockType[b] != kBlockCoin) {
                Play(3);
                static const int speeds[4][2] = {{300, -1000}, {-300, -1000}, {240, -1400}, {-240, -1400}};
                for (const auto& v : speeds)
                    CreateEffect(GAME_X_POS_TO_DOUBLE(BlockX[b] + 1200), GAME_Y_POS_TO_DOUBLE(BlockY[b] + 1200),
                                 GAME_X_POS_TO_DOUBLE(v[0]), GAME_X_POS_TO_DOUBLE(v[1]), 0, GAME_X_POS_TO_DOUBLE(160),
                                 GAME_X_POS_TO_DOUBLE(1000), GAME_X_POS_TO_DOUBLE(1000), kEffectDebris, 120, -1);
                BlockBreak(b);
            }
            continue;
        }
        // Every near block gets all three tests, whatever its kind.
        LandOn(s, b);
        Ceiling(s, b);
        Sides(s, b);
    }
}

void HandleEnemyPlayerCollisionJX(int index) {
    // Nothing happens while the hero is dying.
    if (index < 0 || index >= kEnemySlots || PlayerState == kPlayerStateDying) return;
    int s = index;
    // Hero converted to world units to compare with the enemy's stored position.
    i64 pxw = (i64)PlayerX + fx, pyw = (i64)PlayerY + fy;
    i64 ex = EnemyX[s], ey = EnemyY[s], w = EnemySizeX[s], h = EnemySizeY[s];
    // A falling speed of 100 or more widens the stomp window: at 500 the feet may lie from 800 to
    // 2100 units below the enemy's top.
    i64 v = PlayerVelY >= 100 ? PlayerVelY : 0;
    i64 feet = pyw + PlayerSizeY;
    bool across = ex + 500 < pxw + PlayerSizeX && pxw < ex + w - 500;
    // Stomps need overlap excluding 5 pixels at each enemy edge, no damage timer unless the hero
    // falls, and an enemy no longer emerging from a block.
    if (across && ey + 800 < feet && feet < ey + 1600 + v && (PlayerNoDamageTimer < 1 || PlayerVelY >= 100) &&
        EnemyBlockAppearTimer[s] < 1) {
        bool stomped = false;
        if (EnemyType[s] == ENEMY_SHARK) {
            EnemyX[s] = kEnemyStomped;
            Play(5);
            PlayerVelY = -1000;
            PlayerSwimDelay = 5;  // the hero may swim again at once
            stomped = true;
        } else if (EnemyType[s] == ENEMY_FLYING_SHELL_JIEN) {
            EnemyType[s] = ENEMY_SHELL_JIEN;  // it keeps its size
            Play(5);
            // The hero's top is set h + 900 units above the enemy's top, in screen units.
            PlayerY = (int)(EnemyY[s] - h - fy - 900);
            PlayerVelY = -1000;
            stomped = true;
        }
        // With PlayerAction[2] set, a stomp bounces higher, -1600, and clears the action.
        if (stomped && PlayerAction[2] == 1) {
            PlayerVelY = -1600;
            PlayerAction[2] = 0;
        }
    }
    // Read again after a stomp moved the hero and parked the shark, so a stomped shark cannot also
    // kill him.
    pyw = (i64)PlayerY + fy;
    ex = EnemyX[s];
    // Kill: the hero overlaps the enemy's middle, his top is above 5 pixels short of its bottom
    // and his feet below 2.5 pixels short of it; only sharks and flying shell enemies kill, and a
    // converted shell is no longer one of them.
    if (ex + 500 < pxw + PlayerSizeX && pxw < ex + w - 500 && pyw < ey + h - 500 &&
        ey + h - 250 < pyw + PlayerSizeY && EnemyPlayerNoInteractTimer[s] < 1 && EnemyBlockAppearTimer[s] < 1 &&
        (EnemyType[s] == ENEMY_SHARK || EnemyType[s] == ENEMY_FLYING_SHELL_JIEN))
        PlayerHealth = 0;
}
