// Items taken by touch and the enemies of the added games.
#include <gtest/gtest.h>

#include <climits>

#include "game/global_vars.h"
#include "game/items.h"
#include "game/messages.h"
#include "game/world.h"
#include "platform/crossplatform.h"
#include "tests/harness.h"

namespace {

// Each test starts with empty enemy, block and object tables, in game 1500, level 1, with a 3000
// by 3600 hero at (10000, 20000) holding 1 point of health.
class Items : public ::testing::Test {
  protected:
    void SetUp() override {
        HarnessResetGame();
        ClearAllEnemies();
        BlockClearAll();
        ObjectClearAll();
        fx = fy = 0;
        currentGame = 1500;
        PlimboLevel = 1;
        PlayerX = 10000;
        PlayerY = 20000;
        PlayerSizeX = 3000;
        PlayerSizeY = 3600;
        PlayerHealth = 1;
        PlayerState = 0;
        PlayerMessageTimer = 0;
        PlayerMessageType = 0;
    }
    // Only type, subtype, position and size are written; every other field of the slot keeps what
    // the reset left in it, and the default size is 3000 by 3000.
    static void Put(int slot, int type, int sub, int x, int y, int w = 3000, int h = 3000) {
        EnemyType[slot] = type;
        EnemySubType[slot] = sub;
        EnemyX[slot] = x;
        EnemyY[slot] = y;
        EnemySizeX[slot] = w;
        EnemySizeY[slot] = h;
    }
};

// Items 101, 102 and 110 kill the one-point hero, item 100 leaves him alive, and a caption always
// comes with a 30-frame timer; 151, 105 and 199 give no caption, yet every case moves the slot to
// kItemTakenX.
TEST_F(Items, TakingAnItemByTypeAndSubtype) {
    const struct {
        int type, sub, health, caption;
    } cases[] = {
        {100, 0, 1, PLAYER_MSG_TASTY},          {100, 1, 1, PLAYER_MSG_NOT_POISON},
        {100, 3, 1, PLAYER_MSG_TASTY},          {101, 0, 0, PLAYER_MSG_BURNING_MAN},
        {102, 0, 0, PLAYER_MSG_SHOULD_NOT_EAT}, {102, 1, 0, PLAYER_MSG_SHOULD_NOT_EAT},
        {110, 0, 0, PLAYER_MSG_STABBED},        {151, 0, 1, 0},
        {105, 7, 1, 0},                         {199, 0, 1, 0},
    };
    for (const auto& c : cases) {
        // SetUp is run again for each case so a death or a caption from the previous case cannot
        // carry over.
        SetUp();
        PlayerState = 200;  // the damage is taken whatever the hero's state
        Put(4, c.type, c.sub, 10000, 20000);
        TakeItem(4);
        EXPECT_EQ(PlayerHealth, c.health) << c.type << "/" << c.sub;
        EXPECT_EQ(PlayerMessageType, c.caption) << c.type << "/" << c.sub;
        EXPECT_EQ(PlayerMessageTimer, c.caption ? 30 : 0) << c.type << "/" << c.sub;
        EXPECT_EQ(EnemyX[4], kItemTakenX) << c.type << "/" << c.sub;
    }
}

// The giant form takes the hero from 3000 by 3600 to 5200 by 7300 and moves him left by 1100, half
// of the 2200 width gain, so his horizontal centre stays where it was; he is also raised by 4000.
TEST_F(Items, GiantFormItemGrowsTheHero) {
    Put(0, ENEMY_ITEM_POWER, 2, 10000, 20000);
    TakeItem(0);
    EXPECT_EQ(PlayerSizeX, 5200);
    EXPECT_EQ(PlayerSizeY, 7300);
    EXPECT_EQ(PlayerX, 10000 - 1100);
    EXPECT_EQ(PlayerY, 20000 - 4000);
    EXPECT_EQ(PlayerState, 1);
    EXPECT_EQ(PlayerHealth, 50000000);
    EXPECT_EQ(EnemyX[0], kItemTakenX);
}

// Both coin traps act on fixed slots, whatever the item slot: subtype 0 sets ObjectAI[26] to 6,
// and subtype 1 sets BlockSubType[7] to 80 and moves block 0 down by 9000, from 30000 to 39000.
TEST_F(Items, CoinTrapsWorkOnTheirFixedSlots) {
    Put(2, ENEMY_ITEM_COIN_TRAP, 0, 10000, 20000);
    TakeItem(2);
    EXPECT_EQ(ObjectAI[26], 6);
    EXPECT_EQ(EnemyX[2], kItemTakenX);

    BlockX[0] = 29000;
    BlockY[0] = 30000;
    Put(2, ENEMY_ITEM_COIN_TRAP, 1, 10000, 20000);
    TakeItem(2);
    EXPECT_EQ(BlockSubType[7], 80);
    EXPECT_EQ(BlockY[0], 39000);
    // Taken before the bouncers come: one written into this slot stays.
    EXPECT_TRUE(EnemyX[2] == kItemTakenX || EnemyType[2] == ENEMY_ITEM_BOUNCER);
}

// Block 0 parked at the bottom of the int range keeps its Y, so the 9000 drop cannot wrap it
// around.
TEST_F(Items, CoinTrapLeavesAParkedBlockZeroWhereItIs) {
    for (int parked : {INT_MIN, -800000, -8000000}) {
        BlockX[0] = parked;
        BlockY[0] = INT_MIN;
        Put(2, ENEMY_ITEM_COIN_TRAP, 1, 10000, 20000);
        TakeItem(2);
        EXPECT_EQ(BlockY[0], INT_MIN) << parked;
    }
}

// The growth item turns only the first overlapping walker into type 90: slot 1 is skipped as a
// non-walker, slot 2 grows and moves up and left by 1050, and slot 3, which overlaps as well,
// stays type 0.
TEST_F(Items, GrowthItemGrowsOnlyTheFirstWalkerItMeets) {
    Put(0, ENEMY_ITEM_POWER, 2, 10000, 20000);
    Put(1, 5, 0, 10000, 20000);  // not a walker
    Put(2, 4, 1, 10500, 20000);
    Put(3, 0, 0, 10500, 20000);
    EXPECT_EQ(ItemTypeRule(0), 100);
    EXPECT_EQ(EnemyType[2], 90);
    EXPECT_EQ(EnemySizeX[2], 6400);
    EXPECT_EQ(EnemySizeY[2], 6300);
    EXPECT_EQ(EnemySubType[2], 0);
    EXPECT_EQ(EnemyX[2], 10500 - 1050);
    EXPECT_EQ(EnemyY[2], 20000 - 1050);
    EXPECT_EQ(EnemyType[3], 0);
    EXPECT_EQ(EnemyType[1], 5);
    EXPECT_EQ(EnemyX[0], kItemUsedX);
}

// ItemTypeRule returns the walk speed of each item and sets movement type 1 on the ones that walk;
// 101, 105 and 151 return 0 and keep movement 7. A grounded bouncer hops up 1200 with a vertical
// speed of -1400.
TEST_F(Items, ItemRulesGiveWalkSpeedsAndTheBouncerHops) {
    const struct {
        int type, sub, speed, movement;
    } cases[] = {{100, 0, 100, 1}, {101, 0, 0, 7}, {102, 0, 100, 1}, {102, 1, 200, 1},
                 {105, 0, 0, 7},   {110, 0, 200, 1}, {151, 0, 0, 7}};
    for (const auto& c : cases) {
        Put(5, c.type, c.sub, 10000, 20000);
        EnemyMovementType[5] = 7;
        EnemyGrounded[5] = 0;
        EXPECT_EQ(ItemTypeRule(5), c.speed) << c.type;
        EXPECT_EQ(EnemyMovementType[5], c.movement) << c.type;
    }
    Put(5, ENEMY_ITEM_BOUNCER, 0, 10000, 20000);
    EnemyGrounded[5] = 1;
    ItemTypeRule(5);
    EXPECT_EQ(EnemyY[5], 20000 - 1200);
    EXPECT_EQ(EnemyVelY[5], -1400);
}

TEST_F(Items, JumpscarePlantRisesOnceAndStaysDown) {
    // Hidden at (10000, 30000); the hero stands right above it.
    Put(0, ENEMY_JUMPSCARE_PLANT, 0, 10000, 30000);
    PlayerX = 10000;
    // The hero's bottom edge sits 4350 above the plant's top, with 3600 being his height.
    PlayerY = 30000 - 4350 - 3600;
    PlayerHealth = 100;
    EXPECT_TRUE(AddedEditionStep(0));
    EXPECT_EQ(EnemyAITimer[0], 1);
    EXPECT_EQ(EnemyFloatingTimer[0], 30000);
    EXPECT_EQ(EnemyY[0], 30000 - 1450);
    int frames = 1;
    // The 100-frame cap ends the loop if the plant never comes back down, and the expectation
    // after it then fails.
    while (EnemyAITimer[0] != 3 && frames < 100) {
        AddedEditionStep(0);
        frames++;
    }
    EXPECT_EQ(EnemyAITimer[0], 3);
    EXPECT_EQ(EnemyY[0], 30000);
    EXPECT_LT(PlayerHealth, 100);  // hurt while it moved through him
    const int health = PlayerHealth;
    // Ten more steps leave the plant down and the hero's health unchanged, so it rises only once.
    for (int f = 0; f < 10; f++) AddedEditionStep(0);
    EXPECT_EQ(EnemyY[0], 30000);
    EXPECT_EQ(PlayerHealth, health);
}

// 100 steps take the walker 14500 down, 145 a step, and 100 more bring it back; the 201st step
// leaves its floating timer at 1 and its size at 5800 by 3770.
TEST_F(Items, FlyingWalkerBobsAHundredFramesEachWay) {
    Put(0, ENEMY_FLYING_SHELL_JIEN, 0, 100000, 20000);
    for (int f = 0; f < 100; f++) EXPECT_TRUE(AddedEditionStep(0));
    EXPECT_EQ(EnemyY[0], 20000 + 14500);
    for (int f = 0; f < 100; f++) AddedEditionStep(0);
    EXPECT_EQ(EnemyY[0], 20000);
    AddedEditionStep(0);
    EXPECT_EQ(EnemyFloatingTimer[0], 1);
    EXPECT_EQ(EnemySizeX[0], 5800);
    EXPECT_EQ(EnemySizeY[0], 3770);
}

// A giant faller at 56000 is still in place after one step and moved to -999999 on the next.
TEST_F(Items, GiantFallerIsGoneBelowRowTwenty) {
    Put(0, ENEMY_GIANT_FALLER, 0, 100000, 56000);
    EnemyVelY[0] = 500;
    EXPECT_TRUE(AddedEditionStep(0));
    EXPECT_EQ(EnemyX[0], 100000);
    AddedEditionStep(0);
    EXPECT_EQ(EnemyX[0], -999999);
    // Once removed it goes on to the ordinary update, outside the window.
    EXPECT_FALSE(AddedEditionStep(0));
}

// The ball moves by its own speed, 300 a step, is made 16000 wide and takes one point from the
// hero it overlaps; the shark moves 400 left a step and is 10000 by 6000.
TEST_F(Items, StoneBallAndSharkMoveAndHurtOnOverlap) {
    Put(0, ENEMY_BIG_STONE_BALL, 0, 5000, 15000);
    EnemyVelX[0] = 300;
    PlayerHealth = 5;
    EXPECT_TRUE(AddedEditionStep(0));
    EXPECT_EQ(EnemyX[0], 5300);
    EXPECT_EQ(EnemySizeX[0], 16000);
    EXPECT_EQ(PlayerHealth, 4);
    Put(1, ENEMY_SHARK, 0, 60000, 15000);
    EXPECT_TRUE(AddedEditionStep(1));
    EXPECT_EQ(EnemyX[1], 59600);
    EXPECT_EQ(EnemySizeX[1], 10000);
    EXPECT_EQ(EnemySizeY[1], 6000);
}

// In level 2 the bullet (type 7, subtype 4) waits while its left edge is at 48000 or more, then
// flies 400 left a step with its AI timer at 1.
TEST_F(Items, GiantBulletWaitsForTheViewThenFliesLeftAndBoasts) {
    PlimboLevel = 2;
    Put(0, 7, 4, 48000, 20000);  // its left edge at the view's right edge
    PlayerY = 100000;
    EXPECT_TRUE(AddedEditionStep(0));
    EXPECT_EQ(EnemyX[0], 48000);
    EXPECT_EQ(EnemyAITimer[0], 0);
    EnemyX[0] = 47999;
    AddedEditionStep(0);
    EXPECT_EQ(EnemyAITimer[0], 1);
    EXPECT_EQ(EnemyX[0], 47599);
    // The hero in its way loses a point and hears a boast of level 2.
    PlayerX = 47000;
    PlayerY = 20000;
    // Reseeding with the same value makes the step draw the same first roll as r, so the expected
    // boast is 1011 + r.
    PlimboSeedRandom(99);
    const int r = PlimboRand(8);
    PlimboSeedRandom(99);
    AddedEditionStep(0);
    EXPECT_EQ(PlayerHealth, 0);
    EXPECT_EQ(EnemyMessageType[0], 1011 + r);
    EXPECT_EQ(EnemyMessageTimer[0], 60);
    // It stops once its left edge lies twice its width left of the view.
    EnemyX[0] = -29000 + 1;
    AddedEditionStep(0);
    EXPECT_EQ(EnemyX[0], -29399);
    AddedEditionStep(0);
    EXPECT_EQ(EnemyX[0], -29399);
}

// Touching type 3 kills the hero in game 300 with message 20 for 60 frames, but does not hurt him
// in game 1500; touching the disguised walker (type 4, subtype 2) sets its subtype to 0. Both
// steps return false.
TEST_F(Items, TouchRulesOfTheRiserAndTheDisguisedWalker) {
    currentGame = 300;
    Put(0, 3, 0, 10000, 20000);
    EXPECT_FALSE(AddedEditionStep(0));
    EXPECT_EQ(PlayerHealth, 0);
    EXPECT_EQ(EnemyMessageType[0], 20);
    EXPECT_EQ(EnemyMessageTimer[0], 60);
    currentGame = 1500;
    PlayerHealth = 1;
    Put(1, 3, 0, 10000, 20000);
    AddedEditionStep(1);
    EXPECT_EQ(PlayerHealth, 1);
    Put(2, 4, 2, 10000, 20000);
    EXPECT_FALSE(AddedEditionStep(2));
    EXPECT_EQ(EnemySubType[2], 0);
}

// Slots parked at INT_MIN, and a walker near INT_MAX, run through each added type and the growth
// rule; the walker must stay type 0, slot -1 gives 0 and slot 24 gives false.
TEST_F(Items, ParkedSlotsNeverWrapInTheTests) {
    for (int type : {201, 203, 204, 205, 206, 7}) {
        Put(0, type, 4, INT_MIN, INT_MIN, 0, 0);
        EnemyVelX[0] = EnemyVelY[0] = 0;
        AddedEditionStep(0);
    }
    Put(0, ENEMY_ITEM_POWER, 2, INT_MIN, INT_MIN, 0, 0);
    Put(1, 0, 0, INT_MAX - 10, INT_MAX - 10, 3000, 3000);
    ItemTypeRule(0);
    EXPECT_EQ(EnemyType[1], 0);
    EXPECT_EQ(ItemTypeRule(-1), 0);
    EXPECT_FALSE(AddedEditionStep(24));
}

}  // namespace
