#pragma once
// The piggy bank: how many coins the wins have dropped in (up to 500), and, once it is full,
// breaking it for a rewarded ad, which opens the reward panel.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ui/panel.h"

class PiggyBankPanel : public Panel {
public:
    static constexpr float FLOAT_TOP = 357;  // the coin label's float, in anchored y
    static constexpr float FLOAT_LOW = 337;

    eng::Ref<eng::RectTransform> nowCoinPos;  // the floating coin label
    eng::Ref<eng::GameObject> txtFull;
    eng::Ref<eng::GameObject> txtNotFull;
    eng::Ref<eng::GameObject> pigFull;
    eng::Ref<eng::GameObject> pigNotFull;
    std::vector<std::string> spritesList;  // break button: 0 not full, 1 full
    eng::Ref<eng::Button> btnBreak;
    eng::Ref<eng::Button> btnClose;
    eng::Ref<eng::Text> txtNowCoin1;  // the count when full
    eng::Ref<eng::Text> txtNowCoin2;  // ... and when not

    static bool IsFull();

    void Show();
    void Init();

private:
    void OnBreak();
    void OnClose();
    static void Broken();
};
