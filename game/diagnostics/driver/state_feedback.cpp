// What the player hears and feels, counted since the last "state".
#include "diagnostics/driver/state_sections.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "sdk/haptics/haptics_plugin.h"

using json = nlohmann::ordered_json;

namespace driver_state {

json Sounds(eng::Engine& engine) {
    json out = json::array();
    eng::AudioSystem& audio = engine.System<eng::AudioSystem>();
    for (const eng::PlayedSound& s : audio.played()) out.push_back(s.clip);
    audio.ClearPlayed();
    return out;
}

json Haptics(int& baseline) {
    int now = hapticsdk::HapticsPlugin::tapCount();
    int taps = now - baseline;
    baseline = now;
    return taps;
}

}  // namespace driver_state
