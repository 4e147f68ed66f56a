// The autoplayer's speed, the level scene's frame cost mid-move and start-up, all on the headless
// backend. docs/performance.md has the figures and the commands.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench_dir.h"
#include "diagnostics/autoplay/autoplayer.h"
#include "diagnostics/driver/driver.h"
#include "diagnostics/driver/driver_session.h"
#include "diagnostics/driver/level_start.h"
#include "engine/core/game_object.h"
#include "engine/render/render_system.h"
#include "engine/platform/file_util.h"
#include "startup/loading_progress.h"

namespace {

// Game seconds played per wall second by one worker on whole attempts, every animation included.
void BM_SimAttempt(benchmark::State& state) {
    eng::FileUtil::SetSyncWrites(false);  // as the sim's workers run
    Autoplayer player(BenchDir("sim"));
    double game = 0, wall = 0;
    unsigned long long seed = 1;
    for (auto _ : state) {
        AttemptResult r = player.Play(static_cast<int>(state.range(0)), seed++);
        game += r.gameSeconds;
        wall += r.wallSeconds;
    }
    eng::FileUtil::SetSyncWrites(true);
    state.counters["game_s_per_wall_s"] = wall > 0 ? game / wall : 0;
    state.counters["game_s_per_attempt"] = benchmark::Counter(game, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SimAttempt)->Arg(2)->Arg(42)->Unit(benchmark::kMillisecond)->Iterations(5);

// Kept out of line so callgrind can count the measured frames alone:
//   valgrind --tool=callgrind --toggle-collect='*StepMeasuredFrame*' ...
// and divide by the calls of StepMeasuredFrame (callgrind_annotate --tree=caller): the warm-up
// runs of the benchmark library are collected too, so its iteration count is not the divisor.
[[gnu::noinline]] void StepMeasuredFrame(DriverSession& session) { session.Step(1); }

// One 60 Hz frame of the level scene with a chain held under the pointer. Argument 0 holds the
// finger still, so nearly every frame is skipped. Argument 1 moves it a few pixels every frame
// within the ball it is on, so the chain's line follows it and every frame is drawn: the draw
// list keeps the pieces nothing touched. Argument 2 is the same frame with every piece redrawn,
// the cost of a frame built from nothing.
void BM_LevelFrameMidMove(benchmark::State& state) {
    Driver driver;
    driver.Handle({{"cmd", "new"}, {"data_dir", BenchDir("frame")}, {"seed", 3}});
    driver.Handle({{"cmd", "play"}, {"level", 2}});
    driver.Handle({{"cmd", "step"}, {"seconds", 3}});
    driver.Handle({{"cmd", "press"}, {"cell", {0, 0}}});
    nlohmann::json moved = driver.Handle({{"cmd", "move"}, {"cell", {1, 1}}});
    eng::Vector2 finger{moved["screen"][0].get<float>(), moved["screen"][1].get<float>()};
    DriverSession& session = *driver.session();
    const eng::HeadlessDevice& device = session.host().device();
    eng::RenderSystem& render = session.engine().System<eng::RenderSystem>();
    int64_t mode = state.range(0);
    uint64_t drawn = device.framesDrawn(), skipped = device.framesSkipped();
    int frame = 0;
    double redrawn = 0, kept = 0, canvasesRedrawn = 0;
    for (auto _ : state) {
        if (mode >= 1) {
            float step = static_cast<float>(++frame % 8) - 4;
            session.host().PointerMove({finger.x + step, finger.y - step});
        }
        if (mode == 2) render.RedrawPieces();
        StepMeasuredFrame(session);
        if (!render.drewLastFrame()) continue;
        redrawn += render.stats().piecesDrawn;
        kept += render.stats().piecesKept;
        canvasesRedrawn += render.stats().canvasesDrawn;
    }
    // Frames that painted something new; the others were not submitted.
    double frames = static_cast<double>(device.framesDrawn() - drawn + device.framesSkipped() - skipped);
    double shown = static_cast<double>(device.framesDrawn() - drawn);
    state.counters["drawn_share"] = frames > 0 ? shown / frames : 0;
    // Per drawn frame: renderers redrawn and kept, root canvases walked.
    state.counters["redrawn"] = shown > 0 ? redrawn / shown : 0;
    state.counters["kept"] = shown > 0 ? kept / shown : 0;
    state.counters["canvases"] = shown > 0 ? canvasesRedrawn / shown : 0;
}
BENCHMARK(BM_LevelFrameMidMove)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void ZeroLoadingBar(DriverSession& s) {
    for (eng::GameObject* root : s.engine().RootObjects(&s.engine().activeScene()))
        for (LoadingProgress* bar : root->GetComponentsInChildren<LoadingProgress>()) bar->loadNeedTime = 0;
}

// From a fresh engine to the first drawn frame of the boot scene.
void BM_StartupFirstFrame(benchmark::State& state) {
    std::string dir = BenchDir("boot");
    for (auto _ : state) {
        DriverSession s(dir, 1);
        s.Step(1);
    }
}
BENCHMARK(BM_StartupFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

// From a fresh engine to the home scene ready, the loading bar's time set to zero.
void BM_StartupHomeReady(benchmark::State& state) {
    std::string dir = BenchDir("home");
    for (auto _ : state) {
        DriverSession s(dir, 1);
        s.Step(1);
        ZeroLoadingBar(s);
        for (int i = 0; i < 60 * 30 && !LevelStart::HomeReady(); ++i) s.Step(1);
    }
}
BENCHMARK(BM_StartupHomeReady)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
