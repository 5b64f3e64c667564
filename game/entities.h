// Enemies and items.
#pragma once

// Turns spawn points near the view into enemies.
void PlaceEnemies();
void HandleEnemies();
