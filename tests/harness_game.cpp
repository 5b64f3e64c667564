/*
 * Loads the real assets and builds the text caches once per process, after the platform is
 * started.
 */
#include "tests/harness_game.h"

#include "game/text_cache.h"
#include "platform/loadg.h"
#include "tests/harness.h"

void HarnessLoadAssets() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    HarnessStartPlatform();
    loadg();
    CreateEnemyMessageCache();
    CreatePlayerMessageCache();
    CreateGlobalTextCache();
}
