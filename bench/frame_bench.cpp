// Whole frames of the game measured against a bare clear-and-present of the
// same picture in the same run; read the ratio, not the absolute times.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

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
