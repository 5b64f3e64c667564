// The world tables: tile conversions, ring cursors, creators and clearers.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game/world.h"

namespace {

// The wanted values fix the result of each macro's own arithmetic. X multiplies tiles by 2900, so
// 14.2 gives 41179, one short of the exact 41180, and a change in the order of its steps would
// show up here. Y is (tiles × 29 − 12) × 100: 0.3 gives (8.7 − 12) × 100 = −330. Values past the
// int range saturate, and NaN gives 0.
TEST(TileConversions, TruncateTowardZeroInTheirOwnOrder) {
    struct Case {
        const char* what;
        int got, want;
    };
    // Each case keeps a label so a failure names its input.
    const Case cases[] = {
        {"x 14.2", DOUBLE_TO_GAME_X_POS(14.2), 41179},
        {"x 29.2", DOUBLE_TO_GAME_X_POS(29.2), 84680},
        {"x -0.5", DOUBLE_TO_GAME_X_POS(-0.5), -1450},
        {"x 0", DOUBLE_TO_GAME_X_POS(0), 0},
        {"x 3 (a width)", DOUBLE_TO_GAME_X_POS(3), 8700},
        {"y 0.3", DOUBLE_TO_GAME_Y_POS(0.3), -330},
        {"y 0", DOUBLE_TO_GAME_Y_POS(0), -1200},
        {"y 13 (the ground line)", DOUBLE_TO_GAME_Y_POS(13), 36500},
        {"x beyond the int range", DOUBLE_TO_GAME_X_POS(1e12), INT_MAX},
        {"x below the int range", DOUBLE_TO_GAME_X_POS(-1e12), INT_MIN},
        {"y beyond the int range", DOUBLE_TO_GAME_Y_POS(1e12), INT_MAX},
        {"x not a number", DOUBLE_TO_GAME_X_POS(std::nan("")), 0},
    };
    // A table of cases, unlike a bare list of EXPECTs, still reports every wrong case in one run.
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;

    // The inverse of the x form divides by 2900, so 2900 is one tile and −1450 is half a tile to
    // the left.
    EXPECT_DOUBLE_EQ(GAME_X_POS_TO_DOUBLE(2900), 1.0);
    EXPECT_DOUBLE_EQ(GAME_X_POS_TO_DOUBLE(-1450), -0.5);
    // The inverse of the y form is (v / 100 + 12) / 29: −1200 gives 0, and 36500 gives (365 + 12)
    // / 29 = 13.
    EXPECT_DOUBLE_EQ(GAME_Y_POS_TO_DOUBLE(-1200), 0.0);
    EXPECT_DOUBLE_EQ(GAME_Y_POS_TO_DOUBLE(36500), 13.0);
    // INT_MIN, the x and y of a parked slot, goes through the same double formula, so reading a
    // parked slot back gives a finite number and the int never overflows.
    EXPECT_DOUBLE_EQ(GAME_Y_POS_TO_DOUBLE(INT_MIN), ((INT_MIN / 100.0) + 12.0) / 29.0);
}

// One creator seen through its table: append at index, and read back the x
// of a slot.
struct TableCase {
    // Printed with every failure so the message names the table.
    const char* name;
    // Number of slots, the point where the cursor must wrap.
    int capacity;
    // The global append cursor the creator advances when it is given index −1.
    int* cursor;
    // The x column of the table, read back to see which slot was written.
    int* x;
    std::function<int(int index)> create;  // creates at tile x 1, returns the slot
};

// Every creator is called with tile x 1 and tile y 2, so a written slot reads x 2900 (1 × 2900).
// The message test shows y as 4600, which is (2 × 29 − 12) × 100.
std::vector<TableCase> AllTables() {
    return {
        {"blocks", kBlockSlots, &BlockCount, BlockX, [](int i) { return BlockCreate(1, 2, 5, 0, i); }},
        {"objects", kObjectSlots, &ObjectCount, ObjectX,
         [](int i) { return ObjectCreate(1, 2, 1, 1, 1, 0, i); }},
        {"lifts", kLiftSlots, &LiftCount, LiftX, [](int i) { return CreateLift(1, 2, 3, 0, 0, 0, i); }},
        {"enemies", kEnemySlots, &EnemyCount, EnemyX,
         [](int i) { return CreateEnemy(1, 2, 0, 0, 0, 0, 0, 0, i); }},
        {"spawn points", kEnemyAppearSlots, &EnemyAppearCount, EnemyAppearX,
         [](int i) { return QueueEnemyAppear(1, 2, 0, 0, 0, i); }},
        {"effects", kEffectSlots, &EffectCount, EffectX,
         [](int i) { return CreateEffect(1, 2, 0, 0, 0, 0, 1, 1, 0, 10, i); }},
        {"decorations", kBackgroundSlots, &BackgroundCount, BackgroundX,
         [](int i) { return CreateBackground(1, 2, 0, i); }},
    };
}

// The spawn-point table has no clearer of its own here. The Clearers test shows it parked after
// these six calls, so one of them also resets it.
void ClearEveryTable() {
    BlockClearAll();
    ObjectClearAll();
    ClearAllLifts();
    ClearAllEnemies();
    ClearAllEffects();
    ClearAllBackgrounds();
}

// Index −1 appends at the cursor. From the last slot it writes there, then the cursor wraps to 0,
// and the following append reuses slot 0.
TEST(Creators, AppendAtTheCursorWhichWrapsAfterTheLastSlot) {
    for (const TableCase& t : AllTables()) {
        // Each table starts parked, so its x reads INT_MIN until a creator writes it.
        ClearEveryTable();
        *t.cursor = t.capacity - 1;
        // Cursor at capacity − 1: the write lands in the last slot and the return value names that
        // slot.
        EXPECT_EQ(t.create(-1), t.capacity - 1) << t.name;
        EXPECT_EQ(t.x[t.capacity - 1], 2900) << t.name;
        EXPECT_EQ(*t.cursor, 0) << t.name;
        // Nothing stops a wrapped append from overwriting a live slot.
        EXPECT_EQ(t.create(-1), 0) << t.name << ": the next append overwrites slot 0";
        EXPECT_EQ(*t.cursor, 1) << t.name;
    }
}

// An explicit index writes that slot only and neither reads nor moves the cursor.
TEST(Creators, AnExplicitSlotLeavesTheCursorWhereItWas) {
    for (const TableCase& t : AllTables()) {
        ClearEveryTable();
        EXPECT_EQ(t.create(3), 3) << t.name;
        EXPECT_EQ(*t.cursor, 0) << t.name;
        // Marks slot 3 with 7 and points the cursor at it, so the next append must replace the
        // explicit entry with 2900.
        t.x[3] = 7;
        *t.cursor = 3;
        t.create(-1);
        EXPECT_EQ(t.x[3], 2900) << t.name << ": a later append overwrites the explicit slot";
    }
}

// An explicit index past the table writes nothing. It prints one message to stderr, with no line
// end, that names the creator, kind, position and index, and it returns a value at or past the
// capacity.
TEST(Creators, ASlotOutsideTheTablePrintsOneMessageAndCreatesNothing) {
    struct Case {
        std::function<int()> create;
        int* x;
        int capacity;
        const char* message;
    };
    const Case cases[] = {
        {[] { return BlockCreate(1, 2, 5, 3, kBlockSlots); }, BlockX, kBlockSlots,
         "BlockCreate - Could not create block 5 3 at 2900 4600! (index 1000)"},
        {[] { return ObjectCreate(1, 2, 1, 1, 7, 4, 64); }, ObjectX, kObjectSlots,
         "ObjectCreate - Could not create object 7 4 at 2900 4600! (index 64)"},
        {[] { return CreateLift(1, 2, 3, 0, 6, 0, 21); }, LiftX, kLiftSlots,
         "CreateLift - Could not create lift 6 at 2900 4600! (index 21)"},
        {[] { return CreateEnemy(1, 2, 0, 0, 8, 2, 0, 0, 24); }, EnemyX, kEnemySlots,
         "CreateEnemy - Could not create entity 8 2 at 2900 4600! (index 24)"},
        {[] { return QueueEnemyAppear(1, 2, 9, 1, 0, 81); }, EnemyAppearX, kEnemyAppearSlots,
         "QueueEnemyAppear - Could not create entity appear 9 1 at 2900 4600! (index 81)"},
        {[] { return CreateEffect(1, 2, 0, 0, 0, 0, 1, 1, 4, 10, 201); }, EffectX, kEffectSlots,
         "CreateEffect - Could not create extra graphic 4 at 2900 4600! (index 201)"},
        {[] { return CreateBackground(1, 2, 3, 500); }, BackgroundX, kBackgroundSlots,
         "CreateBackground - Could not create extra graphic 3 at 2900 4600! (index 500)"},
    };
    for (const Case& c : cases) {
        ClearEveryTable();
        // gtest's stderr capture collects exactly what the creator prints.
        testing::internal::CaptureStderr();
        int got = c.create();
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err, c.message);  // no line end: messages run together
        // The return value is not a usable slot, so a caller can compare it with the capacity to
        // spot the failure.
        EXPECT_GE(got, c.capacity) << c.message;
        // Every slot must still read INT_MIN, proving nothing was written anywhere in the table.
        for (int i = 0; i < c.capacity; i++) ASSERT_EQ(c.x[i], INT_MIN) << c.message << " slot " << i;
    }
}

