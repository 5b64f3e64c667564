// Every block kind against the hero from above, below, the side and by touch,
// and the order of the slot scan, on small fixture stages.
#include <gtest/gtest.h>

#include <climits>

#include "game/blocks.h"
#include "game/hintbox.h"
#include "game/global_vars.h"
#include "game/lifts.h"
#include "game/player.h"
#include "game/world.h"
#include "tests/harness_stage.h"

namespace {

// Coordinates are hundredths of a pixel, so the block sits at 120, 240 on screen.
constexpr int kBX = 12000, kBY = 24000;  // the test block, world = screen (camera at 0)

// Clears the block's timer and item count. BlockCount is raised so the scan reaches this slot, and
// never lowered. For example, slot 2 on an empty stage makes the count 3.
void PutBlock(int slot, int x, int y, int type, int subtype) {
    BlockX[slot] = x;
    BlockY[slot] = y;
    BlockType[slot] = type;
    BlockSubType[slot] = subtype;
    BlockAITimer[slot] = 0;
    BlockItemCount[slot] = 0;
    if (BlockCount <= slot) BlockCount = slot + 1;
}

// Builds an empty stage, then clears enemies, the first enemy's appear timer and the hint box.
// PlayerJumpTimer -1 is the default, which HeroBelow overrides with 5.
void Fixture() {
    StageFixtureEmpty(0, 0);
    PlayerJumpTimer = -1;
    EnemyCount = 0;
    EnemyBlockAppearTimer[0] = 0;
    TextBoxState = 0;
    TextBoxTimer = 0;
}

// The hero falling onto the block's top, 2 pixels into it.
void HeroAbove(int velY = 500) {
    PlayerX = kBX;
    // The hero is 3600 tall, so his feet are 200 (2 px) into the top. A landing snaps him to kBY -
    // 3600 + 100, 1 px in. For example, he moves from 20600 to 20500.
    PlayerY = kBY - 3600 + 200;
    PlayerVelY = velY;
}

// The hero rising into the block from below.
void HeroBelow(int velY = -900) {
    // 20 px below the block's top. A bump leaves him at kBY + 3200 moving down at 600, two thirds
    // of the 900 rise.
    PlayerX = kBX;
    PlayerY = kBY + 2000;
    PlayerVelY = velY;
    PlayerJumpTimer = 5;
}

int CountEffects(int type) {
    int n = 0;
    // Only live effects (timer above 0) count. Tests use type 0 for coins and type 1 for debris
    // pieces.
    for (int i = 0; i < kEffectSlots; i++) n += EffectType[i] == type && EffectTimer[i] > 0;
    return n;
}

// One row per block kind landed on from above. A kind the hero does not stand on leaves him 2 px
// in, falling at 500, unless the kind launches him.
struct LandCase {
    const char* name;
    int type, subtype;
    bool stands;     // put on top, standing
    int velY;        // the hero's fall speed afterwards
    int state;       // PlayerState afterwards
    int blockX;      // the block's x afterwards
    int typeAfter, subtypeAfter;
};

}  // namespace

