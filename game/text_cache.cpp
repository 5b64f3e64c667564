/*
 * Keeps three caches from text to loaded picture. The Create functions load each table row that
 * names a file, and the Destroy functions free the pictures and empty the cache. FindTextPicture
 * answers null for any text not loaded.
 */
#include "game/text_cache.h"

#include "platform/DxLib.h"

TextPictureMap apGlobalTexts;
TextPictureMap apPlayerMessages;
TextPictureMap apEnemyMessages;

SDL_Surface* FindTextPicture(const TextPictureMap& cache, const char* text) {
    auto it = cache.find(text);
    return it == cache.end() ? nullptr : it->second;
}

// Rows without a file of their own show a picture loaded for an earlier row.
static void FillCache(TextPictureMap& cache, const STextTable* tables, int count) {
    for (int t = 0; t < count; t++) {
        for (int i = 0; i < tables[t].count; i++) {
            const STextPicture& row = tables[t].rows[i];
            if (!row.file) continue;
            // A row whose key is already present replaces that entry's picture.
            SDL_Surface*& entry = cache[row.text];
            entry = LoadGraph(row.file, false);
        }
    }
}

static void EmptyCache(TextPictureMap& cache) {
    for (auto& [text, picture] : cache) {
        // Entries whose load gave null are skipped; clearing then makes every lookup answer null.
        if (picture) FreeGraph(picture);
    }
    cache.clear();
}

void CreateEnemyMessageCache() { FillCache(apEnemyMessages, kEnemyTextTables, int(std::size(kEnemyTextTables))); }
void CreatePlayerMessageCache() { FillCache(apPlayerMessages, kPlayerTextTables, int(std::size(kPlayerTextTables))); }
void CreateGlobalTextCache() { FillCache(apGlobalTexts, kGlobalTextTables, int(std::size(kGlobalTextTables))); }
void DestroyEnemyMessageCache() { EmptyCache(apEnemyMessages); }
void DestroyPlayerMessageCache() { EmptyCache(apPlayerMessages); }
void DestroyGlobalTextCache() { EmptyCache(apGlobalTexts); }
