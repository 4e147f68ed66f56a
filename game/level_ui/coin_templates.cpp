/*
 * Registers build functions by name; nothing is created until a template is built. CoinCollect
 * finds its trail star under the name "FX_Star", so that name must match on both sides.
 */
#include "level_ui/coin_templates.h"

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/ui/image.h"
#include "level_ui/coin_collect.h"

namespace {

void Define(const std::string& path, std::function<eng::GameObject*()> build) {
    if (!eng::PrefabRegistry::Find(path)) eng::PrefabRegistry::Register(path, std::move(build));
}

// Makes a square UI image; with a null parent it becomes the root of a template.
eng::GameObject* Picture(const char* name, eng::Transform* parent, const char* sprite, float size) {
    auto* go = eng::GameObject::Create(name, parent, true);
    go->rectTransform()->sizeDelta = {size, size};
    auto* img = go->AddComponent<eng::Image>();
    img->sprite = sprite;
    img->preserveAspect = true;
    // Flying pictures must not catch presses meant for the buttons beneath them.
    img->raycastTarget = false;
    return go;
}

}  // namespace

void RegisterCoinTemplates() {
    Define("CoinItem", [] { return Picture("CoinItem", nullptr, "coin", 72); });
    Define("FX_Star", [] { return Picture("FX_Star", nullptr, "FX_Star", 64); });
    Define("FX_CoinCollect", [] {
        auto* go = eng::GameObject::Create("FX_CoinCollect", nullptr, true);
        go->rectTransform()->sizeDelta = {10, 10};
        auto* fx = go->AddComponent<CoinCollect>();
        // Offsets from the effect's centre, one coin each. Their order matters: CoinCollect swings
        // the first three one way and the rest the other, and the last one ends the effect.
        const eng::Vector2 spots[] = {{-40, 10}, {0, 30}, {40, 5}, {-20, -30}, {25, -25}};
        for (eng::Vector2 p : spots) {
            eng::GameObject* coin = Picture("Coin", go->transform(), "coin", 84);
            coin->rectTransform()->anchoredPosition = p;
            fx->coins.push_back(coin);
        }
        return go;
    });
}