// A cursor at capacity, 40 past it or negative is brought back to 0 before the write. Unlike a bad
// explicit index, this prints nothing.
TEST(Creators, ACursorLeftPastTheTableWrapsBeforeTheWrite) {
    for (const TableCase& t : AllTables()) {
        for (int bad : {t.capacity, t.capacity + 40, -5}) {
            ClearEveryTable();
            *t.cursor = bad;
            testing::internal::CaptureStderr();
            EXPECT_EQ(t.create(-1), 0) << t.name << " cursor " << bad;
            // The wrap is silent: no message on stderr.
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << t.name;
            EXPECT_EQ(t.x[0], 2900) << t.name;
            EXPECT_EQ(*t.cursor, 1) << t.name;
        }
    }
}

// Each creator writes its own fields and zeroes some others, and any field it does not own keeps
// its old value.
TEST(Creators, WriteTheirFieldsAndLeaveTheOthers) {
    ClearEveryTable();
    // Sets fields beforehand to see which ones CreateLift resets and which it keeps.
    LiftTimer[4] = 11;
    LiftTimerMax[4] = 12;
    LiftTouchSpeedUp[4] = true;
    LiftVelX[4] = LiftON[4] = LiftDirection[4] = 9;
    EXPECT_EQ(CreateLift(2, 13, 3, 900.0, 1, 2, 4), 4);
    EXPECT_EQ(LiftX[4], 5800);
    EXPECT_EQ(LiftY[4], 36500);
    EXPECT_EQ(LiftSizeX[4], 8700);
    EXPECT_EQ(LiftVelY[4], 900) << "the speed is already in 1/100 px per frame";
    EXPECT_EQ(LiftType[4], 1);
    EXPECT_EQ(LiftMovementType[4], 2);
    // VelX, ON and Direction are zeroed, while the timers and the touch flag are kept.
    EXPECT_EQ(LiftVelX[4] | LiftON[4] | LiftDirection[4], 0);
    EXPECT_EQ(LiftTimer[4], 11);
    EXPECT_EQ(LiftTimerMax[4], 12);
    EXPECT_TRUE(LiftTouchSpeedUp[4]);
    // A speed of 1e12 saturates to INT_MAX, as the tile conversions do.
    CreateLift(0, 0, 1, 1e12, 0, 0, 5);
    EXPECT_EQ(LiftVelY[5], INT_MAX) << "a speed beyond the int range saturates";

    // The enemy's size comes from the default-size tables at its type.
    EnemyDefaultSizeX[7] = 3100;
    EnemyDefaultSizeY[7] = 2800;
    EnemyMessageType[0] = 5;
    EnemyGrounded[0] = 1;
    // Velocities use the x form: 0.5 gives 1450 and −1 gives −2900. LOOKING_RIGHT is stored as 1,
    // and message type and grounded keep their old values.
    EXPECT_EQ(CreateEnemy(1, 2, 0.5, -1, 7, 3, LOOKING_RIGHT, 20, -1), 0);
    EXPECT_EQ(EnemyVelX[0], 1450);
    EXPECT_EQ(EnemyVelY[0], -2900);
    EXPECT_EQ(EnemySizeX[0], 3100);
    EXPECT_EQ(EnemySizeY[0], 2800);
    EXPECT_EQ(EnemyLookingDirection[0], 1);
    EXPECT_EQ(EnemyPlayerNoInteractTimer[0], 20);
    EXPECT_EQ(EnemyMovementType[0], 1);
    EXPECT_EQ(EnemyMessageType[0], 5);
    EXPECT_EQ(EnemyGrounded[0], 1);
    // Types outside the default-size tables give size 0 in both axes.
    for (int type : {160, 400, -1, INT_MIN}) {
        EnemySizeX[1] = EnemySizeY[1] = 99;
        CreateEnemy(0, 0, 0, 0, type, 0, 0, 0, 1);
        EXPECT_EQ(EnemySizeX[1], 0) << type;
        EXPECT_EQ(EnemySizeY[1], 0) << type;
    }

    // The type is stored as given, even 800, and the AI timer and item count are zeroed.
    BlockAITimer[2] = BlockItemCount[2] = 6;
    BlockCreate(0, 0, 800, 4, 2);
    EXPECT_EQ(BlockType[2], 800);
    EXPECT_EQ(BlockSubType[2], 4);
    EXPECT_EQ(BlockAITimer[2] | BlockItemCount[2], 0);

    // Width 2 gives 5800, and height 0.5 gives 1450 by the x form, with no −12 offset.
    ObjectAI[1] = ObjectVelY[1] = 3;
    ObjectCreate(1, 2, 2, 0.5, 500, 1, 1);
    EXPECT_EQ(ObjectSizeX[1], 5800);
    EXPECT_EQ(ObjectSizeY[1], 1450) << "heights scale by the x form";
    EXPECT_EQ(ObjectAI[1] | ObjectVelY[1], 0);

    // The appear timer keeps a negative value as given, and must-place is set to 1.
    QueueEnemyAppear(1, 2, 3, 4, -7, 6);
    EXPECT_EQ(EnemyAppearTimer[6], -7);
    EXPECT_EQ(EnemyAppearMustPlace[6], 1);

    // Velocity 1 and −1 give ±2900, friction 0.1 gives 290 and 0.5 gives 1450, and size y 2 gives
    // 5800: all are in the x form.
    CreateEffect(1, 2, 1, -1, 0.1, 0.5, 1, 2, 3, 40, 0);
    EXPECT_EQ(EffectVelX[0], 2900);
    EXPECT_EQ(EffectVelY[0], -2900);
    EXPECT_EQ(EffectFrictionX[0], 290);
    EXPECT_EQ(EffectFrictionY[0], 1450);
    EXPECT_EQ(EffectSizeY[0], 5800);
    EXPECT_EQ(EffectTimer[0], 40);
}

