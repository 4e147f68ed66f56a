/*
 * Fills the level's on-screen display, keeps it current and answers its buttons and the back key.
 * Show sets the background, loads moves and goals from the level data, slides the counters in,
 * gathers the boosters and wires the buttons; later changes come in through the update methods.
 * The game type splits the work: link boards use uiBalls, the side bars and the boosters, while
 * connect boards use uiBalls2 and the skip button. Update handles the haptic pulse and the back
 * key.
 */
#include "level_ui/static_ui_inside.h"

#include <algorithm>

#include "ads/base_ads_manager.h"
#include "board/gradien.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/canvas.h"
#include "ui/ami.h"
#include "ui/panel.h"
#include "profile/user_data.h"
#include "level/camera_manager.h"
#include "level/game_manager.h"
#include "level/level_manager.h"
#include "level_ui/battle_main.h"
#include "runtime/global.h"
#include "runtime/haptics.h"
#include "runtime/music_mgr.h"

namespace {

// Without a GameManager this is false, so the HUD falls back to the link layout.
bool IsConnect() {
    GameManager* gm = GameManager::Instance();
    return gm && gm->type == Game_Type::Connect;
}

eng::Text* LabelOf(eng::GameObject* counter) {
    return counter ? counter->GetComponentInChildren<eng::Text>(true) : nullptr;
}

void UpdateSideBar(const eng::Ref<Gradien>& bar, EColor_Type nowType, int level) {
    if (Gradien* g = bar.get()) g->UpdateColor(nowType, level);
}

}  // namespace

StaticUI_Inside* StaticUI_Inside::Current() {
    BattleMain* bm = Global::Object::battleMain.get();
    return bm ? bm->staticUIInside.get() : nullptr;
}

// Looks only in uiBalls; the goals of a connect board are marked through UpdateLineFX.
void StaticUI_Inside::CompleteGoal(int index) {
    if (StaticUI_Inside* hud = Current())
        if (BallShowItem* item = At(hud->uiBalls, index)) item->Competle();
}

// Gives null both for an index out of range and for an empty slot, so callers need a single test.
BallShowItem* StaticUI_Inside::At(const std::vector<eng::Ref<BallShowItem>>& list, int index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<size_t>(index)].get();
}

void StaticUI_Inside::Show(int i) {
    FitBackground(i);
    gameObject->SetActive(true);
    Init();
    for (eng::GameObject* go : {topUIs.get(), count1.get(), count2.get()})
        if (go) go->SetActive(true);
    UpdateCoinText();
    UpdateStarText();
    // The star counter starts 400 units left of its place and the coin counter 400 right of it, so
    // they arrive from opposite sides.
    SlideIn(count1.get(), -COUNTER_SLIDE);
    SlideIn(count2.get(), COUNTER_SLIDE);
    // The side bars follow link chains; a connect board has none.
    for (const eng::Ref<Gradien>& bar : {leftJinDu, RightJinDu})
        if (Gradien* g = bar.get()) g->gameObject->SetActive(!IsConnect());
    if (!IsConnect() && propUIs) {
        // Rebuilt at each showing. Child order decides the booster index used by ButtonEvent and
        // UpdatePropsText; a child without a PropItem is animated but takes no slot.
        props.clear();
        for (eng::Transform* child : propUIs->transform()->children()) {
            child->gameObject->SetActive(true);
            child->SetLocalScale({0, 0, 0});
            eng::DOScale(child, 1.0f, countMoveDua).SetEase(eng::Ease::Linear);
            if (auto* item = child->gameObject->GetComponent<PropItem>()) props.push_back(item);
        }
    }
    // Comes after the loop above because it hands each gathered booster its index.
    ButtonEvent();
}

void StaticUI_Inside::FitBackground(int i) {
    if (!back || i < 0 || static_cast<size_t>(i) >= backImages.size()) return;
    back->SetSprite(backImages[static_cast<size_t>(i)]);
    // Cover the whole view of the board camera, which large boards widen.
    eng::Camera* cam = CameraManager::Instance() && CameraManager::Instance()->mainCam
                           ? CameraManager::Instance()->mainCam.get()
                           : eng::Camera::main();
    eng::Rect r = back->localBounds();
    // The bounds are divisors below, so an empty picture keeps its present place and scale.
    if (!cam || r.height <= 0 || r.width <= 0) return;
    // orthographicSize is half the height of the view, hence the doubling.
    float h = 2 * cam->orthographicSize, w = h * cam->aspect();
    // The larger ratio covers both axes. For a view 10 high and 5 wide and a picture 8 high and 5
    // wide, the ratios are 1.25 and 1; scaling by 1.25 gives 10 by 6.25, which overhangs the sides
    // and leaves no gap.
    float s = std::max(h / r.height, w / r.width);
    eng::Vector3 c = cam->transform()->position();
    back->transform()->SetPosition({c.x, c.y, back->transform()->position().z});
    back->transform()->SetLocalScale({s, s, 1});
}

