#pragma once
// The small panel a chest of the events page opens: what the chest holds and the collect button,
// which pays it, marks the chest taken and closes.
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ui/panel.h"

class UserData;

class TaskCollectPanel : public Panel {
public:
    struct Reward {
        int coins = 0;
        int bombs = 0;
        int rockets = 0;
    };

    int id = 1;  // the chest, 1 to 3
    eng::Ref<eng::Button> btnCollect;
    eng::Ref<eng::Text> txtRocket;
    eng::Ref<eng::Text> txtBomb;
    eng::Ref<eng::Text> txtCoin;
    eng::Ref<eng::Transform> rocketTrans;
    eng::Ref<eng::Transform> bombTrans;
    eng::Ref<eng::Transform> coinTrans;

    void Show(int i);
    void Init();

    // What chest i holds; an unknown chest is chest 1.
    static Reward RewardOf(int i);
    static bool& TakenFlag(UserData& user, int i);

private:
    void Collect();
    void FlyCoins();
    void RevealProps();
};
