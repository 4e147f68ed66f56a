/*
 * Builds the hidden parts of the chest reward: the prefabs that pop up and the card itself. Build
 * registers the templates, lays out the card, hands each widget to a TaskCollectPanel and stores
 * that panel in Main. Texts and visible boosters are left for the panel's Init, which sets them
 * for each chest.
 */
#include "features/tasks/tasks_builder.h"

#include <string>

#include "engine/core/prefab.h"
#include "engine/ui/layout_element.h"
#include "features/tasks/task_collect_panel.h"
#include "home/main.h"
#include "level_ui/coin_templates.h"
#include "ui/ui_kit.h"

namespace {

using eng::Color;
using eng::RectTransform;
using K = UiKit;

// The stored builder keeps the two pointers, not copies of the text, so pass string literals or
// other strings that live as long as the registry.
void DefineProp(const char* path, const char* sprite) {
    if (eng::PrefabRegistry::Find(path)) return;
    eng::PrefabRegistry::Register(path, [path, sprite] {
        // Built without a parent; the panel's Reveal attaches it to the canvas root when it pops
        // up.
        RectTransform* rt = K::Box(path, nullptr, {0.5f, 0.5f}, {0, 0}, {170, 170});
        K::Picture(rt, sprite);
        return rt->gameObject;
    });
}

// One reward of the card: its icon over its count, laid out by the row while it is active.
eng::Text* Reward(RectTransform* row, const char* name, const char* sprite, eng::Ref<eng::Transform>& icon) {
    RectTransform* cell = K::Box(name, row, {0.5f, 0.5f}, {0, 0}, {200, 230});
    auto* layout = cell->gameObject->AddComponent<eng::LayoutElement>();
    layout->preferredWidth = 200;
    layout->preferredHeight = 230;
    K::Picture(K::Box("Icon", cell, {0.5f, 0.5f}, {0, 30}, {150, 150}), sprite);
    // Hands out the whole cell, not just the picture, so switching it off removes the count too
    // and frees its place in the row.
    icon = cell;
    return K::Label(K::Box("Count", cell, {0.5f, 0}, {0, 30}, {200, 60}), "", 46);
}

}  // namespace

void TasksBuilder::RegisterTemplates() {
    DefineProp("rocketProp", "booster_rocket");
    DefineProp("bombProp", "booster_bomb");
    RegisterCoinTemplates();
}

void TasksBuilder::Build(eng::Transform* canvas, Main& main) {
    RegisterTemplates();
    RectTransform* rt = K::DimmedPanel("TaskCollectPanel", canvas, {860, 820}, "Chest Reward");
    auto* panel = rt->gameObject->AddComponent<TaskCollectPanel>();
    RectTransform* frame = K::FrameOf(rt);
    panel->frame = frame;
    K::Picture(K::Box("Glow", frame, {0.5f, 0.5f}, {0, 190}, {330, 330}), "glow_rays")->color =
        Color(1, 1, 1, 0.6f);
    K::Picture(K::Box("Chest", frame, {0.5f, 0.5f}, {0, 190}, {230, 230}), "chest_open");
    // Three cells of 200 take 600 of the 720 width, which leaves 120 for gaps.
    RectTransform* row = K::Row("Rewards", frame, {0, -60}, {720, 240}, 30);
    eng::Ref<eng::Transform> coin;
    panel->txtCoin = Reward(row, "Coin", "coin", coin);
    // The coin flight starts from this cell's position.
    panel->coinTrans = coin;
    panel->txtBomb = Reward(row, "Bomb", "booster_bomb", panel->bombTrans);
    panel->txtRocket = Reward(row, "Rocket", "booster_rocket", panel->rocketTrans);
    panel->btnCollect = K::CaptionButton("Collect", frame, {0, -300}, {420, 150}, "btn_green", "Collect");
    // The reward is the player's either way: the back key collects it too.
    panel->backButton = panel->btnCollect;
    main.taskCollectPanel = panel;
}
