/*
 * Builds the level's interface in code and stores the pieces on the components that run it.
 * BuildLevelHud makes the canvas, then the HUD under it, the background, the panels and last the
 * mask; small helpers build one piece and hand back what the caller has to keep. The HUD, its
 * counters, the booster panel and the mask start inactive and wait to be shown. Positions are
 * canvas units on a 1080 by 1920 reference, measured from an anchor to the centre of a box. Child
 * order and some object names matter, because children are paired by index or found by name.
 */
#include "level_ui/level_hud_builder.h"

#include <string>

#include "ads/reward_ready.h"
#include "board/link_templates.h"
#include "engine/core/game_object.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/text.h"
#include "ui/ami.h"
#include "level_ui/battle_main.h"
#include "level_ui/level_panels_builder.h"
#include "ui/mask.h"
#include "ui/ui_kit.h"

namespace {

using eng::Color;
using eng::RectTransform;
using eng::TextAnchor;
using eng::Transform;
using eng::Vector2;

constexpr float kGoalWidth = 112;
constexpr float kGoalRowWidth = 690;  // from x 370 to 1060 of the 1080 bar
// Centre of the row relative to the centre of the bar: 370 + 345 - 540 = 175.
constexpr float kGoalRowX = 370 + kGoalRowWidth / 2 - 540;

eng::Button* MakeButton(RectTransform* rt, const std::string& sprite, bool sliced = false) {
    UiKit::Picture(rt, sprite, sliced, true);
    return rt->gameObject->AddComponent<eng::Button>();
}

// A goal icon: the picture, its number on a badge and the tick that replaces it once met.
BallShowItem* GoalIcon(Transform* parent, const std::string& sprite, bool withNumber) {
    RectTransform* rt = UiKit::Box("Goal", parent, {0.5f, 0.5f}, {0, 0}, {kGoalWidth, 150});
    // Six icons take 6 * 112 = 672 of the row's 690 units, which leaves 18 for the gaps.
    auto* layout = rt->gameObject->AddComponent<eng::LayoutElement>();
    layout->preferredWidth = kGoalWidth;
    layout->preferredHeight = 150;
    auto* item = rt->gameObject->AddComponent<BallShowItem>();
    item->ball = UiKit::Picture(UiKit::Box("Ball", rt, {0.5f, 0.5f}, {0, 18}, {104, 104}), sprite);
    // Connect lines have no count, so uiBallNum stays unset for their icons.
    if (withNumber) item->uiBallNum = UiKit::Label(UiKit::Box("Num", rt, {0.5f, 0}, {0, 24}, {kGoalWidth, 54}), "0", 46);
    RectTransform* tick = UiKit::Box("Tick", rt, {0.5f, 0}, {30, 34}, {70, 70});
    UiKit::Picture(tick, "tick");
    tick->gameObject->SetActive(false);
    item->getImage = tick->gameObject;
    return item;
}

// The goals fill the bar right of the moves badge (which ends 355 px from the bar's left edge):
// six icons of a connect level fit without reaching the badge.
eng::GameObject* GoalRow(const char* name, Transform* parent) {
    return UiKit::Row(name, parent, {kGoalRowX, -18}, {kGoalRowWidth, 160}, 2)->gameObject;
}

void TopBar(StaticUI_Inside* hud, Transform* root) {
    RectTransform* bar = UiKit::Box("TopUIs", root, {0.5f, 1}, {0, -165}, {1080, 330});
    UiKit::Picture(bar, "top_bar", true);
    hud->topUIs = bar->gameObject;
    RectTransform* settings = UiKit::Box("Settings", bar, {0, 1}, {84, -84}, {112, 112});
    hud->settingBtn = MakeButton(settings, "btn_round");
    UiKit::Picture(UiKit::Box("Icon", settings, {0.5f, 0.5f}, {0, 0}, {76, 76}), "icon_settings");
    RectTransform* badge = UiKit::Box("Moves", bar, {0, 0.5f}, {250, -18}, {210, 210});
    UiKit::Picture(badge, "moves_badge");
    UiKit::Label(UiKit::Box("Caption", badge, {0.5f, 0.5f}, {0, 50}, {200, 40}), "Moves", 30);
    hud->moveNum = UiKit::Label(UiKit::Box("MoveNum", badge, {0.5f, 0.5f}, {0, -12}, {200, 100}), "0", 84);
    eng::GameObject* link = GoalRow("UIBalls", bar);
    // Same order as the counts in EnterPanel::InitLink, with blue third. The icons start hidden
    // one by one because a level may use just some of these goals.
    for (const char* s : {"goal_Red", "goal_Green", "goal_Bule", "goal_Orange", "goal_Purple", "goal_any", "goal_Pearl",
                          "goal_water", "goal_ice"})
        GoalIcon(link->transform(), s, true)->gameObject->SetActive(false);
    link->SetActive(false);
    hud->uiBallsroot = link;
    eng::GameObject* lines = GoalRow("UIBalls2", bar);
    // Blue comes first here, as in EnterPanel::InitConnect and unlike the link row. These icons
    // stay active inside the hidden row, while the link icons are hidden themselves.
    for (const char* s : {"goal_Bule", "goal_Red", "goal_Green", "goal_Orange", "goal_Purple", "goal_Pink"})
        GoalIcon(lines->transform(), s, false);
    lines->SetActive(false);
    hud->uiBallsroot2 = lines;
}

eng::GameObject* Counter(Transform* root, const char* name, float x, const char* icon) {
    // With its centre 392 below the top and a height of 86, the pill starts at 349, just under the
    // 330 units of the top bar.
    RectTransform* pill = UiKit::Box(name, root, {0.5f, 1}, {x, -392}, {250, 86});
    UiKit::Picture(pill, "counter_pill", true);
    // BuildLevelHud looks this child up by the name Icon to set starPos, so a new name here must
    // be changed there too.
    UiKit::Picture(UiKit::Box("Icon", pill, {0, 0.5f}, {22, 4}, {96, 96}), icon);
    UiKit::Label(UiKit::Box("Num", pill, {0.5f, 0.5f}, {28, 0}, {170, 70}), "0", 48);
    pill->gameObject->SetActive(false);
    return pill->gameObject;
}

void PraiseLabel(StaticUI_Inside* hud, Transform* root) {
    RectTransform* rt = UiKit::Box("Praise", root, {0.5f, 0.5f}, {0, 380}, {900, 180});
    eng::Text* t = UiKit::Label(rt, "", 120, Color::Bytes(255, 214, 64), Color::Bytes(150, 40, 110));
    // Transparent rather than inactive, so the object and its animator stay active between
    // praises.
    t->color = t->color.WithAlpha(0);
    auto* animator = rt->gameObject->AddComponent<eng::Animator>();
    eng::Ref<eng::Text> label = t;
    // The trigger is played by tweens: the label pops up in 0.35 seconds, stays until 0.75 and
    // fades for 0.3, so it is gone after 1.05 seconds.
    animator->OnTrigger("Show", [rt, label] {
        if (!label) return;
        // A praise can arrive while the last one still fades; without both kills the old fade
        // would go on lowering the new label's alpha.
        eng::Tweens::Kill(rt);
        eng::Tweens::Kill(label.get());
        label->color = label->color.WithAlpha(1);
        rt->SetLocalScale({0.3f, 0.3f, 1});
        eng::DOScale(rt, 1.0f, 0.35f).SetEase(eng::Ease::OutBack);
        // ToAlpha is given just a getter and a setter, so the target set at the end is what lets
        // Kill find this tween next time.
        eng::Tweens::ToAlpha([label] { return label ? label->color : Color{}; },
                              [label](Color c) {
                                  if (label) label->color = c;
                              },
                              0, 0.3f)
            .SetDelay(0.75f)
            .SetTarget(label.get());
    });
    hud->text = t;
}

// One booster: the locked look (a padlock and its level) and the unlocked one (count or price).
PropItem* Booster(Transform* parent, float x, const char* icon, int unlockLevel, const char* content) {
    // Both looks are built in full and start hidden, as does the whole slot; the PropItem keeps a
    // reference to each, so they can be swapped without building anything.
    RectTransform* rt = UiKit::Box("Prop", parent, {0.5f, 0.5f}, {x, 10}, {200, 200});
    MakeButton(rt, "btn_round");
    auto* item = rt->gameObject->AddComponent<PropItem>();
    item->propData = {icon, content};
    RectTransform* unlock = UiKit::Stretch("UnLock", rt);
    UiKit::Picture(UiKit::Box("Icon", unlock, {0.5f, 0.5f}, {0, 4}, {136, 136}), icon);
    RectTransform* count = UiKit::Box("Count", unlock, {1, 1}, {-26, -26}, {72, 72});
    UiKit::Picture(count, "badge_count");
    item->txtNum = UiKit::Label(UiKit::Box("Num", count, {0.5f, 0.5f}, {0, 0}, {72, 72}), "0", 40);
    item->textImage = count->gameObject;
    RectTransform* buy = UiKit::Box("Buy", unlock, {0.5f, 0}, {0, 6}, {170, 60});
    UiKit::Picture(buy, "counter_pill", true);
    UiKit::Picture(UiKit::Box("Coin", buy, {0, 0.5f}, {28, 0}, {52, 52}), "coin");
    UiKit::Label(UiKit::Box("Price", buy, {0.5f, 0.5f}, {20, 0}, {110, 56}), "100", 36);
    RectTransform* plus = UiKit::Box("Plus", buy, {1, 1}, {-6, 4}, {52, 52});
    UiKit::Picture(plus, "badge_plus");
    item->buyBtn = buy->gameObject;
    unlock->gameObject->SetActive(false);
    item->UnLock = unlock->gameObject;
    RectTransform* lock = UiKit::Stretch("Lock", rt);
    UiKit::Picture(UiKit::Box("Icon", lock, {0.5f, 0.5f}, {0, 4}, {136, 136}), icon)->color = Color(0.45f, 0.45f, 0.5f, 0.8f);
    UiKit::Picture(UiKit::Box("Padlock", lock, {0.5f, 0.5f}, {0, 10}, {96, 96}), "lock");
    // unlockLevel goes into this text and nowhere else in the builder: 10 shows Lv.10, but the
    // item does not receive the number.
    UiKit::Label(UiKit::Box("Level", lock, {0.5f, 0}, {0, 18}, {190, 50}), "Lv." + std::to_string(unlockLevel), 36);
    lock->gameObject->SetActive(false);
    item->Lock = lock->gameObject;
    rt->gameObject->SetActive(false);
    return item;
}

RectTransform* BottomBar(const char* name, Transform* root) {
    // Sits above the banner strip, which takes about the bottom 220 canvas pixels.
    RectTransform* bar = UiKit::Box(name, root, {0.5f, 0}, {0, 340}, {1080, 250});
    UiKit::Picture(bar, "bottom_bar", true);
    bar->gameObject->SetActive(false);
    return bar;
}

void LowerBars(StaticUI_Inside* hud, Transform* root) {
    RectTransform* link = BottomBar("DownUIs1", root);
    RectTransform* props = UiKit::Stretch("PropUIs", link);
    // Slots are 200 wide and 300 apart, which leaves 100 between them and keeps the outer edges at
    // 400, inside the bar's half width of 540.
    Booster(props, -300, "booster_bomb", 10, "Bomb: tap a ball to blast it and the balls around it.");
    Booster(props, 0, "booster_rocket", 20, "Rocket: tap a ball to clear its whole row and its whole column.");
    Booster(props, 300, "booster_change", 30, "Colour change: tap any ball to give every ball on the board a new random colour (pearls stay).");
    hud->propUIs = props->gameObject;
    hud->DownUIs1 = link->gameObject;
    RectTransform* connect = BottomBar("DownUIs2", root);
    // The holder carries the hidden state and the button inside it carries RewardReady, so showing
    // the skip and having an ad ready stay separate conditions.
    RectTransform* holder = UiKit::Box("Skip", connect, {0.5f, 0.5f}, {0, 10}, {420, 150});
    RectTransform* skip = UiKit::Stretch("BtnSkip", holder);
    hud->btnSikp = MakeButton(skip, "btn_green", true);
    skip->gameObject->AddComponent<RewardReady>();  // the skip is paid with an ad: off until one is loaded
    UiKit::Picture(UiKit::Box("Ad", skip, {0, 0.5f}, {70, 0}, {80, 80}), "icon_ad");
    UiKit::Label(UiKit::Box("Label", skip, {0.5f, 0.5f}, {40, 0}, {280, 100}), "Skip", 64, Color::white(), Color::Bytes(30, 100, 40));
    holder->gameObject->SetActive(false);
    hud->DownUIs2 = connect->gameObject;
}

// P must be a component with a frame member that takes a RectTransform. frameOut hands the frame
// back for the caller's own content; leave it null when the frame is not needed.
template <class P>
P* PanelFrame(Transform* root, const char* name, const std::string& title, RectTransform** frameOut = nullptr) {
    RectTransform* rt = UiKit::Stretch(name, root);
    UiKit::Shade(rt, Color(0, 0, 0, 0.55f));  // dims and blocks the board
    auto* panel = rt->gameObject->AddComponent<P>();
    RectTransform* frame = UiKit::Box("Frame", rt, {0.5f, 0.5f}, {0, 80}, {860, 620});
    UiKit::Picture(frame, "panel_bg", true);
    RectTransform* ribbon = UiKit::Box("Ribbon", frame, {0.5f, 1}, {0, -10}, {720, 170});
    UiKit::Picture(ribbon, "panel_ribbon", true);
    UiKit::Label(UiKit::Box("Title", ribbon, {0.5f, 0.5f}, {0, 14}, {640, 110}), title, 64);
    panel->frame = frame;
    rt->gameObject->SetActive(false);
    if (frameOut) *frameOut = frame;
    return panel;
}

eng::Button* CloseButton(RectTransform* frame) {
    // Half of 110 is 55, so with its centre 40 inside the corner the button sticks out 15 past the
    // top and right edges of the frame.
    RectTransform* rt = UiKit::Box("Close", frame, {1, 1}, {-40, -40}, {110, 110});
    return MakeButton(rt, "btn_close");
}

void Panels(BattleMain* bm, Transform* root) {
    LevelPanelsBuilder::Build(bm, root);
    RectTransform* frame = nullptr;
    auto* desc = PanelFrame<PropDescriptionPanel>(root, "PropDescriptionPanel", "Booster", &frame);
    desc->propImage = UiKit::Picture(UiKit::Box("Picture", frame, {0.5f, 0.5f}, {0, 30}, {200, 200}), "booster_bomb");
    desc->description = UiKit::Label(UiKit::Box("Text", frame, {0.5f, 0.5f}, {0, -170}, {760, 160}), "", 42, UiKit::kInk, Color::clear());
    desc->closeBtn = CloseButton(frame);
    bm->propDescriptionPanel = desc;
}

void Background(StaticUI_Inside* hud, eng::SpriteRenderer* back) {
    // A renderer passed in keeps its own place and order; a new one goes to z 50 in the Back layer
    // at order -100.
    if (!back) {
        auto* go = eng::GameObject::Create("LevelBackground");
        go->transform()->SetPosition({0, 0, 50});
        back = go->AddComponent<eng::SpriteRenderer>("bg_level_0");
        back->SetSortingLayerName("Back");
        back->sortingOrder = -100;
    }
    hud->back = back;
    hud->backImages = {"bg_level_0", "bg_level_1", "bg_level_2"};
}

}  // namespace

