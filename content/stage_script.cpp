/*
 * Turns grid-stage data into a built stage: settings go into the globals, grid-row text is parsed
 * into StageGrid, and scripted entries are written into the world tables through the shared global
 * cursors. BuildGridStage fixes the order: settings, then a cleared grid, then the rows, then the
 * entries. Entries run in list order, so each one's place in the list decides which slot it takes.
 * The cursors are globals that the entries advance, so a stage's slots also depend on where
 * earlier code left them.
 */
#include "content/stage_script.h"

#include <cstdio>
#include <cstdlib>

#include "content/stage_grid.h"
#include "game/global_vars.h"
#include "game/world.h"
#include "platform/sound.h"

namespace {
// A direct write at the cursor: a cursor left at or past the table's end is
// brought back to 0 first, so the write stays inside the table.
int CursorSlot(int& cursor, int capacity) {
    if (cursor < 0 || cursor >= capacity) cursor = 0;
    return cursor;
}

// The slot an entry is written at, and the cursor advanced past it. -1 when a
// fixed slot lies outside the table (nothing is written then).
int EntrySlot(const SStageEntry& e, int& cursor, int capacity, int wrapAt) {
    int slot;
    // A negative slot means "at the cursor". A fixed slot at or past capacity gives -1, so the
    // caller writes nothing, but the cursor still advances.
    if (e.slot < 0) {
        slot = CursorSlot(cursor, capacity);
    } else {
        slot = e.slot < capacity ? e.slot : -1;
        if (cursor < 0 || cursor >= capacity) cursor = 0;
    }
    cursor++;
    // wrapAt lets a table wrap before its capacity. With decorations, cursor 40 writes slot 40,
    // becomes 41 and resets to 0.
    if (cursor >= wrapAt) cursor = 0;
    return slot;
}

void Store(int& field, int value) {
    // kNotStored keeps whatever the stage-start clear left in the field.
    if (value != kNotStored) field = value;
}

void RunEntry(const SStageEntry& e, bool& liftsStarted) {
    int slot;
    switch (e.kind) {
        case STAGE_ENTRY_BLOCK:
            // The creator does not set a subtype: it is preset at the cursor.
            if (BlockCount < 0 || BlockCount >= kBlockSlots) BlockCount = 0;
            Store(BlockSubType[BlockCount], e.subtype);
            BlockCreateLegacy(e.x, e.y, e.type);
            break;
        case STAGE_ENTRY_OBJECT:
            slot = EntrySlot(e, ObjectCount, kObjectSlots, kObjectSlots);
            if (slot < 0) break;
            ObjectX[slot] = e.x;
            ObjectY[slot] = e.y;
            ObjectSizeX[slot] = e.w;
            ObjectSizeY[slot] = e.h;
            ObjectType[slot] = e.type;
            Store(ObjectSubType[slot], e.subtype);
            Store(ObjectAI[slot], e.ai);
            Store(ObjectVelY[slot], e.velY);
            break;
        case STAGE_ENTRY_SPAWN:
            slot = EntrySlot(e, EnemyAppearCount, kEnemyAppearSlots, kEnemyAppearSlots);
            if (slot < 0) break;
            EnemyAppearX[slot] = e.x;
            EnemyAppearY[slot] = e.y;
            EnemyAppearType[slot] = e.type;
            // The spawn subtype is always written, because StageSpawn gives it no kNotStored
            // default.
            EnemyAppearSubType[slot] = e.subtype;
            break;
        case STAGE_ENTRY_LIFT:
            // The platform cursor is reset only before the first platform of each RunStageEntries
            // call, so a stage's platforms start at slot 0 and the later ones follow on.
            if (!liftsStarted) LiftCount = 0;
            liftsStarted = true;
            slot = EntrySlot(e, LiftCount, kLiftSlots, kLiftSlots);
            if (slot < 0) break;
            LiftX[slot] = e.x;
            LiftY[slot] = e.y;
            LiftSizeX[slot] = e.w;
            Store(LiftType[slot], e.type);
            LiftMovementType[slot] = e.movement;
            LiftInteractType[slot] = e.interact;
            LiftVelY[slot] = e.velY;
            break;
        case STAGE_ENTRY_DECORATION:
            // The decoration cursor wraps once it passes 40.
            slot = EntrySlot(e, BackgroundCount, kBackgroundSlots, 41);
            if (slot < 0) break;
            BackgroundX[slot] = e.x;
            BackgroundY[slot] = e.y;
            BackgroundType[slot] = e.type;
            break;
        default:
            break;
    }
}

bool ReadInt(const char*& p, int& value) {
    char* end = nullptr;
    long v = strtol(p, &end, 10);
    // No digits were read: false is returned with p unchanged. strtol itself skips leading
    // whitespace and accepts a sign.
    if (end == p) return false;
    // The long is narrowed to int without a range check.
    value = (int)v;
    p = end;
    return true;
}

void SkipSpaces(const char*& p) {
    while (*p == ' ') p++;
}
}  // namespace

