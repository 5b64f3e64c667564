// Enemies and items.
#pragma once

// Turns spawn points near the view into enemies.
void PlaceEnemies();
void HandleEnemies();
// Enemies drawn behind the blocks, and the fire bars drawn in front of the walls.
void RenderEnemies();
void RenderEnemiesTwo();
// Appends an enemy from world units at the cursor.
void CreateEnemyLegacy(int x, int y, int type, int subtype);