TEST(Blocks, LandingByKind) {
    const LandCase cases[] = {
        {"ground", 5, 0, true, 0, 0, kBX, 5, 0},
        {"brick", 1, 0, true, 0, 0, kBX, 1, 0},
        {"question", 2, 0, true, 0, 0, kBX, 2, 0},
        {"hidden coin", 7, 0, false, 500, 0, kBX, 7, 0},
        {"hidden spawner", 110, 0, false, 500, 0, kBX, 110, 0},
        {"invisible item", 114, 0, false, 500, 0, kBX, 114, 0},
        {"brittle", 115, 1, false, 500, 0, kBlockBrokenX, 115, 1},
        {"spring warp", 117, 0, false, -1500, 2, kBX, 117, 1},
        {"high jump", 117, 2, false, -1600, 0, kBX, 117, 3},
        {"no top", 118, 0, false, 500, 0, kBX, 118, 0},
        {"launcher", 120, 0, false, -2400, 3, kBX, 120, 0},
        {"coin (its touch box starts 24 pixels above)", 800, 0, false, 500, 0, kBX, 800, 0},
        {"decoration A", 141, 0, false, 500, 0, kBX, 141, 0},
        {"decoration B", 142, 0, true, 0, 0, kBX, 142, 0},
        {"hint", 300, 1, true, 0, 0, kBX, 300, 1},
        {"hidden killer in game 0", 807, 0, true, 0, 0, kBX, 807, 0},
        {"empty slot", INT_MAX, 0, false, 500, 0, kBX, INT_MAX, 0},
    };
    for (const LandCase& c : cases) {
        // Names the failing kind in the output, since all rows share one test.
        SCOPED_TRACE(c.name);
        Fixture();
        PutBlock(0, kBX, kBY, c.type, c.subtype);
        HeroAbove();
        HandlePlayerBlocks();
        EXPECT_EQ(PlayerGrounded, c.stands ? 1 : 0);
        EXPECT_EQ(PlayerY, c.stands ? kBY - 3600 + 100 : kBY - 3600 + 200);
        EXPECT_EQ(PlayerVelY, c.velY);
        EXPECT_EQ(PlayerState, c.state);
        EXPECT_EQ(BlockX[0], c.blockX);
        EXPECT_EQ(BlockType[0], c.typeAfter);
        EXPECT_EQ(BlockSubType[0], c.subtypeAfter);
    }
}

// The hero is 30 px wide. At kBX - 3000 + 500 his right 5 px overlap the block, which is not
// enough to land. One more unit (501) is.
TEST(Blocks, LandingNeedsMoreThanFivePixelsAndAFallOrRest) {
    Fixture();
    PutBlock(0, kBX, kBY, 5, 0);
    HeroAbove();
    PlayerX = kBX - 3000 + 500;  // exactly 5 pixels over the block
    HandlePlayerBlocks();
    EXPECT_EQ(PlayerGrounded, 0);
    HeroAbove();
    PlayerX = kBX - 3000 + 501;
    HandlePlayerBlocks();
    EXPECT_EQ(PlayerGrounded, 1);
    Fixture();
    PutBlock(0, kBX, kBY, 5, 0);
    // A rise of 101 units already prevents landing.
    HeroAbove(-101);  // still rising
    HandlePlayerBlocks();
    EXPECT_EQ(PlayerGrounded, 0);
}

TEST(Blocks, PSwitchTurnsEveryBlockButHiddenOnesIntoCoins) {
    Fixture();
    PutBlock(0, kBX, kBY, 400, 0);
    // Slot 1 is far from the hero, yet it still becomes a coin. Slot 2's hidden kind 7 stays as it
    // is.
    PutBlock(1, 3000, 36500, 5, 0);
    PutBlock(2, 6000, 20000, 7, 0);
    HeroAbove();
    HandlePlayerBlocks();
    // The fall stops on the switch, but he is not left grounded.
    EXPECT_EQ(PlayerVelY, 0);
    EXPECT_EQ(PlayerGrounded, 0);  // nothing left to stand on
    // Parked where the switch put it, not collected as a coin in its own turn.
    EXPECT_EQ(BlockX[0], kBlockUsedSwitchX);
    EXPECT_EQ(BlockType[0], 800);
    EXPECT_EQ(BlockType[1], 800);
    EXPECT_EQ(BlockType[2], 7);
}

// One row per kind bumped from below. coins and debris count live effects of types 0 and 1.
struct BumpCase {
    const char* name;
    int type, subtype;
    int typeAfter, subtypeAfter;
    int blockX;
    int coins, debris;
    int appearTimer;  // set for the next legacy enemy
};

