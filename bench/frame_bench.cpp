// Whole frames of the game measured against a bare clear-and-present of the
// same picture in the same run; read the ratio, not the absolute times.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "game/frame.h"
#include "game/levels.h"
#include "game/world.h"
#include "game/global_vars.h"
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

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
