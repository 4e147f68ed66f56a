#pragma once
// The demo's scene: a sky, glossy balls that pop in, a pointer trail and the overlay UI.
#include "engine/core/scene.h"

namespace demo {

void BuildDemoScene(eng::Scene& scene);

}  // namespace demo
