// Pre-rendered text pictures, looked up by their UTF-8 text. The tables below
// are the one list of every text and its picture: the loader, every drawer and
// the asset generator read them, so a drawer can never spell a key that the
// loader does not know.
#pragma once
#include <iterator>
#include <string>
#include <unordered_map>

struct SDL_Surface;

// One text and the file of its picture under the program's folder.
struct STextPicture {
    const char* text;
    const char* file;
};

// Speech bubbles, in loading order.
inline constexpr STextPicture kEnemyMessageTexts[] = {
    {"ヤッフー!!", "text/enemy_30.bmp"},
    {"え?俺勝っちゃったの?", "text/enemy_29.bmp"},
    {"貴様の死に場所はここだ!", "text/enemy_23.bmp"},
    {"二度と会う事もないだろう", "text/enemy_27.bmp"},
    {"俺、最強!!", "text/enemy_26.bmp"},
    {"一昨日来やがれ!!", "text/enemy_28.bmp"},
    {"漢に後退の二文字は無い!!", "text/enemy_25.bmp"},
    {"ハッハァ!!", "text/enemy_21.bmp"},
    {"身の程知らずが……", "text/enemy_20.bmp"},
    {"油断が死を招く", "text/enemy_6.bmp"},
    {"おめでたい奴だ", "text/enemy_19.bmp"},
    {"屑が!!", "text/enemy_18.bmp"},
    {"無謀な……", "text/enemy_13.bmp"},
    {"僕は……負けない!!", "text/enemy_11.bmp"},
    {"貴様に見切れる筋は無い", "text/enemy_17.bmp"},
    {"今死ね、すぐ死ね、骨まで砕けろ!!", "text/enemy_12.bmp"},
    {"任務完了!!", "text/enemy_5.bmp"},
    {"鉄壁!!よって、無敵!!", "text/enemy_9.bmp"},
    {"丸腰で勝てるとでも?", "text/enemy_7.bmp"},
    {"パリイ!!", "text/enemy_24.bmp"},
    {"自業自得だ", "text/enemy_4.bmp"},
    {"Zzz", "text/enemy_16.bmp"},
    {"ク、クマー", "text/enemy_3.bmp"},
    {"食べるべきではなかった!!", "text/enemy_10.bmp"},
    {"うめぇ!!", "text/enemy_2.bmp"},
    {"ブロックを侮ったな?", "text/enemy_1.bmp"},
    {"シャキーン", "text/enemy_0.bmp"},
    {"波動砲!!", "text/enemy_15.bmp"},
    {"裏切られたとでも思ったか?", "text/enemy_22.bmp"},
    {"ポールアターック!!", "text/enemy_14.bmp"},
    {"？", "text/enemy_8.bmp"},
    {"HE☆TA☆RE", "text/hetare.bmp"},
    {"遅すぎるんだよ!!", "text/itstoolate.bmp"},
    {"フハハハハハハ", "text/hahahaha.bmp"},
    {"グゥレイトォ!!", "text/great.bmp"},
    {"さぁ 悪い子はどんどん(ry", "text/morebadkids.bmp"},
    {"粛清してやる!!", "text/illpurge.bmp"},
    {"ゆとりはいい 想像を絶する", "text/beyondimagination.bmp"},
    {"嘘だ!!", "text/thatsalie.bmp"},
    {"これぞ 必 殺!!", "text/suretokill.bmp"},
    {"ぷー クスクス", "text/poocouscous.bmp"},
    {"ごめんねぇ 強くてさぁ!!", "text/imsorryimstrong.bmp"},
    {"貴様 それでも軍人か!?", "text/stillasoldier.bmp"},
    {"戦闘力 1 のごみくずが…", "text/combatpowerofone.bmp"},
    {"性能の差だな…", "text/differenceinperfomance.bmp"},
    {"無駄無駄無駄無駄ァ!!", "text/uselessuseless.bmp"},
};

// The hero's captions, in loading order.
inline constexpr STextPicture kPlayerMessageTexts[] = {
    {"お、おいしい!!", "text/player_10.bmp"},
    {"毒は無いが……", "text/player_9.bmp"},
    {"刺さった!!", "text/player_8.bmp"},
    {"食べるべきではなかった!!", "text/player_7.bmp"},
    {"俺は燃える男だ!!", "text/player_6.bmp"},
    {"体が……焼ける……", "text/player_4.bmp"},
    {"たーまやー!!", "text/player_2.bmp"},
    {"見事にオワタ", "text/player_1.bmp"},
    {"足が、足がぁ!!", "text/player_5.bmp"},
    {"流石は摂氏800度!!", "text/player_0.bmp"},
    {"溶岩と合体したい……", "text/player_3.bmp"},
};

