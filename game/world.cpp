/*
 * Defines the world tables declared in world.h and the routines that fill and empty them. The
 * tile-unit creators convert their arguments to world units, pick a slot through ChooseSlot using
 * that table's Count variable as a shared append cursor, and write the slot's fields. The legacy
 * appenders take world units directly and move the same cursors. The ClearAll routines fill every
 * slot with fixed values and rewind the cursors to 0. Because a cursor wraps to 0 once it passes
 * the end of its table, each Count names the next slot to write, not how many entries are live.
 */
#include "game/world.h"

#include <climits>
#include <cmath>
#include <cstdio>

int SaturateToInt(double v) {
    // A cast of a value beyond the int range is undefined: pin it to the edge.
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return INT_MAX;
    if (v <= -2147483648.0) return INT_MIN;
    return (int)v;
}

// A tile is 29 px and a pixel is 100 world units. Tile 3 gives 87 px, which is 8700 units; tile
// 0.5 gives 14.5 px, which is 1450 units.
int DOUBLE_TO_GAME_X_POS(double x) { return SaturateToInt((x * 29.0) * 100.0); }
// Row 0 starts 12 px above the picture. Tile 0 gives -12 px, which is -1200 units; tile 1 gives 17
// px, which is 1700 units.
int DOUBLE_TO_GAME_Y_POS(double y) { return SaturateToInt(((y * 29.0) - 12.0) * 100.0); }
// Undoes DOUBLE_TO_GAME_X_POS without truncating: 8700 gives 87 px, which gives 3.0, and 1450
// gives 0.5.
double GAME_X_POS_TO_DOUBLE(int x) { return (x / 100.0) / 29.0; }
// Adds back the 12 px offset: -1200 gives -12 + 12 = 0, which gives tile 0.0, and 1700 gives 1.0.
double GAME_Y_POS_TO_DOUBLE(int y) { return ((y / 100.0) + 12.0) / 29.0; }

int BlockX[kBlockSlots], BlockY[kBlockSlots], BlockAITimer[kBlockSlots];
int BlockType[kBlockSlots], BlockItemCount[kBlockSlots], BlockSubType[kBlockSlots];
int BlockCount = 0;

int ObjectX[kObjectSlots], ObjectY[kObjectSlots], ObjectSizeX[kObjectSlots], ObjectSizeY[kObjectSlots];
int ObjectType[kObjectSlots], ObjectSubType[kObjectSlots], ObjectVelY[kObjectSlots], ObjectAI[kObjectSlots];
int ObjectCount = 0;

int LiftX[kLiftSlots], LiftY[kLiftSlots], LiftSizeX[kLiftSlots], LiftVelY[kLiftSlots];
int LiftFrictionY[kLiftSlots], LiftInteractType[kLiftSlots], LiftMovementType[kLiftSlots];
int LiftType[kLiftSlots], LiftDirection[kLiftSlots], LiftON[kLiftSlots], LiftVelX[kLiftSlots];
int LiftPlayerFatigueX[kLiftSlots], LiftTimer[kLiftSlots], LiftTimerMax[kLiftSlots];
bool LiftTouchSpeedUp[kLiftSlots];
int LiftCount = 0;

int EnemyX[kEnemySlots], EnemyY[kEnemySlots], EnemySizeX[kEnemySlots], EnemySizeY[kEnemySlots];
int EnemyVelX[kEnemySlots], EnemyVelY[kEnemySlots], EnemyFloatingTimer[kEnemySlots];
int EnemyBlockAppearTimer[kEnemySlots], EnemyActionX[kEnemySlots], EnemyActionY[kEnemySlots];
int EnemyMovementType[kEnemySlots], EnemyGrounded[kEnemySlots], EnemyType[kEnemySlots];
int EnemySubType[kEnemySlots], EnemyLookingDirection[kEnemySlots], EnemyPlayerNoInteractTimer[kEnemySlots];
int EnemyAITimer[kEnemySlots], EnemyMessageTimer[kEnemySlots], EnemyMessageType[kEnemySlots];
int EnemyCount = 0;
int EnemyDefaultSizeX[kEnemyKinds], EnemyDefaultSizeY[kEnemyKinds];

