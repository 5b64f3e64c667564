#include "game/items.h"

#include "game/entities.h"
#include "game/global_vars.h"
#include "game/enemy_collisions.h"
#include "game/messages.h"
#include "game/world.h"
#include "platform/DxLib.h"
#include "platform/crossplatform.h"
#include "platform/sound.h"

namespace {

// Walkers (types 0 and 4) that the growth item turns into the giant.
constexpr int kEnemyGiant = 90;
constexpr int kEnemyBullet = 7;
constexpr int kEnemyRiser = 3;
constexpr int kEnemySuperJien = 4;

// Taken parks below this; a removed added-edition enemy is never active.
constexpr int kAddedRemovedX = -900000;
// The top of tile row 20: the giant faller is gone below it.
constexpr int kFallerFloorY = 56800;

// The hero's box in world units against a box, touching edges counting.
// Parked enemies sit near INT_MIN: the sums are formed in 64 bits.
bool HeroOverlaps(long long x, long long y, long long w, long long h) {
    const long long px = (long long)PlayerX + fx, py = (long long)PlayerY + fy;
    return px + PlayerSizeX >= x && px <= x + w && py + PlayerSizeY >= y && py <= y + h;
}

bool HeroOverlapsEnemy(int i) { return HeroOverlaps(EnemyX[i], EnemyY[i], EnemySizeX[i], EnemySizeY[i]); }

bool InActiveWindow(int i) {
    const long long ex = (long long)EnemyX[i] - fx, ey = (long long)EnemyY[i] - fy;
    return ex + EnemySizeX[i] >= -12000 && ex <= fxmax + 12000 && ey + EnemySizeY[i] >= -9010 &&
           ey <= fymax + 20000;
}

// Moves without wrapping: a shark swims on left for ever, and a removed
// one keeps swimming from its parking place.
int Moved(int pos, int step) {
    const long long p = (long long)pos + step;
    if (p < -2147483647LL - 1) return -2147483647 - 1;
    if (p > 2147483647LL) return 2147483647;
    return (int)p;
}

void SetSize(int i, int w, int h) {
    EnemySizeX[i] = w;
    EnemySizeY[i] = h;
}

void StompAndTouch(int i) {
    HandleEnemyPlayerCollisionJX(i);
}

// One growth item grows at most one walker, the first in slot order.
void GrowWalker(int slot) {
    const long long ex = (long long)EnemyX[slot] - fx, ey = (long long)EnemyY[slot] - fy;
    const long long w = EnemySizeX[slot], h = EnemySizeY[slot];
    for (int j = 0; j < kEnemySlots; j++) {
        if (j == slot || (EnemyType[j] != 0 && EnemyType[j] != kEnemySuperJien)) continue;
        const long long exj = (long long)EnemyX[j] - fx, eyj = (long long)EnemyY[j] - fy;
        if (ex + w > exj + 500 && ex < exj + EnemySizeX[j] - 500 && ey + h > eyj - 800 && ey + h < eyj + 4800) {
            EnemyType[j] = kEnemyGiant;
            SetSize(j, 6400, 6300);
            EnemySubType[j] = 0;
            EnemyX[j] -= 1050;
            EnemyY[j] -= 1050;
            PlaySound(Sounds[9]);
            EnemyX[slot] = kItemUsedX;
            return;
        }
    }
}

struct SBouncerPlace {
    int dx, y;
};
// The coin trap's seven bouncers, above the top of the screen.
const SBouncerPlace kCoinTrapBouncers[] = {
    {-25000, -12000}, {-29000, -3000}, {13000, -6000}, {14000, -9000},
    {19000, -12000},  {20000, -6000},  {25000, -7000},
};

void SpringCoinTrap(int slot) {
    BlockSubType[7] = 80;
    PlaySound(Sounds[4]);
    // The item's place is read once and the item is gone first: a bouncer
    // written into the item's own slot would otherwise shift the later ones
    // and be removed with the item.
    const int x = EnemyX[slot];
    EnemyX[slot] = kItemTakenX;
    for (const SBouncerPlace& b : kCoinTrapBouncers) CreateEnemyLegacy(x + b.dx, b.y, 0, 0, 0, ENEMY_ITEM_BOUNCER, 0);
    // An empty or removed block 0 stays where it is parked.
    if (BlockX[0] > -800000) BlockY[0] += 9000;
}

void HurtHero(int caption) {
    PlayerHealth -= 1;
    SetPlayerMessage(caption);
}

}  // namespace

int ItemTypeRule(int slot) {
    if (slot < 0 || slot >= kEnemySlots) return 0;
    switch (EnemyType[slot]) {
        case ENEMY_ITEM_POWER:
            EnemyMovementType[slot] = 1;
            if (EnemySubType[slot] == 2) GrowWalker(slot);
            return 100;
        case ENEMY_ITEM_BAD_WALKER:
            EnemyMovementType[slot] = 1;
            return EnemySubType[slot] == 1 ? 200 : 100;
        case ENEMY_ITEM_BOUNCER:
            EnemyMovementType[slot] = 1;
            if (EnemyGrounded[slot] == 1) {
                EnemyY[slot] -= 1200;
                EnemyVelY[slot] = -1400;
            }
            return 200;
        default:
            return 0;
    }
}