TEST(Blocks, BumpFromBelowByKind) {
    const BumpCase cases[] = {
        {"brick", 1, 0, 1, 0, kBlockBrokenX, 0, 4, 0},
        {"question coin", 2, 0, 3, 0, kBX, 1, 0, 0},
        {"used", 3, 0, 3, 0, kBX, 0, 0, 0},
        {"hidden coin", 7, 0, 3, 0, kBX, 1, 0, 0},
        {"chaser", 100, 0, 3, 0, kBX, 1, 0, 0},
        {"dodging chaser", 100, 1, 100, 1, kBX - 3000, 0, 0, 0},
        {"item A walker", 101, 0, 3, 0, kBX, 0, 0, 16},
        {"item A defrag", 101, 4, 3, 4, kBX, 0, 0, 20},
        {"item A nothing", 101, 7, 3, 7, kBX, 0, 0, 16},
        {"item B", 102, 2, 3, 2, kBX, 0, 0, 16},
        {"item C", 103, 0, 3, 0, kBX, 0, 0, 16},
        {"item D", 104, 1, 3, 1, kBX, 0, 0, 16},
        {"empty question", 105, 0, 3, 0, kBX, 0, 0, 0},
        {"hidden spawner", 110, 0, 111, 0, kBX, 0, 0, 16},
        {"multi coin", 112, 0, 113, 0, kBX, 1, 0, 0},
        {"invisible walker", 114, 0, 3, 0, kBX, 0, 0, 16},
        {"invisible brittle", 114, 2, 115, 0, kBX, 1, 0, 0},
        {"invisible switch, switch off", 114, 10, 3, 10, kBX, 1, 0, 0},
        {"enemy switch", 124, 0, 3, 0, kBX, 0, 0, 0},
        {"breakable hint", 301, 0, 301, 0, kBlockBrokenX, 0, 4, 0},
        {"P-switch", 400, 0, 400, 0, kBX, 0, 0, 0},
    };
    // Every bump must leave the hero 2 px under the block and falling at 600, whatever the kind.
    for (const BumpCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture();
        PutBlock(0, kBX, kBY, c.type, c.subtype);
        HeroBelow();
        HandlePlayerBlocks();
        EXPECT_EQ(PlayerY, kBY + 3200);  // 2 pixels below the block
        EXPECT_EQ(PlayerVelY, 600);     // down at two thirds of the rise
        EXPECT_EQ(BlockType[0], c.typeAfter);
        EXPECT_EQ(BlockSubType[0], c.subtypeAfter);
        EXPECT_EQ(BlockX[0], c.blockX);
        EXPECT_EQ(CountEffects(0), c.coins);
        EXPECT_EQ(CountEffects(1), c.debris);
        EXPECT_EQ(EnemyBlockAppearTimer[0], c.appearTimer);
    }
}

// At exactly 12 px of overlap (1200) the brick stays. At 1201 it breaks.
TEST(Blocks, BumpNeedsMoreThanTwelvePixelsOfOverlap) {
    Fixture();
    PutBlock(0, kBX, kBY, 1, 0);
    HeroBelow();
    PlayerX = kBX - 3000 + 1200;
    HandlePlayerBlocks();
    EXPECT_EQ(BlockX[0], kBX);
    HeroBelow();
    PlayerX = kBX - 3000 + 1201;
    HandlePlayerBlocks();
    EXPECT_EQ(BlockX[0], kBlockBrokenX);
}

TEST(Blocks, SpikesAndSwitchesWhenBumped) {
    Fixture();
    // Kind 10 bumped from below kills: health 0, with the stabbed message shown for 30 frames.
    PutBlock(0, kBX, kBY, 10, 0);
    HeroBelow();
    HandlePlayerBlocks();
    EXPECT_EQ(PlayerHealth, 0);
    EXPECT_EQ(PlayerMessageType, PLAYER_MSG_STABBED);
    EXPECT_EQ(PlayerMessageTimer, 30);

    // An invisible switch hit while the switch is on leaves an off block for good.
    Fixture();
    stageonoff = 1;
    PutBlock(0, kBX, kBY, 114, 10);
    HeroBelow();
    HandlePlayerBlocks();
    EXPECT_EQ(stageonoff, 0);
    EXPECT_EQ(BlockType[0], 131);
    EXPECT_EQ(BlockSubType[0], 2);
    // A second hit on the resulting 131/2 leaves the switch off.
    HeroBelow();
    HandlePlayerBlocks();
    EXPECT_EQ(stageonoff, 0);

    // On/off: 130 switches off and shows off at once; 131 switches back on.
    Fixture();
    stageonoff = 1;
    PutBlock(0, kBX, kBY, 130, 0);
    HeroBelow();
    HandlePlayerBlocks();
    EXPECT_EQ(stageonoff, 0);
    EXPECT_EQ(BlockType[0], 131);
    HeroBelow();
    HandlePlayerBlocks();
    EXPECT_EQ(stageonoff, 1);
    EXPECT_EQ(BlockType[0], 130);

    // The one-way off block 131/1 sends fire bars and spawn point 3 onwards.
    Fixture();
    PutBlock(0, kBX, kBY, 131, 1);
    // Enemy 5 (kind 87, subtype 105) becomes subtype 110. Enemy 6 (kind 88, subtype 101) keeps its
    // subtype. Spawn point 3 receives 105.
    EnemyType[5] = 87;
    EnemySubType[5] = 105;
    EnemyType[6] = 88;
    EnemySubType[6] = 101;
    HeroBelow();
    HandlePlayerBlocks();
    EXPECT_EQ(stageonoff, 1);
    EXPECT_EQ(EnemySubType[5], 110);
    EXPECT_EQ(EnemySubType[6], 101);
    EXPECT_EQ(EnemyAppearSubType[3], 105);

    Fixture();
    // The enemy switch 124 instead turns a kind 88 enemy at subtype 101 into subtype 120.
    PutBlock(0, kBX, kBY, 124, 0);
    EnemyType[2] = 88;
    EnemySubType[2] = 101;
    HeroBelow();
    HandlePlayerBlocks();
    EXPECT_EQ(EnemySubType[2], 120);
}

