// Whole frames of the game measured against a bare clear-and-present of the
// same picture in the same run; read the ratio, not the absolute times.
#include <benchmark/benchmark.h>

#include "game/entities.h"
#include "game/frame.h"
#include "game/global_vars.h"
#include "game/world.h"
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

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
