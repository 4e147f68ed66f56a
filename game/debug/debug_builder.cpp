/*
 * Assembles the debug overlay in code on a canvas of its own: a frame counter, an opening button,
 * a panel with ad timers, ad buttons and a log, and a profile panel nested in it. Build makes the
 * DebugManager and ErrorDisPlay components first, then passes them to the section builders, which
 * store widgets in their fields or give them the names the manager looks up. Taps on the manager's
 * buttons go the other way, through DebugButtons::Bind and a handle. Positions are fixed numbers,
 * so moving one piece means checking its neighbours.
 */
#include "debug/debug_builder.h"

#include <functional>
#include <string>

#include "debug/debug_buttons.h"
#include "debug/debug_manager.h"
#include "debug/error_dis_play.h"
#include "debug/fps.h"
#include "debug/fps2.h"
#include "debug/test.h"
#include "debug/test_panel.h"
#include "engine/ui/rect_mask_2d.h"
#include "sdk/ads/ad_overlay.h"
#include "startup/loader_root.h"
#include "ui/ui_kit.h"

using eng::Color;
using eng::RectTransform;
using eng::Transform;
using eng::Vector2;
using K = UiKit;

// Checked at compile time: the debug canvas must sort above the loader's overlay and below the ad
// overlay, so that an ad covers the debug tools.
static_assert(LoaderRoot::OVERLAY_SORTING_ORDER < DebugBuilder::SORTING_ORDER);
static_assert(DebugBuilder::SORTING_ORDER < adsdk::AdOverlay::SORTING_ORDER);

