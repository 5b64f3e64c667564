/*
 * Turns command-line options into global flags, then fills the asset tables: it loads the picture
 * sheets, cuts sprites from them, derives default enemy sizes and, with sound on, opens music and
 * sound files. FreeAssetTables releases every picture again and leaves each slot null. Cuts take
 * the screen's pixel format when a screen exists and the sheet's otherwise. SheetOf maps a sheet
 * value to its table, with two JX sheets taken from Main_GFX_JX.
 */
#include "platform/loadg.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <strings.h>

#include <SDL3/SDL.h>

#include "game/world.h"
#include "platform/DxLib.h"
#include "platform/assets.h"
#include "platform/sound.h"

bool sound = true;
bool HelpFlagHandled = false;
bool StartFullScreenFlag = false;
int TrapDisplay = 0;
int fast = 0;
bool PADevGamesEnabled = false;

static void PrintUsage() {
    printf("PlimboJX -- Plambo Action +JX Edition\n");
    printf("\n");
    printf("Usage: PlimboJX [--option]\n");
    printf("\n");
    printf("Options:\n");
    printf("    -h, --help               Shows this screen\n");
    printf("    -nosound, --nosound      Muted game\n");
    printf("    --fullscreen             Start in full screen\n");
    printf("    --trap-display           Show trap triggers (for testing)\n");
    printf("    --fast-death             Skip death animation\n");
    printf("\n");
    printf("    --dev-games               Enable unfinished development games\n");
}

// Nothing is set when there is no argument beyond the program name. Index 0 is scanned too, and
// unknown arguments are ignored. Only -nosound is matched without regard to case, so -NOSOUND
// works but --NOSOUND does not.
void parseArgs(int argc, char** argv) {
    if (argc < 2) return;
    for (int i = 0; i < argc; i++) {
        const char* a = argv[i];
        if (!a) continue;
        if (strcasecmp(a, "-nosound") == 0 || strcmp(a, "--nosound") == 0) sound = false;
        // Scanning goes on after help, so other options on the same line still set their flags.
        if (strcmp(a, "-h") == 0 || strcmp(a, "--help") == 0) {
            PrintUsage();
            HelpFlagHandled = true;
        }
        if (strcmp(a, "--fullscreen") == 0) StartFullScreenFlag = true;
        if (strcmp(a, "--trap-display") == 0) TrapDisplay = 1;
        if (strcmp(a, "--fast-death") == 0) fast = 1;
        if (strcmp(a, "--dev-games") == 0) PADevGamesEnabled = true;
    }
}

// Every sheet value other than the two JX ones indexes Main_GFX directly.
static SDL_Surface* SheetOf(ESheet sheet) {
    if (sheet == SHEET_JX_DECORATION) return Main_GFX_JX[0];
    if (sheet == SHEET_JX_LEVEL_ICONS) return Main_GFX_JX[11];
    return Main_GFX[sheet];
}

// Music and sound files by slot.
static const char* const kMusicFiles[] = {nullptr,          "BGM/field.ogg",  "BGM/dungeon.ogg", "BGM/star4.ogg",
                                          "BGM/castle.ogg", "BGM/puyo.ogg",   "BGM/field3.mp3"};
// Slot 0 of the music and sound tables stays empty because the loading loops start at 1, and a
// null entry leaves its slot unloaded.
static const char* const kSoundFiles[] = {
    nullptr,          "SE/jump.wav",      nullptr,           "SE/brockbreak.wav", "SE/coin.wav",
    "SE/humi.wav",    "SE/koura.wav",     "SE/dokan.wav",    "SE/brockkinoko.wav", "SE/powerup.wav",
    "SE/kirra.wav",   "SE/goal.ogg",      "SE/death.wav",    "SE/Pswitch.wav",    "SE/jumpBlock.wav",
    "SE/hintBlock.wav", "SE/4-clear.wav", "SE/allclear.wav", "SE/tekifire.wav"};
