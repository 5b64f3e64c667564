#include "platform/loadg.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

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

void parseArgs(int argc, char** argv) {
    if (argc < 2) return;
    for (int i = 0; i < argc; i++) {
        const char* a = argv[i];
        if (!a) continue;
        if (strcasecmp(a, "-nosound") == 0 || strcmp(a, "--nosound") == 0) sound = false;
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

void loadg() {}

void FreeAssetTables() {}
