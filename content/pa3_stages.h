// The third game's stages as lists of creator calls in tile units, made in
// the order given: the order fixes every entry's slot.
#pragma once

#include "content/stage_rules.h"

enum EPa3EntryKind {
    P3_BLOCKS,         // a row of blocks at row y, columns x to w in steps of 1
    P3_COLUMN,         // one trap column's blocks at column x, rows y to h in steps of 1
    P3_OBJECT,         // an object; extra says how it is wired to a trap column
    P3_PIPE_BODY,      // a pipe's body under a top at column x: inset by 5 px on each side, h tiles high
    P3_OBJECT_DIRECT,  // an object stored straight into the table, world units, no subtype
    P3_ENEMY,          // an enemy at rest, facing 0; extra a block-appear time (0: none)
    P3_DECORATION,     // a decoration picture
    P3_WIRE,           // the object waiting for its column gets the column's first slot
};

enum EPa3Wire {
    P3_WIRE_NONE,
    P3_WIRE_LATER,            // the column is made after the object (spike wall)
    P3_WIRE_COLUMN,           // the column was made before: first slot and count
    P3_WIRE_COLUMN_REQUIRED,  // the same, and the object only exists with its column
    P3_WIRE_NO_COLUMN,        // a trigger without a column
};

struct SPa3Entry {
    int kind;
    double x, y, w, h;
    int type, subtype;
    int extra;
};

struct SPa3Stage {
    SStageSettings settings;
    const SPa3Entry* blockMap;  // the blocks of no trap column, made first
    int blockMapCount;
    const SPa3Entry* entries;
    int entryCount;
};

// The stages of world 1, indexed by level 1 to 3 and section; null where the
// game has no stage.
const SPa3Stage* Pa3AttractStage();
const SPa3Stage* Pa3Stage(int world, int level, int section);
void BuildPa3Stage(const SPa3Stage& stage);