TEST(Blocks, SwitchMakerPutsAPSwitchOnTop) {
    Fixture();
    // The block sits at x 11600, y 24900.
    PutBlock(0, 2900 * 4, (9 * 29 - 12) * 100, 116, 0);
    BlockCount = 1;
    PlayerX = BlockX[0];
    PlayerY = BlockY[0] + 2000;
    PlayerVelY = -900;
    HandlePlayerBlocks();
    EXPECT_EQ(BlockType[0], 3);
    EXPECT_EQ(BlockType[1], 400);
    EXPECT_EQ(BlockX[1], BlockX[0]);
    // The P-switch appears one block (29 px = 2900) above the switch maker, which itself becomes
    // used (3).
    EXPECT_EQ(BlockY[1], BlockY[0] - 2900);
}

TEST(Blocks, HintBlocksOpenTheBoxAndSlide) {
    Fixture();
    PutBlock(0, kBX, kBY, 300, 2);
    HeroBelow();
    HandlePlayerBlocks();
    EXPECT_EQ(TextBoxState, 1);
    EXPECT_EQ(TextBoxTimer, 15);
    EXPECT_EQ(TextBoxSizeY, 301);
    EXPECT_EQ(TextBoxMessageID, 2);

    // The countdown: 500 up to 540, then 5 pixels left a frame.
    Fixture();
    // Subtype 500 counts up one per frame. After 40 frames it reaches 540 and the block starts
    // sliding 500 units a frame.
    PutBlock(0, 3000, kBY, 300, 500);
    for (int i = 0; i < 39; i++) HandlePlayerBlocks();
    EXPECT_EQ(BlockSubType[0], 539);
    EXPECT_EQ(BlockX[0], 3000);
    HandlePlayerBlocks();
    EXPECT_EQ(BlockSubType[0], 540);
    EXPECT_EQ(BlockX[0], 2500);
    for (int i = 0; i < 40; i++) HandlePlayerBlocks();
    // From 2500, 17 steps reach -6000, which is not yet below -6000. So one more step leaves it at
    // -6500, and sliding stops there.
    EXPECT_EQ(BlockX[0], -6500);  // stops once below -6000

    // Bumped at 540: message 100, and it slides on.
    Fixture();
    // Bumped at 540, the block opens message 100 and keeps counting and sliding in the same frame.
    PutBlock(0, kBX, kBY, 300, 540);
    HeroBelow();
    HandlePlayerBlocks();
    EXPECT_EQ(TextBoxMessageID, 100);
    EXPECT_EQ(TextBoxSizeY, 400);
    EXPECT_EQ(BlockSubType[0], 541);
    EXPECT_EQ(BlockX[0], kBX - 500);
}

