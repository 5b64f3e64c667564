#include "content/stage_rules.h"

#include "game/global_vars.h"
#include "game/world.h"
#include "platform/sound.h"

void ApplyStageSettings(const SStageSettings& s) {
    // A slot outside the music table would be read past its end: no call.
    if (s.music != kNoStore && s.music >= 0 && s.music < 7) bgmchange(Music[s.music]);
    if (s.levelType != kNoStore) LevelType = s.levelType;
    if (s.scrollLimit != kNoStore) scrollx = s.scrollLimit;
    if (s.startX != kNoStore) PlayerX = s.startX;
    if (s.startY != kNoStore) PlayerY = s.startY;
}

void BlockCreateLegacyWithSubType(int x, int y, int type, int subtype) {
    // The preset must land in the slot the block will take.
    if (BlockCount < 0 || BlockCount >= kBlockSlots) BlockCount = 0;
    BlockSubType[BlockCount] = subtype;
    BlockCreateLegacy(x, y, type);
}

int TakeCursorSlot(int& cursor, int capacity) {
    if (cursor < 0 || cursor >= capacity) cursor = 0;
    return cursor++;
}

int TakeBackgroundSlot() {
    if (BackgroundCount < 0 || BackgroundCount >= kBackgroundSlots) BackgroundCount = 0;
    int slot = BackgroundCount++;
    if (BackgroundCount > kBackgroundSlots - 1) BackgroundCount = 0;
    return slot;
}

void PassFixedSlot(int& cursor) { cursor++; }

void RemapBonusReturnKey() {
    if (PlimboWorld == 1 && PlimboLevel == 3 && PlimboSection == 6) PlimboSection = 0;
}

void MarkBonusRoomVisited() { stagepoint = 1; }

void StartBackFromBonusRoom() {
    PlayerX = 4500;
    PlayerY = -3000;
    stagepoint = 0;
    // The hero is not moved to a flag touched before the bonus room.
    CurrentPlayerCheckpoint = 0;
}
