#pragma once
// Leave the level? Staying gives the input back as it was; leaving costs a life when there is one
// and the level's crown chance. Each button acts once per showing.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/panel.h"

class QuitLevel : public Panel {
public:
    static constexpr const char* kLoseLife = "You will lose a life!";
    static constexpr const char* kNoLifeLeft = "Your progress in this level will be lost.";
    static constexpr float NO_COST_ALPHA = 0.35f;

    eng::Ref<eng::Button> closeBtn;
    eng::Ref<eng::Button> quitBtn;
    // The warning, the heart and its "-1": with no life left none is taken, so the card says so
    // and the heart shows faded, without its "-1".
    eng::Ref<eng::Text> tip;
    eng::Ref<eng::Image> heart;
    eng::Ref<eng::GameObject> lifeCost;

    void Show();

private:
    void FindCostParts();
    void ShowCost();
    void Stay();
    void Quit();

    bool acted = false;
};
