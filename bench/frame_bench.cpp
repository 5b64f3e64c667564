// Whole frames of the game measured against a bare clear-and-present of the
// same picture in the same run; read the ratio, not the absolute times.
#include <benchmark/benchmark.h>

#include "game/frame.h"
#include "game/global_vars.h"
#include "platform/DxLib.h"
#include "platform/crossplatform.h"
#include "platform/screen.h"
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

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