// The warp-zone banner.
inline constexpr const char* kWarpBannerText = "WELCOME TO VOROZ ADAV";
inline constexpr const char* kWarpNumberText = "1";
inline constexpr STextPicture kWarpBannerTexts[] = {
    {kWarpBannerText, "text/main_25.bmp"},
    {kWarpNumberText, "text/main_50.bmp"},
};

// The staff roll, one row each; row 6 credits the same friend as row 4 and
// shares its picture, so it has no file of its own.
constexpr int kStaffRollTextRows = 19;
inline constexpr const char* kStaffRollFriend = "友人　ミナト・カゼノ";
inline constexpr STextPicture kStaffRollTexts[kStaffRollTextRows] = {
    {"制作・プレイに関わった方々", "text/main_46.bmp"},
    {"ステージ１　プレイ", "text/main_45.bmp"},
    {"ソラ・ハヤセ、リク・モチヅキ", "text/main_34.bmp"},
    {"ステージ２　プレイ", "text/main_28.bmp"},
    {kStaffRollFriend, "text/main_30.bmp"},
    {"ステージ３　プレイ", "text/main_40.bmp"},
    {kStaffRollFriend, nullptr},
    {"ステージ４　プレイ", "text/main_38.bmp"},
    {"友人２　ユウ・タカミネ", "text/main_36.bmp"},
    {"ご協力", "text/main_41.bmp"},
    {"アオイ・シラカワ", "text/main_48.bmp"},
    {"ケンタ・ミズハラ", "text/main_44.bmp"},
    {"動画技術提供", "text/main_43.bmp"},
    {"ハルキ・オリベ", "text/main_31.bmp"},
    {"動画キャプチャ・編集・エンコード", "text/main_27.bmp"},
    {"ミナト・カゼノ", "text/main_32.bmp"},
    {"プログラム・描画・ネタ・動画編集", "text/main_29.bmp"},
    {"ぽて", "text/main_17.bmp"},
    {"プレイしていただき　ありがとうございました〜", "text/main_51.bmp"},
};

// Hint-box lines of the first game, each text once, in loading order. Their
// leading and trailing spaces are part of the key.
inline constexpr const char* kHintSignature = "                       ぽて より";
inline constexpr const char* kHintRudeLines[] = {"そんな容易に", "ヒントに頼るもんじゃないぜ",
                                                 "ほら、さっさと次行きな!!"};
inline constexpr STextPicture kHintTexts[] = {
    {"テスト　hoge", "text/main_42.bmp"},
    {"ステージ 1 より", "text/main_33.bmp"},
    {"特殊的なものが増えたので", "text/main_26.bmp"},
    {"気をつけてくれよ〜", "text/main_23.bmp"},
    {"後、アイテムの一部を利用するかも…", "text/main_22.bmp"},
    {kHintSignature, "text/main_8.bmp"},
    {"            ？が必要です ", "text/main_20.bmp"},
    {"                         m9(^Д^)", "text/main_16.bmp"},
    {"   別にコインに意味ないけどね ", "text/main_15.bmp"},
    {"                      (・ω・ )ﾉｼ", "text/main_14.bmp"},
    {"この先に隠しブロックがあります ", "text/main_39.bmp"},
    {"注意してください !!", "text/main_13.bmp"},
    {" 前回よりも難易度を下げましたので", "text/main_19.bmp"},
    {" 気楽にプレイしてください    ", "text/main_37.bmp"},
    {" そこにいる敵のそばによると、      ", "text/main_12.bmp"},
    {" 自分と一緒にジャンプしてくれます。", "text/main_24.bmp"},
    {"   可愛いですね。                  ", "text/main_49.bmp"},
    {" あの敵は連れて来れましたか?、     ", "text/main_11.bmp"},
    {" 連れて来れなかった貴方は、        ", "text/main_6.bmp"},
    {" そこの落とし穴から Let's dive!    ", "text/main_10.bmp"},
    {kHintRudeLines[0], "text/main_35.bmp"},
    {kHintRudeLines[1], "text/main_9.bmp"},
    {kHintRudeLines[2], "text/main_21.bmp"},
    {" 正真正銘のファイナルステージ。    ", "text/main_7.bmp"},
    {" クリアすれば遂にエンディング!!    ", "text/main_5.bmp"},
    {" その土管から戻ってもいいんだぜ?   ", "text/main_18.bmp"},
    {" 床が凍ってるから、すっごい滑るよ。", "text/main_47.bmp"},
    {"え？私ですか？ ", "text/main_3.bmp"},
    {"いやぁ、ただの通りすがりの", "text/main_2.bmp"},
    {"ヒントブロックですよ〜", "text/main_1.bmp"},
    {"決して怪しいブロックじゃないですよ", "text/main_4.bmp"},
    {"                          (…チッ)", "text/main_0.bmp"},
};