// Takes the counter's present position as the end of the slide, so the counter must be at rest
// when this is called.
void StaticUI_Inside::SlideIn(eng::GameObject* counter, float dx) {
    eng::RectTransform* rt = counter ? counter->rectTransform() : nullptr;
    if (!rt) return;
    eng::Vector2 end = rt->anchoredPosition;
    rt->anchoredPosition = {end.x + dx, end.y};
    eng::DOAnchorPosX(rt, end.x, countMoveDua).SetEase(eng::Ease::Linear);
}

void StaticUI_Inside::FillGoals(eng::GameObject* root, std::vector<eng::Ref<BallShowItem>>& list) {
    list.clear();
    if (!root) return;
    root->SetActive(true);
    // Pushes one entry per child, even when the child has no BallShowItem, so that list positions
    // keep matching child positions.
    for (eng::Transform* child : root->transform()->children()) list.push_back(child->gameObject->GetComponent<BallShowItem>());
}

void StaticUI_Inside::Init() {
    const Level& level = LevelManager::Instance()->currentlevelData;
    UpdateMoveNum(level.moveNum);
    if (IsConnect())
        InitConnectGoals();
    else
        InitLinkGoals();
}

void StaticUI_Inside::InitLinkGoals() {
    FillGoals(uiBallsroot.get(), uiBalls);
    const Level& l = LevelManager::Instance()->currentlevelData;
    // The order here must match the order of the icons under uiBallsroot: index 0 is red, 5 any
    // colour, 8 ice.
    const int counts[] = {l.redBallCount, l.greenBallCount, l.blueBallCount, l.orangeBallCount, l.purpleBallCount,
                          l.anyBallCount, l.pearlCount,     l.waterCount,    l.iceCount};
    for (int i = 0; i < 9; ++i) {
        BallShowItem* item = At(uiBalls, i);
        // A count of -1 means the level lacks this goal. Its icon is left as it was, not switched
        // off, while a count of 0 still shows.
        if (!item || counts[i] == -1) continue;
        item->gameObject->SetActive(true);
        item->InitText(counts[i]);
    }
}

void StaticUI_Inside::InitConnectGoals() {
    FillGoals(uiBallsroot2.get(), uiBalls2);
    const Level& l = LevelManager::Instance()->currentlevelData;
    const int lines[] = {l.blueLine, l.redLine, l.greenLine, l.orangeLine, l.purpleLine, l.pinkLine};
    // The reverse of the link goals: icons stay as they are and those with -1 are switched off.
    // The colour order differs as well, with blue at 0 and red at 1.
    for (int i = 0; i < 6; ++i)
        if (BallShowItem* item = At(uiBalls2, i); item && lines[i] == -1) item->gameObject->SetActive(false);
    if (btnSikp)
        if (eng::Transform* holder = btnSikp->transform()->parent()) holder->gameObject->SetActive(true);
}

void StaticUI_Inside::OpenSettings() {
    // Nothing to set while the attempt ends: its result panels are the only way on.
    GameManager* gm = GameManager::Instance();
    if (gm && gm->IsEnding()) return;
    Haptics::LightTap();
    if (MusicMgr* music = MusicMgr::Instance()) music->PlaySoundOneShot("Click");
    if (Ami* ami = Global::Object::ami.get()) ami->ButtonClick(settingBtn.get());
    BattleMain* bm = Global::Object::battleMain.get();
    if (bm && bm->settingPanelInside) bm->settingPanelInside->Show();  // it holds the input off
}

void StaticUI_Inside::ButtonEvent() {
    if (settingBtn) {
        settingBtn->onClick.RemoveAllListeners();
        settingBtn->onClick.AddListener([this] { OpenSettings(); });
    }
    if (IsConnect()) {
        if (!btnSikp) return;
        btnSikp->onClick.RemoveAllListeners();
        // Captures nothing from the HUD, and the reward callback looks the GameManager up afresh,
        // so a reward that arrives late does not depend on this object still existing.
        btnSikp->onClick.AddListener([] {
            BaseAdsManager* ads = BaseAdsManager::INSTANCE.get();
            if (!ads) return;
            ads->ShowRewardAds(BaseAdsManager::RewardType::SkipLevel, [] {
                if (GameManager* gm = GameManager::Instance()) gm->WinSkip();
            });
        });
        return;
    }
    // Only the first three boosters are set up, each with its position in the list as its index.
    for (size_t i = 0; i < props.size() && i < 3; ++i)
        if (props[i]) props[i]->Init(static_cast<int>(i));
}

void StaticUI_Inside::UpdateMoveNum(int nowMove) {
    // A negative move count is shown as 0.
    if (moveNum) moveNum->text = std::to_string(std::max(nowMove, 0));
}

void StaticUI_Inside::InitBallsNum(int index, int value) {
    if (BallShowItem* item = At(uiBalls, index)) item->InitText(value);
}

