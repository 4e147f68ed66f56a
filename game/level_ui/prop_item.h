#pragma once
// One booster button of the HUD: locked until its level, a count badge while some are owned and a
// buy badge (100 coins) when none are.
#include "board/prop.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

class UserData;

class PropItem : public eng::Component {
public:
    static constexpr int PRICE = 100;

    eng::Ref<eng::Text> txtNum;
    eng::Ref<eng::GameObject> Lock;
    eng::Ref<eng::GameObject> UnLock;
    Prop propData;
    eng::Ref<eng::GameObject> buyBtn;
    eng::Ref<eng::GameObject> textImage;

    void Awake() override;
    bool isUnLock(int index);
    void Init(int index);
    void UpdateProps(int index);
    void UpdateText(int num);

    // The profile's owned count of booster `index`, or null for an index without a booster.
    static int* OwnedCount(UserData& user, int index);

private:
    void Use(int index);
    void Buy(UserData& user, int& owned, int index);

    eng::Ref<eng::Button> btnUse;
};
