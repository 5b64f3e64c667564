// Asset loading and the command line.
#pragma once

extern bool sound;
extern bool HelpFlagHandled;
extern bool StartFullScreenFlag;
extern int TrapDisplay;
extern int fast;
extern bool PADevGamesEnabled;

void parseArgs(int argc, char** argv);
// Loads every picture and sound into the asset tables.
void loadg();
// Frees every picture of the image tables.
void FreeAssetTables();
