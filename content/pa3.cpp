#include <climits>

#include "content/builders.h"
#include "content/pa3_stages.h"
#include "content/stage_rules.h"
#include "game/global_vars.h"
#include "game/levels.h"
#include "game/world.h"

namespace {

// The trap column being made: the slot of its first block and how many of
// its blocks found a slot.
struct SColumn {
    int first = INT_MIN;
    int count = 0;
};

void MakeBlockRow(const SPa3Entry& e) {
    for (double c = e.x; c <= e.w; c += 1) BlockCreate(c, e.y, e.type, e.subtype, -1);
}

void MakeColumn(const SPa3Entry& e, SColumn& column) {
    double step = e.h >= e.y ? 1 : -1;
    for (double r = e.y; step > 0 ? r <= e.h : r >= e.h; r += step) {
        int slot = BlockCreate(e.x, r, e.type, e.subtype, -1);
        if (column.first == INT_MIN) column.first = slot;
        if (slot >= 0) column.count++;
    }
}

void MakeObject(const SPa3Entry& e, SColumn& column, int& waiting) {
    bool hasColumn = column.first != INT_MIN && column.first >= 0;
    // a dropping column without its blocks would have nothing to drop
    if (e.extra == P3_WIRE_COLUMN_REQUIRED && !hasColumn) return;
    int slot = ObjectCreate(e.x, e.y, e.w, e.h, e.type, e.subtype, -1);
    if (slot < 0) return;
    switch (e.extra) {
        case P3_WIRE_LATER:
            waiting = slot;
            break;
        case P3_WIRE_COLUMN:
        case P3_WIRE_COLUMN_REQUIRED:
            if (hasColumn) {
                ObjectAI[slot] = column.first;
                ObjectVelY[slot] = column.count;
            }
            column = SColumn{};
            break;
        case P3_WIRE_NO_COLUMN:
            ObjectAI[slot] = -1;
            break;
        default:
            break;
    }
}

void MakePipeBody(const SPa3Entry& e) {
    // the body sits 5 px inside the top on each side
    ObjectCreate(e.x + GAME_X_POS_TO_DOUBLE(500), e.y, 2 - GAME_X_POS_TO_DOUBLE(1000), e.h, e.type, 0, -1);
}

void MakeObjectDirect(const SPa3Entry& e) {
    int slot = TakeCursorSlot(ObjectCount, kObjectSlots);
    ObjectX[slot] = int(e.x);
    ObjectY[slot] = int(e.y);
    ObjectSizeX[slot] = int(e.w);
    ObjectSizeY[slot] = int(e.h);
    ObjectType[slot] = e.type;
}

void MakeEnemy(const SPa3Entry& e) {
    int slot = CreateEnemy(e.x, e.y, 0, 0, e.type, e.subtype, 0, 0, -1);
    if (e.extra && slot >= 0) EnemyBlockAppearTimer[slot] = e.extra;
}

}  // namespace

void BuildPa3Stage(const SPa3Stage& stage) {
    ApplyStageSettings(stage.settings);
    // The plain blocks first, so that the trap columns are drawn over the
    // blocks they overlap.
    for (int i = 0; i < stage.blockMapCount; i++) MakeBlockRow(stage.blockMap[i]);
    SColumn column;
    int waiting = -1;
    for (int i = 0; i < stage.entryCount; i++) {
        const SPa3Entry& e = stage.entries[i];
        switch (e.kind) {
            case P3_BLOCKS: MakeBlockRow(e); break;
            case P3_COLUMN: MakeColumn(e, column); break;
            case P3_OBJECT: MakeObject(e, column, waiting); break;
            case P3_PIPE_BODY: MakePipeBody(e); break;
            case P3_OBJECT_DIRECT: MakeObjectDirect(e); break;
            case P3_ENEMY: MakeEnemy(e); break;
            case P3_DECORATION: CreateBackground(e.x, e.y, e.type, -1); break;
            case P3_WIRE:
                if (waiting >= 0 && column.first != INT_MIN && column.first >= 0) ObjectAI[waiting] = column.first;
                waiting = -1;
                column = SColumn{};
                break;
            default: break;
        }
    }
}

void HandlePlimboActionThreeLevels() {
    StageClear();
    if (PlimboState == STATE_TITLE) {
        BuildPa3Stage(*Pa3AttractStage());
        return;
    }
    // Levels 4 and 5 have no content: the stage stays as the clear left it.
    const SPa3Stage* stage = Pa3Stage(PlimboWorld, PlimboLevel, PlimboSection);
    if (stage) BuildPa3Stage(*stage);
}
