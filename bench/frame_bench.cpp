// Whole frames of the game measured against a bare clear-and-present of the
// same picture in the same run; read the ratio, not the absolute times.
#include <benchmark/benchmark.h>

#include "game/frame.h"
#include "game/global_vars.h"
#include "platform/DxLib.h"
#include "platform/crossplatform.h"
#include "platform/screen.h"
#include "platform/sdl_includer.h"
#include "tests/harness.h"

static void BM_BareClearAndPresent(benchmark::State& state) {
    HarnessStartPlatform();
    // Everything inside the loop is timed; platform start-up happens once, before the loop.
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
    // Each iteration is one pass of the game loop from the state HarnessResetGame left, and that
    // state carries on from one pass to the next.
    for (auto _ : state) RunOnePass();
}
BENCHMARK(BM_TitleFrame);

static void BM_IntermissionFrame(benchmark::State& state) {
    HarnessStartPlatform();
    HarnessResetGame();
    for (auto _ : state) {
        // The state and its timer are reset on every iteration, so each pass measures an
        // intermission frame at its first tick rather than wherever the previous pass left it.
        PlimboState = STATE_INTERMISSION;
        PlimboStateTimer = 0;
        RunOnePass();
    }
}
BENCHMARK(BM_IntermissionFrame);

// The drawing facade: a hundred 29 by 29 sprites or primitives per frame,
// against a hundred plain surface blits of the same sprite.
static SDL_Surface* BenchSprite() {
    // The sprite is made once, on the first call, in the screen's format, so HarnessStartPlatform
    // must run before that first call. The colour key differs from the fill colour, so no pixel is
    // keyed out.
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
            // For example, i = 13 gives x = 481 % 450 = 31 and y = 689 % 390 = 299; the facade
            // benchmarks use the same spread of places.
            SDL_Rect at = {(i * 37) % 450, (i * 53) % 390, 29, 29};
            SDL_BlitSurface(sprite, nullptr, screen, &at);
        }
    }
}
BENCHMARK(BM_PlainSurfaceBlits);

static void BM_FacadePlainDraws(benchmark::State& state) {
    HarnessStartPlatform();
    SDL_Surface* sprite = BenchSprite();
    // The global is set before timing so that a value left by an earlier benchmark cannot change
    // what drawimage does.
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
        // The source rectangle 0, 0, 29, 29 covers the whole sprite.
        for (int i = 0; i < 100; i++) drawimage(sprite, (i * 37) % 450, (i * 53) % 390, 0, 0, 29, 29);
    }
}
BENCHMARK(BM_FacadeCutAndDraw);

static void BM_FacadePrimitives(benchmark::State& state) {
    HarnessStartPlatform();
    setcolor(255, 255, 255);
    for (auto _ : state) {
        // Twenty-five groups of four primitives make the hundred draws per frame that the sprite
        // benchmarks use.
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

int main(int argc, char** argv) {
    // Initialize takes the benchmark flags from argc and argv before any benchmark runs.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
