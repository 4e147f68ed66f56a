#include "level_ui/level_hud_builder.h"

#include <string>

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
#include "home/ami.h"
#include "level_ui/battle_main.h"
#include "level_ui/level_panels_builder.h"
#include "level_ui/mask.h"

namespace {

using eng::Color;
using eng::RectTransform;
using eng::TextAnchor;
using eng::Transform;
using eng::Vector2;

const Color kInk = Color::Bytes(86, 44, 120);
const Color kDeep = Color::Bytes(40, 24, 70);

RectTransform* Box(const char* name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
    RectTransform* rt = eng::GameObject::Create(name, parent, true)->rectTransform();
    rt->anchorMin = rt->anchorMax = anchor;
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return rt;
}

RectTransform* Stretch(const char* name, Transform* parent) {
    RectTransform* rt = Box(name, parent, {0, 0}, {0, 0}, {0, 0});
    rt->anchorMax = {1, 1};
    return rt;
}

eng::Image* Picture(RectTransform* rt, const std::string& sprite, bool sliced = false, bool hits = false) {
    auto* img = rt->gameObject->AddComponent<eng::Image>();
    img->sprite = sprite;
    img->type = sliced ? eng::Image::Type::Sliced : eng::Image::Type::Simple;
    img->preserveAspect = !sliced;
    img->raycastTarget = hits;
    return img;
}

eng::Text* Label(RectTransform* rt, const std::string& s, int size, Color color = Color::white(), Color outline = kDeep) {
    auto* t = rt->gameObject->AddComponent<eng::Text>();
    t->text = s;
    t->fontSize = size;
    t->alignment = TextAnchor::MiddleCenter;
    t->color = color;
    t->outline = outline;
    t->bold = true;
    t->raycastTarget = false;
    return t;
}

eng::Button* MakeButton(RectTransform* rt, const std::string& sprite, bool sliced = false) {
    Picture(rt, sprite, sliced, true);
    return rt->gameObject->AddComponent<eng::Button>();
}

// A goal icon: the picture, its number on a badge and the tick that replaces it once met.
BallShowItem* GoalIcon(Transform* parent, const std::string& sprite, bool withNumber) {
    RectTransform* rt = Box("Goal", parent, {0.5f, 0.5f}, {0, 0}, {124, 150});
    auto* layout = rt->gameObject->AddComponent<eng::LayoutElement>();
    layout->preferredWidth = 124;
    layout->preferredHeight = 150;
    auto* item = rt->gameObject->AddComponent<BallShowItem>();
    item->ball = Picture(Box("Ball", rt, {0.5f, 0.5f}, {0, 18}, {104, 104}), sprite);
    if (withNumber) item->uiBallNum = Label(Box("Num", rt, {0.5f, 0}, {0, 24}, {124, 54}), "0", 46);
    RectTransform* tick = Box("Tick", rt, {0.5f, 0}, {30, 34}, {70, 70});
    Picture(tick, "tick");
    tick->gameObject->SetActive(false);
    item->getImage = tick->gameObject;
    return item;
}

eng::GameObject* GoalRow(const char* name, Transform* parent) {
    RectTransform* rt = Box(name, parent, {0.5f, 0.5f}, {112, -18}, {740, 160});
    auto* row = rt->gameObject->AddComponent<eng::HorizontalLayoutGroup>();
    row->spacing = 4;
    row->childAlignment = TextAnchor::MiddleCenter;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    return rt->gameObject;
}

void TopBar(StaticUI_Inside* hud, Transform* root) {
    RectTransform* bar = Box("TopUIs", root, {0.5f, 1}, {0, -165}, {1080, 330});
    Picture(bar, "top_bar", true);
    hud->topUIs = bar->gameObject;
    RectTransform* settings = Box("Settings", bar, {0, 1}, {84, -84}, {112, 112});
    hud->settingBtn = MakeButton(settings, "btn_round");
    Picture(Box("Icon", settings, {0.5f, 0.5f}, {0, 0}, {76, 76}), "icon_settings");
    RectTransform* badge = Box("Moves", bar, {0, 0.5f}, {250, -18}, {210, 210});
    Picture(badge, "moves_badge");
    Label(Box("Caption", badge, {0.5f, 0.5f}, {0, 50}, {200, 40}), "Moves", 30);
    hud->moveNum = Label(Box("MoveNum", badge, {0.5f, 0.5f}, {0, -12}, {200, 100}), "0", 84);
    eng::GameObject* link = GoalRow("UIBalls", bar);
    for (const char* s : {"goal_Red", "goal_Green", "goal_Bule", "goal_Orange", "goal_Purple", "goal_any", "goal_Pearl",
                          "goal_water", "goal_ice"})
        GoalIcon(link->transform(), s, true)->gameObject->SetActive(false);
    link->SetActive(false);
    hud->uiBallsroot = link;
    eng::GameObject* lines = GoalRow("UIBalls2", bar);
    for (const char* s : {"goal_Bule", "goal_Red", "goal_Green", "goal_Orange", "goal_Purple", "goal_Pink"})
        GoalIcon(lines->transform(), s, false);
    lines->SetActive(false);
    hud->uiBallsroot2 = lines;
}

eng::GameObject* Counter(Transform* root, const char* name, float x, const char* icon) {
    RectTransform* pill = Box(name, root, {0.5f, 1}, {x, -392}, {250, 86});
    Picture(pill, "counter_pill", true);
    Picture(Box("Icon", pill, {0, 0.5f}, {22, 4}, {96, 96}), icon);
    Label(Box("Num", pill, {0.5f, 0.5f}, {28, 0}, {170, 70}), "0", 48);
    pill->gameObject->SetActive(false);
    return pill->gameObject;
}

void PraiseLabel(StaticUI_Inside* hud, Transform* root) {
    RectTransform* rt = Box("Praise", root, {0.5f, 0.5f}, {0, 380}, {900, 180});
    eng::Text* t = Label(rt, "", 120, Color::Bytes(255, 214, 64), Color::Bytes(150, 40, 110));
    t->color.a = 0;
    auto* animator = rt->gameObject->AddComponent<eng::Animator>();
    eng::Ref<eng::Text> label = t;
    animator->OnTrigger("Show", [rt, label] {
        if (!label) return;
        eng::Tweens::Kill(rt);
        eng::Tweens::Kill(label.get());
        label->color.a = 1;
        rt->SetLocalScale({0.3f, 0.3f, 1});
        eng::DOScale(rt, 1.0f, 0.35f).SetEase(eng::Ease::OutBack);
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
    RectTransform* rt = Box("Prop", parent, {0.5f, 0.5f}, {x, 10}, {200, 200});
    MakeButton(rt, "btn_round");
    auto* item = rt->gameObject->AddComponent<PropItem>();
    item->propData = {icon, content};
    RectTransform* unlock = Stretch("UnLock", rt);
    Picture(Box("Icon", unlock, {0.5f, 0.5f}, {0, 4}, {136, 136}), icon);
    RectTransform* count = Box("Count", unlock, {1, 1}, {-26, -26}, {72, 72});
    Picture(count, "badge_count");
    item->txtNum = Label(Box("Num", count, {0.5f, 0.5f}, {0, 0}, {72, 72}), "0", 40);
    item->textImage = count->gameObject;
    RectTransform* buy = Box("Buy", unlock, {0.5f, 0}, {0, 6}, {170, 60});
    Picture(buy, "counter_pill", true);
    Picture(Box("Coin", buy, {0, 0.5f}, {28, 0}, {52, 52}), "coin");
    Label(Box("Price", buy, {0.5f, 0.5f}, {20, 0}, {110, 56}), "100", 36);
    RectTransform* plus = Box("Plus", buy, {1, 1}, {-6, 4}, {52, 52});
    Picture(plus, "badge_plus");
    item->buyBtn = buy->gameObject;
    unlock->gameObject->SetActive(false);
    item->UnLock = unlock->gameObject;
    RectTransform* lock = Stretch("Lock", rt);
    Picture(Box("Icon", lock, {0.5f, 0.5f}, {0, 4}, {136, 136}), icon)->color = Color(0.45f, 0.45f, 0.5f, 0.8f);
    Picture(Box("Padlock", lock, {0.5f, 0.5f}, {0, 10}, {96, 96}), "lock");
    Label(Box("Level", lock, {0.5f, 0}, {0, 18}, {190, 50}), "Lv." + std::to_string(unlockLevel), 36);
    lock->gameObject->SetActive(false);
    item->Lock = lock->gameObject;
    rt->gameObject->SetActive(false);
    return item;
}

RectTransform* BottomBar(const char* name, Transform* root) {
    // Sits above the banner strip, which takes about the bottom 220 canvas pixels.
    RectTransform* bar = Box(name, root, {0.5f, 0}, {0, 340}, {1080, 250});
    Picture(bar, "bottom_bar", true);
    bar->gameObject->SetActive(false);
    return bar;
}

void LowerBars(StaticUI_Inside* hud, Transform* root) {
    RectTransform* link = BottomBar("DownUIs1", root);
    RectTransform* props = Stretch("PropUIs", link);
    Booster(props, -300, "booster_bomb", 10, "Bomb: tap a ball to blast it and the balls around it.");
    Booster(props, 0, "booster_rocket", 20, "Rocket: tap a ball to clear its whole row.");
    Booster(props, 300, "booster_change", 30, "Colour change: tap a ball to turn its neighbours into its colour.");
    hud->propUIs = props->gameObject;
    hud->DownUIs1 = link->gameObject;
    RectTransform* connect = BottomBar("DownUIs2", root);
    RectTransform* holder = Box("Skip", connect, {0.5f, 0.5f}, {0, 10}, {420, 150});
    RectTransform* skip = Stretch("BtnSkip", holder);
    hud->btnSikp = MakeButton(skip, "btn_green", true);
    Picture(Box("Ad", skip, {0, 0.5f}, {70, 0}, {80, 80}), "icon_ad");
    Label(Box("Label", skip, {0.5f, 0.5f}, {40, 0}, {280, 100}), "Skip", 64, Color::white(), Color::Bytes(30, 100, 40));
    holder->gameObject->SetActive(false);
    hud->DownUIs2 = connect->gameObject;
}

template <class P>
P* PanelFrame(Transform* root, const char* name, const std::string& title, RectTransform** frameOut = nullptr) {
    RectTransform* rt = Stretch(name, root);
    Picture(rt, "", false, true)->color = Color(0, 0, 0, 0.55f);  // dims and blocks the board
    auto* panel = rt->gameObject->AddComponent<P>();
    RectTransform* frame = Box("Frame", rt, {0.5f, 0.5f}, {0, 80}, {860, 620});
    Picture(frame, "panel_bg", true);
    RectTransform* ribbon = Box("Ribbon", frame, {0.5f, 1}, {0, -10}, {720, 170});
    Picture(ribbon, "panel_ribbon", true);
    Label(Box("Title", ribbon, {0.5f, 0.5f}, {0, 14}, {640, 110}), title, 64);
    panel->frame = frame;
    rt->gameObject->SetActive(false);
    if (frameOut) *frameOut = frame;
    return panel;
}

eng::Button* CloseButton(RectTransform* frame) {
    RectTransform* rt = Box("Close", frame, {1, 1}, {-40, -40}, {110, 110});
    return MakeButton(rt, "btn_close");
}

void Panels(BattleMain* bm, Transform* root) {
    LevelPanelsBuilder::Build(bm, root);
    RectTransform* frame = nullptr;
    auto* desc = PanelFrame<PropDescriptionPanel>(root, "PropDescriptionPanel", "Booster", &frame);
    desc->propImage = Picture(Box("Picture", frame, {0.5f, 0.5f}, {0, 30}, {200, 200}), "booster_bomb");
    desc->description = Label(Box("Text", frame, {0.5f, 0.5f}, {0, -170}, {760, 160}), "", 42, kInk, Color::clear());
    desc->closeBtn = CloseButton(frame);
    bm->propDescriptionPanel = desc;
}

void Background(StaticUI_Inside* hud, eng::SpriteRenderer* back) {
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
    scaler->matchWidthOrHeight = 0.5f;
    canvasObj->AddComponent<Ami>();
    auto* bm = canvasObj->AddComponent<BattleMain>();
    Transform* root = canvasObj->transform();

    RectTransform* hudRt = Stretch("StaticUI_Inside", root);
    auto* hud = hudRt->gameObject->AddComponent<StaticUI_Inside>();
    TopBar(hud, hudRt);
    hud->count1 = Counter(hudRt, "StarCount", -360, "star_icon");
    hud->count2 = Counter(hudRt, "CoinCount", 360, "coin");
    hud->starPos = hud->count1->transform()->Find("Icon");
    PraiseLabel(hud, hudRt);
    hud->tutorialText = Label(Box("Tutorial", hudRt, {0.5f, 0}, {0, 360}, {960, 100}), "", 46);
    LowerBars(hud, hudRt);
    BuildSideBars(hud);
    hudRt->gameObject->SetActive(false);
    bm->staticUIInside = hud;
    Background(hud, back);

    Panels(bm, root);
    RectTransform* maskRt = Stretch("Mask", root);
    Picture(maskRt, "", false, true)->color = Color(0, 0, 0, 0.01f);
    auto* mask = maskRt->gameObject->AddComponent<Mask>();
    mask->maskObj = maskRt->gameObject;
    maskRt->gameObject->SetActive(false);
    return hud;
}