TEST(Blocks, SidesStopTheHeroButNotThePassableKinds) {
    struct SideCase {
        int type;
        bool stops;
    };
    const SideCase cases[] = {{5, true}, {1, true}, {115, true}, {400, true}, {7, false},
                              {110, false}, {114, false}, {117, false}, {800, false}, {140, false}};
    for (const SideCase& c : cases) {
        SCOPED_TRACE(c.type);
        Fixture();
        PutBlock(0, kBX, kBY, c.type, 0);
        // Overlapping the face by 1 px. A solid kind pushes him back edge to edge (kBX - 3000) and
        // zeroes his speed. A passable kind leaves both unchanged.
        PlayerX = kBX - 2900;  // walking into its left face
        PlayerY = kBY;
        PlayerVelX = 300;
        HandlePlayerBlocks();
        EXPECT_EQ(PlayerX, c.stops ? kBX - 3000 : kBX - 2900);
        EXPECT_EQ(PlayerVelX, c.stops ? 0 : 300);

        Fixture();
        PutBlock(0, kBX, kBY, c.type, 0);
        PlayerX = kBX + 2900;  // into its right face
        PlayerY = kBY;
        PlayerVelX = -300;
        HandlePlayerBlocks();
        EXPECT_EQ(PlayerX, c.stops ? kBX + 3000 : kBX + 2900);
    }
}

TEST(Blocks, CoinTouchBoxReachesFourPixelsLeftButNotPastTheRight) {
    const struct {
        int px;
        bool taken;
    } cases[] = {{kBX - 3000 - 399, true}, {kBX - 3000 - 400, false}, {kBX + 2999, true}, {kBX + 3000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.px);
        Fixture();
        PutBlock(0, kBX, kBY, 800, 0);
        PlayerX = c.px;
        PlayerY = kBY;
        HandlePlayerBlocks();
        EXPECT_EQ(BlockX[0], c.taken ? kBlockBrokenX : kBX);
    }
}

TEST(Blocks, TheAxeDropsTheBridgeAndStartsTheFinalCastle) {
    Fixture();
    PutBlock(0, kBX, kBY, 140, 0);
    PlayerX = kBX;
    PlayerY = kBY;
    HandlePlayerBlocks();
    EXPECT_EQ(BlockX[0], kBlockBrokenX);
    // Lift 20 is switched on with movement type 1, and the hero enters state 301 with his timer at
    // 0.
    EXPECT_EQ(LiftMovementType[20], 1);
    EXPECT_EQ(LiftON[20], 1);
    EXPECT_EQ(PlayerState, 301);
    EXPECT_EQ(PlayerAITimer, 0);
}

TEST(Blocks, ALandedHeroCannotBumpLaterSlots) {
    // Floor first: the hero stands, the brick above him stays.
    Fixture();
    // Slots are scanned in index order. Once slot 0 has landed the hero, the brick in slot 1 can
    // no longer be bumped.
    PlayerX = kBX;
    PlayerY = 20000;
    PlayerVelY = 0;
    PutBlock(0, kBX, 20000 + 3500, 5, 0);
    PutBlock(1, kBX, 20000 - 2000, 1, 0);
    HandlePlayerBlocks();
    EXPECT_EQ(PlayerGrounded, 1);
    EXPECT_EQ(BlockX[1], kBX);

    // Brick first: bumped before the landing.
    Fixture();
    // Reversed order: the brick in slot 0 is bumped before the floor in slot 1 lands him.
    PlayerX = kBX;
    PlayerY = 20000;
    PlayerVelY = 0;
    PutBlock(0, kBX, 20000 - 2000, 1, 0);
    PutBlock(1, kBX, 20000 + 3500, 5, 0);
    HandlePlayerBlocks();
    EXPECT_EQ(BlockX[0], kBlockBrokenX);
    EXPECT_EQ(PlayerGrounded, 1);
}

TEST(Blocks, NothingIsBumpedInTheFirstFrameOfAJumpExceptInTheThirdGame) {
    Fixture();
    PutBlock(0, kBX, kBY, 1, 0);
    HeroBelow();
    // A jump timer of 10 blocks bumps in the first game.
    PlayerJumpTimer = 10;
    HandlePlayerBlocks();
    EXPECT_EQ(BlockX[0], kBX);

    Fixture();
    currentGame = 300;
    PutBlock(0, kBX, kBY, 1, 0);
    HeroBelow();
    PlayerJumpTimer = 10;
    HandlePlayerBlocks();
    EXPECT_EQ(BlockX[0], kBlockBrokenX);
    EXPECT_EQ(PlayerVelY, 0);  // the third game stops the rise instead
    // currentGame goes back to 0 for the tests that follow in this process.
    currentGame = 0;
}

