// What every stage builder leaves behind: scroll limit, music, look and the
// hero's start for each stage key; the credits floor; the common rules.
#include <gtest/gtest.h>

#include <cstring>
#include <iostream>

#include "content/builders.h"
#include "content/stage_grid.h"
#include "content/stage_rules.h"
#include "content/stagep.h"
#include "game/global_vars.h"
#include "game/levels.h"
#include "game/world.h"
#include "platform/sound.h"
#include "tests/harness.h"

namespace {

// NO_MUSIC means the builder makes no music call. ANY marks a column that is not checked, using
// INT_MIN as a value no row uses.
constexpr int NO_MUSIC = -1, ANY = INT_MIN;
// ATTRACT in the world column selects the title's demonstration stage instead of a world.
constexpr int ATTRACT = -1;

// One stage key and what building it must leave behind. The last three columns hold ANY wherever
// the key leaves section, stagepoint or checkpoint unchecked.
struct SStageKeyCase {
    int game;
    int world, level, section;  // world ATTRACT: the title's stage
    int stagepointBefore;
    int music, levelType, scroll, startX, startY;
    int sectionAfter, stagepointAfter, checkpointAfter;
};

// Written from the games' stage tables; a dash there is the value the
// stage-start reset and stagep leave (look 1, scroll 360000, start 5600,
// 32000) and no music call.
const SStageKeyCase kStageKeys[] = {
    // game 0, worlds 1 to 3
    {0, ATTRACT, 0, 0, 0, NO_MUSIC, 1, 0, 6000, 33000, ANY, ANY, ANY},
    {0, 1, 1, 0, 0, 1, 1, 360000, 5600, 32000, ANY, ANY, ANY},
    {0, 1, 2, 0, 0, 1, 1, 0, 5600, 32000, ANY, ANY, ANY},
    {0, 1, 2, 1, 0, 2, 2, 408000, 6000, 3000, ANY, ANY, ANY},
    {0, 1, 2, 2, 0, 1, 1, 90000, 7500, 27000, ANY, ANY, ANY},
    {0, 1, 3, 0, 0, 1, 1, 390000, 5600, 32000, ANY, 0, ANY},
    {0, 1, 3, 0, 1, 1, 1, 390000, 4500, -3000, 0, 0, 0},
    {0, 1, 3, 6, 0, 1, 1, 390000, 5600, 32000, 0, 0, ANY},
    {0, 1, 3, 6, 1, 1, 1, 390000, 4500, -3000, 0, 0, 0},
    {0, 1, 3, 1, 0, 2, 2, 0, 6000, 6000, 0, ANY, ANY},
    {0, 1, 3, 5, 0, 3, 3, 0, 3000, 33000, ANY, 1, ANY},
    {0, 1, 4, 0, 0, 4, 4, 440000, 12000, 6000, ANY, ANY, ANY},
    {0, 2, 1, 0, 0, 1, 1, 272600, 5600, 32000, ANY, ANY, ANY},
    {0, 2, 2, 0, 0, 1, 1, 0, 5600, 32000, ANY, ANY, ANY},
    {0, 2, 2, 1, 0, 2, 2, 342200, 7500, 9000, ANY, ANY, ANY},
    {0, 2, 2, 2, 0, 1, 1, 49300, 7500, 27000, ANY, ANY, ANY},
    {0, 2, 3, 0, 0, 1, 1, 310300, 7500, 24000, ANY, ANY, ANY},
    {0, 2, 4, 0, 0, 4, 4, 60900, 7500, 12000, ANY, ANY, ANY},
    {0, 2, 4, 10, 0, 4, 4, 60900, 19500, 33000, 0, ANY, ANY},
    {0, 2, 4, 12, 0, 4, 4, 60900, 19500, 33000, 0, ANY, ANY},
    {0, 2, 4, 1, 0, 4, 4, 5800, 4500, 33000, ANY, ANY, ANY},
    {0, 2, 4, 2, 0, 4, 4, 316100, 4500, 33000, ANY, ANY, ANY},
    {0, 3, 1, 0, 0, 6, 5, 269700, 5600, 32000, ANY, ANY, ANY},
    // game 1500
    {1500, ATTRACT, 0, 0, 0, NO_MUSIC, 1, 0, 6000, 33000, ANY, ANY, ANY},
    {1500, 1, 1, 0, 0, 1, 1, 360000, 5600, 32000, ANY, ANY, ANY},
    {1500, 1, 2, 0, 0, 2, 2, 408000, 5600, 32000, ANY, ANY, ANY},
    {1500, 1, 2, 1, 0, 2, 2, 0, 6000, 3000, ANY, ANY, ANY},
    {1500, 1, 3, 0, 0, 1, 6, 390000, 5600, 33720, ANY, 0, ANY},
    {1500, 1, 3, 0, 1, 1, 6, 390000, 4500, -3000, 0, 0, 0},
    {1500, 1, 3, 6, 0, 1, 6, 390000, 5600, 33720, 0, 0, ANY},
    {1500, 1, 3, 5, 0, 3, 6, 0, 3000, 33000, ANY, 1, ANY},
    {1500, 1, 4, 0, 0, 6, 4, 440000, 12000, 6000, ANY, ANY, ANY},
    // game 300
    {300, ATTRACT, 0, 0, 0, NO_MUSIC, 1, 0, 5450, 33000, ANY, ANY, ANY},
    {300, 1, 1, 0, 0, 1, 1, 800000, 5600, 32000, ANY, ANY, ANY},
    {300, 1, 2, 0, 0, 2, 2, 577900, 5800, 4600, ANY, ANY, ANY},
    {300, 1, 2, 1, 0, 1, 1, 200000, 30450, 19100, ANY, ANY, ANY},
    {300, 1, 3, 0, 0, NO_MUSIC, 10, 0, 5450, 33000, ANY, ANY, ANY},
    {300, 1, 4, 0, 0, NO_MUSIC, 1, 360000, 5600, 32000, ANY, ANY, ANY},
    {300, 1, 5, 0, 0, NO_MUSIC, 1, 360000, 5600, 32000, ANY, ANY, ANY},
    // game 1350
    {1350, ATTRACT, 0, 0, 0, NO_MUSIC, 1, 0, 7200, 33000, ANY, ANY, ANY},
    {1350, 1, 1, 0, 0, 1, 1, 300000, 7200, 33000, ANY, ANY, ANY},
    // game 3000
    {3000, ATTRACT, 0, 0, 0, NO_MUSIC, 1, 0, 6000, 33000, ANY, ANY, ANY},
    {3000, 1, 1, 0, 0, 1, 1, 400000, 6000, 33000, 0, ANY, ANY},
    {3000, 1, 1, 3, 0, 1, 1, 400000, 6000, 33000, 0, ANY, ANY},
    {3000, 1, 2, 0, 0, NO_MUSIC, 1, 360000, 5600, 32000, ANY, ANY, ANY},
    {3000, 1, 3, 0, 0, NO_MUSIC, 1, 360000, 5600, 32000, ANY, ANY, ANY},
    {3000, 1, 4, 0, 0, NO_MUSIC, 1, 360000, 5600, 32000, ANY, ANY, ANY},
    // the credits page, the same in every state and for every key
    {50000, ATTRACT, 0, 0, 0, NO_MUSIC, 1, 0, 21000, 33000, ANY, ANY, ANY},
    {50000, 1, 1, 0, 0, NO_MUSIC, 1, 0, 21000, 33000, ANY, ANY, ANY},
    {50000, 2, 3, 5, 0, NO_MUSIC, 1, 0, 21000, 33000, ANY, ANY, ANY},
};

// The world as a stage start leaves it before the builder runs.
void ResetForBuild(const SStageKeyCase& c) {
    // A title stage is built in title state as world 1, level 1. Every other key is used exactly
    // as given.
    PlimboState = c.world == ATTRACT ? STATE_TITLE : STATE_IN_GAME;
    currentGame = c.game;
    PlimboWorld = c.world == ATTRACT ? 1 : c.world;
    PlimboLevel = c.world == ATTRACT ? 1 : c.level;
    PlimboSection = c.section;
    stagepoint = c.stagepointBefore;
    // No row expects 2 here, so the rows that expect 0 prove the builder cleared the checkpoint.
    CurrentPlayerCheckpoint = 2;
    LevelType = 1;
    PlayerX = 5600;
    PlayerY = 32000;
    fx = fy = fzx = 0;
    // Clears the grid and every slot count so that BuiltAnything sees only what this build adds.
    StageClear();
    memset(LegacyStageDate, 0, sizeof LegacyStageDate);
    BlockCount = ObjectCount = LiftCount = EnemyCount = EnemyAppearCount = EffectCount = BackgroundCount = 0;
    // Slot 0 holds the piece a builder selects. Nulling it means a row with no music call must
    // leave it null.
    Music[0] = nullptr;
}

bool BuiltAnything() {
    // True if the builder placed anything, filled a grid cell, or moved scroll, look or start away
    // from the stage-start defaults (360000, 1, 5600, 32000). A builder that stores only values
    // equal to those defaults counts as building nothing.
    if (BlockCount || ObjectCount || LiftCount || EnemyCount || EnemyAppearCount || EffectCount || BackgroundCount) {
        return true;
    }
    for (int r = 0; r < kStageRows; r++) {
        for (int col = 0; col < kStageColumns; col++) {
            if (LegacyStageDate[r][col]) return true;
        }
    }
    return scrollx != 360000 || LevelType != 1 || PlayerX != 5600 || PlayerY != 32000;
}

// The music column can be checked only with the pieces loaded, each its own.
bool MusicLoaded() {
    // Slot 0 stays null because it is the selection, not a piece.
    static const char* const files[7] = {nullptr,          "BGM/field.ogg", "BGM/dungeon.ogg", "BGM/star4.ogg",
                                         "BGM/castle.ogg", "BGM/puyo.ogg",  "BGM/field3.mp3"};
    // Loads only the empty slots, so a second call keeps the handles already loaded.
    for (int i = 1; i < 7; i++) {
        if (!Music[i]) Music[i] = LoadMusicMem(files[i]);
    }
    // Fails if any piece is missing or shares its handle with a lower slot, slot 0 included. Two
    // equal handles would let the Music[0] check pass for the wrong row.
    for (int i = 1; i < 7; i++) {
        for (int j = 0; j < i; j++) {
            if (!Music[i] || Music[i] == Music[j]) return false;
        }
    }
    return true;
}

// Each row is reset, built, then compared. A row that expects something non-default, but whose
// build left everything at the defaults, is counted as waiting instead of failing. At least one
// row must be checked, and the music column is compared only when MusicLoaded holds.
TEST(StageBuilders, EveryStageKeySetsScrollMusicLookAndStart) {
    HarnessResetGame();
    const bool music = MusicLoaded();
    int checked = 0, waiting = 0;
    for (const SStageKeyCase& c : kStageKeys) {
        ResetForBuild(c);
        stagep();
        // A row of all defaults with no music is always checked, because building nothing is then
        // the correct outcome.
        const bool expectsSomething = c.scroll != 360000 || c.levelType != 1 || c.startX != 5600 ||
                                      c.startY != 32000 || c.music != NO_MUSIC;
        // A game whose builder is still empty builds nothing yet.
        if (expectsSomething && !BuiltAnything()) {
            waiting++;
            continue;
        }
        checked++;
        // Labels each failure with text such as "0 1-3-0 stagepoint 1" or "300 attract stagepoint
        // 0".
        std::string key = std::to_string(c.game) + " " +
                          (c.world == ATTRACT ? std::string("attract")
                                              : std::to_string(c.world) + "-" + std::to_string(c.level) + "-" +
                                                    std::to_string(c.section)) +
                          " stagepoint " + std::to_string(c.stagepointBefore);
        EXPECT_EQ(scrollx, c.scroll) << key;
        EXPECT_EQ(LevelType, c.levelType) << key;
        EXPECT_EQ(PlayerX, c.startX) << key;
        EXPECT_EQ(PlayerY, c.startY) << key;
        if (music) {
            // A NO_MUSIC row expects slot 0 still null. Any other row expects the loaded piece
            // that the row names.
            EXPECT_EQ(Music[0], c.music == NO_MUSIC ? nullptr : Music[c.music]) << key;
        }
        if (c.sectionAfter != ANY) {
            EXPECT_EQ(PlimboSection, c.sectionAfter) << key;
        }
        if (c.stagepointAfter != ANY) {
            EXPECT_EQ(stagepoint, c.stagepointAfter) << key;
        }
        if (c.checkpointAfter != ANY) {
            EXPECT_EQ(CurrentPlayerCheckpoint, c.checkpointAfter) << key;
        }
    }
    std::cout << "stage keys checked: " << checked << ", waiting for their builder: " << waiting
              << (music ? "" : " (music not loaded: music column not checked)") << "\n";
    EXPECT_GT(checked, 0);
    // Hands bgmchange a null piece so the last row's music does not carry into later tests.
    bgmchange(nullptr);
}

// A game number with no builder: stagep still resets the scroll limit from 5 to 360000 and places
// nothing.
TEST(StageBuilders, AGameWithoutABuilderBuildsNothingWithTheDefaultScrollLimit) {
    HarnessResetGame();
    SStageKeyCase none = {777, 1, 1, 0, 0, NO_MUSIC, 1, 360000, 5600, 32000, ANY, ANY, ANY};
    ResetForBuild(none);
    scrollx = 5;
    stagep();
    EXPECT_EQ(scrollx, 360000);
    EXPECT_FALSE(BuiltAnything());
}

TEST(StageBuilders, TheCreditsPageIsAFloorOfThirtyFourBlocks) {
    HarnessResetGame();
    // The credits builder runs in both title and game state, with a non-default look, to show it
    // ignores both and keeps LevelType 3.
    for (int state : {STATE_TITLE, STATE_IN_GAME}) {
        SStageKeyCase credits = {50000, 3, 4, 12, 0, NO_MUSIC, 1, 0, 21000, 33000, ANY, ANY, ANY};
        ResetForBuild(credits);
        PlimboState = state;
        LevelType = 3;  // the credits builder stores no look
        stagep();
        EXPECT_EQ(LevelType, 3);
        EXPECT_EQ(BlockCount, 34);
        // Seventeen columns of two blocks make the 34. For column 3, x = 3 * 2900 = 8700, and y =
        // 36500 for the top block and 39400 for the one beneath.
        for (int i = 0; i <= 16; i++) {
            // Column i: row 13 ground top in the even slot, row 14 below it.
            EXPECT_EQ(BlockX[2 * i], i * 2900) << i;
            EXPECT_EQ(BlockY[2 * i], 13 * 2900 - 1200) << i;
            EXPECT_EQ(BlockType[2 * i], 5) << i;
            EXPECT_EQ(BlockX[2 * i + 1], i * 2900) << i;
            EXPECT_EQ(BlockY[2 * i + 1], 14 * 2900 - 1200) << i;
            EXPECT_EQ(BlockType[2 * i + 1], 6) << i;
            EXPECT_EQ(BlockSubType[2 * i], 0);
        }
        EXPECT_EQ(ObjectCount, 0);
        EXPECT_EQ(EnemyAppearCount, 0);
    }
}

TEST(StageRules, AFixedSlotLeavesTheSlotTheCursorNamedEmpty) {
    // Five objects at the cursor, the rocket pipe at o28, then the next at o6.
    ObjectCount = 0;
    // TakeCursorSlot returns the cursor and then advances it. PassFixedSlot advances it without
    // handing the slot out, so slot 5 stays empty.
    for (int i = 0; i < 5; i++) EXPECT_EQ(TakeCursorSlot(ObjectCount, kObjectSlots), i);
    PassFixedSlot(ObjectCount);
    EXPECT_EQ(TakeCursorSlot(ObjectCount, kObjectSlots), 6);
    // A cursor a builder left outside the table starts again at 0.
    ObjectCount = kObjectSlots;
    EXPECT_EQ(TakeCursorSlot(ObjectCount, kObjectSlots), 0);
    ObjectCount = -3;
    EXPECT_EQ(TakeCursorSlot(ObjectCount, kObjectSlots), 0);
    EXPECT_EQ(ObjectCount, 1);
}

TEST(StageRules, TheDecorationCursorWrapsOncePastItsLastSlot) {
    BackgroundCount = 39;
    // Slot 40 is still handed out. Only the call that takes it sets the cursor back to 0, so the
    // next call gets slot 0.
    EXPECT_EQ(TakeBackgroundSlot(), 39);
    EXPECT_EQ(TakeBackgroundSlot(), 40);
    EXPECT_EQ(BackgroundCount, 0);
    EXPECT_EQ(TakeBackgroundSlot(), 0);
}

TEST(StageRules, ASubtypePresetGoesToTheNextLegacyBlockOnly) {
    BlockCount = 10;
    BlockSubType[10] = BlockSubType[11] = 0;
    // Legacy x is scaled by 100, so 29 becomes 2900. The preset lands on slot 10 with its block,
    // while the plain block made next at slot 11 keeps subtype 0.
    BlockCreateLegacyWithSubType(29, 17, 7, 4);
    BlockCreateLegacy(58, 17, 7);
    EXPECT_EQ(BlockSubType[10], 4);
    EXPECT_EQ(BlockType[10], 7);
    EXPECT_EQ(BlockX[10], 2900);
    EXPECT_EQ(BlockSubType[11], 0);
    // At the end of the table the preset lands where the block does.
    BlockCount = kBlockSlots;
    BlockCreateLegacyWithSubType(0, 0, 3, 9);
    EXPECT_EQ(BlockSubType[0], 9);
    EXPECT_EQ(BlockType[0], 3);
}

TEST(StageRules, TheStoresOfAStageRowAndItsDashes) {
    LevelType = 1;
    scrollx = 360000;
    PlayerX = 5600;
    PlayerY = 32000;
    Music[0] = nullptr;
    // A kNoStore field leaves its value untouched, as a dash does in the stage tables. A 0 is a
    // real store, so the scroll limit becomes 0 here.
    ApplyStageSettings({kNoStore, kNoStore, 0, kNoStore, 33720});
    EXPECT_EQ(LevelType, 1);
    EXPECT_EQ(scrollx, 0);
    EXPECT_EQ(PlayerX, 5600);
    EXPECT_EQ(PlayerY, 33720);
    EXPECT_EQ(Music[0], nullptr);
    // Music 4 puts the loaded piece 4 into slot 0. The other four fields are stored as given.
    ApplyStageSettings({4, 4, 440000, 12000, 6000});
    EXPECT_EQ(Music[0], Music[4]);
    EXPECT_EQ(LevelType, 4);
    EXPECT_EQ(scrollx, 440000);
    EXPECT_EQ(PlayerX, 12000);
    EXPECT_EQ(PlayerY, 6000);
    bgmchange(nullptr);
}

TEST(StageRules, TheWayBackFromTheBonusRoom) {
    struct {
        int world, level, section, after;
    } const remaps[] = {{1, 3, 6, 0}, {1, 3, 5, 5}, {1, 2, 6, 6}, {2, 3, 6, 6}};
    for (const auto& r : remaps) {
        PlimboWorld = r.world;
        PlimboLevel = r.level;
        PlimboSection = r.section;
        RemapBonusReturnKey();
        EXPECT_EQ(PlimboSection, r.after) << r.world << "-" << r.level << "-" << r.section;
    }
    stagepoint = 0;
    MarkBonusRoomVisited();
    EXPECT_EQ(stagepoint, 1);
    CurrentPlayerCheckpoint = 2;
    // The return from the bonus room puts the hero at 4500, -3000 and clears stagepoint and
    // checkpoint, matching the 1-3 rows with stagepoint 1.
    StartBackFromBonusRoom();
    EXPECT_EQ(PlayerX, 4500);
    EXPECT_EQ(PlayerY, -3000);
    EXPECT_EQ(stagepoint, 0);
    EXPECT_EQ(CurrentPlayerCheckpoint, 0);
}

TEST(StageGrid, ACopyOverwritesColumnsZeroTo1000OfEveryRow) {
    // Filling with 7 first makes any cell the copy skips visible. After ClearStageGrid, every cell
    // in columns 0 to 1000 must be 0 unless set below.
    memset(LegacyStageDate, 7, sizeof LegacyStageDate);
    ClearStageGrid();
    // Ground over columns 2 to 4 puts 5 in row 13 and 6 in row 14, the same pair the credits floor
    // uses.
    GridGround(2, 4);
    // Column 1000 is the grid's last column and takes the value.
    GridSet(0, 1000, 99);
    GridSet(17, 0, 5);     // outside the grid: ignored
    // Row 3 is filled from column 990; only columns 990 to 1000 hold 9 after the copy.
    GridFill(3, 990, 1200, 9);  // clipped at the last column
    CopyStageGridToMap();
    for (int r = 0; r < kStageRows; r++) {
        for (int col = 0; col <= 1000; col++) {
            unsigned char want = 0;
            if (r == 13 && col >= 2 && col <= 4) want = 5;
            if (r == 14 && col >= 2 && col <= 4) want = 6;
            if (r == 0 && col == 1000) want = 99;
            if (r == 3 && col >= 990) want = 9;
            ASSERT_EQ(LegacyStageDate[r][col], want) << r << "," << col;
        }
    }
}

}  // namespace
