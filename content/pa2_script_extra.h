// Stage lists of worlds 2 and 3 name cursor values at some entries ("the
// spawn cursor is set to 1 before it"); these lists carry those settings in
// line with the entries they come before.
#pragma once
#include "content/stage_script.h"

// An entry that sets one table's cursor instead of creating anything.
constexpr int STAGE_ENTRY_SET_CURSOR = 100;

enum EStageCursor {
    STAGE_CURSOR_BLOCK,
    STAGE_CURSOR_OBJECT,
    STAGE_CURSOR_SPAWN,
    STAGE_CURSOR_LIFT,
};

constexpr SStageEntry StageSetCursor(int cursor, int value) {
    return {STAGE_ENTRY_SET_CURSOR, -1, cursor, 0, value, 0, 0, 0, 0, 0, 0, 0};
}

// Creates the entries in order. Unlike RunStageEntries, the platform cursor
// is left alone: each of these lists sets it before its platforms.
void RunStageEntriesWithCursors(const SStageEntry* entries, int count);

// Music, scroll limit, start, look and grid cells as BuildGridStage, then the
// entries with their cursor settings (the grid copy is left to the caller).
void BuildGridStageWithCursors(const SGridStage& stage);
