#pragma once
// The overlay shown while ScenesMgr changes scenes. It lives on the loader's object, so it stays
// up across the switch; a copy built by a later scene removes its own object. While it shows, it
// takes every pointer and key press (see LoadingInputGate).
#include "engine/core/component.h"
#include "engine/core/ref.h"

class LoadingPanel : public eng::Component {
public:
    static inline eng::Ref<LoadingPanel> instance;
    static LoadingPanel* Instance() { return instance.get(); }
    // Whether the registered overlay is up.
    static bool IsShowing();

    void Awake() override;
    void Show();
    void Hide();
};
