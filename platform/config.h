// The configuration that survives between runs and its save file.
#pragma once
#include <set>
#include <string>

struct SPlimboGameLevel {
    int Game;
    int World;
    int Level;
    bool operator<(const SPlimboGameLevel& o) const {
        if (Game != o.Game) return Game < o.Game;
        if (World != o.World) return World < o.World;
        return Level < o.Level;
    }
    bool operator==(const SPlimboGameLevel& o) const = default;
};

struct SConfig {
    std::set<SPlimboGameLevel> FinishedLevels;
    int FullScreen = 0;
    int BetterGraphics = 1;
};

extern SConfig PlimboGlobalConfig;
// The organisation under which the preference folder is made.
extern const char* const PlimboOrganisation;

// The save folder ending in a path separator, or null when SDL gives none.
const char* GetSavePath();
void SaveConfig();
void LoadConfig();
// Called between the side file's write and its rename (tests look at the
// files at the moment a crash would leave them); null in the game.
extern void (*SaveConfigBeforeRename)(const std::string& temp, const std::string& name);
// Forgets the cached save folder (tests point it elsewhere).
void ResetSavePath();
