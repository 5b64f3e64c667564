#include "platform/config.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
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

void (*SaveConfigBeforeRename)(const std::string& temp, const std::string& name) = nullptr;

void SaveConfig() {
    const char* folder = GetSavePath();
    if (!folder) return;
    // Written whole to a side file and renamed over the old one: a save cut
    // short or refused by the disk never leaves a half-written save behind.
    std::string name = SaveFileName(folder);
    std::string temp = name + ".tmp";
    FILE* f = fopen(temp.c_str(), "w");
    if (!f) {
        fprintf(stderr, "Error: Unable to save %s: %s\n", name.c_str(), strerror(errno));
        return;
    }
    bool ok = true;
    for (const SPlimboGameLevel& r : PlimboGlobalConfig.FinishedLevels) {
        ok = fprintf(f, "LEVEL_FINISHED %d %d %d\n", r.Game, r.World, r.Level) > 0 && ok;
    }
    ok = fprintf(f, "FULLSCREEN %d\n", GetWindowFullScreenFlags()) > 0 && ok;
    ok = fprintf(f, "BETTER_GRAPHICS %d\n", PlimboGlobalConfig.BetterGraphics) > 0 && ok;
    ok = fflush(f) == 0 && ok;
    std::string why = ok ? "" : strerror(errno);
    if (fclose(f) != 0 && ok) {
        ok = false;
        why = strerror(errno);
    }
    if (ok && SaveConfigBeforeRename) SaveConfigBeforeRename(temp, name);
    if (ok && !SDL_RenamePath(temp.c_str(), name.c_str())) {
        ok = false;
        why = SDL_GetError();
    }
    if (!ok) {
        fprintf(stderr, "Error: Unable to save %s: %s\n", name.c_str(), why.c_str());
        remove(temp.c_str());
    }
}

// More than any save the game writes by far: a larger file is not ours, and
// reading all of it could exhaust memory at start-up.
static const std::streamsize kMaxSaveFileBytes = 1 << 20;

// Reads one decimal int after optional spaces, as "%d" would, but refuses a
// number that does not fit instead of reading it undefined.
static bool ReadInt(const char*& p, int& out) {
    char* end = nullptr;
    errno = 0;
    long v = strtol(p, &end, 10);
    if (end == p || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    out = (int)v;
    p = end;
    return true;
}

// The key must begin the line; then count numbers follow. All or nothing.
static bool ReadKeyedInts(const std::string& line, const char* key, int* out, int count) {
    size_t n = strlen(key);
    if (line.compare(0, n, key) != 0) return false;
    const char* p = line.c_str() + n;
    int values[3];
    for (int i = 0; i < count; i++) {
        if (!ReadInt(p, values[i])) return false;
    }
    for (int i = 0; i < count; i++) out[i] = values[i];
    return true;
}

// Reads one line of the save file into PlimboGlobalConfig.
static void ParseConfigLine(const std::string& line) {
    if (line.find("LEVEL_FINISHED") != std::string::npos) {
        int v[3];
        // A line with fewer than three numbers never comes from our own
        // writer: skip it rather than invent a level.
        if (ReadKeyedInts(line, "LEVEL_FINISHED", v, 3)) PlimboGlobalConfig.FinishedLevels.insert({v[0], v[1], v[2]});
    }
    if (line.find("FULLSCREEN") != std::string::npos) {
        ReadKeyedInts(line, "FULLSCREEN", &PlimboGlobalConfig.FullScreen, 1);
    }
    if (line.find("BETTER_GRAPHICS") != std::string::npos) {
        ReadKeyedInts(line, "BETTER_GRAPHICS", &PlimboGlobalConfig.BetterGraphics, 1);
    }
}

void LoadConfig() {
    PlimboGlobalConfig.FinishedLevels.clear();
    const char* folder = GetSavePath();
    if (!folder) return;
    std::ifstream in(SaveFileName(folder), std::ios::binary);
    if (!in) return;
    std::string text(kMaxSaveFileBytes, '\0');
    in.read(text.data(), kMaxSaveFileBytes);
    text.resize((size_t)in.gcount());
    bool cut = in.gcount() == kMaxSaveFileBytes && in.peek() != EOF;
    if (cut) {
        fprintf(stderr, "Error: %s is larger than a save file can be; only its first %ld bytes are read\n",
                SaveFileName(folder).c_str(), (long)kMaxSaveFileBytes);
        // The last line was cut in the middle: its numbers may be wrong.
        size_t lastEnd = text.rfind('\n');
        text.resize(lastEnd == std::string::npos ? 0 : lastEnd + 1);
    }
    // Either line end: a CR before the LF is text after the numbers.
    size_t from = 0;
    while (from < text.size()) {
        size_t to = text.find('\n', from);
        if (to == std::string::npos) to = text.size();
        ParseConfigLine(text.substr(from, to - from));
        from = to + 1;
    }
}
