#include "game/title.h"

#include "game/frame.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <string>

#include "game/effects.h"
#include "game/entities.h"
#include "game/global_vars.h"
#include "game/levels.h"
#include "game/lifts.h"
#include "platform/assets.h"
#include "game/pause.h"
#include "game/player.h"
#include "platform/DxLib.h"
#include "platform/crossplatform.h"
#include "platform/loadg.h"
#include "platform/picture_size.h"
#include "platform/sound.h"

bool PlimboStartGame = false;
bool MustWaitReleaseKey = false;
int prevGame = -1;

static std::string author;

constexpr uint32_t kKeyReturn = 13, kKeyZ = 122, kKeyZero = 48;
constexpr uint32_t kKeyLeft = 0x40000050, kKeyRight = 0x4000004F;

enum ETitleOffer { OFFER_ALWAYS, OFFER_DEV_GAMES, OFFER_NEVER };

struct STitleGame {
    int game;
    ETitleOffer offer;
    const char* author;
    int authorY;
};

// In the order Right steps through them.
static const STitleGame kTitleGames[] = {
    {0, OFFER_ALWAYS, "Originally by Ferno & Dorvin", 30},
    {300, OFFER_DEV_GAMES, "Originally by Brenwick", 100},
    {1350, OFFER_DEV_GAMES, "Pirrox", 125},
    {1500, OFFER_ALWAYS, "Originally by Tusheval", 100},
    {3000, OFFER_NEVER, "By +JX", 130},
    {50000, OFFER_ALWAYS, "Mod By +JX", 220},
};

static const STitleGame* FindTitleGame(int game) {
    for (const STitleGame& g : kTitleGames) {
        if (g.game == game) return &g;
    }
    return nullptr;
}

static bool Offered(const STitleGame& g) {
    return g.offer == OFFER_ALWAYS || (g.offer == OFFER_DEV_GAMES && PADevGamesEnabled);
}

// Walking the integers one by one until an offered game comes up is the same
// as taking the nearest offered game in the table, with 0 and 50000 (always
// offered) as the wrap-around ends.
int NextSelectableGame(int game, int step) {
    if (step > 0) {
        for (const STitleGame& g : kTitleGames) {
            if (g.game > game && Offered(g)) return g.game;
        }
        return 0;
    }
    for (int i = (int)(sizeof kTitleGames / sizeof kTitleGames[0]) - 1; i >= 0; i--) {
        if (kTitleGames[i].game < game && Offered(kTitleGames[i])) return kTitleGames[i].game;
    }
    return 50000;
}

const char* TitleAuthorLine() { return author.c_str(); }

int TitleAuthorX() { return 240 - (int)(author.size() * 9) / 2; }

void TitleWaitToReleaseKey() { MustWaitReleaseKey = true; }

void GoToTitleScreen() {
    PlimboState = STATE_TITLE;
    InGameInitialized = 0;
    StopMusic();
}

struct SDigitLevel {
    uint32_t key;
    int world, level;
};
static const SDigitLevel kDigitLevels[] = {
    {49, 1, 1}, {50, 1, 2}, {51, 1, 3}, {52, 1, 4}, {53, 2, 1}, {54, 2, 2}, {55, 2, 3}, {56, 2, 4}, {57, 3, 1},
};

static bool change_game_key_pressed = false;

void HandleTitleKeys() {
    // The count only tells a fresh entry (at most 10) from a running title:
    // it stops rising instead of wrapping round to a "fresh" negative value.
    if (PlimboStateTimer < INT_MAX) PlimboStateTimer += 1;
    if (PlimboStateTimer <= 10) {
        PlimboStateTimer = 11;
        PlimboWorld = 1;
        PlimboLevel = 1;
        PlimboSection = 0;
        PlimboRandomMode = 0;
    }

    if (MustWaitReleaseKey) {
        if (CheckHitKey(kKeyZ) || CheckHitKey(kKeyReturn)) return;
        MustWaitReleaseKey = false;
    }

    if (currentGame == 0) {
        // Tested from 1 to 9, so with several held the highest wins.
        for (const SDigitLevel& d : kDigitLevels) {
            if (CheckHitKey(d.key)) {
                PlimboWorld = d.world;
                PlimboLevel = d.level;
                PlimboSection = 0;
            }
        }
        if (CheckHitKey(kKeyZero)) {
            PlimboRandomMode = 1;
            PlimboStartGame = true;
        }
    }

    if (CheckHitKey(kKeyReturn) || CheckHitKey(kKeyZ)) TogglePauseState(PAUSE_STATE_LEVEL_SELECT);

    // One change per press of either arrow: the flag drops only once both
    // are up (clearing it while Left is still held changed the game every
    // second frame).
    bool left = CheckHitKey(kKeyLeft), right = CheckHitKey(kKeyRight);
    if (!left && !right) {
        change_game_key_pressed = false;
    } else if (!change_game_key_pressed) {
        change_game_key_pressed = true;
        // A change in the frame that opened the level select or started a
        // level would show another game's unlocks or start the wrong game.
        if (PlimboState == STATE_TITLE && !PlimboStartGame) currentGame = NextSelectableGame(currentGame, left ? -1 : 1);
    }

    if (PlimboStartGame) {
        PlimboState = STATE_INTERMISSION;
        InGameInitialized = 0;
        PlimboStateTimer = 0;
        PlayerLives = 2;
        CurrentPlayerCheckpoint = 0;
        PlimboStartGame = false;
    }
}

