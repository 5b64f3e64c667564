#include "game/rpaint_texts.h"

// Until the text cache answers lookups, every text draws nothing.
SDL_Surface* FindGlobalText(const char* utf8) { return nullptr; }

// Until the asset tables are there, the lives screen shows only the count.
SDL_Surface* IntermissionHeroPicture() { return nullptr; }

const char* const StaffRollTexts[kStaffRollTextRows] = {
    "制作・プレイに関わった方々",
    "ステージ１　プレイ",
    "ナナシ、ゴンベエ",
    "ステージ２　プレイ",
    "友人　タロウ",
    "ステージ３　プレイ",
    "友人　タロウ",
    "ステージ４　プレイ",
    "友人２　ジロウ",
    "ご協力",
    "ハナコ",
    "サブロウ",
    "動画技術提供",
    "シロウ",
    "動画キャプチャ・編集・エンコード",
    "タロウ",
    "プログラム・描画・ネタ・動画編集",
    "ぽて",
    "プレイしていただき　ありがとうございました〜",
};
