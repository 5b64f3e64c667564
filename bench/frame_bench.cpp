// Whole frames of the game measured against a bare clear-and-present of the
// same picture in the same run; read the ratio, not the absolute times.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "game/backgrounds.h"
#include "game/effects.h"
#include <cstdio>

#include "game/frame.h"
#include "game/levels.h"
#include "game/world.h"
#include "game/global_vars.h"
#include "game/lifts.h"
#include "game/messages.h"
#include "game/entities.h"
#include "platform/DxLib.h"
#include "platform/capture.h"
#include "platform/config.h"
#include "platform/crossplatform.h"
#include "platform/screen.h"
#include "platform/sdl_includer.h"
#include "tests/harness.h"

static void BM_BareClearAndPresent(benchmark::State& state) {
    HarnessStartPlatform();
    for (auto _ : state) {
        setcolor(0, 0, 0);
        FillScreen();
        PresentScreen();
    }
}
BENCHMARK(BM_BareClearAndPresent);

static void BM_TitleFrame(benchmark::State& state) {
    HarnessStartPlatform();
    HarnessResetGame();
    for (auto _ : state) RunOnePass();
}
BENCHMARK(BM_TitleFrame);

static void BM_IntermissionFrame(benchmark::State& state) {
    HarnessStartPlatform();
    HarnessResetGame();
    for (auto _ : state) {
        PlimboState = STATE_INTERMISSION;
        PlimboStateTimer = 0;
        RunOnePass();
    }
}
BENCHMARK(BM_IntermissionFrame);

// The busiest section of world 1, the castle 1-4: every block, spawn point
// and object of its build scanned each frame with the hero running on.
static void BM_World1CastleFrame(benchmark::State& state) {
    HarnessStartPlatform();
    HarnessResetGame();
    currentGame = 0;
    PlimboWorld = 1;
    PlimboLevel = 4;
    PlimboSection = 0;
    PlimboState = STATE_IN_GAME;
    InGameInitialized = 0;
    RunOnePass();
    for (auto _ : state) {
        PlimboState = STATE_IN_GAME;
        PlayerHealth = 1;
        PlayerX = 12000;
        PlayerY = 6000;
        RunOnePass();
    }
}
BENCHMARK(BM_World1CastleFrame);

// One enemy update and drawing with all 24 slots live on a floor of blocks.
static void BM_AllEnemySlotsLive(benchmark::State& state) {
    HarnessStartPlatform();
    HarnessResetGame();
    ClearAllEnemies();
    BlockClearAll();
    ObjectClearAll();
    fx = fy = 0;
    for (int i = 0; i < 200; i++) {
        BlockX[i] = (i % 20) * 3000;
        BlockY[i] = 36000 + (i / 20) * 3000;  // a floor ten rows deep
        BlockType[i] = 5;
    }
    PlayerY = -100000;
    for (auto _ : state) {
        state.PauseTiming();
        for (int s = 0; s < kEnemySlots; s++) {
            EnemyX[s] = 2000 + s * 1900;
            EnemyY[s] = 30000;
            EnemyType[s] = s % 3 == 0 ? ENEMY_SHELL_JIEN : ENEMY_JIEN;
            EnemySizeX[s] = 3000;
            EnemySizeY[s] = 3000;
            EnemyMovementType[s] = 1;
        }
        state.ResumeTiming();
        HandleEnemies();
        RenderEnemies();
        RenderEnemiesTwo();
    }
}
BENCHMARK(BM_AllEnemySlotsLive);

// The drawing facade: a hundred 29 by 29 sprites or primitives per frame,
// against a hundred plain surface blits of the same sprite.
static SDL_Surface* BenchSprite() {
    static SDL_Surface* sprite = [] {
        SDL_Surface* s = SDL_CreateSurface(29, 29, screen->format);
        SDL_FillSurfaceRect(s, nullptr, SDL_MapSurfaceRGB(s, 200, 100, 50));
        SDL_SetSurfaceColorKey(s, true, SDL_MapSurfaceRGB(s, 153, 255, 255));
        return s;
    }();
    return sprite;
}

