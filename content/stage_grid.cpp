/*
 * Holds a stage's tile codes in a flat row-major grid. A stage zeroes it, writes codes through
 * GridFill and its helpers, and then CopyStageGridToMap copies each cell into
 * LegacyStageDate[row][column].
 */
#include "content/stage_grid.h"

#include <cstring>

#include "game/world.h"

unsigned char StageGrid[kGridRows * kGridColumns];

void ClearStageGrid() { memset(StageGrid, 0, sizeof StageGrid); }

void GridFill(int row, int from, int to, unsigned char code) {
    // Stage data out of the grid would write past it: clip to the grid.
    if (row < 0 || row >= kGridRows) return;
    if (from < 0) from = 0;
    if (to >= kGridColumns) to = kGridColumns - 1;
    // A from past to writes nothing, and a later fill overwrites an earlier one.
    for (int c = from; c <= to; c++) StageGrid[row * kGridColumns + c] = code;
}

void GridSet(int row, int column, unsigned char code) { GridFill(row, column, column, code); }

void GridGround(int from, int to) {
    GridFill(13, from, to, 5);
    GridFill(14, from, to, 6);
}

void CopyStageGridToMap() {
    for (int c = 0; c < kGridColumns; c++) {
        for (int r = 0; r < kGridRows; r++) LegacyStageDate[r][c] = StageGrid[r * kGridColumns + c];
    }
}
