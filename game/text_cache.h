// Pre-rendered text pictures, looked up by their UTF-8 text.
#pragma once

void CreateEnemyMessageCache();
void CreatePlayerMessageCache();
void CreateGlobalTextCache();
void DestroyEnemyMessageCache();
void DestroyPlayerMessageCache();
void DestroyGlobalTextCache();
