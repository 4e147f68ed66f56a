#pragma once
// The one offer per attempt of three more moves, for coins or for a rewarded ad, over a summary of
// the goals still open. Declining, or an ad that ends without its reward, goes on to the failure.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "level_ui/ball_show_item.h"
#include "ui/panel.h"

class ContinuePanel : public Panel {
public:
    static constexpr int MOVES = 3;
    // Scaled seconds to wait for the ad's reward; scaled time stands still while the ad plays.
    static constexpr float REWARD_WAIT = 2.0f;

    eng::Ref<eng::Button> closeBtn;
    eng::Ref<eng::Button> buyBtn;
    eng::Ref<eng::Button> adsBtn;
    eng::Ref<eng::Transform> startPos;
    eng::Ref<eng::Transform> endPos;
    float HideDua = 0.4f;
    int costNum = 250;
    eng::Ref<eng::GameObject> part1;
    eng::Ref<eng::GameObject> part2;
    std::vector<eng::Ref<BallShowItem>> balls1List;  // link goals, in the HUD's order
    std::vector<eng::Ref<BallShowItem>> balls2List;  // connect lines, in the HUD's order

    void Show();
    void Init();
    void ButtonEvent();
    void ButtonAmp();
    void Hide();
    void BaseHide();

private:
    void Close();
    void Buy();
    void WatchAd();
    void AdReward();
    void AdMissed();
    void InitLink();
    void InitConnect();

    bool acted = false;       // a button has chosen; the others no longer act
    bool adSettled = false;   // the ad's reward came, or the wait for it ended
};
