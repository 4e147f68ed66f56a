/*
 * Answers with the active scene's name, or JSON null when that scene is not valid.
 */
#include "diagnostics/driver/state_sections.h"
#include "engine/core/engine.h"

namespace driver_state {

nlohmann::ordered_json Scene(eng::Engine& engine) {
    const eng::Scene& scene = engine.activeScene();
    if (!scene.IsValid()) return nullptr;
    return scene.name;
}

}  // namespace driver_state
