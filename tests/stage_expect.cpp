/*
 * Helpers for testing stage builders. One helper resets the world and the hero's start before a
 * builder runs. One turns the compact row notation into a 17-row tile grid. One compares built
 * table slots against expected entries, field by field. ClearWorldForBuild is meant to come first,
 * so that a builder starts from StageClear's state plus a fixed scroll, hero position and
 * LevelType; the other two only read their arguments and the world tables.
 */
#include "tests/stage_expect.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <sstream>

#include "game/global_vars.h"
#include "game/levels.h"
#include "game/world.h"

// Calls StageClear and then overwrites the scroll, the hero's position and LevelType with fixed
// values, so every builder under test reads the same start.
void ClearWorldForBuild() {
    StageClear();
    scrollx = 360000;
    PlayerX = 5600;
    PlayerY = 32000;
    LevelType = 1;
}

// Every cell starts at 0, and columns defaults to kGridColumns. A line either starts with
// "ground", which writes 5 into row 13 and 6 into row 14 over each listed column or range, or with
// a row spec "rN:" or "rA-B:" followed by runs "col:code" or "A-B:code". For example, "r3-4:
// 2-5:7" writes 7 into columns 2 to 5 of rows 3 and 4. Rows and columns must lie inside the grid,
// because indices are used as given.
std::vector<std::vector<int>> ExpandGrid(const std::vector<std::string>& rows, int columns) {
    std::vector<std::vector<int>> g(17, std::vector<int>(columns, 0));
    for (const std::string& line : rows) {
        std::istringstream in(line);
        std::string head;
        in >> head;
        std::string run;
        if (head == "ground") {
            while (in >> run) {
                int a = 0, b = 0;
                // A single column such as "8" fails the two-field scan, so both ends of the range
                // become that column.
                if (sscanf(run.c_str(), "%d-%d", &a, &b) != 2) b = a = std::stoi(run);
                for (int c = a; c <= b; c++) {
                    g[13][c] = 5;
                    g[14][c] = 6;
                }
            }
            continue;
        }
        int r0 = 0, r1 = 0;
        // The range form is tried first; a plain "r5:" fails it and is read again with one row,
        // which then forms both ends.
        if (sscanf(head.c_str(), "r%d-%d:", &r0, &r1) != 2) {
            sscanf(head.c_str(), "r%d:", &r0);
            r1 = r0;
        }
        while (in >> run) {
            int a = 0, b = 0, code = 0;
            // The same fallback applies to runs: "3:9" fails the three-field scan and sets column
            // 3 only.
            if (sscanf(run.c_str(), "%d-%d:%d", &a, &b, &code) != 3) {
                sscanf(run.c_str(), "%d:%d", &a, &code);
                b = a;
            }
            for (int r = r0; r <= r1; r++)
                for (int c = a; c <= b; c++) g[r][c] = code;
        }
    }
    return g;
}

// Each entry names its table by letter and a slot, and only the fields that table keeps are
// compared, so unused ExpectedEntry fields are ignored. For 'l', subtype is compared with the
// movement type and h with the interact type. An unknown letter records a failure and the loop
// goes on with the next entry.
void ExpectEntries(const std::vector<ExpectedEntry>& entries) {
    for (const ExpectedEntry& e : entries) {
        const int s = e.slot;
        // Labels every failure below with the table letter and slot, for example "o12".
        SCOPED_TRACE(std::string(1, e.table) + std::to_string(s));
        switch (e.table) {
            case 'b':
                EXPECT_EQ(BlockType[s], e.type);
                EXPECT_EQ(BlockSubType[s], e.subtype);
                EXPECT_EQ(BlockX[s], e.x);
                EXPECT_EQ(BlockY[s], e.y);
                break;
            case 'o':
                EXPECT_EQ(ObjectType[s], e.type);
                EXPECT_EQ(ObjectSubType[s], e.subtype);
                EXPECT_EQ(ObjectX[s], e.x);
                EXPECT_EQ(ObjectY[s], e.y);
                EXPECT_EQ(ObjectSizeX[s], e.w);
                EXPECT_EQ(ObjectSizeY[s], e.h);
                EXPECT_EQ(ObjectAI[s], e.ai);
                EXPECT_EQ(ObjectVelY[s], e.velY);
                break;
            case 'a':
                EXPECT_EQ(EnemyAppearType[s], e.type);
                EXPECT_EQ(EnemyAppearSubType[s], e.subtype);
                EXPECT_EQ(EnemyAppearX[s], e.x);
                EXPECT_EQ(EnemyAppearY[s], e.y);
                break;
            case 'l':
                EXPECT_EQ(LiftType[s], e.type);
                EXPECT_EQ(LiftMovementType[s], e.subtype);
                EXPECT_EQ(LiftX[s], e.x);
                EXPECT_EQ(LiftY[s], e.y);
                EXPECT_EQ(LiftSizeX[s], e.w);
                EXPECT_EQ(LiftInteractType[s], e.h);
                EXPECT_EQ(LiftVelY[s], e.velY);
                break;
            case 'd':
                EXPECT_EQ(BackgroundType[s], e.type);
                EXPECT_EQ(BackgroundX[s], e.x);
                EXPECT_EQ(BackgroundY[s], e.y);
                break;
            default:
                ADD_FAILURE() << "bad table";
        }
    }
}
