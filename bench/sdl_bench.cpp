// The SDL backend's share: the level scene played and drawn every frame by the SDL renderer on
// an offscreen surface at the window's default size. docs/performance.md has the figures.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "bench_dir.h"
#include "board/ball_manager.h"
#include "diagnostics/autoplay/board_snapshot.h"
#include "diagnostics/autoplay/move_chooser.h"
#include "diagnostics/driver/board_locator.h"
#include "diagnostics/driver/driver.h"
#include "engine/backend/sdl/sdl_host.h"
#include "engine/backend/sdl/sdl_render_device.h"
#include "engine/platform/file_util.h"
#include "engine/render/render_system.h"
#include "engine/ui/text.h"
#include "level/game_manager.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;  // the window's default size

// The driver's game, drawn every frame through the SDL renderer instead of the headless device.
class SdlDrawnGame {
public:
    SdlDrawnGame() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        SDL_Init(SDL_INIT_VIDEO);
        IMG_Init(IMG_INIT_PNG);
        TTF_Init();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (renderer_) device_ = std::make_unique<eng::SdlRenderDevice>(renderer_, eng::SdlHost::SpritesDir());
    }
    ~SdlDrawnGame() {
        driver_.reset();  // the engine lets go of the device first
        eng::Text::measure = nullptr;
        device_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    bool ok() const { return device_ != nullptr; }

    void New(const std::string& dir) {
        driver_ = std::make_unique<Driver>();
        driver_->Handle({{"cmd", "new"}, {"data_dir", dir}, {"seed", 7}});
        eng::Engine& engine = driver_->session()->engine();
        engine.screenSize = {static_cast<float>(kWidth), static_cast<float>(kHeight)};
        engine.System<eng::RenderSystem>().SetDevice(device_.get());
        eng::SdlRenderDevice* device = device_.get();
        eng::Text::measure = [device](const std::string& t, float size, bool bold) {
            return device->MeasureText(t, size, bold);
        };
    }
    void Frame(bool draw = true) {
        device_->SetSkipDrawing(!draw);
        driver_->session()->Step(1);
        device_->FinishFrame();
        SDL_RenderFlush(renderer_);
    }
    // The next frame is painted whole, as a screen's first frame is, even when nothing moved.
    void Invalidate() {
        device_->RedrawAll();
        driver_->session()->engine().System<eng::RenderSystem>().Invalidate();
    }
    Driver& driver() { return *driver_; }

    // One chain the way the autoplayer picks it; false when the board takes none now.
    bool Move(int level) {
        GameManager* gm = GameManager::Instance();
        if (!gm || !gm->player || !gm->canChooseBall || gm->isGameOver) return false;
        BoardSnapshot board = BoardSnapshot::Read(BoardLocator::Board(), *gm->player, level);
        std::optional<ChosenMove> move = MoveChooser::Choose(board);
        if (!move) return false;
        nlohmann::json cells = nlohmann::json::array();
        for (auto [r, c] : move->cells) cells.push_back({r, c});
        return driver_->Handle({{"cmd", "drag"}, {"cells", cells}}).value("ok", false);
    }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<eng::SdlRenderDevice> device_;
    std::unique_ptr<Driver> driver_;
};

// CPU time of one 60 Hz frame of a link level mid-move: the game's frame plus the SDL renderer's
// painting of the whole screen.
void BM_SdlLevelFrame(benchmark::State& state) {
    SdlDrawnGame game;
    if (!game.ok()) {
        state.SkipWithError("no SDL software renderer");
        return;
    }
    game.New(BenchDir("sdl-frame"));
    game.driver().Handle({{"cmd", "play"}, {"level", 12}});
    game.driver().Handle({{"cmd", "step"}, {"seconds", 3}});
    game.driver().Handle({{"cmd", "press"}, {"cell", {0, 0}}});
    game.driver().Handle({{"cmd", "move"}, {"cell", {1, 1}}});
    for (auto _ : state) {
        game.Invalidate();  // held still, the chain would leave nothing to paint
        game.Frame();
    }
}
BENCHMARK(BM_SdlLevelFrame)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// Peak resident memory after five levels of a minute each, played and drawn through the SDL
// renderer (every tenth frame: the software renderer is slow, and drawing more often makes no
// new textures). The figure is the process's peak, so run this benchmark on its own.
void BM_SdlFiveLevelsPeakMemory(benchmark::State& state) {
    eng::FileUtil::SetSyncWrites(false);
    for (auto _ : state) {
        SdlDrawnGame game;
        if (!game.ok()) {
            state.SkipWithError("no SDL software renderer");
            return;
        }
        game.New(BenchDir("sdl-five"));
        for (int level : {2, 3, 4, 6, 7}) {
            game.driver().Handle({{"cmd", "play"}, {"level", level}});
            for (int frame = 0; frame < 60 * 60; ++frame) {
                if (frame % 30 == 0) game.Move(level);
                game.Frame(frame % 10 == 0);
            }
        }
    }
    eng::FileUtil::SetSyncWrites(true);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_SdlFiveLevelsPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