// JX sounds fill their table from slot 0.
static const char* const kJXSoundFiles[] = {"SE/pa3/so_piranhaeat.wav", "SE/pa3/so_1up.wav"};
// These keep each file list exactly as long as the table it fills.
static_assert(std::size(kMusicFiles) == std::size(Music));
static_assert(std::size(kSoundFiles) == std::size(Sounds));

// Each kind's default size is its category-3 cut times 100. For example, a 32×48 picture gives
// 3200 by 4800, while a kind at or past kSizedKindsEnd or without a cut gets 0.
static void FillEnemyDefaultSizes() {
    for (int k = 0; k < kEnemyKinds; k++) {
        SDL_Surface* pic = k < kSizedKindsEnd ? Sliced_GFX[k][3] : nullptr;
        EnemyDefaultSizeX[k] = pic ? pic->w * 100 : 0;
        EnemyDefaultSizeY[k] = pic ? pic->h * 100 : 0;
    }
    // A long thin lift-like trap and a tall column: no sprite gives their size.
    EnemyDefaultSizeX[79] = 12000;
    EnemyDefaultSizeY[79] = 1500;
    EnemyDefaultSizeX[85] = 2500;
    EnemyDefaultSizeY[85] = 30000;
}

void loadg() {
    // Cleared first so that any slot no file or cut fills stays null, which draws nothing.
    for (auto& pic : Main_GFX) pic = nullptr;
    for (auto& row : Sliced_GFX)
        for (auto& pic : row) pic = nullptr;

    // LoadGraph ends the program when a file fails to load, so past this point every listed slot
    // holds a picture.
    for (const SPictureFile& f : kMainPictureFiles) Main_GFX[f.slot] = LoadGraph(f.path, f.convert);
    for (const SPictureFile& f : kJXPictureFiles) Main_GFX_JX[f.slot] = LoadGraph(f.path, f.convert);

    // A cut from a missing sheet, or one with no width or height, stores null.
    for (const SCut& c : kJXCutList) Sliced_GFX_JX[c.number] = DerivationGraph(c.x, c.y, c.w, c.h, SheetOf(c.sheet));
    SCut cuts[kSlicedCutCount];
    // Only the first n entries that ListSlicedCuts wrote are read.
    int n = ListSlicedCuts(cuts);
    for (int i = 0; i < n; i++) {
        const SCut& c = cuts[i];
        Sliced_GFX[c.number][c.category] = DerivationGraph(c.x, c.y, c.w, c.h, SheetOf(c.sheet));
    }
    // This must follow the cuts, because the sizes are read from Sliced_GFX.
    FillEnemyDefaultSizes();

    // With sound off no audio file is opened and every slot stays empty.
    if (!sound) return;
    for (int i = 1; i < int(std::size(kMusicFiles)); i++) Music[i] = LoadMusicMem(kMusicFiles[i]);
    for (int i = 1; i < int(std::size(kSoundFiles)); i++) {
        if (kSoundFiles[i]) Sounds[i] = LoadSoundMem(kSoundFiles[i]);
    }
    for (int i = 0; i < int(std::size(kJXSoundFiles)); i++) Sounds_JX[i] = LoadSoundMem(kJXSoundFiles[i]);
}

// Each slot is set to null after it is freed, so a repeated call frees nothing twice. Music and
// sounds are not freed here.
void FreeAssetTables() {
    for (auto& row : Sliced_GFX)
        for (auto& pic : row) {
            FreeGraph(pic);
            pic = nullptr;
        }
    for (auto& pic : Sliced_GFX_JX) {
        FreeGraph(pic);
        pic = nullptr;
    }
    for (auto& pic : Main_GFX) {
        FreeGraph(pic);
        pic = nullptr;
    }
    for (auto& pic : Main_GFX_JX) {
        FreeGraph(pic);
        pic = nullptr;
    }
}