// The legacy creator takes pixels and multiplies them by 100: 29 and 365 become 2900 and 36500. It
// writes only x, y and type, so the preset subtype and AI timer survive.
TEST(Appenders, BlocksInPixelsKeepThePresetSubtypeAndWrapAtTheTableEnd) {
    BlockClearAll();
    BlockSubType[0] = 12;
    BlockAITimer[0] = 3;
    BlockCreateLegacy(29, 365, 5);
    EXPECT_EQ(BlockX[0], 2900);
    EXPECT_EQ(BlockY[0], 36500);
    EXPECT_EQ(BlockType[0], 5);
    EXPECT_EQ(BlockSubType[0], 12);
    EXPECT_EQ(BlockAITimer[0], 3);
    EXPECT_EQ(BlockCount, 1);

    // The cursor wraps after the last slot as the tile creators' does, and a cursor past the table
    // wraps before the write.
    BlockCount = kBlockSlots - 1;
    BlockCreateLegacy(1, 1, 6);
    EXPECT_EQ(BlockType[kBlockSlots - 1], 6);
    EXPECT_EQ(BlockCount, 0);
    BlockCount = kBlockSlots + 3;
    BlockCreateLegacy(2, 2, 7);
    EXPECT_EQ(BlockType[0], 7) << "a cursor past the table wraps before the write";
    EXPECT_EQ(BlockCount, 1);

    // Breaking a block moves its x to −800000. The indices kBlockSlots and −1 below only check
    // that the call returns.
    BlockBreak(4);
    EXPECT_EQ(BlockX[4], -800000);
    BlockBreak(kBlockSlots);  // outside the table: no write past it
    BlockBreak(-1);
}

