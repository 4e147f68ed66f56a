#pragma once
// The profile test panel: adds brushes, coins or a level to the profile and saves it at once.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

class TestPanel : public eng::Component {
public:
    static constexpr int ADD_BRUSH = 5;
    static constexpr int ADD_COIN = 100;

    eng::Ref<eng::Button> btnOpen;
    eng::Ref<eng::Button> btnClose;
    eng::Ref<eng::Button> btnAddBursh;
    eng::Ref<eng::Button> btnAddCoin;
    eng::Ref<eng::Button> btnAddLevel;
    eng::Ref<eng::GameObject> test;  // the panel body

    void Start() override;

    void AddBursh();
    void AddCoin();
    void AddLevel();

private:
    void ShowBody(bool show);
};
