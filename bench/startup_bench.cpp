// Start-up with every asset: all pictures and sounds, the three text caches
// and the first presented frame, against opening a bare window and presenting
// it once. Read the ratio, not the absolute times.
#include <benchmark/benchmark.h>

#include <SDL3/SDL.h>

#include "game/text_cache.h"
#include "platform/crossplatform.h"
#include "platform/loadg.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "tests/harness.h"

static void BM_BareWindowOpenAndFirstPresent(benchmark::State& state) {
    HarnessStartPlatform();
    for (auto _ : state) {
        SDL_Window* w = SDL_CreateWindow("bench", 480, 420, 0);
        SDL_Renderer* r = w ? SDL_CreateRenderer(w, nullptr) : nullptr;
        if (r) {
            SDL_RenderClear(r);
            SDL_RenderPresent(r);
            SDL_DestroyRenderer(r);
        }
        if (w) SDL_DestroyWindow(w);
    }
}
BENCHMARK(BM_BareWindowOpenAndFirstPresent)->Unit(benchmark::kMillisecond);

static void BM_StartWithEveryAssetToFirstFrame(benchmark::State& state) {
    HarnessStartPlatform();
    HarnessResetGame();
    for (auto _ : state) {
        loadg();
        CreateEnemyMessageCache();
        CreatePlayerMessageCache();
        CreateGlobalTextCache();
        RunOnePass();
        state.PauseTiming();
        FreeAssetTables();
        FreeAudioTables();
        DestroyEnemyMessageCache();
        DestroyPlayerMessageCache();
        DestroyGlobalTextCache();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartWithEveryAssetToFirstFrame)->Unit(benchmark::kMillisecond);