int EnemyAppearX[kEnemyAppearSlots], EnemyAppearY[kEnemyAppearSlots], EnemyAppearTimer[kEnemyAppearSlots];
int EnemyAppearType[kEnemyAppearSlots], EnemyAppearSubType[kEnemyAppearSlots];
int EnemyAppearMustPlace[kEnemyAppearSlots];
int EnemyAppearCount = 0;

int EffectX[kEffectSlots], EffectY[kEffectSlots], EffectSizeX[kEffectSlots], EffectSizeY[kEffectSlots];
int EffectVelX[kEffectSlots], EffectVelY[kEffectSlots], EffectFrictionX[kEffectSlots];
int EffectFrictionY[kEffectSlots], EffectTimer[kEffectSlots], EffectType[kEffectSlots];
int EffectCount = 0;

int BackgroundX[kBackgroundSlots], BackgroundY[kBackgroundSlots], BackgroundType[kBackgroundSlots];
int BackgroundCount = 0;

unsigned char LegacyStageDate[kStageRows][kStageColumns];

// The slot a tile-unit creator writes: an explicit index as given, -1 the
// cursor (which then advances and wraps). False when the slot is outside.
static bool ChooseSlot(int& index, int& cursor, int capacity) {
    // An explicit index leaves the cursor untouched, so only index -1 can advance it. With
    // capacity 21 and cursor 20, the slot is 20 and the cursor moves to 21, then wraps to 0. An
    // explicit index of 30 fails and the cursor stays where it was.
    if (index < 0) {
        // A builder may leave the cursor past the table: wrap before writing.
        if (cursor < 0 || cursor >= capacity) cursor = 0;
        index = cursor;
        cursor++;
        // Wrapping right after the increment means an append always leaves the cursor inside the
        // table.
        if (cursor >= capacity) cursor = 0;
    }
    return index >= 0 && index < capacity;
}

int BlockCreate(double x, double y, int type, int subtype, int index) {
    int wx = DOUBLE_TO_GAME_X_POS(x), wy = DOUBLE_TO_GAME_Y_POS(y);
    // Index -1 always receives a valid slot because every capacity is positive. Failure therefore
    // comes only from an explicit index outside the table, and that same index is returned to the
    // caller.
    if (!ChooseSlot(index, BlockCount, kBlockSlots)) {
        fprintf(stderr, "BlockCreate - Could not create block %d %d at %d %d! (index %d)", type, subtype, wx, wy,
                index);
        return index;
    }
    BlockX[index] = wx;
    BlockY[index] = wy;
    BlockType[index] = type;
    BlockSubType[index] = subtype;
    // The timer and item count are zeroed so that a reused slot does not carry over the state of
    // the block it held before.
    BlockAITimer[index] = 0;
    BlockItemCount[index] = 0;
    return index;
}

int ObjectCreate(double x, double y, double w, double h, int type, int subtype, int index) {
    int wx = DOUBLE_TO_GAME_X_POS(x), wy = DOUBLE_TO_GAME_Y_POS(y);
    // Width and height are lengths, not positions, so both use the X conversion, which has no 12
    // px offset. A height of 2 tiles gives 58 px, which is 5800 units.
    int ww = DOUBLE_TO_GAME_X_POS(w), wh = DOUBLE_TO_GAME_X_POS(h);
    if (!ChooseSlot(index, ObjectCount, kObjectSlots)) {
        fprintf(stderr, "ObjectCreate - Could not create object %d %d at %d %d! (index %d)", type, subtype, wx, wy,
                index);
        return index;
    }
    ObjectX[index] = wx;
    ObjectY[index] = wy;
    ObjectSizeX[index] = ww;
    ObjectSizeY[index] = wh;
    ObjectType[index] = type;
    ObjectSubType[index] = subtype;
    ObjectAI[index] = 0;
    ObjectVelY[index] = 0;
    return index;
}

