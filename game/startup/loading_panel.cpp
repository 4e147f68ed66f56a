#include "startup/loading_panel.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_system.h"
#include "startup/loading_input_gate.h"

bool LoadingPanel::IsShowing() {
    LoadingPanel* panel = Instance();
    return panel && panel->gameObject->activeInHierarchy();
}

void LoadingPanel::Awake() {
    if (instance && instance.get() != this) {
        eng::Destroy(gameObject);
        return;
    }
    instance = this;
    // Created on first need, so a scene without the overlay pays nothing.
    eng::Engine::Get().System<LoadingInputGate>();
    gameObject->SetActive(false);
}

void LoadingPanel::Show() {
    // A press begun before the load must not finish as a click on the next scene.
    eng::UISystem::Get().eventSystem().Reset();
    gameObject->SetActive(true);
}

void LoadingPanel::Hide() { gameObject->SetActive(false); }