// The legacy effect creator stores all ten arguments unscaled, in world units, at the cursor.
TEST(Appenders, EffectsInWorldUnitsWriteAllTenFields) {
    ClearAllEffects();
    EffectCount = kEffectSlots - 1;
    CreateEffectLegacy(1, 2, 3, 4, 5, 6, 7, 8, 9, 10);
    const int i = kEffectSlots - 1;
    EXPECT_EQ(EffectX[i], 1);
    EXPECT_EQ(EffectY[i], 2);
    EXPECT_EQ(EffectVelX[i], 3);
    EXPECT_EQ(EffectVelY[i], 4);
    EXPECT_EQ(EffectFrictionX[i], 5);
    EXPECT_EQ(EffectFrictionY[i], 6);
    EXPECT_EQ(EffectSizeX[i], 7);
    EXPECT_EQ(EffectSizeY[i], 8);
    EXPECT_EQ(EffectType[i], 9);
    EXPECT_EQ(EffectTimer[i], 10);
    EXPECT_EQ(EffectCount, 0);
    // A cursor of 5000, past the table, wraps to 0 before the write, then advances to 1.
    EffectCount = 5000;
    CreateEffectLegacy(0, 0, 0, 0, 0, 0, 0, 0, 1, 1);
    EXPECT_EQ(EffectCount, 1);
    EXPECT_EQ(EffectType[0], 1);
}

