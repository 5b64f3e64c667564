// Checking a stage builder against the level designers' own numbers: the
// expected slots of its scripted entries and its grid rows in their notation.
#pragma once
#include <string>
#include <vector>

#include "content/stage_grid.h"

// One scripted entry as the designers list it: table letter (b, o, a, l, d),
// slot and the fields that table stores.
struct ExpectedEntry {
    char table;
    int slot, type, subtype, x, y, w, h, ai, velY;
};

// Empties the world and the map, and sets what the stage start sets before a
// builder runs.
void ClearWorldForBuild();
// Expands grid rows of the designers' notation into 17 rows of `columns`.
std::vector<std::vector<int>> ExpandGrid(const std::vector<std::string>& rows, int columns = kGridColumns);
// Every listed entry stands in its slot with exactly these fields.
void ExpectEntries(const std::vector<ExpectedEntry>& entries);
