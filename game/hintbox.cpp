/*
 * Runs the hint box as a state machine driven by HintBoxStep once per frame while TextBoxTimer is
 * above 0. OpenHintBox starts 15 opening frames in which the box grows. One showing frame draws
 * the message's lines and switches to closing, whose first frame waits for a key and whose 15
 * frames slide the top down until the box is gone. ttmsg draws from HintBoxRect and looks the
 * lines up by message number.
 */
#include "game/hintbox.h"

#include <iterator>

#include "game/global_vars.h"
#include "game/message_texts.h"
#include "platform/DxLib.h"
#include "platform/crossplatform.h"

// In 1/100 px: the box's height while opening, and how far its top has slid down while closing.
int TextBoxSizeY = 0;
int TextBoxMessageID = 0;

namespace {

// The box: left 60, top 40, 360 wide; its lines start at (66, 46), 24 apart.
constexpr int kBoxX = 60;
constexpr int kBoxY = 40;
constexpr int kBoxW = 360;
constexpr int kBoxFullH = 183;
constexpr int kLineX = 66;
constexpr int kLineY = 46;
constexpr int kLineStep = 24;
// The box grows and shrinks 12 px a frame.
constexpr int kBoxStep = 1200;

// Each entry's row sets its line's y as 46 + 24 × row, so row 6 sits at 190.
const SHintLine kHint0[] = {{0, "テスト　hoge"}};
const SHintLine kHint1[] = {{0, "ステージ 1 より"}, {1, "特殊的なものが増えたので"}, {2, "気をつけてくれよ〜"}, {4, "後、アイテムの一部を利用するかも…"}, {6, "                       ぽて より"}};
const SHintLine kHint2[] = {{3, "            ？が必要です "}, {6, "                         m9(^Д^)"}};
const SHintLine kHint3[] = {{3, "   別にコインに意味ないけどね "}, {6, "                      (・ω・ )ﾉｼ"}};
const SHintLine kHint4[] = {{2, "この先に隠しブロックがあります "}, {4, "注意してください !!"}};
const SHintLine kHint5[] = {{1, " 前回よりも難易度を下げましたので"}, {3, " 気楽にプレイしてください    "}, {6, "                       ぽて より"}};
const SHintLine kHint6[] = {{1, " そこにいる敵のそばによると、      "}, {2, " 自分と一緒にジャンプしてくれます。"}, {3, "   可愛いですね。                  "}};
const SHintLine kHint7[] = {{1, " あの敵は連れて来れましたか?、     "}, {2, " 連れて来れなかった貴方は、        "}, {3, " そこの落とし穴から Let's dive!    "}};
const SHintLine kHint8[] = {{1, "そんな容易に"}, {2, "ヒントに頼るもんじゃないぜ"}, {3, "ほら、さっさと次行きな!!"}};
const SHintLine kHint80[] = {{1, "そんな容易に"}, {2, "ヒントに頼るもんじゃないぜ"}, {3, "ほら、さっさと次行きな!!"}};
const SHintLine kHint9[] = {{1, " 正真正銘のファイナルステージ。    "}, {2, " クリアすれば遂にエンディング!!    "}, {3, " その土管から戻ってもいいんだぜ?   "}};
const SHintLine kHint10[] = {{1, " 床が凍ってるから、すっごい滑るよ。"}};
const SHintLine kHint100[] = {{0, "え？私ですか？ "}, {2, "いやぁ、ただの通りすがりの"}, {3, "ヒントブロックですよ〜"}, {5, "決して怪しいブロックじゃないですよ"}, {6, "                          (…チッ)"}};
const SHintLine kHint12[] = {{0, "Welcome to Vorga Plimbo!"}, {1, "And...that's all I have to say."}, {4, "Good luck!"}};
const SHintLine kHint13[] = {{0, "You beat level 1!"}, {1, "But it was just a piece of cake,"}, {2, "So good luck..."}};
const SHintLine kHint14[] = {{0, "Wow, you beat level 2?"}, {1, "Great job! But can you beat this"}, {2, "level?"}, {3, "Because this level has really"}, {4, "hard things..."}};
const SHintLine kHint15[] = {{0, "Hello! :3"}};
const SHintLine kHint16[] = {{0, "Welcome to level 4"}, {1, "Time to use some hard tricks"}, {2, "Good luck!"}, {3, "And don't forget: this is last"}, {4, "Level, and you're on the finish"}, {5, "Line!!!"}};
const SHintLine kHint17[] = {{2, "There are hidden blocks here."}, {3, "Just search for them."}};

struct SHintMessage {
    int number;
    const SHintLine* lines;
    int count;
};

// The numbers are all different, so the search order does not matter; counts come from std::size
// and follow the tables.
const SHintMessage kHintMessages[] = {
    {0, kHint0, (int)std::size(kHint0)},
    {1, kHint1, (int)std::size(kHint1)},
    {2, kHint2, (int)std::size(kHint2)},
    {3, kHint3, (int)std::size(kHint3)},
    {4, kHint4, (int)std::size(kHint4)},
    {5, kHint5, (int)std::size(kHint5)},
    {6, kHint6, (int)std::size(kHint6)},
    {7, kHint7, (int)std::size(kHint7)},
    {8, kHint8, (int)std::size(kHint8)},
    {80, kHint80, (int)std::size(kHint80)},
    {9, kHint9, (int)std::size(kHint9)},
    {10, kHint10, (int)std::size(kHint10)},
    {100, kHint100, (int)std::size(kHint100)},
    {12, kHint12, (int)std::size(kHint12)},
    {13, kHint13, (int)std::size(kHint13)},
    {14, kHint14, (int)std::size(kHint14)},
    {15, kHint15, (int)std::size(kHint15)},
    {16, kHint16, (int)std::size(kHint16)},
    {17, kHint17, (int)std::size(kHint17)},
};

// The fill goes first so the white outline stays on top.
void DrawBox(int x, int y, int w, int h) {
    setcolor(0, 0, 0);
    fillrect(x, y, w, h);
    setcolor(255, 255, 255);
    drawrect(x, y, w, h);
}

}  // namespace

