/*
 * Registers builders for the connect boards and the error mark, and assembles the root that runs
 * the mode. Board builders do no work when registered: each reads and builds its board only when
 * the template is used. The root is put together at once but left inactive, with the material and
 * circle that DrawConnect needs already set.
 */
#include "level/connect/connect_templates.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/core/prefab.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "level/connect/connect_board.h"
#include "level/connect/draw_connect.h"
#include "level/level_manager.h"

namespace {

void Define(const std::string& path, std::function<eng::GameObject*()> build) {
    if (!eng::PrefabRegistry::Find(path)) eng::PrefabRegistry::Register(path, std::move(build));
}

eng::GameObject* BuildErrorX() {
    auto* go = eng::GameObject::Create("ErrorX");
    auto* sprite = go->AddComponent<eng::SpriteRenderer>("ErrorX");
    sprite->SetSortingLayerName("Effect");
    sprite->sortingOrder = 5;
    return go;
}

eng::GameObject* BuildChooseCircle(eng::Transform* parent) {
    auto* go = eng::GameObject::Create("ChooseCircle", parent);
    auto* sprite = go->AddComponent<eng::SpriteRenderer>("choose_circle");
    sprite->SetSortingLayerName("Effect");  // a soft tint over the ball and the line under the finger
    // Hidden until DrawConnect::Press places it under the finger.
    go->SetActive(false);
    return go;
}

}  // namespace

void RegisterConnectTemplates() {
    for (int slot = 1; slot <= LevelManager::kSlotCount; ++slot) {
        // Lets through 1, 5, 10, 15 and so on, up to the slot count.
        if (slot != 1 && slot % 5 != 0) continue;
        const std::string path = ConnectBoard::PathOf(slot);
        // Read when the board is cloned, so the shipped file is the one played.
        Define(path, [slot] { return ConnectBoard::Build("Level" + std::to_string(slot), ConnectBoard::Read(slot)); });
    }
    Define("ErrorX", BuildErrorX);
}

eng::GameObject* BuildConnectRoot() {
    auto* root = eng::GameObject::Create("Connect");
    // Switched off before DrawConnect is added, so its fields are filled before the root goes
    // live.
    root->SetActive(false);
    auto* draw = root->AddComponent<DrawConnect>();
    // Every line drawn shares this one material, so line colours are set on the renderers instead.
    draw->material = std::make_shared<eng::Material>();
    draw->chooseCircle = BuildChooseCircle(root->transform());
    return root;
}