TEST(Blocks, AKindChangedInItsTurnMeetsTheLaterRules) {
    // The P-switch in slot 1 turns slot 2 (later) into a coin that is taken at
    // once; slot 0 (earlier) has had its turn and stays.
    Fixture();
    // Slot 0 has had its turn before the switch acts, so it becomes a coin and stays. Slot 2
    // overlaps the hero and comes later, so it is taken as a coin in the same scan.
    PutBlock(0, kBX + 3000, kBY, 5, 0);
    PutBlock(1, kBX, kBY, 400, 0);
    PutBlock(2, kBX - 2000, kBY - 2000, 5, 0);
    HeroAbove();
    PlayerX = kBX + 600;
    HandlePlayerBlocks();
    EXPECT_EQ(BlockType[0], 800);
    EXPECT_EQ(BlockX[0], kBX + 3000);
    EXPECT_EQ(BlockType[2], 800);
    EXPECT_EQ(BlockX[2], kBlockBrokenX);
}

TEST(Blocks, MultiCoinGivesTwentyAndPausesLeftOfTheScreen) {
    Fixture();
    PutBlock(0, kBX, kBY, 112, 0);
    HeroBelow();
    HandlePlayerBlocks();
    // The hero is moved away so he does not bump again. The 20 coins then come out over the next
    // 100 frames.
    PlayerX = 40000;
    PlayerY = 0;
    for (int i = 0; i < 100; i++) HandlePlayerBlocks();
    EXPECT_EQ(BlockItemCount[0], 20);
    EXPECT_EQ(CountEffects(0), 20);

    Fixture();
    PutBlock(0, kBX, kBY, 112, 0);
    HeroBelow();
    HandlePlayerBlocks();
    PlayerX = 40000;
    PlayerY = 0;
    // With the block just left of the screen, the count stays at 1 for all 30 frames.
    fx = kBX + 100;  // the block is now just left of the screen
    for (int i = 0; i < 30; i++) HandlePlayerBlocks();
    EXPECT_EQ(BlockItemCount[0], 1);
    fx = 0;
}

TEST(Blocks, SpawnerReleasesAtOnceThenEverySixteenFrames) {
    Fixture();
    PutBlock(0, kBX, kBY, 110, 0);
    HeroBelow();
    HandlePlayerBlocks();
    EXPECT_EQ(BlockType[0], 111);
    EXPECT_EQ(BlockAITimer[0], 0);  // released in the frame of the hit
    PlayerX = 40000;
    PlayerY = 0;
    int releases = 0;
    // Over 48 frames the timer is back at 0 three times, after frames 16, 32 and 48.
    for (int i = 0; i < 48; i++) {
        HandlePlayerBlocks();
        releases += BlockAITimer[0] == 0;
    }
    EXPECT_EQ(releases, 3);
}

TEST(Blocks, GiantSmashesEverythingItOverlaps) {
    Fixture();
    PlayerState = 1;
    // The giant state with a 52 × 73 px body covers slots 0 and 1 but not slot 2, 90 px away.
    PlayerSizeX = 5200;
    PlayerSizeY = 7300;
    PlayerX = kBX;
    PlayerY = kBY;
    PutBlock(0, kBX, kBY, 800, 0);
    PutBlock(1, kBX + 3000, kBY, 101, 0);
    PutBlock(2, kBX + 9000, kBY, 5, 0);
    HandlePlayerBlocks();
    EXPECT_EQ(BlockX[0], kBlockBrokenX);
    EXPECT_EQ(BlockX[1], kBlockBrokenX);
    EXPECT_EQ(BlockType[1], 101);  // releases nothing
    EXPECT_EQ(BlockX[2], kBX + 9000);
    // Two smashed blocks at four pieces each, as a bumped brick shows.
    EXPECT_EQ(CountEffects(1), 8);
}

