/*
 * Builds the flight objects in code and registers their builders by name, so the flights can find
 * them like other prefabs. The builders fill only the references inside the object, such as glow
 * and picture; the flight's target is found or set when it starts.
 */
#include "home/show_templates.h"

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "home/show_brush.h"
#include "home/show_prop.h"
#include "ui/ui_kit.h"

namespace {

using K = UiKit;

// A path that is already registered keeps its first builder, which makes repeated calls harmless.
void Define(const std::string& path, std::function<eng::GameObject*()> build) {
    if (!eng::PrefabRegistry::Find(path)) eng::PrefabRegistry::Register(path, std::move(build));
}

// The glow first, so the icon is drawn over it.
eng::GameObject* Glow(eng::RectTransform* root, float size) {
    eng::RectTransform* glow = K::Box("Star", root, {0.5f, 0.5f}, {0, 0}, {size, size});
    K::Picture(glow, "glow_rays")->color = eng::Color(1, 0.95f, 0.6f, 0.8f);
    // The glow stays hidden until Grown switches it on.
    glow->gameObject->SetActive(false);
    return glow->gameObject;
}

eng::GameObject* BuildShowBrush() {
    auto* go = eng::GameObject::Create("ShowBrush", nullptr, true);
    eng::RectTransform* root = go->rectTransform();
    root->sizeDelta = {120, 120};
    auto* show = go->AddComponent<ShowBrush>();
    show->star = Glow(root, 220);
    // The picture is kept in image because ShowBrush changes its alpha; BuildProp stores none, as
    // ShowProp has no fade.
    show->image = K::Picture(K::Stretch("Icon", root), "brush");
    // The brush starts hidden and appears only when DoShow or Show activates it.
    go->SetActive(false);
    return go;
}

eng::GameObject* BuildProp(const char* name, const char* sprite) {
    auto* go = eng::GameObject::Create(name, nullptr, true);
    eng::RectTransform* root = go->rectTransform();
    root->sizeDelta = {110, 110};
    auto* prop = go->AddComponent<ShowProp>();
    prop->star = Glow(root, 200);
    K::Picture(K::Stretch("Icon", root), sprite);
    return go;
}

}  // namespace

void RegisterShowTemplates() {
    Define(ShowBrush::TEMPLATE, BuildShowBrush);
    Define(ShowProp::BOMB, [] { return BuildProp(ShowProp::BOMB, "booster_bomb"); });
    Define(ShowProp::ROCKET, [] { return BuildProp(ShowProp::ROCKET, "booster_rocket"); });
    Define(ShowProp::CHANGE, [] { return BuildProp(ShowProp::CHANGE, "booster_change"); });
}
