#include "game/entities.h"

void PlaceEnemies() {}

void HandleEnemies() {}
