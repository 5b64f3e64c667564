// The grid builders' stage data: scripted entries written in list order (the
// order fixes their slots) and grid rows in the level designers' run notation.
#pragma once
#include <climits>

// A field the entry leaves as the clear left it.
constexpr int kNotStored = INT_MIN;

enum EStageEntryKind {
    STAGE_ENTRY_BLOCK,       // BlockCreateLegacy at a pixel position, subtype preset
    STAGE_ENTRY_OBJECT,      // direct write into the object table
    STAGE_ENTRY_SPAWN,       // direct write into the enemy spawn points
    STAGE_ENTRY_LIFT,        // direct write into the moving platforms
    STAGE_ENTRY_DECORATION,  // direct write into the decoration pictures
};

struct SStageEntry {
    int kind;
    int slot;  // -1: at the cursor; else a fixed slot, after which the cursor still advances
    int type, subtype;
    int x, y, w, h;
    int ai, velY;  // objects; velY also platforms
    int movement, interact;  // platforms
};

// A block at cell (c, r): pixel (c * 29, r * 29 - 12).
constexpr SStageEntry StageBlock(int c, int r, int type, int subtype = kNotStored) {
    return {STAGE_ENTRY_BLOCK, -1, type, subtype, c * 29, r * 29 - 12, 0, 0, 0, 0, 0, 0};
}
constexpr SStageEntry StageBlockPixel(int x, int y, int type, int subtype = kNotStored) {
    return {STAGE_ENTRY_BLOCK, -1, type, subtype, x, y, 0, 0, 0, 0, 0, 0};
}
constexpr SStageEntry StageObject(int x, int y, int w, int h, int type, int subtype = kNotStored, int ai = kNotStored,
                             int velY = kNotStored) {
    return {STAGE_ENTRY_OBJECT, -1, type, subtype, x, y, w, h, ai, velY, 0, 0};
}
constexpr SStageEntry StageObjectAt(int slot, int x, int y, int w, int h, int type, int subtype = kNotStored,
                               int ai = kNotStored, int velY = kNotStored) {
    return {STAGE_ENTRY_OBJECT, slot, type, subtype, x, y, w, h, ai, velY, 0, 0};
}
constexpr SStageEntry StageSpawn(int x, int y, int type, int subtype) {
    return {STAGE_ENTRY_SPAWN, -1, type, subtype, x, y, 0, 0, 0, 0, 0, 0};
}
// A platform: type kNotStored keeps the cleared type.
constexpr SStageEntry StageLift(int x, int y, int width, int type, int movement, int interact, int velY) {
    return {STAGE_ENTRY_LIFT, -1, type, 0, x, y, width, 0, 0, velY, movement, interact};
}
constexpr SStageEntry StageLiftAt(int slot, int x, int y, int width, int type, int movement, int interact, int velY) {
    return {STAGE_ENTRY_LIFT, slot, type, 0, x, y, width, 0, 0, velY, movement, interact};
}
constexpr SStageEntry StageDecoration(int x, int y, int type) {
    return {STAGE_ENTRY_DECORATION, -1, type, 0, x, y, 0, 0, 0, 0, 0, 0};
}

// Creates the entries in order. The platform cursor, which the in-play clear
// keeps, is set to 0 before the first platform.
void RunStageEntries(const SStageEntry* entries, int count);

// Stores grid rows into StageGrid. Each line is "rN: runs" or "rN-M: runs"
// (rows N to M alike), runs being "a-b:c" (columns a to b hold code c) or
// "a:c"; or "ground a-b ..." for row 13 code 5 and row 14 code 6 over those
// columns. A malformed line prints one error and is skipped.
void FillStageGridRows(const char* const* lines, int count);
bool ParseStageGridRow(const char* line);

// What one grid stage stores besides its entries; kNotStored keeps a value.
struct SGridStage {
    int music;
    int levelType;
    int scroll;
    int startX, startY;
    const SStageEntry* entries;
    int entryCount;
    const char* const* grid;
    int gridRows;
};

// Music, scroll limit, start, look, grid cells and entries, in that order
// (the grid copy is left to the caller, after its key changes).
void BuildGridStage(const SGridStage& stage);
