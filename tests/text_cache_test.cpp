// The three text caches: every text of the tables has its picture under its
// exact key, shared rows load once, and a text without an entry gives nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <set>
#include <string>

#include <SDL3/SDL.h>

#include "game/text_cache.h"
#include "tests/harness.h"

// Starts the platform, then destroys and recreates all three caches, so each test sees freshly
// built contents whatever earlier tests did to them.
static void BuildCaches() {
    HarnessStartPlatform();
    DestroyEnemyMessageCache();
    DestroyPlayerMessageCache();
    DestroyGlobalTextCache();
    CreateEnemyMessageCache();
    CreatePlayerMessageCache();
    CreateGlobalTextCache();
}

// Walks every row of every table that feeds each cache and requires a picture for its text. Rows
// without a file are looked up as well, so their text must be present through another row.
TEST(TextCache, HoldsEveryTextOfItsTablesWithAPicture) {
    BuildCaches();
    // The three sizes add up to 128, the number of rows with a file counted in
    // EveryTextAndEveryFileIsListedOnce, so each cache holds one picture per such row.
    EXPECT_EQ(apEnemyMessages.size(), 46u);
    EXPECT_EQ(apPlayerMessages.size(), 11u);
    EXPECT_EQ(apGlobalTexts.size(), 71u);
    struct SCase {
        const TextPictureMap* cache;
        const STextTable* tables;
        int count;
    };
    const SCase cases[] = {{&apEnemyMessages, kEnemyTextTables, int(std::size(kEnemyTextTables))},
                           {&apPlayerMessages, kPlayerTextTables, int(std::size(kPlayerTextTables))},
                           {&apGlobalTexts, kGlobalTextTables, int(std::size(kGlobalTextTables))}};
    for (const SCase& c : cases)
        for (int t = 0; t < c.count; t++)
            for (int i = 0; i < c.tables[t].count; i++)
                EXPECT_NE(FindTextPicture(*c.cache, c.tables[t].rows[i].text), nullptr) << c.tables[t].rows[i].text;
}

// Keys must match byte for byte, so the leading and trailing spaces in these strings are part of
// the keys.
TEST(TextCache, TextsAsTheDrawersSpellThem) {
    BuildCaches();
    // A few keys written out as the hint box, the banner, the staff roll and
    // the bubbles name them, spaces included.
    const char* global[] = {"WELCOME TO VOROZ ADAV", "1", "制作・プレイに関わった方々",
                            "プレイしていただき　ありがとうございました〜", "            ？が必要です ",
                            "                          (…チッ)", " 気楽にプレイしてください    ",
                            "   可愛いですね。                  ", "Good luck!", "Just search for them."};
    for (const char* t : global) EXPECT_NE(FindTextPicture(apGlobalTexts, t), nullptr) << "[" << t << "]";
    EXPECT_NE(FindTextPicture(apEnemyMessages, "？"), nullptr);
    EXPECT_NE(FindTextPicture(apEnemyMessages, "HE☆TA☆RE"), nullptr);
    EXPECT_NE(FindTextPicture(apPlayerMessages, "刺さった!!"), nullptr);
    // The same words in the captions and the bubbles are two pictures.
    EXPECT_NE(FindTextPicture(apPlayerMessages, "食べるべきではなかった!!"),
              FindTextPicture(apEnemyMessages, "食べるべきではなかった!!"));
}

// Lookup is exact: one space removed or added misses, and neither cache has an entry for the empty
// string. A text can exist in the enemy cache and still be absent from the player cache.
TEST(TextCache, AKeyOffByOneSpaceOrAnEmptyTextFindsNothing) {
    BuildCaches();
    EXPECT_EQ(FindTextPicture(apGlobalTexts, "            ？が必要です"), nullptr);
    EXPECT_EQ(FindTextPicture(apGlobalTexts, "Good luck! "), nullptr);
    EXPECT_EQ(FindTextPicture(apGlobalTexts, ""), nullptr);
    EXPECT_EQ(FindTextPicture(apPlayerMessages, ""), nullptr);
    // Two lookups of the same key return the same picture pointer.
    EXPECT_EQ(FindTextPicture(apEnemyMessages, "ヤッフー!!"), FindTextPicture(apEnemyMessages, "ヤッフー!!"));
    EXPECT_EQ(FindTextPicture(apPlayerMessages, "ヤッフー!!"), nullptr);
}

// Row 6 has no file of its own but repeats row 4's text, so the global cache resolves it to the
// picture loaded from row 4's file.
TEST(TextCache, StaffRollRowsSixAndFourShowOnePicture) {
    BuildCaches();
    EXPECT_STREQ(kStaffRollTexts[6].text, kStaffRollTexts[4].text);
    EXPECT_EQ(kStaffRollTexts[6].file, nullptr);
    EXPECT_STREQ(kStaffRollTexts[4].file, "text/main_30.bmp");
    EXPECT_NE(FindTextPicture(apGlobalTexts, kStaffRollTexts[6].text), nullptr);
}

TEST(TextCache, EveryTextAndEveryFileIsListedOnce) {
    // A key listed twice would overwrite its first picture and lose it; the
    // rows that credit persons must therefore all differ.
    std::set<std::string> files;
    int fileRows = 0;
    // Counts only rows with a file. Within one cache's tables, every such text must differ, while
    // the file set is shared across all three scans.
    auto scan = [&](const STextTable* tables, int n) {
        std::set<std::string> keys;
        int rows = 0;
        for (int t = 0; t < n; t++)
            for (int i = 0; i < tables[t].count; i++) {
                const STextPicture& r = tables[t].rows[i];
                if (!r.file) continue;
                rows++;
                keys.insert(r.text);
                files.insert(r.file);
                fileRows++;
            }
        EXPECT_EQ(int(keys.size()), rows);
    };
    scan(kEnemyTextTables, int(std::size(kEnemyTextTables)));
    scan(kPlayerTextTables, int(std::size(kPlayerTextTables)));
    scan(kGlobalTextTables, int(std::size(kGlobalTextTables)));
    // Both totals are 128, so no file appears on two rows, even across caches.
    EXPECT_EQ(fileRows, 128);
    EXPECT_EQ(int(files.size()), 128);
    // These staff roll rows must not be empty. rfind at position 0 returns 0 only when the string
    // begins with the prefix, which is how rows 4 and 8 are checked.
    for (int k : {2, 4, 8, 10, 11, 13, 15}) EXPECT_GT(strlen(kStaffRollTexts[k].text), 0u) << k;
    EXPECT_EQ(std::string(kStaffRollTexts[4].text).rfind("友人　", 0), 0u);
    EXPECT_EQ(std::string(kStaffRollTexts[8].text).rfind("友人２　", 0), 0u);
}

// Destroying empties each map, after which lookups return null; destroying an already empty cache
// leaves it empty.
TEST(TextCache, DestroyingFreesEveryPictureAndEmptiesTheCache) {
    BuildCaches();
    DestroyEnemyMessageCache();
    DestroyPlayerMessageCache();
    DestroyGlobalTextCache();
    EXPECT_TRUE(apEnemyMessages.empty());
    EXPECT_TRUE(apPlayerMessages.empty());
    EXPECT_TRUE(apGlobalTexts.empty());
    EXPECT_EQ(FindTextPicture(apGlobalTexts, "Good luck!"), nullptr);
    // Destroying twice does nothing more.
    DestroyGlobalTextCache();
    EXPECT_TRUE(apGlobalTexts.empty());
}
