#include "game/text_cache.h"

void CreateEnemyMessageCache() {}
void CreatePlayerMessageCache() {}
void CreateGlobalTextCache() {}
void DestroyEnemyMessageCache() {}
void DestroyPlayerMessageCache() {}
void DestroyGlobalTextCache() {}
