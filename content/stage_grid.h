// The grid builders' tile grid: 17 rows by 1001 columns of tile codes, row 0
// the top of the screen, row 13 the usual ground. Filled by a builder, then
// copied whole into the stage's tile map.
#pragma once

constexpr int kGridRows = 17;
constexpr int kGridColumns = 1001;
extern unsigned char StageGrid[kGridRows * kGridColumns];

void ClearStageGrid();
// Columns from..to (inclusive) of one row hold code.
void GridFill(int row, int from, int to, unsigned char code);
// One cell; a cell outside the grid is ignored.
void GridSet(int row, int column, unsigned char code);
// The usual floor over columns from..to: row 13 holds code 5, row 14 code 6.
void GridGround(int from, int to);
// Copies every column 0..1000 (outer) and row 0..16 (inner) into the map.
void CopyStageGridToMap();