void RunStageEntries(const SStageEntry* entries, int count) {
    bool liftsStarted = false;
    for (int i = 0; i < count; i++) RunEntry(entries[i], liftsStarted);
}

bool ParseStageGridRow(const char* line) {
    const char* p = line;
    bool ground = false;
    int rowFrom = 0, rowTo = 0;
    // The word "ground" must match letter for letter. Its runs are bare columns or ranges, with no
    // ":code".
    if (p[0] == 'g') {
        static const char kGround[] = "ground";
        for (int i = 0; kGround[i]; i++) {
            if (p[i] != kGround[i]) return false;
        }
        p += sizeof kGround - 1;
        ground = true;
    } else {
        if (*p != 'r') return false;
        p++;
        if (!ReadInt(p, rowFrom)) return false;
        // "r5:" gives a one-row range, 5 to 5.
        rowTo = rowFrom;
        if (*p == '-') {
            p++;
            if (!ReadInt(p, rowTo)) return false;
        }
        if (*p != ':') return false;
        p++;
    }
    for (;;) {
        SkipSpaces(p);
        // The end of the text after a run, or an empty run list, counts as a good line.
        if (*p == 0) return true;
        int from = 0, to = 0, code = 0;
        if (!ReadInt(p, from)) return false;
        to = from;
        if (*p == '-') {
            p++;
            if (!ReadInt(p, to)) return false;
        }
        if (ground) {
            GridFill(13, from, to, 5);
            GridFill(14, from, to, 6);
            // "ground 9 15" fills column 9, then column 15, on rows 13 and 14.
            continue;
        }
        if (*p != ':') return false;
        p++;
        if (!ReadInt(p, code)) return false;
        // Rows outside the grid hold nothing; a wild range costs no time.
        int r0 = rowFrom < 0 ? 0 : rowFrom, r1 = rowTo >= kGridRows ? kGridRows - 1 : rowTo;
        // "r0-1: 50-53:4" fills columns 50 to 53 with code 4 on rows 0 and 1.
        for (int r = r0; r <= r1; r++) GridFill(r, from, to, (unsigned char)code);
    }
}

void FillStageGridRows(const char* const* lines, int count) {
    for (int i = 0; i < count; i++) {
        // A line that fails partway keeps the runs already filled before the bad one.
        if (!ParseStageGridRow(lines[i])) fprintf(stderr, "Stage grid: cannot read row \"%s\"\n", lines[i]);
    }
}

void BuildGridStage(const SGridStage& s) {
    // Only Music slots 0 to 6 reach bgmchange.
    if (s.music != kNotStored && s.music >= 0 && s.music < 7) bgmchange(Music[s.music]);
    if (s.scroll != kNotStored) scrollx = s.scroll;
    if (s.startX != kNotStored) PlayerX = s.startX;
    if (s.startY != kNotStored) PlayerY = s.startY;
    if (s.levelType != kNotStored) LevelType = s.levelType;
    // The grid is cleared before the rows are filled, so no cells from the previous stage survive.
    // Entries are run last.
    ClearStageGrid();
    FillStageGridRows(s.grid, s.gridRows);
    RunStageEntries(s.entries, s.entryCount);
}
