#pragma once
// A booster icon ("bombProp", "rocketProp", "changeProp") that grows in where a booster was
// bought and flies to the home's booster point (StaticUI::handTrans), where it sparkles and goes.
// Also the two small effects the reward flights share: the trail star and the landing sparkle.
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

class ShowProp : public eng::Component {
public:
    static constexpr const char* BOMB = "bombProp";
    static constexpr const char* ROCKET = "rocketProp";
    static constexpr const char* CHANGE = "changeProp";

    eng::Ref<eng::GameObject> star;  // the glow behind the icon, shown after the grow step

    void Show(eng::Vector3 pos);
    // Loads the booster's template and flies it from pos (world).
    static void Fly(const std::string& name, eng::Vector3 pos);

    // A trail star ("FX_Star") that follows `t` on t's canvas until destroyed; null without one.
    static eng::GameObject* Follower(eng::Transform* t);
    // A pooled "Star" sparkle where `t` is, on t's canvas.
    static void Sparkle(eng::Transform* t);

private:
    void Grown();
    void Arrived();
    eng::Ref<eng::GameObject> followstar;
};
