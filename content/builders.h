// The stage builder of each game, called by stagep with the stage key set.
#pragma once

void HandlePlimboActionOneLevels();     // game 0, world 1
void HandlePlimboActionTwoLevels();     // game 0, worlds 2 and 3
void HandlePlimboActionThreeLevels();   // game 300
void HandlePlimboActionJAMLevels();     // game 1350
void HandleVorgaPlimboLevels();         // game 1500
void HandlePlimboJXTrueActionLevels();  // game 3000
void HandlePlimboJXCredits();           // game 50000