void StaticUI_Inside::UpdateBallsNum(int index) {
    if (BallShowItem* item = At(uiBalls, index)) item->UpdateText(-1);
}

void StaticUI_Inside::UpdateLineFX(int index, bool isFinished) {
    BallShowItem* item = At(uiBalls2, index);
    if (!item) return;
    // Works in both directions: a line that is no longer finished has its getImage switched off
    // again.
    if (isFinished)
        item->Competle();
    else if (item->getImage)
        item->getImage->SetActive(false);
}

void StaticUI_Inside::UpdateTutorialContent(const std::string& content) {
    if (tutorialText) tutorialText->text = content;
}

// The index is a position in the list gathered by Show; one without a booster is ignored.
void StaticUI_Inside::UpdatePropsText(int index, int num) {
    if (index >= 0 && static_cast<size_t>(index) < props.size() && props[static_cast<size_t>(index)])
        props[static_cast<size_t>(index)]->UpdateText(num);
}

void StaticUI_Inside::UpdateCoinText() {
    if (eng::Text* label = LabelOf(count2.get()); label && Global::Config::userdata)
        label->text = std::to_string(Global::Config::userdata->coin);
}

void StaticUI_Inside::UpdateStarText() {
    if (eng::Text* label = LabelOf(count1.get()); label && GameManager::Instance())
        label->text = std::to_string(GameManager::Instance()->starNum);
}

void StaticUI_Inside::ShowText(const std::string& content) {
    if (!text) return;
    text->text = content;
    if (auto* animator = text->gameObject->GetComponent<eng::Animator>()) animator->SetTrigger("Show");
}

void StaticUI_Inside::UpdateJinDu(int count, EColor_Type nowType, bool hasRectangle) {
    // A rectangle fills the bars whatever the chain's length, as a count of 9 does.
    int g = hasRectangle ? 9 : count;
    // Counts from 1 to 8 leave the buzz as it was: once 9 has started it, a drop to 7 keeps it
    // going and only 0 stops it here.
    if (g == 0) isBuzzOn = false;
    if (g >= 9) isBuzzOn = true;
    UpdateSideBar(leftJinDu, nowType, g);
    UpdateSideBar(RightJinDu, nowType, g);
}

void StaticUI_Inside::Update() {
    if (isBuzzOn) {
        intervalTime += eng::Time::deltaTime();
        // The time restarts from 0 after each tap, so taps are at least 0.3 s apart. With frames
        // of 0.016 s, the tap falls on the 19th frame, at 0.304 s.
        if (intervalTime >= BUZZ_INTERVAL) {
            Haptics::LightTap();
            intervalTime = 0;
        }
    }
    if (eng::Input::GetKeyDown(eng::KeyCode::Escape)) OnBackKey();
}

void StaticUI_Inside::OnBackKey() {
    GameManager* gm = GameManager::Instance();
    if (gm && gm->IsEnding()) return;
    // Only the panel on top answers, as its back button would (the settings close, the quit card
    // has none); with none showing the key opens the settings.
    if (Panel* top = Panel::Topmost()) {
        // Invoking the button's own listeners keeps the key and the button alike. A panel whose
        // back button is missing or hidden still uses the key up, so the settings do not open
        // underneath it.
        if (top->backButton && top->backButton->gameObject->activeInHierarchy()) top->backButton->onClick.Invoke();
        return;
    }
    OpenSettings();
}

// Goes through the screen: the canvas turns the HUD position into a screen point, and the board
// camera turns that into a world point. The caller's z replaces the computed depth.
eng::Vector3 StaticUI_Inside::HudToWorld(const eng::Transform* t, float z) {
    if (!t) return {0, 0, z};
    auto* canvas = t->gameObject->GetComponentInParent<eng::Canvas>();
    eng::Vector2 screen = canvas ? canvas->WorldToScreen(t->position()) : eng::Vector2(t->position());
    CameraManager* cm = CameraManager::Instance();
    eng::Camera* cam = cm && cm->mainCam ? cm->mainCam.get() : eng::Camera::main();
    // With no camera able to project, the screen coordinates are returned as they are.
    if (!cam || !cam->CanProject()) return {screen.x, screen.y, z};
    eng::Vector3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 10});
    return {world.x, world.y, z};
}

eng::Vector3 StaticUI_Inside::GoalWorldPosition(int index, eng::Vector3 fallback) const {
    BallShowItem* item = At(uiBalls, index);
    if (!item) return fallback;
    // Aims at the item's ball when it has one, otherwise at the item itself. The fallback supplies
    // the depth as well as the answer for a missing goal.
    const eng::Transform* t = item->ball ? item->ball->transform() : item->transform();
    return HudToWorld(t, fallback.z);
}

eng::Vector3 StaticUI_Inside::MoveCounterWorldPosition() const {
    // Without a move label the null transform makes HudToWorld return the origin.
    return HudToWorld(moveNum ? moveNum->transform() : nullptr, 0);
}
