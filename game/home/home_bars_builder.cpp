/*
 * Creates the home screen's fixed bars in code and stores their widgets in StaticUI, which other
 * code uses to drive them. Build registers the templates first, because the brush is instantiated
 * from one while the top bar is built. Hints, top bar and bottom bar follow in drawing order, and
 * the finger and brush are lifted to the front at the end. The tab arrays, the StaticUI lists and
 * each ToggleItem index share one order, so a tab has to be moved in all of them together.
 */
#include "home/home_bars_builder.h"

#include <string>

#include "engine/core/prefab.h"
#include "home/show_brush.h"
#include "home/show_templates.h"
#include "home/static_ui.h"
#include "level_ui/coin_collect.h"
#include "level_ui/coin_templates.h"
#include "home/toggle_item.h"
#include "ui/ui_kit.h"

using eng::Color;
using eng::RectTransform;
using eng::Transform;
using eng::Vector2;
using K = UiKit;

namespace {

// Five tabs of 216 fill the 1080 width of the bar exactly.
constexpr float kTabWidth = 216;
// Pairs in tab order, off sprite first: tab i has its off sprite at 2 * i and its on sprite at 2 *
// i + 1, so Rank (3) uses 6 and 7. The locked sprite comes last, at 10, so it does not shift the
// pairs.
const char* const kTabSprites[] = {"tab_shop_off",   "tab_shop",   "tab_rooms_off", "tab_rooms",
                                   "tab_home_off",   "tab_home",   "tab_rank_off",  "tab_rank",
                                   "tab_events_off", "tab_events", "tab_locked"};
const char* const kTabNames[] = {"Shop", "Rooms", "Home", "Rank", "Events"};

// A counter pill with its icon, its number and a button over the whole pill.
eng::Button* Counter(const char* name, Transform* bar, Vector2 pos, const char* icon, eng::Text** value,
                     RectTransform** iconBox = nullptr) {
    RectTransform* pill = K::Box(name, bar, {0.5f, 1}, pos, {280, 96});
    K::Picture(pill, "counter_pill", true, true);
    RectTransform* iconRt = K::Box("Icon", pill, {0, 0.5f}, {24, 4}, {112, 112});
    K::Picture(iconRt, icon);
    // Only the brush counter asks for its icon, as the target of the brush flight.
    if (iconBox) *iconBox = iconRt;
    *value = K::Label(K::Box("Value", pill, {0.5f, 0.5f}, {16, 0}, {170, 80}), "0", 52);
    RectTransform* plus = K::Box("Plus", pill, {1, 0.5f}, {-10, 0}, {52, 52});
    K::Picture(plus, "badge_plus");
    // The button sits on the pill; the plus badge is only a picture and has no action of its own.
    return pill->gameObject->AddComponent<eng::Button>();
}

// The brush of the after-win show, waiting in the middle of the screen for its flight.
void BrushShow(Transform* canvas, StaticUI& bars, RectTransform* target) {
    // Without the template, bars.brush stays unset, which is why Build tests it before lifting it.
    const eng::Prefab* prefab = eng::PrefabRegistry::Find(ShowBrush::TEMPLATE);
    if (!prefab) return;
    eng::GameObject* go = eng::Instantiate(prefab, canvas);
    auto* show = go->GetComponent<ShowBrush>();
    show->targetTrans = target;
    show->showPos = {0, 150};
    // The object is placed at showPos by hand, so it already waits there before its own code moves
    // it.
    go->rectTransform()->anchoredPosition = show->showPos;
    bars.brush = show;
}

void TopBar(Transform* canvas, StaticUI& bars) {
    RectTransform* bar = K::Box("TopUIs", canvas, {0.5f, 1}, {0, -110}, {1080, 220});
    K::Picture(bar, "top_bar", true, true);
    bars.topObj = bar;
    eng::Text* lives = nullptr;
    eng::Text* coins = nullptr;
    eng::Text* brushes = nullptr;
    bars.addLivesBtn = Counter("Lives", bar, {-356, -90}, "heart", &lives);
    bars.coinBtn = Counter("Coins", bar, {-60, -90}, "coin", &coins);
    RectTransform* brushIcon = nullptr;
    bars.brushBtn = Counter("Brushes", bar, {250, -90}, "brush", &brushes, &brushIcon);
    bars.liveCountText = lives;
    bars.coinCountText = coins;
    bars.brushCountText = brushes;
    // The life timer sits under its counter, where it reads as the time to the next life.
    bars.liveCountTime = K::Label(K::Box("LiveTime", bar, {0.5f, 1}, {-350, -168}, {240, 50}), "Full", 38);
    // An unpainted marker that gives coin flights a position to aim at.
    bars.coinTrans = K::Box("CoinTarget", bar, {0.5f, 1}, {-150, -90}, {10, 10});
    // These two are shared by all coins rather than set on each one, so building the bar again
    // points them at the new counter.
    CoinCollect::coinTrans = bars.coinTrans;
    CoinCollect::coinText = coins;
    // Has to come after the Brushes counter, which fills brushIcon.
    BrushShow(canvas, bars, brushIcon);
    RectTransform* settings = K::Box("Settings", bar, {1, 1}, {-68, -90}, {104, 104});
    K::Picture(settings, "btn_round", false, true);
    K::Picture(K::Box("Icon", settings, {0.5f, 0.5f}, {0, 0}, {70, 70}), "icon_settings");
    bars.settingBtn = settings->gameObject->AddComponent<eng::Button>();
}

void Tab(Transform* bar, StaticUI& bars, int i) {
    // Centres the five tabs on the middle one: tab 0 lands at -432, tab 2 at 0 and tab 4 at 432.
    float x = (static_cast<float>(i) - 2) * kTabWidth;
    RectTransform* tab = K::Box(kTabNames[i], bar, {0.5f, 0.5f}, {x, 0}, {kTabWidth, 200});
    K::Shade(tab, Color::clear());
    auto* item = tab->gameObject->AddComponent<ToggleItem>();
    item->index = i;
    item->isNotPos = {0, 10};
    item->isOnPos = {0, 40};
    // Each tab starts in its unselected state: icon at the lower position, off sprite, name
    // hidden.
    RectTransform* icon = K::Box("Icon", tab, {0.5f, 0.5f}, item->isNotPos, {130, 130});
    eng::Image* image = K::Picture(icon, kTabSprites[2 * i]);
    item->icon = icon;
    RectTransform* label = K::Box("Name", tab, {0.5f, 0}, {0, 36}, {kTabWidth, 50});
    K::Label(label, kTabNames[i], 38);
    label->gameObject->SetActive(false);
    item->name = label->gameObject;
    // Button and image are appended in the same call, so entry i of both lists belongs to tab i.
    bars.toggles.push_back(tab->gameObject->AddComponent<eng::Button>());
    bars.toggleImage.push_back(image);
}

void EventsExtras(RectTransform* bar, StaticUI& bars) {
    // The centre of the Events tab, 432. The notice sits 60 to its right; the tip is moved 150
    // left because a box 460 wide centred on the tab would reach 662, past the bar's edge at 540.
    float x = 2 * kTabWidth;
    RectTransform* notice = K::Box("QuestNotice", bar, {0.5f, 0.5f}, {x + 60, 60}, {56, 56});
    K::Picture(notice, "badge_count");
    notice->gameObject->SetActive(false);
    bars.questNotice = notice;
    RectTransform* tip = K::Box("QuestTip", bar, {0.5f, 0.5f}, {x - 150, 200}, {460, 110});
    K::Picture(tip, "counter_pill", true);
    K::Label(K::Stretch("Text", tip, 14), "Opens at level 5", 42);
    tip->gameObject->SetActive(false);
    bars.questTip = tip;
}

void BottomBar(Transform* canvas, StaticUI& bars) {
    RectTransform* bar = K::Box("DownUIs", canvas, {0.5f, 0}, {0, 110}, {1080, 220});
    K::Picture(bar, "bottom_bar", true, true);
    bars.DownObj = bar;
    // Created before the tabs so that it draws behind their icons and names.
    RectTransform* highlight = K::Box("IsOn", bar, {0.5f, 0.5f}, {0, 0}, {kTabWidth, 190});
    K::Picture(highlight, "tab_bg_on", true);
    bars.isOnImage = highlight;
    // Copies the names in table order, so the index rule of kTabSprites holds for toggleSprite as
    // well.
    for (const char* s : kTabSprites) bars.toggleSprite.emplace_back(s);
    for (int i = 0; i < 5; ++i) Tab(bar, bars, i);
    // Added after the tabs, so the notice and the tip draw over them.
    EventsExtras(bar, bars);
}

void Hints(Transform* canvas, StaticUI& bars) {
    RectTransform* finger = K::Box("Finger", canvas, {0.5f, 0}, {270, 160}, {150, 150});
    K::Picture(finger, "tutorial_hand");
    // The finger and the glow are built once and kept inactive until something switches them on.
    finger->gameObject->SetActive(false);
    bars.finger = finger;
    RectTransform* glow = K::Box("SuccessFX", canvas, {0.5f, 0.5f}, {0, 200}, {700, 700});
    K::Picture(glow, "glow_rays")->color = Color(1, 1, 1, 0.35f);
    glow->gameObject->SetActive(false);
    bars.fxSuccess = glow->gameObject;
    bars.handTrans = K::Box("HandTarget", canvas, {0.5f, 0}, {0, 400}, {10, 10});
}

}  // namespace

void HomeBarsBuilder::Build(Transform* canvas, StaticUI& bars) {
    RegisterCoinTemplates();
    RegisterShowTemplates();
    Hints(canvas, bars);
    TopBar(canvas, bars);
    BottomBar(canvas, bars);
    // The finger points at a tab, so it draws over the bottom bar.
    if (bars.finger) bars.finger->SetAsLastSibling();
    // Lifted after the finger, so the brush draws above everything else built here during its
    // flight.
    if (bars.brush) bars.brush->transform()->SetAsLastSibling();
}
