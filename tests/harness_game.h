// The game's real pictures, sounds and text pictures for tests that look at
// what a player sees.
#pragma once

// Loads every asset and builds the text caches, once per test process.
void HarnessLoadAssets();