void TakeItem(int slot) {
    if (slot < 0 || slot >= kEnemySlots) return;
    const int sub = EnemySubType[slot];
    switch (EnemyType[slot]) {
        case ENEMY_ITEM_POWER:
            if (sub == 0 || sub == 3) {
                SetPlayerMessage(PLAYER_MSG_TASTY);
                PlaySound(sub == 0 ? Sounds[9] : Sounds_JX[1]);
            } else if (sub == 1) {
                SetPlayerMessage(PLAYER_MSG_NOT_POISON);
                PlaySound(Sounds[9]);
            } else if (sub == 2) {
                // The giant form.
                PlayerSizeX = 5200;
                PlayerSizeY = 7300;
                PlaySound(Sounds[9]);
                PlayerX -= 1100;
                PlayerY -= 4000;
                PlayerState = 1;
                PlayerHealth = 50000000;
            }
            break;
        case ENEMY_ITEM_BAD: HurtHero(PLAYER_MSG_BURNING_MAN); break;
        case ENEMY_ITEM_BAD_WALKER: HurtHero(PLAYER_MSG_SHOULD_NOT_EAT); break;
        case ENEMY_ITEM_COIN_TRAP:
            if (sub == 0) {
                PlaySound(Sounds[4]);
                // The enemy generator of the stage runs faster.
                ObjectAI[26] = 6;
            } else if (sub == 1) {
                SpringCoinTrap(slot);
                return;
            }
            break;
        case ENEMY_ITEM_BOUNCER: HurtHero(PLAYER_MSG_STABBED); break;
        default: break;
    }
    EnemyX[slot] = kItemTakenX;
}

bool AddedEditionStep(int slot) {
    if (slot < 0 || slot >= kEnemySlots) return false;
    const int i = slot;
    bool finished = false;
    const int type = EnemyType[i];
    if (type == ENEMY_FLYING_SHELL_JIEN && EnemyX[i] > kAddedRemovedX) {
        // 100 frames down, 100 frames up.
        if (EnemyFloatingTimer[i] < 100) {
            EnemyVelY[i] = 145;
        } else if (EnemyFloatingTimer[i] < 200) {
            EnemyVelY[i] = -145;
        } else {
            EnemyFloatingTimer[i] = 0;
            EnemyVelY[i] = 145;
        }
        EnemyFloatingTimer[i] += 1;
        EnemyY[i] += EnemyVelY[i];
        SetSize(i, 5800, 3770);
        StompAndTouch(i);
        finished = true;
    } else if (type == ENEMY_JUMPSCARE_PLANT) {
        SetSize(i, 2900, 4350);
        const int w = EnemySizeX[i], h = EnemySizeY[i];
        if (EnemyAITimer[i] == 0 && HeroOverlaps(EnemyX[i], (long long)EnemyY[i] - h, w, h)) {
            EnemyAITimer[i] = 1;
            // Its home, where it sinks back to.
            EnemyFloatingTimer[i] = EnemyY[i];
            PlaySound(Sounds_JX[0]);
        }
        if ((EnemyAITimer[i] == 1 || EnemyAITimer[i] == 2) && HeroOverlapsEnemy(i)) PlayerHealth -= 1;
        const int home = EnemyFloatingTimer[i];
        if (EnemyAITimer[i] == 1) {
            EnemyY[i] -= 1450;
            if (EnemyY[i] < home - h) {
                EnemyY[i] = home - h;
                EnemyAITimer[i] = 2;
            }
        } else if (EnemyAITimer[i] == 2) {
            EnemyY[i] += 1450;
            if (EnemyY[i] > home) {
                EnemyY[i] = home;
                EnemyAITimer[i] = 3;
            }
        }
        finished = true;
    } else if (type == ENEMY_BIG_STONE_BALL && EnemyX[i] > kAddedRemovedX) {
        EnemyMovementType[i] = 0;
        EnemyX[i] = Moved(EnemyX[i], EnemyVelX[i]);
        SetSize(i, 16000, 16000);
        if (HeroOverlapsEnemy(i)) PlayerHealth -= 1;
        finished = true;
    } else if (type == ENEMY_SHARK) {
        SetSize(i, 10000, 6000);
        EnemyMovementType[i] = 0;
        StompAndTouch(i);
        EnemyX[i] = Moved(EnemyX[i], -400);
        finished = true;
    } else if (type == ENEMY_GIANT_FALLER && EnemyX[i] > kAddedRemovedX) {
        EnemyMovementType[i] = 0;
        EnemyY[i] = Moved(EnemyY[i], EnemyVelY[i]);
        SetSize(i, 11600, 11600);
        if (EnemyY[i] > kFallerFloorY) EnemyX[i] = -999999;
        if (HeroOverlapsEnemy(i)) PlayerHealth -= 1;
        finished = true;
    } else if (type == kEnemyBullet && EnemySubType[i] == 4) {
        // The giant bullet waits until its left edge enters the view, then
        // flies left until it lies twice its width left of the view.
        SetSize(i, 14500, 14500);
        const long long x = EnemyX[i];
        if (fx < x + 2LL * EnemySizeX[i] && (EnemyAITimer[i] == 1 || x < (long long)fx + fxmax)) {
            EnemyAITimer[i] = 1;
            EnemyX[i] -= 400;
            if (PlayerHealth > 0 && HeroOverlapsEnemy(i)) {
                PlayerHealth -= 1;
                SetEnemyMessage(i, BoastMessageNumber(), 60);
            }
        }
        finished = true;
    } else if (type == kEnemyRiser && currentGame == 300) {
        if (HeroOverlapsEnemy(i)) {
            PlayerHealth -= 1;
            SetEnemyMessage(i, 20, 60);
        }
    } else if (type == kEnemySuperJien && EnemySubType[i] == 2) {
        // The disguised super walker shows itself at a touch.
        if (HeroOverlapsEnemy(i)) EnemySubType[i] = 0;
    }
    if (EnemyType[i] > 200 && InActiveWindow(i)) {
        t = i;
        HandleEnemiesBlocksJX();
    }
    return finished;
}