static void BuildAttractStage() {
    ResetForStageStart();
    StageClear();
    stage();
}

void UpdateTitleScreen() {
    if (PlimboState != STATE_TITLE) return;
    if (prevGame != currentGame) {
        if (const STitleGame* g = FindTitleGame(currentGame)) author = g->author;
        prevGame = currentGame;
        InGameInitialized = 0;
    }
    if (InGameInitialized == 0) BuildAttractStage();
    // The attract stage plays by itself: no input, no scrolling.
    HandlePlayer();
    PlayerAction[0] = 0;
    PlayerAction[4] = 0;
    HandleLifts();
    HandleEffects();
    PlaceEnemies();
    HandleEnemies();
}

// A picture drawn centred on the 480 pixel wide picture.
static void DrawCentred(SDL_Surface* pic, int y) { DrawGraphZ(240 - PlimboJXGetPictureWidth(pic) / 2, y, pic); }

static void DrawAuthorLine(int y) { str(author.c_str(), TitleAuthorX(), y); }

static void RenderFirstGameTitle(int authorY) {
    setcolor(0, 0, 0);
    str("+JX Edition", 186, 120);
    DrawGraphZ(50, 60, MainPicture(30));
    if (GetNowCount() % 5000 < 2500) {
        str("Enterキーを押せ!!", 160, 250);
    } else {
        SetFontSize(20);
        str("Prece Enter Key ", 160, 250);
        str("Prece Enter Key ", 161, 250);
        SetFontSize(16);
    }
    DrawAuthorLine(authorY);
}

static void RenderJamTitle(int authorY) {
    PlimboJXSetFontFile(1);
    SDL_Surface* logo = MainPictureJX(14);
    PlimboJXDrawGraphScaled(240 - PlimboJXGetPictureWidth(logo), 100, 2, 2, logo);
    setcolor(255, 255, 255);
    str("Play Game", 195, 250);
    SDL_Surface* item = SlicedPicture(1, 2);
    DrawGraphZ((int)(195.0f - 1.5f * (float)PlimboJXGetPictureWidth(item)), 240, item);
    setcolor(231, 147, 31);
    DrawAuthorLine(authorY);
    DrawString(TitleAuthorX(), 140, "LUXJAM", color);
    DrawString(TitleAuthorX(), 155, "2―0―2―1", color);
    setcolor(0, 0, 0);
    str("+JX Remake", 191, 185);
}

void RenderTitleScreen() {
    const STitleGame* g = FindTitleGame(currentGame);
    switch (currentGame) {
        case 0:
            RenderFirstGameTitle(g->authorY);
            break;
        case 300:
            DrawCentred(MainPictureJX(1), 20);
            setcolor(0, 0, 0);
            str("+JX Remake", 191, 120);
            DrawAuthorLine(g->authorY);
            break;
        case 1350:
            RenderJamTitle(g->authorY);
            break;
        case 1500:
            setcolor(0, 0, 0);
            str("+JX Edition", 186, 120);
            DrawCentred(MainPictureJX(12), 20);
            setcolor(170, 0, 0);
            str("Prece Enter For Hell.", 160, 250);
            setcolor(0, 0, 0);
            DrawAuthorLine(g->authorY);
            break;
        case 3000:
            DrawCentred(MainPictureJX(13), 20);
            setcolor(170, 0, 0);
            str(PlayerState == 200 ? "You're too slow... ._." : "Press Enter to save Plambo!", 160, 250);
            setcolor(0, 0, 0);
            DrawAuthorLine(g->authorY);
            break;
        case 50000:
            DrawCentred(MainPictureJX(20), 80);
            setcolor(0, 0, 0);
            str("Thanks for playing!", 170, 278);
            DrawAuthorLine(g->authorY);
            break;
        default:
            break;
    }

    // Two mirrored arrows swing in and out together by up to 10 pixels.
    PlimboJXSetFontFile(0);
    float ticks = (float)GetNowCount();
    int b = (int)(cosf(ticks * 0.01f / 2.5f) * 10.0f);
    SDL_Surface* arrow = MainPictureJX(15);
    int w = PlimboJXGetPictureWidth(arrow), h = PlimboJXGetPictureHeight(arrow);
    DrawGraphZ(15 + b, 210 - h / 2, arrow);
    DrawTurnGraphZ(480 - (15 + b) - w, 210 - h / 2, arrow);
}
