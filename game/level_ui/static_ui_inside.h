#pragma once
// The level HUD: moves, goal icons, star and coin counters, boosters, the connect-mode skip, the
// praise and tutorial labels and the haptic buzz of long chains.
#include <string>
#include <vector>

#include "board/ecolor_type.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "level_ui/ball_show_item.h"
#include "level_ui/prop_item.h"

class Gradien;

class StaticUI_Inside : public eng::Component {
public:
    static constexpr float BUZZ_INTERVAL = 0.3f;
    static constexpr float COUNTER_SLIDE = 400;  // how far the counters slide in from

    eng::Ref<eng::GameObject> topUIs;
    eng::Ref<eng::GameObject> propUIs;
    float countMoveDua = 0.4f;
    eng::Ref<eng::Button> settingBtn;
    eng::Ref<eng::Text> moveNum;
    eng::Ref<eng::GameObject> uiBallsroot;
    eng::Ref<eng::GameObject> uiBallsroot2;
    std::vector<eng::Ref<BallShowItem>> uiBalls;
    std::vector<eng::Ref<BallShowItem>> uiBalls2;
    eng::Ref<eng::GameObject> count1;
    eng::Ref<eng::GameObject> count2;
    eng::Ref<eng::Transform> starPos;
    eng::Ref<eng::Text> coinText;
    eng::Ref<eng::Text> tutorialText;
    eng::Ref<eng::Text> text;
    // The UI always draws over the board, so the level background is a world sprite behind it.
    std::vector<std::string> backImages;
    eng::Ref<eng::SpriteRenderer> back;
    eng::Ref<eng::Button> btnSikp;  // the level skip
    eng::Ref<eng::GameObject> DownUIs1;
    eng::Ref<eng::GameObject> DownUIs2;
    eng::Ref<eng::GameObject> tutorialPart;
    eng::Ref<Gradien> leftJinDu;  // the side bars ("jindu": progress) that fill with the chain
    eng::Ref<Gradien> RightJinDu;
    bool isBuzzOn = false;
    float intervalTime = 0;

    // The level scene's HUD, or null outside it.
    static StaticUI_Inside* Current();
    // Ticks link-mode goal icon `index` on the current HUD.
    static void CompleteGoal(int index);

    void Show(int i);
    void Init();
    void ButtonEvent();
    void UpdateMoveNum(int nowMove);
    void InitBallsNum(int index, int value);
    void UpdateBallsNum(int index);
    void UpdateLineFX(int index, bool isFinished);
    void UpdateTutorialContent(const std::string& content);
    void UpdatePropsText(int index, int num);
    void UpdateCoinText();
    void UpdateStarText();
    void ShowText(const std::string& content);
    void UpdateJinDu(int count, EColor_Type nowType, bool hasRectangle);
    void Update() override;

    // Where a HUD element stands in the board's world, at depth z: tokens and stars fly there.
    static eng::Vector3 HudToWorld(const eng::Transform* t, float z);
    eng::Vector3 GoalWorldPosition(int index, eng::Vector3 fallback) const;
    eng::Vector3 MoveCounterWorldPosition() const;
    const std::vector<eng::Ref<PropItem>>& propItems() const { return props; }

private:
    void OpenSettings();
    void OnBackKey();
    void FitBackground(int i);
    void SlideIn(eng::GameObject* counter, float dx);
    void FillGoals(eng::GameObject* root, std::vector<eng::Ref<BallShowItem>>& list);
    void InitLinkGoals();
    void InitConnectGoals();
    static BallShowItem* At(const std::vector<eng::Ref<BallShowItem>>& list, int index);

    std::vector<eng::Ref<PropItem>> props;
};
