// The hint box opened by hint blocks: a black box that grows down over the
// play area, shows one message's lines, waits for a key and shrinks away.
// While it is open the world stands still.
#pragma once

enum ETextBoxState {
    TEXTBOX_NONE = 0,
    TEXTBOX_OPENING = 1,
    TEXTBOX_SHOWING = 2,
    TEXTBOX_CLOSING = 3,
};

// TextBoxState and TextBoxTimer live with the shared state.
extern int TextBoxSizeY;
extern int TextBoxMessageID;

// One line of a hint message: its row (0 to 6) and its text.
struct SHintLine {
    int row;
    const char* text;
};

// The lines of a message; 0 lines for a number without any.
int HintMessageLines(int message, const SHintLine** lines);

// The box drawn in the current state, in screen pixels; false when no box
// is drawn.
bool HintBoxRect(int* x, int* y, int* w, int* h);

// Opens a box on a message with the given starting size.
void OpenHintBox(int message, int sizeY);

// Draws the box for the current state (and the lines in the text frame).
void ttmsg();
// The whole frame of the box, at its place in the drawing: while the timer
// is above 0 it draws (ttmsg), steps the state (the first closing frame
// waits for a key) and counts the timer down. Does nothing otherwise.
void HintBoxStep();
