// Captions beside the hero and speech bubbles beside the enemies.
#include <gtest/gtest.h>

#include "game/global_vars.h"
#include "game/messages.h"
#include "game/world.h"
#include "platform/DxLib.h"
#include "platform/crossplatform.h"
#include "tests/harness.h"

namespace {

// Each case starts from a reset game with enemies cleared, no caption, and level 1, which selects
// the first block of boasts.
class Messages : public ::testing::Test {
  protected:
    void SetUp() override {
        HarnessResetGame();
        ClearAllEnemies();
        PlayerMessageTimer = 0;
        PlayerMessageType = 0;
        PlimboLevel = 1;
    }
};

// Caption numbers 1 to 3, 10, 11 and 50 to 55 have a text. Numbers 0, 4, -1, 56 and INT_MAX give
// nullptr.
TEST_F(Messages, CaptionsByNumber) {
    const struct {
        int number;
        const char* text;
    } cases[] = {
        {1, "お、おいしい!!"},         {2, "毒は無いが……"},       {3, "刺さった!!"},
        {10, "食べるべきではなかった!!"}, {11, "俺は燃える男だ!!"},   {50, "体が……焼ける……"},
        {51, "たーまやー!!"},           {52, "見事にオワタ"},        {53, "足が、足がぁ!!"},
        {54, "流石は摂氏800度!!"},       {55, "溶岩と合体したい……"}, {0, nullptr},
        {4, nullptr},                  {-1, nullptr},              {56, nullptr},
        {2147483647, nullptr},
    };
    for (const auto& c : cases) {
        if (c.text) {
            EXPECT_STREQ(PlayerMessageText(c.number), c.text) << c.number;
        } else {
            EXPECT_EQ(PlayerMessageText(c.number), nullptr) << c.number;
        }
    }
}

// EnemyMessageFrames gives each bubble's display time of 60, 30, 20 or 10 frames. Numbers without
// a text give nullptr and 0 frames, including 19, negatives, and 1000, 1009 and 1041 around the
// boast blocks.
TEST_F(Messages, FixedBubblesByNumberWithTheirFrames) {
    const struct {
        int number;
        const char* text;
        int frames;
    } cases[] = {
        {15, "鉄壁!!よって、無敵!!", 60}, {16, "丸腰で勝てるとでも?", 60}, {17, "パリイ!!", 60},
        {18, "自業自得だ", 60},          {20, "Zzz", 60},                 {21, "ク、クマー", 60},
        {24, "？", 30},                  {25, "食べるべきではなかった!!", 30}, {30, "うめぇ!!", 60},
        {31, "ブロックを侮ったな?", 20},  {32, "シャキーン", 20},           {50, "波動砲!!", 10},
        {85, "裏切られたとでも思ったか?", 60}, {86, "ポールアターック!!", 60},
        {19, nullptr, 0},                {-5, nullptr, 0},                {1000, nullptr, 0},
        {1009, nullptr, 0},              {1041, nullptr, 0},
    };
    for (const auto& c : cases) {
        if (c.text) {
            EXPECT_STREQ(EnemyMessageText(c.number), c.text) << c.number;
        } else {
            EXPECT_EQ(EnemyMessageText(c.number), nullptr) << c.number;
        }
        EXPECT_EQ(EnemyMessageFrames(c.number), c.frames) << c.number;
    }
}

TEST_F(Messages, BoastsOfLevelsOneToFour) {
    const char* boasts[4][8] = {
        {"遅すぎるんだよ!!", "無駄無駄無駄無駄ァ!!", "性能の差だな…", "ぷー クスクス", "俺、最強!!", "一昨日来やがれ!!",
         "漢に後退の二文字は無い!!", "ハッハァ!!"},
        {"嘘だ!!", "HE☆TA☆RE", "ごめんねぇ 強くてさぁ!!", "貴様 それでも軍人か!?", "ゆとりはいい 想像を絶する",
         "粛清してやる!!", "さぁ 悪い子はどんどん(ry", "戦闘力 1 のごみくずが…"},
        {"グゥレイトォ!!", "これぞ 必 殺!!", "二度と会う事もないだろう", "フハハハハハハ", "僕は……負けない!!",
         "貴様に見切れる筋は無い", "今死ね、すぐ死ね、骨まで砕けろ!!", "任務完了!!"},
        {"ヤッフー!!", "え?俺勝っちゃったの?", "貴様の死に場所はここだ!", "身の程知らずが……", "油断が死を招く",
         "おめでたい奴だ", "屑が!!", "無謀な……"},
    };
    for (int level = 1; level <= 4; level++) {
        for (int r = 0; r < 8; r++) {
            // Boasts are numbered 1001 + 10 × (level - 1) + r, so level 3's sixth boast is 1026;
            // each one shows for 60 frames.
            const int n = 1001 + 10 * (level - 1) + r;
            EXPECT_STREQ(EnemyMessageText(n), boasts[level - 1][r]) << n;
            EXPECT_EQ(EnemyMessageFrames(n), 60) << n;
        }
    }
}

// The expected draws are base + PlimboRand(n) from the same seed, so EnemyMessageOfKind must use
// the random stream exactly like one PlimboRand(n) per call. Kind 0 at level 1 gives 1001 to 1008,
// kind 4 at level 3 starts at 1021, and kind 7 at level 2 starts at 1011. Kind 1 gives 15 to 17,
// kind 82 gives 31 or 32, and kind 85 gives 85 or 86.
TEST_F(Messages, RandomGroupsDrawInOrderUnderAFixedSeed) {
    const struct {
        int kind, level, base, n;
    } cases[] = {{0, 1, 1001, 8}, {4, 3, 1021, 8}, {7, 2, 1011, 8}, {1, 1, 15, 3}, {82, 1, 31, 2}, {85, 1, 85, 2}};
    for (const auto& c : cases) {
        PlimboLevel = c.level;
        PlimboSeedRandom(1234);
        int expected[20];
        for (int& e : expected) e = c.base + PlimboRand(c.n);
        PlimboSeedRandom(1234);
        for (int k = 0; k < 20; k++) {
            const int got = EnemyMessageOfKind(c.kind);
            EXPECT_EQ(got, expected[k]) << c.kind << " draw " << k;
            EXPECT_NE(EnemyMessageText(got), nullptr) << got;
        }
    }
    // A level without boasts still gives a number, which shows nothing.
    PlimboLevel = 5;
    EXPECT_EQ(EnemyMessageText(BoastMessageNumber()), nullptr);
}

// A caption starts at 30 frames and loses one per HandlePlayerMessage call. After 10 calls a new
// caption restarts it at 30 and changes the number to 53, so 10 + 30 = 40 calls draw a caption.
// The colour is white while one shows and black once the timer is 0, and the number is kept.
TEST_F(Messages, CaptionShowsForThirtyDrawnFramesAndANewOneRestarts) {
    SetPlayerMessage(PLAYER_MSG_STABBED);
    EXPECT_EQ(PlayerMessageTimer, 30);
    int shown = 0;
    for (int f = 0; f < 10; f++) {
        HandlePlayerMessage();
        shown++;
    }
    EXPECT_EQ(PlayerMessageTimer, 20);
    SetPlayerMessage(PLAYER_MSG_MY_LEGS);
    EXPECT_EQ(PlayerMessageType, 53);
    while (PlayerMessageTimer > 0) {
        HandlePlayerMessage();
        EXPECT_EQ(gfxcolor, 0xFFFFFFFFu);  // white while the caption shows
        shown++;
    }
    EXPECT_EQ(shown, 40);
    HandlePlayerMessage();
    EXPECT_EQ(PlayerMessageTimer, 0);
    EXPECT_EQ(gfxcolor, 0xFF000000u);  // black once nothing shows
    EXPECT_EQ(PlayerMessageType, 53);  // the number stays
}

// Slot 3, with 20 frames, reaches 0 after 20 calls. Slot 7 holds a level-6 boast with no text and
// a parked x, yet still counts from 60 to 40. Slots 24 and -1 are ignored. An expired bubble stays
// at 0 and keeps its number.
TEST_F(Messages, BubblesCountDownPerSlotEvenWithoutAText) {
    SetEnemyMessage(3, 31, 20);
    SetEnemyMessage(7, 1051, 60);  // a boast of level 6: no text
    EnemyX[7] = -2147483647 - 1;   // parked slot: its bubble still counts
    SetEnemyMessage(24, 15, 60);   // outside the table: nothing
    SetEnemyMessage(-1, 15, 60);
    for (int f = 0; f < 20; f++) HandleEnemiesMessages();
    EXPECT_EQ(EnemyMessageTimer[3], 0);
    EXPECT_EQ(EnemyMessageTimer[7], 40);
    EXPECT_EQ(gfxcolor, 0xFF000000u);
    HandleEnemiesMessages();
    EXPECT_EQ(EnemyMessageTimer[3], 0);
    EXPECT_EQ(EnemyMessageType[3], 31);
}

// Five frames run in the intermission state with its timer at 0, and the caption timer stays at
// 30.
TEST_F(Messages, TimersStandStillWhileTheWorldIsNotDrawn) {
    // The intermission draws no world: the caption waits for the next stage.
    SetPlayerMessage(PLAYER_MSG_LAVA);
    PlimboState = STATE_INTERMISSION;
    PlimboStateTimer = 0;
    HarnessRunFrames(5);
    EXPECT_EQ(PlayerMessageTimer, 30);
}

}  // namespace