StaticUI_Inside* BuildLevelHud(eng::Scene&, eng::SpriteRenderer* back) {
    auto* canvasObj = eng::GameObject::Create("LevelCanvas", nullptr, true);
    canvasObj->AddComponent<eng::Canvas>()->sortingOrder = 10;
    auto* scaler = canvasObj->AddComponent<eng::CanvasScaler>();
    scaler->uiScaleMode = eng::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    // An even mix of width and height: at 1080 by 1920 the scale is 1, and on other shapes neither
    // side alone decides it.
    scaler->matchWidthOrHeight = 0.5f;
    canvasObj->AddComponent<Ami>();
    auto* bm = canvasObj->AddComponent<BattleMain>();
    Transform* root = canvasObj->transform();

    RectTransform* hudRt = UiKit::Stretch("StaticUI_Inside", root);
    auto* hud = hudRt->gameObject->AddComponent<StaticUI_Inside>();
    TopBar(hud, hudRt);
    hud->count1 = Counter(hudRt, "StarCount", -360, "star_icon");
    hud->count2 = Counter(hudRt, "CoinCount", 360, "coin");
    hud->starPos = hud->count1->transform()->Find("Icon");
    PraiseLabel(hud, hudRt);
    // The level scene moves it onto the tutorial's own hint card, above the lower bar.
    hud->tutorialText = UiKit::Label(UiKit::Box("Tutorial", hudRt, {0.5f, 0}, {0, 360}, {960, 100}), "", 46);
    LowerBars(hud, hudRt);
    BuildSideBars(hud);
    // Hidden until the entry card hands over: EnterPanel::Hide calls Show on the HUD.
    hudRt->gameObject->SetActive(false);
    bm->staticUIInside = hud;
    Background(hud, back);

    Panels(bm, root);
    // Built after the HUD and the panels, so it is the last child and lies over them while it is
    // shown.
    RectTransform* maskRt = UiKit::Stretch("Mask", root);
    // Nearly invisible at alpha 0.01, yet still a full-screen shade that can catch taps while the
    // mask is up.
    UiKit::Shade(maskRt, Color(0, 0, 0, 0.01f));
    auto* mask = maskRt->gameObject->AddComponent<Mask>();
    mask->maskObj = maskRt->gameObject;
    maskRt->gameObject->SetActive(false);
    return hud;
}
