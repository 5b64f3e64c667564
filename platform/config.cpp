#include "platform/config.h"

#include <cstdio>
#include <cstring>
#include <fstream>

#include "platform/DxLib.h"
#include "platform/sdl_includer.h"

SConfig PlimboGlobalConfig;
const char* const PlimboOrganisation = "Plimbo";

// Kept for the whole run so the exit handler's save uses the same folder.
static std::string PrefPath;

const char* GetSavePath() {
    if (PrefPath.empty()) {
        char* path = SDL_GetPrefPath(PlimboOrganisation, "PlimboJX");
        if (!path) return nullptr;
        PrefPath = path;
        SDL_free(path);
    }
    return PrefPath.c_str();
}

void ResetSavePath() { PrefPath.clear(); }

static std::string SaveFileName(const char* folder) { return std::string(folder) + "/save.txt"; }

void SaveConfig() {
    const char* folder = GetSavePath();
    if (!folder) return;
    // Written to a side file and renamed over the old one, so a save cut
    // short never leaves a half-written file behind.
    std::string name = SaveFileName(folder);
    std::string temp = name + ".tmp";
    FILE* f = fopen(temp.c_str(), "w");
    if (!f) return;
    for (const SPlimboGameLevel& r : PlimboGlobalConfig.FinishedLevels) {
        fprintf(f, "LEVEL_FINISHED %d %d %d\n", r.Game, r.World, r.Level);
    }
    fprintf(f, "FULLSCREEN %d\n", GetWindowFullScreenFlags());
    fprintf(f, "BETTER_GRAPHICS %d\n", PlimboGlobalConfig.BetterGraphics);
    bool ok = fflush(f) == 0;
    ok = (fclose(f) == 0) && ok;
    if (!ok || !SDL_RenamePath(temp.c_str(), name.c_str())) remove(temp.c_str());
}

void LoadConfig() {
    PlimboGlobalConfig.FinishedLevels.clear();
    const char* folder = GetSavePath();
    if (!folder) return;
    std::ifstream in(SaveFileName(folder));
    if (!in) return;
    std::string line;
    while (std::getline(in, line)) {
        if (line.find("LEVEL_FINISHED") != std::string::npos) {
            SPlimboGameLevel r;
            // A line with fewer than three numbers never comes from our own
            // writer: skip it rather than invent a level.
            if (sscanf(line.c_str(), "LEVEL_FINISHED %d %d %d", &r.Game, &r.World, &r.Level) == 3) {
                PlimboGlobalConfig.FinishedLevels.insert(r);
            }
        }
        if (line.find("FULLSCREEN") != std::string::npos) {
            sscanf(line.c_str(), "FULLSCREEN %d", &PlimboGlobalConfig.FullScreen);
        }
        if (line.find("BETTER_GRAPHICS") != std::string::npos) {
            sscanf(line.c_str(), "BETTER_GRAPHICS %d", &PlimboGlobalConfig.BetterGraphics);
        }
    }
}