namespace {

const Color kGreenRim = Color::Bytes(30, 94, 12);
const Color kBlueRim = Color::Bytes(20, 60, 130);
constexpr float kRowHeight = 76;
constexpr float kTableTop = 540;  // the first row, from the card's centre
constexpr Vector2 kButtonSize{420, 120};

eng::Text* CardText(RectTransform* box, const std::string& s, int size,
                    eng::TextAnchor align = eng::TextAnchor::MiddleLeft) {
    eng::Text* text = K::Label(box, s, size, K::kInk, Color::clear(), align);
    text->bold = false;
    return text;
}

// A caption on the left, a value named for the manager's lookup, and an optional second value.
void TimerRow(Transform* card, int row, const char* caption, const char* valueName, const char* cdName) {
    // Rows count down from 0 at the top: row 3 sits at 540 - 76 * 3 = 312.
    float y = kTableTop - kRowHeight * static_cast<float>(row);
    K::Label(K::Box("Caption", card, {0.5f, 0.5f}, {-250, y}, {400, kRowHeight}), caption, 44, K::kInk,
             Color::clear(), eng::TextAnchor::MiddleLeft);
    CardText(K::Box(valueName, card, {0.5f, 0.5f}, {110, y}, {240, kRowHeight}), "0.0", 44);
    // A row without a second value passes null and leaves the last column empty.
    if (cdName) CardText(K::Box(cdName, card, {0.5f, 0.5f}, {340, y}, {200, kRowHeight}), "0", 44);
}

eng::Text* WideRow(Transform* card, int row, const char* caption, const char* valueName) {
    float y = kTableTop - kRowHeight * static_cast<float>(row);
    K::Label(K::Box("Caption", card, {0.5f, 0.5f}, {-250, y}, {400, kRowHeight}), caption, 44, K::kInk,
             Color::clear(), eng::TextAnchor::MiddleLeft);
    // Covers both value columns of a TimerRow: centred at 225 and 470 wide, it runs from -10 to
    // 460.
    return CardText(K::Box(valueName, card, {0.5f, 0.5f}, {225, y}, {470, kRowHeight}), "-", 40);
}

void Timers(Transform* card, DebugManager& manager) {
    // The heading takes the place of a row -1, at 540 + 76 = 616, over the second value column.
    K::Label(K::Box("Every", card, {0.5f, 0.5f}, {340, kTableTop + kRowHeight}, {200, kRowHeight}), "every",
             36, K::kInk, Color::clear(), eng::TextAnchor::MiddleLeft);
    // The value names passed here are the keys of the manager's lookup, so they must change
    // together with it.
    TimerRow(card, 0, "Interstitial", "InterTime", "InterCd");
    TimerRow(card, 1, "Forced", "ForceTime", "ForceCd");
    TimerRow(card, 2, "Idle", "AfkTime", "AfkCd");
    TimerRow(card, 3, "Banner", "BannerTime", nullptr);
    WideRow(card, 4, "Banner gaps", "BannerHist");
    // This label is also handed over directly, while the result of the row above is dropped, which
    // leaves its name as the only link.
    manager.AdsProvider = WideRow(card, 5, "Network", "AdsProvider");
    // At 540 - 76 * 6.3 = 61.2 and 80 high, it ends at about 21, just above the ad buttons, whose
    // top edge is at -40 + 60 = 20.
    RectTransform* reward =
        K::Box("Reward", card, {0.5f, 0.5f}, {0, kTableTop - kRowHeight * 6.3f}, {800, 80});
    manager.reward = K::Label(reward, "Test reward", 48, Color::white(), K::kDeep);
}

eng::Button* CardButton(const char* name, Transform* card, Vector2 pos, const char* sprite,
                        const char* caption, Color rim, std::function<void()> fn) {
    eng::Button* button =
        K::CaptionButton(name, card, pos, kButtonSize, sprite, caption, {.outline = rim, .fontSize = 48});
    DebugButtons::Bind(button, std::move(fn));
    return button;
}

// Every handler reaches the manager through its handle, so a tap after it is gone does nothing.
std::function<void()> On(DebugManager& manager, void (DebugManager::*action)()) {
    eng::Ref<DebugManager> ref = &manager;
    return [ref, action] {
        if (DebugManager* m = ref.get()) (m->*action)();
    };
}

void AdButtons(Transform* card, DebugManager& manager) {
    // Two columns of buttons 420 wide, centred at -225 and 225, leave a gap of 30; rows 125 apart
    // and 120 high leave 5.
    constexpr float x = 225, top = -40, step = 125;
    CardButton("Interstitial", card, {-x, top}, "btn_blue", "Interstitial", kBlueRim,
               On(manager, &DebugManager::Test));
    CardButton("RewardAd", card, {x, top}, "btn_green", "Reward ad", kGreenRim,
               On(manager, &DebugManager::ShowReward));
    CardButton("BannerAd", card, {-x, top - step}, "btn_blue", "Banner", kBlueRim,
               On(manager, &DebugManager::ShowBanner));
    CardButton("FpsToggle", card, {x, top - step}, "btn_blue", "FPS", kBlueRim,
               On(manager, &DebugManager::OnClickFps));
}

// The on-screen log: the newest lines at the bottom of a clipped box.
void LogView(Transform* card, ErrorDisPlay& display) {
    RectTransform* box = K::Box("Log", card, {0.5f, 0.5f}, {0, -545}, {900, 300});
    K::Shade(box, Color::Bytes(30, 20, 50, 230));
    box->gameObject->AddComponent<eng::RectMask2D>();
    eng::Text* text = K::Label(K::Stretch("Text", box, 12), "", 24, Color::white(), Color::clear(),
                               eng::TextAnchor::LowerLeft);
    text->bold = false;
    display.errMsg = text;
}

// The second counter draws in the screen box at (100, 100), 200 x 200, from the top-left corner.
void SecondCounter(Transform* panel) {
    // The box is placed by its centre: 200 in from the corner less half its size of 200 gives 100
    // on both axes.
    RectTransform* box = K::Box("FPS2", panel, {0, 1}, {200, -200}, {200, 200});
    auto* counter = box->gameObject->AddComponent<FPS2>();
    counter->label = K::Label(box, "", 36, Color::white(), K::kDeep, eng::TextAnchor::UpperLeft);
}

TestPanel* DebugPanel(Transform* root, DebugManager& manager, ErrorDisPlay& display) {
    // Low enough that its close button clears the opening button.
    RectTransform* panel = K::DimmedPanel("DebugPanel", root, {1000, 1500}, "Debug", -110);
    RectTransform* card = K::FrameOf(panel);
    Timers(card, manager);
    AdButtons(card, manager);
    LogView(card, display);
    // Parented to the panel, not the card, as its place is counted from the panel's top-left
    // corner.
    SecondCounter(panel);
    // The opening button is bound to the same method, so it has to serve both ways.
    DebugButtons::Bind(K::CloseButton(card), On(manager, &DebugManager::OnClickDebugPanel));
    manager.debugPanel = panel->gameObject;
    // Sits on the debug panel itself; ProfilePanel later uses its transform as the parent and
    // fills in its other buttons.
    auto* profile = panel->gameObject->AddComponent<TestPanel>();
    // Fits between the second row of ad buttons, which ends at -225, and the log, which begins at
    // -395: it covers -235 to -355.
    profile->btnOpen = K::CaptionButton("Profile", card, {0, -295}, kButtonSize, "btn_yellow", "Profile",
                                        {.outline = Color::Bytes(138, 82, 0), .fontSize = 48});
    return profile;
}

eng::Button* ProfileButton(const char* name, Transform* card, float y, const char* caption) {
    // No handler is bound here, unlike in CardButton: the caller only stores the button in a field
    // of TestPanel.
    return K::CaptionButton(name, card, {0, y}, {560, 120}, "btn_green", caption,
                            {.outline = kGreenRim, .fontSize = 48});
}

// The profile test panel over the debug panel's card, and hidden with it: saved changes, then
// the unsaved level steps.
void ProfilePanel(TestPanel& profile) {
    RectTransform* body = K::DimmedPanel("TestPanel", profile.transform(), {860, 1100}, "Profile");
    RectTransform* card = K::FrameOf(body);
    profile.test = body->gameObject;
    profile.btnClose = K::CloseButton(card);
    profile.btnAddBursh = ProfileButton("AddBrush", card, 300, "+5 Brushes");
    profile.btnAddCoin = ProfileButton("AddCoin", card, 160, "+100 Coins");
    profile.btnAddLevel = ProfileButton("AddLevel", card, 20, "+1 Level");
    CardText(K::Box("Unsaved", card, {0.5f, 0.5f}, {0, -110}, {700, 70}), "Not saved:", 40,
             eng::TextAnchor::MiddleCenter);
    // Lives on the profile panel's body, apart from TestPanel, and is given just the two level
    // step buttons.
    auto* steps = body->gameObject->AddComponent<Test>();
    // At 260 wide, centred at -150 and 150, the pair leaves 40 between them.
    steps->btnBack = K::CaptionButton("LevelBack", card, {-150, -220}, {260, 120}, "btn_blue", "Level -1",
                                      {.outline = kBlueRim, .fontSize = 44});
    steps->btnNext = K::CaptionButton("LevelNext", card, {150, -220}, {260, 120}, "btn_blue", "Level +1",
                                      {.outline = kBlueRim, .fontSize = 44});
}

// Small at the left edge under the top bars, clear of the home's counters and the level's moves.
void Counter(Transform* root, DebugManager& manager) {
    // Centred 86 from the left edge and 156 wide, it starts 8 pixels in, and it covers 214 to 250
    // below the top.
    RectTransform* box = K::Box("FPS", root, {0, 1}, {86, -232}, {156, 36});
    auto* counter = box->gameObject->AddComponent<FPS>();
    counter->fpsText = K::Label(box, "FPS:15.00", 26, Color::white(), K::kDeep, eng::TextAnchor::MiddleLeft);
    manager.fps = box->gameObject;
}

// Small, at the right edge just under the top bars: clear of every button of the home and the
// level. The manager shows it when it starts.
void OpenButton(Transform* root, DebugManager& manager) {
    // Centred 52 from the right edge and 84 wide, it leaves 10 pixels free.
    RectTransform* box = K::Box("DebugBtn", root, {1, 1}, {-52, -270}, {84, 84});
    K::Picture(box, "btn_round", false, true);
    K::Label(K::Stretch("Caption", box), "D", 44);
    DebugButtons::Bind(box->gameObject->AddComponent<eng::Button>(),
                       On(manager, &DebugManager::OnClickDebugPanel));
    box->gameObject->SetActive(false);
    manager.button = box->gameObject;
}

}  // namespace

eng::GameObject* DebugBuilder::Build() {
    // When debugging is disabled nothing is created, and the caller must accept null.
    if (!DebugManager::Enabled()) return nullptr;
    RectTransform* root = K::Canvas("DebugManager", nullptr, SORTING_ORDER);
    auto* manager = root->gameObject->AddComponent<DebugManager>();
    auto* display = root->gameObject->AddComponent<ErrorDisPlay>();
    Counter(root, *manager);
    // DebugPanel has to run first: the TestPanel it returns is both the parent of the profile
    // panel and the holder of its buttons.
    ProfilePanel(*DebugPanel(root, *manager, *display));
    OpenButton(root, *manager);
    return root->gameObject;
}