int CreateLift(double x, double y, double w, double vy, int type, int movement, int index) {
    int wx = DOUBLE_TO_GAME_X_POS(x), wy = DOUBLE_TO_GAME_Y_POS(y);
    // The width is a length, so it goes through the X conversion, as the sizes in ObjectCreate do.
    int ww = DOUBLE_TO_GAME_X_POS(w);
    if (!ChooseSlot(index, LiftCount, kLiftSlots)) {
        fprintf(stderr, "CreateLift - Could not create lift %d at %d %d! (index %d)", type, wx, wy, index);
        return index;
    }
    LiftX[index] = wx;
    LiftY[index] = wy;
    LiftSizeX[index] = ww;
    LiftVelY[index] = SaturateToInt(vy);  // already 1/100 px per frame: not scaled
    LiftType[index] = type;
    LiftMovementType[index] = movement;
    LiftInteractType[index] = 0;
    LiftVelX[index] = 0;
    LiftDirection[index] = 0;
    LiftFrictionY[index] = 0;
    LiftON[index] = 0;
    // LiftTimer, LiftTimerMax and LiftTouchSpeedUp are not written here. They keep the slot's
    // earlier values, which are 0 and false after ClearAllLifts.
    LiftPlayerFatigueX[index] = 0;
    return index;
}

int CreateEnemy(double x, double y, double vx, double vy, int type, int subtype, int direction, int noInteract,
                int index) {
    int wx = DOUBLE_TO_GAME_X_POS(x), wy = DOUBLE_TO_GAME_Y_POS(y);
    // Speeds carry no row offset, so both axes use the X conversion. A speed of 0.1 tiles per
    // frame gives 2.9 px per frame, which is 290 units per frame.
    int wvx = DOUBLE_TO_GAME_X_POS(vx), wvy = DOUBLE_TO_GAME_X_POS(vy);
    if (!ChooseSlot(index, EnemyCount, kEnemySlots)) {
        fprintf(stderr, "CreateEnemy - Could not create entity %d %d at %d %d! (index %d)", type, subtype, wx, wy,
                index);
        return index;
    }
    EnemyX[index] = wx;
    EnemyY[index] = wy;
    EnemyVelX[index] = wvx;
    EnemyVelY[index] = wvy;
    EnemyType[index] = type;
    EnemySubType[index] = subtype;
    EnemyLookingDirection[index] = direction;
    EnemyPlayerNoInteractTimer[index] = noInteract;
    EnemyAITimer[index] = 0;
    // Only the fields listed here are set. The floating, grounded, action and message fields keep
    // whatever the slot held before, which is 0 after ClearAllEnemies.
    EnemyMovementType[index] = 1;
    // An unknown kind has no size rather than a read past the size tables.
    bool known = type >= 0 && type < kEnemyKinds;
    EnemySizeX[index] = known ? EnemyDefaultSizeX[type] : 0;
    EnemySizeY[index] = known ? EnemyDefaultSizeY[type] : 0;
    return index;
}

int QueueEnemyAppear(double x, double y, int type, int subtype, int timer, int index) {
    int wx = DOUBLE_TO_GAME_X_POS(x), wy = DOUBLE_TO_GAME_Y_POS(y);
    if (!ChooseSlot(index, EnemyAppearCount, kEnemyAppearSlots)) {
        fprintf(stderr, "QueueEnemyAppear - Could not create entity appear %d %d at %d %d! (index %d)", type, subtype,
                wx, wy, index);
        return index;
    }
    EnemyAppearX[index] = wx;
    EnemyAppearY[index] = wy;
    EnemyAppearType[index] = type;
    EnemyAppearSubType[index] = subtype;
    EnemyAppearTimer[index] = timer;
    // A newly queued entry starts as "must place", the same value that ClearAllEnemies gives an
    // empty slot.
    EnemyAppearMustPlace[index] = 1;
    return index;
}

