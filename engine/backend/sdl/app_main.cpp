#include "engine/backend/sdl/app_main.h"

#include <cstdio>

#include "engine/audio/audio_system.h"
#include "engine/core/random.h"
#include "engine/platform/application.h"
#include "engine/render/render_system.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"

namespace eng {
namespace {

bool WantsHelp(const AppOptions& o) {
    for (const std::string& a : o.rest)
        if (a == "-h" || a == "--help") return true;
    return false;
}

void ApplyOptions(const AppOptions& o) {
    if (o.seed) Random::InitState(*o.seed);
    if (!o.dataDir.empty()) Application::SetPersistentDataPath(o.dataDir);
}

void HandLinksToSdl(bool offscreen) {
    if (offscreen) return;  // a screenshot run never starts a browser; the link is only remembered
    Application::SetOpenURLHandler([](const std::string& url) { SDL_OpenURL(url.c_str()); });
}

// The engine draws into the host's device and measures labels with its fonts.
void ConnectRendering(Engine& engine, SdlHost& host) {
    engine.System<RenderSystem>().SetDevice(&host.device());
    SdlRenderDevice* device = &host.device();
    Text::measure = [device](const std::string& text, float size, bool bold) {
        return device->MeasureText(text, size, bold);
    };
}

void DisconnectRendering(Engine& engine) {
    if (auto* render = engine.FindSystem<RenderSystem>()) render->SetDevice(nullptr);
    Text::measure = nullptr;
}

// The sound card pulls from the mixer; a screenshot run stays silent and advances sound by frames.
// The window opens the sound device after its first frame is on screen: opening it can take
// longer than everything before.
void ConnectAudio(Engine& engine, SdlHost& host) {
    if (host.offscreen()) return;
    AudioSystem* audio = &engine.System<AudioSystem>();  // created here, on the game thread
    if (host.audio().Open([audio](float* out, int frames, int rate) { audio->Mix(out, frames, rate); }))
        audio->SetDeviceMixing(true);
}

}  // namespace

int AppMain(int argc, char** argv, const std::string& title, const AppBuilder& build) {
    AppOptions options;
    if (std::string error = AppOptions::Parse(argc, argv, options); !error.empty()) {
        std::fprintf(stderr, "%s: %s\n%s\n", argv[0], error.c_str(), AppOptions::Usage());
        return 2;
    }
    if (WantsHelp(options)) {
        std::printf("%s\n", AppOptions::Usage());
        return 0;
    }
    ApplyOptions(options);
    Engine engine;
    int code = 1;
    {
        SdlHost host(engine, options, title);
        if (!host.Open()) return 1;
        HandLinksToSdl(host.offscreen());
        ConnectRendering(engine, host);
        host.SetAfterFirstPresent([&engine, &host] { ConnectAudio(engine, host); });
        if (build(engine, host)) code = host.Run();
        Tweens::KillAll();  // the run is over: no tween callback should fire during teardown
        host.audio().Close();  // before the mixer it calls goes away with the engine
        DisconnectRendering(engine);
        Application::SetOpenURLHandler(nullptr);
    }
    return code;
}

}  // namespace eng