// Messages are looked up by number, so a negative or unknown one has no lines.
int HintMessageLines(int message, const SHintLine** lines) {
    for (const SHintMessage& m : kHintMessages) {
        if (m.number == message) {
            *lines = m.lines;
            return m.count;
        }
    }
    *lines = nullptr;
    return 0;
}

bool HintBoxRect(int* x, int* y, int* w, int* h) {
    *x = kBoxX;
    *w = kBoxW;
    switch (TextBoxState) {
        // Opening from size 0, the first frame's box is 0 px high and still counts as drawn.
        case TEXTBOX_OPENING:
        case TEXTBOX_SHOWING:
            *y = kBoxY;
            *h = TextBoxSizeY / 100;
            // A box of negative height would be drawn upwards over the picture.
            return *h >= 0;
        // E.g. while closing with TextBoxSizeY 1200, the box is at y 52 and 171 px high; once the
        // top has slid 183 px, no box is drawn.
        case TEXTBOX_CLOSING:
            // The closing box keeps its bottom edge and its top moves down.
            *y = kBoxY + TextBoxSizeY / 100;
            *h = kBoxFullH - TextBoxSizeY / 100;
            return *h >= 1;
        default:
            return false;
    }
}

// sizeY is the starting height in 1/100 px; the timer of 15 gives 15 opening frames of 12 px each.
void OpenHintBox(int message, int sizeY) {
    TextBoxState = TEXTBOX_OPENING;
    TextBoxTimer = 15;
    TextBoxMessageID = message;
    TextBoxSizeY = sizeY;
}

void ttmsg() {
    int x, y, w, h;
    if (HintBoxRect(&x, &y, &w, &h)) DrawBox(x, y, w, h);
    if (TextBoxState != TEXTBOX_SHOWING) return;
    // Font 18 in game 300 and 20 elsewhere, put back to 16 after the lines.
    SetFontSize(currentGame == 300 ? 18 : 20);
    const SHintLine* lines;
    int count = HintMessageLines(TextBoxMessageID, &lines);
    for (int i = 0; i < count; i++) {
        DrawGraphZ(kLineX, kLineY + kLineStep * lines[i].row, GlobalTextPicture(lines[i].text));
    }
    SetFontSize(16);
}

void HintBoxStep() {
    if (TextBoxTimer <= 0) return;
    ttmsg();
    switch (TextBoxState) {
        case TEXTBOX_OPENING:
            TextBoxSizeY += kBoxStep;
            // Opening ends on its 15th frame, when the timer has counted 15 down to 1; from size
            // 0, the box is 180 px high by the showing frame.
            if (TextBoxTimer == 1) {
                // Only keeps the machine running into the text frame.
                TextBoxTimer = 80000000;
                TextBoxState = TEXTBOX_SHOWING;
            }
            break;
        case TEXTBOX_SHOWING:
            // Showing lasts one step: the frame that drew the lines resets the size and starts
            // closing with timer 16, which the decrement below makes 15.
            TextBoxSizeY = 0;
            TextBoxState = TEXTBOX_CLOSING;
            TextBoxTimer = 16;
            break;
        case TEXTBOX_CLOSING:
            TextBoxSizeY += kBoxStep;
            // The text frame stays on the screen until a key is pressed.
            if (TextBoxTimer == 15) WaitKey();
            // Closing takes 15 frames, from timer 15 down to 1; on its last frame the box top is
            // 168 px down, leaving 15 px.
            if (TextBoxTimer == 1) {
                TextBoxTimer = 0;
                TextBoxState = TEXTBOX_NONE;
                TextBoxSizeY = 0;
            }
            break;
        default:
            break;
    }
    // After the last closing frame, this leaves the timer at -1.
    TextBoxTimer -= 1;
}
