/*
 * Runs stage entry lists in which cursor settings sit among the creations. Set-cursor entries
 * write one table's count, lifts without a fixed slot take the lift cursor's slot, and every other
 * entry goes on its own to RunStageEntries, so each entry sees the counts left by the entries
 * before it.
 */
#include "content/pa2_script_extra.h"

#include "content/stage_rules.h"
#include "game/world.h"

namespace {
void SetCursor(int cursor, int value) {
    switch (cursor) {
        case STAGE_CURSOR_BLOCK: BlockCount = value; break;
        case STAGE_CURSOR_OBJECT: ObjectCount = value; break;
        case STAGE_CURSOR_SPAWN: EnemyAppearCount = value; break;
        case STAGE_CURSOR_LIFT: LiftCount = value; break;
        default: break;
    }
}

// A platform at the cursor, which the list has set beforehand.
void CreateListedLift(const SStageEntry& e) {
    // The slot comes from the lift cursor, so the list must set it first; in kEntries242, cursor
    // 20 puts the bridge in slot 20.
    int slot = TakeCursorSlot(LiftCount, kLiftSlots);
    LiftX[slot] = e.x;
    LiftY[slot] = e.y;
    LiftSizeX[slot] = e.w;
    // A type of kNotStored leaves the slot's existing type as it was.
    if (e.type != kNotStored) LiftType[slot] = e.type;
    LiftMovementType[slot] = e.movement;
    LiftInteractType[slot] = e.interact;
    LiftVelY[slot] = e.velY;
}
}  // namespace

void RunStageEntriesWithCursors(const SStageEntry* entries, int count) {
    for (int i = 0; i < count; i++) {
        const SStageEntry& e = entries[i];
        if (e.kind == STAGE_ENTRY_SET_CURSOR) {
            SetCursor(e.type, e.x);
        } else if (e.kind == STAGE_ENTRY_LIFT && e.slot < 0) {
            CreateListedLift(e);
        } else {
            RunStageEntries(&e, 1);
        }
    }
}

void BuildGridStageWithCursors(const SGridStage& stage) {
    SGridStage settings = stage;
    // The entries are taken off a copy, so BuildGridStage sets everything else without running
    // them; they then run once, here, with their cursor settings.
    settings.entries = nullptr;
    settings.entryCount = 0;
    BuildGridStage(settings);
    RunStageEntriesWithCursors(stage.entries, stage.entryCount);
}
