// Decoration pictures behind everything, the castle at a level's end and the
// closing texts of the castle sequences.
#pragma once

enum EBackgroundType {
    BACKGROUND_CASTLE = 3,
    BACKGROUND_TEXT_51 = 100,
    BACKGROUND_GAME_CLEAR = 101,
    BACKGROUND_THANKS = 102,
    BACKGROUND_TILE = 103,
};

// Every decoration counts as a 160 by 160 pixel box for the view test.
constexpr int kBackgroundBox = 16000;

// Which picture a decoration kind shows in the current look: none, the
// decoration sheet's number, or the ice pictures of the added games.
enum EBackgroundSource { BACKGROUND_SOURCE_NONE = 0, BACKGROUND_SOURCE_SHEET = 1, BACKGROUND_SOURCE_JX = 2 };
struct SBackgroundLook {
    int source;
    int number;
    int dx;  // pixels added to the slot's x
};
SBackgroundLook BackgroundLook(int kind);

// The closing text of a kind; null for a kind without one.
const char* BackgroundText(int kind);

// Appends a decoration at the cursor (world units), wrapping the cursor.
void AddBackground(int x, int y, int kind);

void RenderBackground();