// Every field is first set to 5 so each reset below is a real write. Parked x and y are INT_MIN,
// and block, effect and background types become INT_MAX while object type and sizes become
// INT_MIN.
TEST(Clearers, ParkEverySlotAndResetTheCursors) {
    for (int i = 0; i < kBlockSlots; i++) BlockX[i] = BlockType[i] = BlockSubType[i] = BlockAITimer[i] = 5;
    for (int i = 0; i < kObjectSlots; i++) ObjectType[i] = ObjectSizeX[i] = ObjectAI[i] = ObjectVelY[i] = 5;
    for (int i = 0; i < kLiftSlots; i++) LiftSizeX[i] = LiftTimer[i] = LiftType[i] = 5, LiftTouchSpeedUp[i] = true;
    for (int i = 0; i < kEnemySlots; i++) EnemyType[i] = EnemyMessageType[i] = EnemySizeX[i] = 5;
    for (int i = 0; i < kEnemyAppearSlots; i++) EnemyAppearType[i] = EnemyAppearMustPlace[i] = 5;
    for (int i = 0; i < kEffectSlots; i++) EffectType[i] = EffectTimer[i] = 5;
    for (int i = 0; i < kBackgroundSlots; i++) BackgroundType[i] = 5;
    BlockCount = ObjectCount = LiftCount = EnemyCount = EnemyAppearCount = EffectCount = BackgroundCount = 9;
    ClearEveryTable();

    for (int i = 0; i < kBlockSlots; i++) {
        ASSERT_EQ(BlockX[i], INT_MIN);
        ASSERT_EQ(BlockY[i], INT_MIN);
        ASSERT_EQ(BlockType[i], INT_MAX);
        ASSERT_EQ(BlockSubType[i] | BlockAITimer[i] | BlockItemCount[i], 0);
    }
    for (int i = 0; i < kObjectSlots; i++) {
        ASSERT_EQ(ObjectX[i], INT_MIN);
        ASSERT_EQ(ObjectY[i], INT_MIN);
        ASSERT_EQ(ObjectType[i], INT_MIN);
        ASSERT_EQ(ObjectSizeX[i], INT_MIN);
        ASSERT_EQ(ObjectSizeY[i], INT_MIN);
        ASSERT_EQ(ObjectSubType[i] | ObjectAI[i] | ObjectVelY[i], 0);
    }
    for (int i = 0; i < kLiftSlots; i++) {
        ASSERT_EQ(LiftX[i], INT_MIN);
        ASSERT_EQ(LiftY[i], INT_MIN);
        ASSERT_EQ(LiftSizeX[i], 1) << "too narrow to be drawn";
        ASSERT_EQ(LiftType[i] | LiftTimer[i] | LiftTimerMax[i] | LiftVelY[i] | LiftMovementType[i], 0);
        ASSERT_FALSE(LiftTouchSpeedUp[i]);
    }
    for (int i = 0; i < kEnemySlots; i++) {
        ASSERT_EQ(EnemyX[i], INT_MIN);
        ASSERT_EQ(EnemyY[i], INT_MIN);
        ASSERT_EQ(EnemyType[i] | EnemyMessageType[i] | EnemySizeX[i], 0);
    }
    for (int i = 0; i < kEnemyAppearSlots; i++) {
        ASSERT_EQ(EnemyAppearX[i], INT_MIN);
        ASSERT_EQ(EnemyAppearY[i], INT_MIN);
        ASSERT_EQ(EnemyAppearType[i] | EnemyAppearTimer[i] | EnemyAppearSubType[i], 0);
        // Parked spawn points have must-place 1, not 0.
        ASSERT_EQ(EnemyAppearMustPlace[i], 1);
    }
    for (int i = 0; i < kEffectSlots; i++) {
        ASSERT_EQ(EffectX[i], INT_MIN);
        ASSERT_EQ(EffectType[i], INT_MAX);
        ASSERT_EQ(EffectTimer[i], 0);
    }
    for (int i = 0; i < kBackgroundSlots; i++) {
        ASSERT_EQ(BackgroundX[i], INT_MIN);
        ASSERT_EQ(BackgroundY[i], INT_MIN);
        ASSERT_EQ(BackgroundType[i], INT_MAX);
    }
    // An OR of ints is 0 only if each is 0, so this checks that every cursor is back at slot 0.
    EXPECT_EQ(BlockCount | ObjectCount | LiftCount | EnemyCount | EnemyAppearCount | EffectCount | BackgroundCount,
              0);
}

}  // namespace
