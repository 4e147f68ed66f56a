/*
 * Sizes the backdrop once at start from the screen width and keeps its object across scene loads.
 */
#include "ads/banner.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace {
constexpr float kExtraWidth = 640;
constexpr float kWidthPerHeight = 6.4f;
constexpr int kExtraHeight = 25;
}  // namespace

void Banner::Start() {
    eng::DontDestroyOnLoad(gameObject);
    if (!banner) banner = gameObject->rectTransform();
    if (!banner) return;
    banner->sizeDelta = SizeFor(eng::Engine::Get().screenSize.x);
}

eng::Vector2 Banner::SizeFor(float screenWidth) {
    // The quotient is cut to a whole number before the extra height is added: a width of 1000
    // gives 1640 by 156 + 25 = 181.
    return {screenWidth + kExtraWidth, static_cast<float>(static_cast<int>(screenWidth / kWidthPerHeight) + kExtraHeight)};
}
