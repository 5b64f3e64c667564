#include "game/levels.h"

#include <climits>
#include <cstdint>
#include <cstring>

#include "content/stagep.h"
#include "game/global_vars.h"
#include "game/world.h"

// The game of the previous build; 50000 so that the first build of any
// other game counts as a change.
static int prevgame = 50000;

// Where stagecls parks every entry at a stage start.
static const int kStageStartParkX = -9000000;
// A checkpoint passed over by the restart.
static const int kCheckpointTakenX = -80000000;

void stagecls() {
    for (int i = 0; i < kObjectSlots; i++) {
        ObjectX[i] = kStageStartParkX;
        ObjectY[i] = 1;
        ObjectSizeX[i] = ObjectSizeY[i] = 1;
        ObjectAI[i] = ObjectType[i] = ObjectSubType[i] = 0;
    }
    for (int i = 0; i < kBlockSlots; i++) {
        BlockX[i] = kStageStartParkX;
        BlockY[i] = 1;
        BlockItemCount[i] = BlockSubType[i] = 0;
    }
    for (int i = 0; i < kLiftSlots; i++) {
        LiftX[i] = kStageStartParkX;
        LiftY[i] = 1;
        LiftSizeX[i] = 1;
        LiftVelY[i] = LiftFrictionY[i] = LiftDirection[i] = LiftON[i] = 0;
        LiftVelX[i] = LiftPlayerFatigueX[i] = LiftType[i] = 0;
    }
    for (int i = 0; i < kEnemySlots; i++) {
        EnemyX[i] = kStageStartParkX;
        EnemyY[i] = 1;
        EnemyVelX[i] = 0;
        EnemyVelY[i] = 1;
        EnemyMovementType[i] = EnemyType[i] = EnemySubType[i] = EnemyFloatingTimer[i] = 0;
        EnemyAITimer[i] = EnemyBlockAppearTimer[i] = EnemyMessageTimer[i] = 0;
    }
    for (int i = 0; i < kEnemyAppearSlots; i++) {
        EnemyAppearX[i] = kStageStartParkX;
        EnemyAppearY[i] = 1;
        EnemyAppearMustPlace[i] = 1;
        EnemyAppearTimer[i] = EnemyAppearSubType[i] = 0;
    }
    for (int i = 0; i < kEffectSlots; i++) {
        EffectX[i] = kStageStartParkX;
        EffectY[i] = 1;
        EffectVelX[i] = EffectVelY[i] = 1;
        EffectType[i] = 0;
    }
    for (int i = 0; i < kBackgroundSlots; i++) {
        BackgroundX[i] = kStageStartParkX;
        BackgroundY[i] = 1;
        BackgroundType[i] = 0;
    }
    // The builders that add platforms set LiftCount themselves.
    ObjectCount = BlockCount = EnemyCount = EnemyAppearCount = EffectCount = BackgroundCount = 0;
}

void StageClear() {
    memset(LegacyStageDate, 0, sizeof LegacyStageDate);
    ClearAllBackgrounds();
    ClearAllEffects();
    BlockClearAll();
    ClearAllEnemies();
    ObjectClearAll();
    ClearAllLifts();
}

void ClearOtherGamesGlobalData() {
    if (currentGame != prevgame) {
        stagepoint = 0;
        prevgame = currentGame;
    }
}

// The slot an appended tile entry takes. A builder may leave the cursor past
// the table: wrap before writing, not after a write past its end.
static int TakeSlot(int& cursor, int capacity) {
    if (cursor < 0 || cursor >= capacity) cursor = 0;
    int slot = cursor;
    cursor++;
    if (cursor >= capacity) cursor = 0;
    return slot;
}

static void AppendObject(int x, int y, int w, int h, int type) {
    int i = TakeSlot(ObjectCount, kObjectSlots);
    ObjectX[i] = x;
    ObjectY[i] = y;
    ObjectSizeX[i] = w;
    ObjectSizeY[i] = h;
    ObjectType[i] = type;
}

// The pipes a tile code stands for: kind, size and offset from the tile.
struct SPipeTile {
    int code, type, w, h, dx, dy;
};
static const SPipeTile kPipeTiles[] = {
    {40, 1, 6000, 3000, 0, 0},
    {41, 2, 5000, 3000, 500, 0},
    {43, 1, 2900, 5300, 0, 500},
    {44, 5, 3900, 5000, 0, 700},
};

static void ConvertTile(int code, int row, int x, int y) {
    const int X = x * 100, Y = y * 100;
    if ((code >= 1 && code <= 8) || (code >= 10 && code <= 19)) {
        BlockCreateLegacy(x, y, code);
    } else if (code == 9) {
        BlockCreateLegacy(x, y, 800);  // a coin block
    } else if (code >= 20 && code <= 29) {
        int i = TakeSlot(LiftCount, kLiftSlots);
        LiftX[i] = X;
        LiftY[i] = Y;
        LiftSizeX[i] = 3000;
        LiftInteractType[i] = 0;
    } else if (code == 30) {
        AppendObject(X, Y, 3000, 6000, kCheckpointObjectType);
    } else if (code >= 50 && code <= 79) {
        int i = TakeSlot(EnemyAppearCount, kEnemyAppearSlots);
        EnemyAppearX[i] = X;
        EnemyAppearY[i] = Y;
        EnemyAppearType[i] = code - 50;
    } else if (code >= 80 && code <= 89) {
        int i = TakeSlot(BackgroundCount, kBackgroundSlots);
        BackgroundX[i] = X;
        BackgroundY[i] = Y;
        BackgroundType[i] = code - 80;
    } else if (code == 99) {
        AppendObject(X, Y, 3000, 36000 - 3000 * row, 300);  // the goal pole reaches the ground
    } else {
        for (const SPipeTile& p : kPipeTiles) {
            if (p.code == code) AppendObject(X + p.dx, Y + p.dy, p.w, p.h, p.type);
        }
    }
}

void ConvertStageTiles() {
    // Column by column, top to bottom: the order fixes the slots.
    for (int c = 0; c <= 1000; c++) {
        for (int r = 0; r < kStageRows; r++) {
            int code = LegacyStageDate[r][c];
            if (code != 0) ConvertTile(code, r, 29 * c, 29 * r - 12);
        }
    }
}

// A camera far out of the world must not overflow: stop at the int range.
static int ClampToInt(int64_t v) { return v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : (int)v; }

void RestartAtCheckpoint() {
    int n = CurrentPlayerCheckpoint;
    if (n <= 0) return;
    for (int i = 0; i < kObjectSlots && n > 0; i++) {
        if (ObjectType[i] != kCheckpointObjectType) continue;
        // The flag stands in the middle of the view; it and those before it are gone.
        fx = ClampToInt((int64_t)ObjectX[i] - fxmax / 2);
        fzx = fx;
        PlayerX = ClampToInt((int64_t)ObjectX[i] - fx);
        PlayerY = ClampToInt((int64_t)ObjectY[i] - fy);
        n--;
        ObjectX[i] = kCheckpointTakenX;
    }
}

void stage() {
    ClearOtherGamesGlobalData();
    scrollx = 360000;
    stagep();
    ConvertStageTiles();
    RestartAtCheckpoint();
}