int CreateEffect(double x, double y, double vx, double vy, double ax, double ay, double w, double h, int type,
                 int timer, int index) {
    int wx = DOUBLE_TO_GAME_X_POS(x), wy = DOUBLE_TO_GAME_Y_POS(y);
    if (!ChooseSlot(index, EffectCount, kEffectSlots)) {
        fprintf(stderr, "CreateEffect - Could not create extra graphic %d at %d %d! (index %d)", type, wx, wy, index);
        return index;
    }
    EffectX[index] = wx;
    EffectY[index] = wy;
    // Speeds, frictions and sizes are all vectors or lengths, so each uses the X conversion. An
    // acceleration of -0.01 tiles gives -0.29 px, which is -29 units.
    EffectVelX[index] = DOUBLE_TO_GAME_X_POS(vx);
    EffectVelY[index] = DOUBLE_TO_GAME_X_POS(vy);
    EffectFrictionX[index] = DOUBLE_TO_GAME_X_POS(ax);
    EffectFrictionY[index] = DOUBLE_TO_GAME_X_POS(ay);
    EffectSizeX[index] = DOUBLE_TO_GAME_X_POS(w);
    EffectSizeY[index] = DOUBLE_TO_GAME_X_POS(h);
    EffectType[index] = type;
    EffectTimer[index] = timer;
    return index;
}

int CreateBackground(double x, double y, int type, int index) {
    int wx = DOUBLE_TO_GAME_X_POS(x), wy = DOUBLE_TO_GAME_Y_POS(y);
    if (!ChooseSlot(index, BackgroundCount, kBackgroundSlots)) {
        fprintf(stderr, "CreateBackground - Could not create extra graphic %d at %d %d! (index %d)", type, wx, wy,
                index);
        return index;
    }
    BackgroundX[index] = wx;
    BackgroundY[index] = wy;
    BackgroundType[index] = type;
    return index;
}

// Takes pixels and multiplies them by 100. Pixel x 29 gives 2900, the same value BlockCreate gives
// for tile x 1. Pixel y 17 gives 1700, the same as tile row 1.
void BlockCreateLegacy(int x, int y, int type) {
    // A builder may leave the cursor past the table: wrap before writing.
    if (BlockCount < 0 || BlockCount >= kBlockSlots) BlockCount = 0;
    BlockX[BlockCount] = x * 100;
    BlockY[BlockCount] = y * 100;
    BlockType[BlockCount] = type;
    BlockCount++;
    if (BlockCount >= kBlockSlots) BlockCount = 0;
}

// Every argument is already in world units and is stored as given, with no conversion or
// saturation.
void CreateEffectLegacy(int x, int y, int vx, int vy, int ax, int ay, int w, int h, int type, int timer) {
    // A builder may leave the cursor past the table: wrap before writing.
    if (EffectCount < 0 || EffectCount >= kEffectSlots) EffectCount = 0;
    int i = EffectCount;
    EffectX[i] = x;
    EffectY[i] = y;
    EffectVelX[i] = vx;
    EffectVelY[i] = vy;
    EffectFrictionX[i] = ax;
    EffectFrictionY[i] = ay;
    EffectSizeX[i] = w;
    EffectSizeY[i] = h;
    EffectType[i] = type;
    EffectTimer[i] = timer;
    EffectCount++;
    if (EffectCount >= kEffectSlots) EffectCount = 0;
}

void BlockBreak(int index) {
    // A slot outside the table would be a write past the block arrays.
    if (index >= 0 && index < kBlockSlots) BlockX[index] = -800000;
}