static void BM_PlainSurfaceBlits(benchmark::State& state) {
    HarnessStartPlatform();
    SDL_Surface* sprite = BenchSprite();
    for (auto _ : state) {
        for (int i = 0; i < 100; i++) {
            SDL_Rect at = {(i * 37) % 450, (i * 53) % 390, 29, 29};
            SDL_BlitSurface(sprite, nullptr, screen, &at);
        }
    }
}
BENCHMARK(BM_PlainSurfaceBlits);

static void BM_FacadePlainDraws(benchmark::State& state) {
    HarnessStartPlatform();
    SDL_Surface* sprite = BenchSprite();
    mirror = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100; i++) drawimage(sprite, (i * 37) % 450, (i * 53) % 390);
    }
}
BENCHMARK(BM_FacadePlainDraws);

static void BM_FacadeMirroredDraws(benchmark::State& state) {
    HarnessStartPlatform();
    SDL_Surface* sprite = BenchSprite();
    for (auto _ : state) {
        for (int i = 0; i < 100; i++) DrawTurnGraphZ((i * 37) % 450, (i * 53) % 390, sprite);
    }
}
BENCHMARK(BM_FacadeMirroredDraws);

static void BM_FacadeCutAndDraw(benchmark::State& state) {
    HarnessStartPlatform();
    SDL_Surface* sprite = BenchSprite();
    mirror = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100; i++) drawimage(sprite, (i * 37) % 450, (i * 53) % 390, 0, 0, 29, 29);
    }
}
BENCHMARK(BM_FacadeCutAndDraw);

static void BM_FacadePrimitives(benchmark::State& state) {
    HarnessStartPlatform();
    setcolor(255, 255, 255);
    for (auto _ : state) {
        for (int i = 0; i < 25; i++) {
            int x = (i * 37) % 450, y = (i * 53) % 390;
            fillrect(x, y, 29, 29);
            drawrect(x, y, 29, 29);
            drawline(x, y, x + 29, y + 29);
            fillarc(x + 14, y + 14, 14, 10);
        }
    }
}
BENCHMARK(BM_FacadePrimitives);

// A stage with every world table full, in view, one whole frame of play.
static void FillEveryTable() {
    StageClear();
    for (int i = 0; i < kBlockSlots; i++) BlockCreate(i % 17, i % 14, 1 + i % 8, 0, -1);
    for (int i = 0; i < kObjectSlots; i++) ObjectCreate(i % 16, 4 + i % 9, 2, 1, 1, 0, -1);
    for (int i = 0; i < kLiftSlots; i++) CreateLift(i % 16, 3 + i % 10, 3, 0, 0, 0, -1);
    for (int i = 0; i < kEnemySlots; i++) CreateEnemy(i % 16, 5 + i % 8, 0, 0, i % 10, 0, 0, 0, -1);
    for (int i = 0; i < kEnemyAppearSlots; i++) QueueEnemyAppear(i % 16, 2 + i % 11, i % 10, 0, -1, -1);
    for (int i = 0; i < kEffectSlots; i++) CreateEffect(i % 16, 1 + i % 12, 0, 0, 0, 0, 1, 1, 0, 1000000, -1);
    for (int i = 0; i < kBackgroundSlots; i++) CreateBackground(i % 16, 10, i % 5, -1);
}

static void BM_FullTablesStageFrame(benchmark::State& state) {
    HarnessStartPlatform();
    HarnessResetGame();
    FillEveryTable();
    PlimboState = STATE_IN_GAME;
    InGameInitialized = 1;
    for (auto _ : state) {
        PlimboState = STATE_IN_GAME;
        InGameInitialized = 1;
        RunOnePass();
    }
    StageClear();
}
BENCHMARK(BM_FullTablesStageFrame);

