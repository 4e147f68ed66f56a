#pragma once
// The win panel: the brushes and stars of the won level, from level 9 on the stars flowing into
// the piggy bank, the leaderboard climb, and the two ways home. The win and its reward are saved
// when the win is decided (WinReward); the ad button pays the doubling on top. Only one of the
// two buttons ever acts.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "features/rank/rank_pop_up.h"
#include "profile/user_data.h"
#include "ui/panel.h"

class WinPanel : public Panel {
public:
    static constexpr int PIGGY_CAP = UserData::PIGGY_CAP;
    static constexpr int PIGGY_FROM_LEVEL = 9;
    static constexpr float COIN_INTERVAL = 0.1f;
    static constexpr int PROP_GIFT = 3;
    static constexpr float UNIT = 100;  // canvas pixels per world unit of the design

    eng::Ref<eng::Button> nextBtn;
    eng::Ref<eng::Button> adsBtn;
    eng::Ref<RankPopUp> rankPopUp;
    eng::Ref<eng::Text> brushCount;
    eng::Ref<eng::Text> starCount;
    eng::Ref<eng::Text> piggyCoinCount;
    eng::Ref<eng::GameObject> backImage;
    eng::Ref<eng::GameObject> piggyCoin;
    eng::Ref<eng::GameObject> down;
    eng::Ref<eng::GameObject> piggyFull;
    eng::Ref<eng::GameObject> piggyNotFull;
    // Stands where the piggy bank will be until it opens, so early wins show no empty card.
    eng::Ref<eng::GameObject> piggyLocked;
    eng::Ref<eng::Transform> generatePos;
    eng::Ref<eng::Transform> endPos;
    eng::Ref<eng::Transform> pos1;
    eng::Ref<eng::Transform> pos2;

    void Show();
    void Init();
    void ButtonEvent();
    // The booster gift of the levels at which the boosters unlock; writes nothing itself.
    static void AddProp(int level);
    // True once a button has acted: neither acts again.
    bool rewarded() const { return isRewarded; }

private:
    void Reward(int factor);
    void PlayIn();
    eng::Routine CoinRoutine(int coins, bool full);
    void FlyCoin(eng::GameObject* coin, bool full);
    void CoinLanded(eng::GameObject* coin);
    float Jump() const;

    int count = 0;
    int tempCoin = 0;
    bool isRewarded = false;
};
