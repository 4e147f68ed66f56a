#pragma once
// The home scene's two bars: the five tabs at the bottom (tab 4 locked below level 5) and the top
// bar with the life, coin and brush counters and the settings button. It also owns the back key.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/rect_transform.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class ToggleItem;
class ShowBrush;

class StaticUI : public eng::Component {
public:
    static constexpr int EVENTS_TAB = 4;
    static constexpr int EVENTS_OPEN_LEVEL = 5;  // the events tab opens at this level
    static constexpr int LOCKED_SPRITE = 10;

    std::vector<eng::Ref<eng::Button>> toggles;  // by page index
    std::vector<bool> isOn;
    std::vector<eng::Ref<eng::Image>> toggleImage;
    std::vector<std::string> toggleSprite;  // 2i off, 2i+1 on; 10 the locked events tab
    eng::Ref<eng::RectTransform> isOnImage;  // the highlight under the selected tab
    float moveDua = 0.25f;

    eng::Ref<eng::Button> settingBtn;
    eng::Ref<eng::Button> addLivesBtn;
    eng::Ref<eng::Button> coinBtn;
    eng::Ref<eng::Button> brushBtn;
    eng::Ref<eng::Text> liveCountText;
    eng::Ref<eng::Text> liveCountTime;
    eng::Ref<eng::Text> coinCountText;
    eng::Ref<eng::Text> brushCountText;

    eng::Ref<eng::RectTransform> topObj;
    eng::Ref<eng::RectTransform> DownObj;
    eng::Vector2 topInitPos{};
    eng::Vector2 downInitPos{};
    float HidemoveDua = 0.4f;

    eng::Ref<ShowBrush> brush;  // the brush that flies to its counter after a win
    std::string coinFX = "FX_CoinCollect";  // template of the coin flight to the coin counter
    eng::Ref<eng::GameObject> fxSuccess;  // shown after a win
    eng::Ref<eng::Transform> coinTrans;   // where coin and hand effects of other screens aim
    eng::Ref<eng::Transform> handTrans;
    eng::Ref<eng::RectTransform> finger;  // the pointing hint at level 5
    eng::Ref<eng::RectTransform> questTip;  // "locked" tip of the events tab
    bool isTipOn = false;
    eng::Ref<eng::RectTransform> questNotice;  // the pulsing mark on the events tab

    void Update() override;

    void Show();
    void Init();
    void UpdateLive();
    void UpdateLiveTime(float m, float s);
    void UpdateCoin();
    void UpdateBrush();
    void UpdateCoinUseAni(float Dua);
    void UpdateBrushUseAni(float Dua);
    void ToggleOnClick(int i);
    void IsOnShow(int i);
    void IsNotShow(int i);
    void UpdateNotice();
    void HideNotice();
    void FingerAim();
    void Cancel();
    void HideUseAmi();
    void AppearUseAmi();
    // Coins flying from `from` (world) to the coin counter, which then counts up; `done` runs when
    // they land. Without the template the counter just shows the coins.
    void CoinFly(eng::Vector3 from, std::function<void()> done);

    // "mm:ss" with two digits each.
    static std::string TimeText(int m, int s);

private:
    void BindButtons();
    void OnBackKey();
    ToggleItem* ItemOf(int i) const;
    static void CountUp(eng::Text* label, int to, float dua);
};