// The recorder's cost per frame, added to the frame itself: a picture of a
// few colours (the usual game picture, kept exact) and one of a colour per
// pixel (reduced to 256 by median cut).
static void FewColourPicture() {
    setcolor(160, 180, 250);
    FillScreen();
    for (int i = 0; i < 100; i++) {
        SDL_Rect r = {(i * 37) % 450, (i * 53) % 390, 29, 29};
        SDL_FillSurfaceRect(screen, &r, SDL_MapSurfaceRGB(screen, (Uint8)(i * 40), (Uint8)(i * 7), 50));
    }
}

static void ManyColourPicture() {
    for (int y = 0; y < screen->h; y++) {
        for (int x = 0; x < screen->w; x++) {
            SDL_WriteSurfacePixel(screen, x, y, (Uint8)(x / 2), (Uint8)(y * 255 / screen->h), (Uint8)(x ^ y), 255);
        }
    }
}

static void RecordFrames(benchmark::State& state, void (*picture)()) {
    HarnessStartPlatform();
    picture();
    std::string path = std::string(GetSavePath()) + "/bench-recording.gif";
    if (!StartRecordingTo(path)) {
        state.SkipWithError("no recording");
        return;
    }
    for (auto _ : state) RecordFrame(33);
    StopRecording();
    std::remove(path.c_str());
}

static void BM_RecordFrameFewColours(benchmark::State& state) { RecordFrames(state, FewColourPicture); }
BENCHMARK(BM_RecordFrameFewColours);

static void BM_RecordFrameManyColours(benchmark::State& state) { RecordFrames(state, ManyColourPicture); }
BENCHMARK(BM_RecordFrameManyColours);

// A stage frame with every platform, effect, decoration and bubble slot in
// use over the view: the most the world tables ever ask of one frame.
static void FillEveryWorldTable() {
    for (int i = 0; i < kLiftSlots; i++) {
        LiftX[i] = 2000 * i;
        LiftY[i] = 20000 + 500 * i;
        LiftSizeX[i] = 9000;
        LiftType[i] = i % 16;
        LiftMovementType[i] = i % 8;
        LiftVelX[i] = 100;
        LiftVelY[i] = 0;
        LiftFrictionY[i] = 0;
    }
    for (int i = 0; i < kEffectSlots; i++) {
        CreateEffectLegacy(200 * i, 20000, 300, -1000, 0, 160, 1000, 1000, i % 6, 1000000);
    }
    for (int i = 0; i < kBackgroundSlots; i++) {
        BackgroundX[i] = 1100 * i;
        BackgroundY[i] = 30000;
        BackgroundType[i] = i % 6;
    }
    for (int i = 0; i < kEnemySlots; i++) {
        EnemyX[i] = 2000 * i;
        EnemyY[i] = 25000;
        EnemySizeX[i] = EnemySizeY[i] = 3000;
        EnemyMovementType[i] = 1;
        SetEnemyMessage(i, 1001 + i % 8, 1000000);
    }
    SetPlayerMessage(PLAYER_MSG_STABBED);
}

static void BM_BusyWorldFrame(benchmark::State& state) {
    HarnessStartPlatform();
    HarnessResetGame();
    PlimboState = STATE_IN_GAME;
    InGameInitialized = 1;
    PlayerHealth = 1;
    FillEveryWorldTable();
    for (auto _ : state) {
        RunOnePass();
        RenderBackground();
        RenderEffects();
        RenderLifts();
        HandlePlayerMessage();
        HandleEnemiesMessages();
        PlayerMessageTimer = 30;
    }
}
BENCHMARK(BM_BusyWorldFrame);

// Prints each benchmark's time as a ratio to the bare clear-and-present of
// the same run, after the usual table.
struct RatioReporter : benchmark::ConsoleReporter {
    std::vector<std::pair<std::string, double>> times;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) times.emplace_back(r.benchmark_name(), r.GetAdjustedRealTime());
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatios() const {
        double base = 0;
        for (const auto& [name, time] : times) {
            if (name.rfind("BM_BareClearAndPresent", 0) == 0) base = time;
        }
        if (base <= 0) return;
        for (const auto& [name, time] : times) printf("ratio %-28s %6.2f x bare clear-and-present\n", name.c_str(), time / base);
    }
};

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
