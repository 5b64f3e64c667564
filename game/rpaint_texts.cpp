#include "game/rpaint_texts.h"

// Until the text cache answers lookups, every text draws nothing.
SDL_Surface* FindGlobalText(const char* utf8) { return nullptr; }

// Until the asset tables are there, the lives screen shows only the count.
SDL_Surface* IntermissionHeroPicture() { return nullptr; }

const char* const StaffRollTexts[kStaffRollRows] = {
    "制作・プレイに関わった方々",
    "ステージ１　プレイ",
    "ソラ・ハヤセ、リク・モチヅキ",
    "ステージ２　プレイ",
    "友人　ミナト・カゼノ",
    "ステージ３　プレイ",
    "友人　ミナト・カゼノ",
    "ステージ４　プレイ",
    "友人２　ユウ・タカミネ",
    "ご協力",
    "アオイ・シラカワ",
    "ケンタ・ミズハラ",
    "動画技術提供",
    "ハルキ・オリベ",
    "動画キャプチャ・編集・エンコード",
    "ミナト・カゼノ",
    "プログラム・描画・ネタ・動画編集",
    "ぽて",
    "プレイしていただき　ありがとうございました〜",
};
