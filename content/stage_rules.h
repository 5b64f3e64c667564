// What every stage builder does the same way: the stores of a stage-table
// row, presets and direct writes at the table cursors, fixed slots, and the
// way back from the bonus room of level 1-3.
#pragma once
#include <climits>

// A dash in a stage table: the builder stores nothing there and the value of
// the stage-start reset (or of stagep) stays.
constexpr int kNoStore = INT_MIN;

// One row of a stage table: the Music slot given to bgmchange, LevelType,
// the scroll limit and the hero's start, each kNoStore for a dash.
struct SStageSettings {
    int music;
    int levelType;
    int scrollLimit;
    int startX, startY;
};
void ApplyStageSettings(const SStageSettings& s);

// A legacy block whose subtype is stored into the cursor's slot just before
// the call; BlockCreateLegacy itself leaves the subtype as the clear left it.
void BlockCreateLegacyWithSubType(int x, int y, int type, int subtype);

// Direct writes: the slot the cursor names, the cursor then advanced by one.
// A cursor a builder left outside the table starts again at 0 rather than
// writing past the table.
int TakeCursorSlot(int& cursor, int capacity);
// The decoration cursor alone wraps to 0 once it passes the last slot.
int TakeBackgroundSlot();
// An entry a rule of the game addresses by its slot number: the cursor is
// advanced by one as after a cursor write, so the slot it named stays empty.
void PassFixedSlot(int& cursor);

// Games 0 and 1500, level 1-3: the bonus room's +1 pipe gives section 6,
// which builds the level's start; the bonus room sets the return flag; the
// start built with it lets the hero drop in from above the screen.
void RemapBonusReturnKey();
void MarkBonusRoomVisited();
void StartBackFromBonusRoom();
