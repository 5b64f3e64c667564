/*
 * Turns caption and bubble numbers into texts and draws them. The handlers call SetPlayerMessage
 * or SetEnemyMessage with a number, which comes from EnemyMessageOfKind or BoastMessageNumber for
 * the random ones. On each drawn frame, HandlePlayerMessage and HandleEnemiesMessages count the
 * timers down and draw the text's picture beside its owner. A number with no entry in the tables
 * still runs its timer but draws nothing.
 */
#include "game/messages.h"

#include "game/global_vars.h"
#include "game/message_texts.h"
#include "game/world.h"
#include "platform/DxLib.h"
#include "platform/crossplatform.h"

namespace {

struct SPlayerMessage {
    int number;
    const char* text;
};

struct SEnemyMessage {
    int number;
    const char* text;
    int frames;
};

const SPlayerMessage kPlayerMessages[] = {
    {1, "お、おいしい!!"},
    {2, "毒は無いが……"},
    {3, "刺さった!!"},
    {10, "食べるべきではなかった!!"},
    {11, "俺は燃える男だ!!"},
    {50, "体が……焼ける……"},
    {51, "たーまやー!!"},
    {52, "見事にオワタ"},
    {53, "足が、足がぁ!!"},
    {54, "流石は摂氏800度!!"},
    {55, "溶岩と合体したい……"},
};

// The fixed bubbles, then the boasts of levels 1 to 4 (1001 + 10 per level).
const SEnemyMessage kEnemyMessages[] = {
    {15, "鉄壁!!よって、無敵!!", 60},
    {16, "丸腰で勝てるとでも?", 60},
    {17, "パリイ!!", 60},
    {18, "自業自得だ", 60},
    {20, "Zzz", 60},
    {21, "ク、クマー", 60},
    {24, "？", 30},
    {25, "食べるべきではなかった!!", 30},
    {30, "うめぇ!!", 60},
    {31, "ブロックを侮ったな?", 20},
    {32, "シャキーン", 20},
    {50, "波動砲!!", 10},
    {85, "裏切られたとでも思ったか?", 60},
    {86, "ポールアターック!!", 60},
    {1001, "遅すぎるんだよ!!", 60},
    {1002, "無駄無駄無駄無駄ァ!!", 60},
    {1003, "性能の差だな…", 60},
    {1004, "ぷー クスクス", 60},
    {1005, "俺、最強!!", 60},
    {1006, "一昨日来やがれ!!", 60},
    {1007, "漢に後退の二文字は無い!!", 60},
    {1008, "ハッハァ!!", 60},
    {1011, "嘘だ!!", 60},
    {1012, "HE☆TA☆RE", 60},
    {1013, "ごめんねぇ 強くてさぁ!!", 60},
    {1014, "貴様 それでも軍人か!?", 60},
    {1015, "ゆとりはいい 想像を絶する", 60},
    {1016, "粛清してやる!!", 60},
    {1017, "さぁ 悪い子はどんどん(ry", 60},
    {1018, "戦闘力 1 のごみくずが…", 60},
    {1021, "グゥレイトォ!!", 60},
    {1022, "これぞ 必 殺!!", 60},
    {1023, "二度と会う事もないだろう", 60},
    {1024, "フハハハハハハ", 60},
    {1025, "僕は……負けない!!", 60},
    {1026, "貴様に見切れる筋は無い", 60},
    {1027, "今死ね、すぐ死ね、骨まで砕けろ!!", 60},
    {1028, "任務完了!!", 60},
    {1031, "ヤッフー!!", 60},
    {1032, "え?俺勝っちゃったの?", 60},
    {1033, "貴様の死に場所はここだ!", 60},
    {1034, "身の程知らずが……", 60},
    {1035, "油断が死を招く", 60},
    {1036, "おめでたい奴だ", 60},
    {1037, "屑が!!", 60},
    {1038, "無謀な……", 60},
};

// Linear search; the first entry with the number wins.
const SEnemyMessage* FindEnemyMessage(int number) {
    for (const SEnemyMessage& m : kEnemyMessages) {
        if (m.number == number) return &m;
    }
    return nullptr;
}

}  // namespace

// Numbers are looked up, never used as an index: any number is safe.
const char* PlayerMessageText(int number) {
    for (const SPlayerMessage& m : kPlayerMessages) {
        if (m.number == number) return m.text;
    }
    return nullptr;
}

const char* EnemyMessageText(int number) {
    const SEnemyMessage* m = FindEnemyMessage(number);
    return m ? m->text : nullptr;
}

int EnemyMessageFrames(int number) {
    const SEnemyMessage* m = FindEnemyMessage(number);
    return m ? m->frames : 0;
}

void SetPlayerMessage(int number) {
    PlayerMessageType = number;
    PlayerMessageTimer = kPlayerMessageFrames;
}

void SetEnemyMessage(int slot, int number, int frames) {
    if (slot < 0 || slot >= kEnemySlots) return;
    EnemyMessageType[slot] = number;
    EnemyMessageTimer[slot] = frames;
}

// The table holds eight boasts per level starting at 1001 + 10 × (level - 1), so level 2 starts at
// 1011 and runs to 1018. Levels above 4 give numbers without text, which draw nothing.
int BoastMessageNumber() { return 1001 + 10 * (PlimboLevel - 1) + PlimboRand(8); }

// Kind 1 picks from 15, kind 82 from 31 and kind 85 from 85; every other kind boasts.
int EnemyMessageOfKind(int kind) {
    switch (kind) {
        case 1: return 15 + PlimboRand(3);
        case 82: return 31 + PlimboRand(2);
        case 85: return 85 + PlimboRand(2);
        default: return BoastMessageNumber();
    }
}

// The colour is left white whenever the timer ran and black otherwise. PlayerX and PlayerY are
// already view-relative, as the lift code compares them with LiftX - fx, so no fx or fy is
// subtracted here, unlike in the enemy bubbles.
void HandlePlayerMessage() {
    setcolor(0, 0, 0);
    if (PlayerMessageTimer <= 0) return;
    // The timer drops before the lookup, so a number without text still uses up its frames.
    PlayerMessageTimer -= 1;
    const char* text = PlayerMessageText(PlayerMessageType);
    setcolor(255, 255, 255);
    if (!text) return;
    long long x = ((long long)PlayerX + PlayerSizeX + 300) / 100;
    long long y = (long long)PlayerY / 100;
    DrawGraphZ((int)x, (int)y, PlayerMessagePicture(text));
}

void HandleEnemiesMessages() {
    setcolor(0, 0, 0);
    for (int i = 0; i < kEnemySlots; i++) {
        if (EnemyMessageTimer[i] <= 0) continue;
        EnemyMessageTimer[i] -= 1;
        const char* text = EnemyMessageText(EnemyMessageType[i]);
        if (!text) continue;
        // A bubble follows its slot; a parked slot's far-off place must not wrap
        // (after the division by 100 it fits again).
        long long x = ((long long)EnemyX[i] + EnemySizeX[i] + 300 - fx) / 100;
        // Bubble 31 is drawn 8 px higher than the others.
        long long y = ((long long)EnemyY[i] - fy - (EnemyMessageType[i] == 31 ? 800 : 0)) / 100;
        DrawGraphZ((int)x, (int)y, EnemyMessagePicture(text));
    }
}