TEST(Blocks, ParkedSlotsAreSimplyFarAway) {
    Fixture();
    // Slots parked at the int limits, with the camera far off in either direction, must leave the
    // hero where he was.
    fx = 2000000;
    PutBlock(0, INT_MIN, INT_MIN, 5, 0);
    PutBlock(1, INT_MAX, INT_MAX, 5, 0);
    PutBlock(2, kBlockUsedSwitchX, kBY, 800, 0);
    PlayerX = 6000;
    PlayerY = 20000;
    HandlePlayerBlocks();
    RenderBlocks();
    EXPECT_EQ(PlayerX, 6000);
    EXPECT_EQ(PlayerY, 20000);
    EXPECT_EQ(BlockX[2], kBlockUsedSwitchX);
    fx = -2000000;
    HandlePlayerBlocks();
    RenderBlocks();
    EXPECT_EQ(PlayerX, 6000);
    fx = 0;
}

TEST(Blocks, AddedEditionKinds) {
    struct ExtraCase {
        const char* name;
        int type, subtype;
        bool fromAbove;  // else from below
        int health;      // afterwards
        int typeAfter;
        int blockX;
        int state;
    };
    const ExtraCase cases[] = {
        {"floor spike landed on", 804, 0, true, 0, 804, kBX, 0},
        {"ceiling spike bumped", 803, 0, false, 0, 803, kBX, 0},
        {"hidden killer bumped", 807, 0, false, 0, 10, kBX, 0},
        {"hidden killer has no top", 807, 0, true, 1, 807, kBX, 0},
        {"brittle brick landed on from a fall", 805, 0, true, 1, 805, kBlockBrokenX, 0},
        {"bouncing launcher", 120, 4, true, 1, 120, kBX, 0},
        {"launcher", 120, 0, true, 1, 120, kBX, 3},
    };
    for (const ExtraCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture();
        // Game 1500 turns on the added kinds. prev_player_vel_y and prev_player_grounded describe
        // the frame before: here a fall with no footing.
        currentGame = 1500;
        PutBlock(0, kBX, kBY, c.type, c.subtype);
        if (c.fromAbove) {
            HeroAbove();
            prev_player_vel_y = 500;
            prev_player_grounded = 0;
        } else {
            HeroBelow();
        }
        HandlePlayerBlocks();
        EXPECT_EQ(PlayerHealth, c.health);
        EXPECT_EQ(BlockType[0], c.typeAfter);
        EXPECT_EQ(BlockX[0], c.blockX);
        EXPECT_EQ(PlayerState, c.state);
    }
    // A brittle brick walked onto (standing the frame before) holds.
    Fixture();
    currentGame = 1500;
    PutBlock(0, kBX, kBY, 805, 0);
    // Standing the frame before (grounded, 100), the brittle brick holds instead of breaking.
    HeroAbove(100);
    prev_player_vel_y = 100;
    prev_player_grounded = 1;
    HandlePlayerBlocks();
    EXPECT_EQ(BlockX[0], kBX);

    // Side spikes hurt only from their pointed side.
    Fixture();
    currentGame = 1500;
    // 801 hurts when walked into from the left. 802 spares the left side and hurts from the right.
    PutBlock(0, kBX, kBY, 801, 0);
    PlayerX = kBX - 2900;
    PlayerY = kBY;
    PlayerVelX = 300;
    HandlePlayerBlocks();
    EXPECT_EQ(PlayerHealth, 0);
    Fixture();
    currentGame = 1500;
    PutBlock(0, kBX, kBY, 802, 0);
    PlayerX = kBX - 2900;
    PlayerY = kBY;
    PlayerVelX = 300;
    HandlePlayerBlocks();
    EXPECT_EQ(PlayerHealth, 1);
    PlayerX = kBX + 2900;
    PlayerVelX = -300;
    HandlePlayerBlocks();
    EXPECT_EQ(PlayerHealth, 0);
    currentGame = 0;
}

TEST(Blocks, TheFirstGameTreatsAddedKindsAsPlainSolidBlocks) {
    // With currentGame back at 0, each added kind bumped from below acts as a plain solid block:
    // no damage, no change, the usual bump position.
    for (int type : {801, 802, 803, 804, 805, 806, 807}) {
        SCOPED_TRACE(type);
        Fixture();
        PutBlock(0, kBX, kBY, type, 0);
        HeroBelow();
        HandlePlayerBlocks();
        EXPECT_EQ(PlayerHealth, 1);
        EXPECT_EQ(BlockType[0], type);
        EXPECT_EQ(PlayerY, kBY + 3200);
    }
}
