// Cost of one headless frame of a busy scene: 500 sprites, 200 running tweens, 100 routines.
#include <benchmark/benchmark.h>

#include "engine/backend/headless/headless_host.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/routine.h"
#include "engine/tween/tweens.h"

namespace {

// Wakes four times a second without ever finishing, so the number of live routines stays constant
// while frames are measured.
struct Pulse : eng::Component {
    eng::Routine Loop() {
        for (;;) co_await eng::WaitForSeconds(0.25);
    }
    void Start() override { StartCoroutine(Loop()); }
};

void BuildBusyScene() {
    auto* cam = eng::GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<eng::Camera>()->orthographicSize = 5;
    const char* sprites[] = {"Ball_Bule", "Ball_Green", "Ball_Orange", "Ball_Purple", "Ball_Red"};
    for (int i = 0; i < 500; ++i) {
        auto* go = eng::GameObject::Create("ball");
        // Twenty columns by 25 rows, 0.4 apart: ball 499 lands in column 19, row 24, at about
        // (3.6, 4.6).
        go->transform()->SetPosition({(i % 20) * 0.4f - 4, (i / 20) * 0.4f - 5, 0});
        go->AddComponent<eng::SpriteRenderer>(sprites[i % 5]);
        // Endless loops keep the tweens running however many iterations the benchmark takes; a
        // finite tween would end and make later frames cheaper.
        if (i < 200)
            go->transform()->DOScale(0.5f, 1.0f).SetLoops(-1, eng::LoopType::Yoyo);
        if (i < 100) go->AddComponent<Pulse>();
    }
}

void BM_HeadlessFrame(benchmark::State& state) {
    eng::Debug::SetEcho(false);
    // The engine is declared before the host that refers to it, so it is also destroyed after it.
    eng::Engine engine;
    eng::HeadlessHost host(engine);
    BuildBusyScene();
    host.StepFrames(120);  // warm up: starts run, buffers reach their size
    for (auto _ : state) host.StepFrames(1);
    state.counters["objects"] = static_cast<double>(engine.objectCount());
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
