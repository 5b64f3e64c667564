#include "game/level_select.h"

#include "game/pause.h"

static const char* const pLevelSelectPA_1_AND_2[] = {
    "Plambo Action Level 1",
    "Plambo Action Level 2",
    "Plambo Action Level 3",
    "Plambo Action Level 4",
    "Dorvin Plambo Action Level 1",
    "Dorvin Plambo Action Level 2",
    "Dorvin Plambo Action Level 3",
    "Dorvin Plambo Action Level 4",
    "Dorvin Plambo Action \"Special Level\"",
    nullptr,
};
static const SLevelTarget kTargetsPA_1_AND_2[] = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 1},
                                                  {2, 2}, {2, 3}, {2, 4}, {3, 1}};

static const char* const pLevelSelectPA_3[] = {
    "Plimbo Action 3 Level 1", "Plimbo Action 3 Level 2", "Plimbo Action 3 Level 3",
    "Plimbo Action 3 Level 4", "Plimbo Action 3 Level 5", nullptr,
};
static const SLevelTarget kTargetsPA_3[] = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}};

static const char* const pLevelSelectPAJAM[] = {"Plimbo Action JAM", nullptr};
static const SLevelTarget kTargetsPAJAM[] = {{1, 1}};

static const char* const pLevelSelectVorgaPlimbo[] = {
    "Empty Overworld", "Deserted Underground", "Trees Madness", "Castle Of Tricks", nullptr,
};
static const char* const pLevelSelectPlimboJXTrueAction[] = {"Level 1", "Level 2", "Level 3", "Level 4", nullptr};
static const SLevelTarget kTargetsWorldOneOfFour[] = {{1, 1}, {1, 2}, {1, 3}, {1, 4}};

// The credits page lists its lines where the other games list levels.
static const char* const pNotActuallyLevelSelectPlimboJXCredits[] = {
    "PlimboJX:",
    "Mod By +JX",
    "plusjx.example.org",
    "Based on ZoziDiradeRuzuva RC3",
    "Games Credits:",
    "Plambo Action by Ferno (ぽて)",
    "Plambo Action (Modified) by Dorvin",
    "Plimbo Action 3 by Brenwick",
    "Plimbo Action JAM by Pirrox",
    "Vorga Plimbo by Tusheval",
    "ZoziDiradeRuzuva Credits:",
    "Maren Tolvik",
    "@quillfox",
    nullptr,
};

template <int N>
constexpr int LabelRows(const char* const (&)[N]) {
    // Every row, and the null entry after the last, must have its place in
    // the menu's row arrays.
    static_assert(N <= kMenuRows, "a label table does not fit the menu's rows");
    return N - 1;
}

static const SLevelSelectGame kLevelSelects[] = {
    {0, pLevelSelectPA_1_AND_2, kTargetsPA_1_AND_2, LabelRows(pLevelSelectPA_1_AND_2)},
    {300, pLevelSelectPA_3, kTargetsPA_3, LabelRows(pLevelSelectPA_3)},
    {1350, pLevelSelectPAJAM, kTargetsPAJAM, LabelRows(pLevelSelectPAJAM)},
    {1500, pLevelSelectVorgaPlimbo, kTargetsWorldOneOfFour, LabelRows(pLevelSelectVorgaPlimbo)},
    {3000, pLevelSelectPlimboJXTrueAction, kTargetsWorldOneOfFour, LabelRows(pLevelSelectPlimboJXTrueAction)},
    {50000, pNotActuallyLevelSelectPlimboJXCredits, nullptr, LabelRows(pNotActuallyLevelSelectPlimboJXCredits)},
};

const SLevelSelectGame* FindLevelSelect(int game) {
    for (const SLevelSelectGame& s : kLevelSelects) {
        if (s.game == game) return &s;
    }
    return nullptr;
}

// A finished level L of the world, for L from first to last, marks row
// mark + L and opens row open + L.
struct SUnlockRule {
    int game, world, first, last;
    int mark;
    bool opens;
    int open;
};
static constexpr SUnlockRule kUnlockRules[] = {
    {0, 1, 1, 4, -1, true, 0},  {0, 2, 1, 4, 3, true, 4},   {0, 3, 1, 1, 7, true, 7},
    {300, 1, 1, 5, -1, true, 0}, {1350, 1, 1, 1, -1, false, 0}, {1500, 1, 1, 4, -1, true, 0},
    {3000, 1, 1, 4, -1, true, 0},
};

// The highest row a rule can touch stays inside the menu's row arrays.
constexpr bool RulesFitRows() {
    for (const SUnlockRule& r : kUnlockRules) {
        if (r.mark + r.last >= kMenuRows || r.open + r.last >= kMenuRows) return false;
        if (r.mark + r.first < 0 || r.open + r.first < 0) return false;
    }
    return true;
}
static_assert(RulesFitRows(), "a finished level would open a row the menu does not have");

bool LevelSelectRowsOf(const SPlimboGameLevel& finished, int game, int* markRow, int* openRow) {
    if (finished.Game != game) return false;
    // Records come from a hand-editable file: only the listed worlds and
    // levels touch rows, so no record can reach outside the row arrays.
    for (const SUnlockRule& r : kUnlockRules) {
        if (r.game != game || r.world != finished.World) continue;
        if (finished.Level < r.first || finished.Level > r.last) continue;
        *markRow = r.mark + finished.Level;
        *openRow = r.opens ? r.open + finished.Level : -1;
        return true;
    }
    return false;
}