void BlockClearAll() {
    for (int i = 0; i < kBlockSlots; i++) {
        // An empty block slot holds INT_MIN coordinates and an INT_MAX type.
        BlockX[i] = BlockY[i] = INT_MIN;
        BlockType[i] = INT_MAX;
        BlockSubType[i] = BlockAITimer[i] = BlockItemCount[i] = 0;
    }
    BlockCount = 0;
}

void ObjectClearAll() {
    for (int i = 0; i < kObjectSlots; i++) {
        ObjectX[i] = ObjectY[i] = INT_MIN;
        // Objects, unlike blocks and effects, mark an empty slot with an INT_MIN type and INT_MIN
        // sizes.
        ObjectType[i] = INT_MIN;
        ObjectSizeX[i] = ObjectSizeY[i] = INT_MIN;
        ObjectSubType[i] = ObjectVelY[i] = ObjectAI[i] = 0;
    }
    ObjectCount = 0;
}

void ClearAllLifts() {
    for (int i = 0; i < kLiftSlots; i++) {
        LiftX[i] = LiftY[i] = INT_MIN;
        LiftType[i] = 0;
        // An empty lift has type 0 and a width of 1 world unit, not 0.
        LiftSizeX[i] = 1;
        LiftVelY[i] = LiftFrictionY[i] = LiftInteractType[i] = LiftMovementType[i] = 0;
        LiftDirection[i] = LiftON[i] = LiftVelX[i] = LiftPlayerFatigueX[i] = 0;
        LiftTimer[i] = LiftTimerMax[i] = 0;
        LiftTouchSpeedUp[i] = false;
    }
    LiftCount = 0;
}

void ClearAllEnemies() {
    for (int i = 0; i < kEnemySlots; i++) {
        // An empty enemy has INT_MIN coordinates and every other field set to 0, including its
        // type.
        EnemyX[i] = EnemyY[i] = INT_MIN;
        EnemyType[i] = 0;
        EnemySizeX[i] = EnemySizeY[i] = EnemyVelX[i] = EnemyVelY[i] = 0;
        EnemyFloatingTimer[i] = EnemyBlockAppearTimer[i] = EnemyActionX[i] = EnemyActionY[i] = 0;
        EnemyMovementType[i] = EnemyGrounded[i] = EnemySubType[i] = EnemyLookingDirection[i] = 0;
        EnemyPlayerNoInteractTimer[i] = EnemyAITimer[i] = EnemyMessageTimer[i] = EnemyMessageType[i] = 0;
    }
    for (int i = 0; i < kEnemyAppearSlots; i++) {
        EnemyAppearX[i] = EnemyAppearY[i] = INT_MIN;
        EnemyAppearTimer[i] = EnemyAppearType[i] = EnemyAppearSubType[i] = 0;
        // Empty appear slots still start as "must place", the same value QueueEnemyAppear writes.
        EnemyAppearMustPlace[i] = 1;
    }
    // Both the enemy cursor and the appear cursor return to slot 0.
    EnemyCount = 0;
    EnemyAppearCount = 0;
}

void ClearAllEffects() {
    for (int i = 0; i < kEffectSlots; i++) {
        EffectX[i] = EffectY[i] = INT_MIN;
        // An empty effect slot uses the same markers as a block slot: INT_MIN coordinates and an
        // INT_MAX type.
        EffectType[i] = INT_MAX;
        EffectSizeX[i] = EffectSizeY[i] = EffectVelX[i] = EffectVelY[i] = 0;
        EffectFrictionX[i] = EffectFrictionY[i] = EffectTimer[i] = 0;
    }
    EffectCount = 0;
}

void ClearAllBackgrounds() {
    for (int i = 0; i < kBackgroundSlots; i++) {
        BackgroundX[i] = BackgroundY[i] = INT_MIN;
        // An empty background slot uses the same markers: INT_MIN coordinates and an INT_MAX type.
        BackgroundType[i] = INT_MAX;
    }
    BackgroundCount = 0;
}
