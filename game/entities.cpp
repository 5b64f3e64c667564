#include "game/entities.h"

void PlaceEnemies() {}

void HandleEnemies() {}
void RenderEnemies() {}
void RenderEnemiesTwo() {}
void CreateEnemyLegacy(int x, int y, int type, int subtype) {}