// Hint-box lines of the fan edition, each text once, in loading order.
inline constexpr const char* kFanGoodLuck = "Good luck!";
inline constexpr STextPicture kFanHintTexts[] = {
    {"Welcome to Vorga Plimbo!", "text/vorgaplimbo/messagebox_1.bmp"},
    {"And...that's all I have to say.", "text/vorgaplimbo/messagebox_2.bmp"},
    {"You beat level 1!", "text/vorgaplimbo/messagebox_4.bmp"},
    {"But it was just a piece of cake,", "text/vorgaplimbo/messagebox_5.bmp"},
    {"So good luck...", "text/vorgaplimbo/messagebox_6.bmp"},
    {"Wow, you beat level 2?", "text/vorgaplimbo/messagebox_7.bmp"},
    {"Great job! But can you beat this", "text/vorgaplimbo/messagebox_8.bmp"},
    {"level?", "text/vorgaplimbo/messagebox_9.bmp"},
    {"Because this level has really", "text/vorgaplimbo/messagebox_10.bmp"},
    {"hard things...", "text/vorgaplimbo/messagebox_11.bmp"},
    {"Hello! :3", "text/vorgaplimbo/messagebox_12.bmp"},
    {"Welcome to level 4", "text/vorgaplimbo/messagebox_13.bmp"},
    {"Time to use some hard tricks", "text/vorgaplimbo/messagebox_14.bmp"},
    {kFanGoodLuck, "text/vorgaplimbo/messagebox_15.bmp"},
    {"And don't forget: this is last", "text/vorgaplimbo/messagebox_16.bmp"},
    {"Level, and you're on the finish", "text/vorgaplimbo/messagebox_17.bmp"},
    {"Line!!!", "text/vorgaplimbo/messagebox_18.bmp"},
    {"There are hidden blocks here.", "text/vorgaplimbo/messagebox_19.bmp"},
    {"Just search for them.", "text/vorgaplimbo/messagebox_20.bmp"},
};

// How each cache's pictures are made: bubbles and captions are dark text on a
// light bubble over any sky; hint lines, the banner and the staff roll are
// light text on the black of the hint box and the ending.
enum ETextLook { TEXT_LOOK_BUBBLE = 0, TEXT_LOOK_DARK_PANEL = 1 };

struct STextTable {
    const STextPicture* rows;
    int count;
    ETextLook look;
    int pointSize;
};
inline constexpr STextTable kEnemyTextTables[] = {
    {kEnemyMessageTexts, int(std::size(kEnemyMessageTexts)), TEXT_LOOK_BUBBLE, 14}};
inline constexpr STextTable kPlayerTextTables[] = {
    {kPlayerMessageTexts, int(std::size(kPlayerMessageTexts)), TEXT_LOOK_BUBBLE, 14}};
inline constexpr STextTable kGlobalTextTables[] = {
    {kWarpBannerTexts, int(std::size(kWarpBannerTexts)), TEXT_LOOK_DARK_PANEL, 20},
    {kStaffRollTexts, kStaffRollTextRows, TEXT_LOOK_DARK_PANEL, 16},
    {kHintTexts, int(std::size(kHintTexts)), TEXT_LOOK_DARK_PANEL, 18},
    {kFanHintTexts, int(std::size(kFanHintTexts)), TEXT_LOOK_DARK_PANEL, 18},
};

using TextPictureMap = std::unordered_map<std::string, SDL_Surface*>;
extern TextPictureMap apGlobalTexts;
extern TextPictureMap apPlayerMessages;
extern TextPictureMap apEnemyMessages;

// The picture of a text, or null for a text the cache does not hold.
SDL_Surface* FindTextPicture(const TextPictureMap& cache, const char* text);

void CreateEnemyMessageCache();
void CreatePlayerMessageCache();
void CreateGlobalTextCache();
void DestroyEnemyMessageCache();
void DestroyPlayerMessageCache();
void DestroyGlobalTextCache();
