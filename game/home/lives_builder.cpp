/*
 * Builds both lives panels from one shared card and stores them in Main. Card creates the dimmed
 * panel, adds the panel component and fills the members the two types have in common; Build then
 * adds the text that differs, a countdown on one and a life count on the other. The buttons get
 * their look and references here, but no click actions.
 */
#include "home/lives_builder.h"

#include <string>

#include "ads/rewarded_ads_button_self_check.h"
#include "home/add_lives_panel.h"
#include "home/lack_lives_panel.h"
#include "home/lives_offer.h"
#include "home/main.h"
#include "ui/ui_kit.h"

namespace {

using K = UiKit;

constexpr float kWidth = 860;

// The box height follows the font: size 46 gives 78.2 units.
eng::Text* Line(eng::Transform* frame, float y, float width, const std::string& s, int fontSize) {
    return K::Label(K::Box("Text", frame, {0.5f, 0.5f}, {0, y}, {width, fontSize * 1.7f}), s, fontSize,
                    K::kInk, eng::Color::clear());
}

}  // namespace

// P needs a price and the frame, button and text members assigned below. The body is visible only
// in this source file, so a new panel type has to be instantiated here too.
template <class P>
P* LivesBuilder::Card(eng::Transform* canvas, const char* name, float height, const char* title) {
    eng::RectTransform* rt = K::DimmedPanel(name, canvas, {kWidth, height}, title);
    auto* p = rt->gameObject->AddComponent<P>();
    eng::RectTransform* frame = K::FrameOf(rt);
    p->frame = frame;
    // Positions count from the frame's centre. At height 900 the heart sits at 450 - 250 = 200,
    // the buttons at -450 + 160 = -290 and their captions 115 higher, at -175.
    const float top = height / 2, bottom = -height / 2;
    K::Picture(K::Box("Heart", frame, {0.5f, 0.5f}, {0, top - 250}, {210, 210}), "heart");
    constexpr float kX = 195;
    const float y = bottom + 160;
    K::Label(K::Box("BuyGives", frame, {0.5f, 0.5f}, {-kX, y + 115}, {340, 64}),
             "+" + std::to_string(LivesOffer::LIVES) + " Lives", 40, K::kInk, eng::Color::clear());
    K::Label(K::Box("AdGives", frame, {0.5f, 0.5f}, {kX, y + 115}, {340, 64}), "+1 Life", 40, K::kInk,
             eng::Color::clear());
    p->buyBtn = K::CaptionButton("Buy", frame, {-kX, y}, {360, 150}, "btn_green", std::to_string(p->price),
                                 {.icon = "coin"});
    p->adsBtn =
        K::CaptionButton("Ads", frame, {kX, y}, {360, 150}, "btn_yellow", "Free", {.icon = "icon_ad"});
    // Live only while a rewarded ad is loaded: the panel closes on the tap, ad or not.
    p->adsBtn->gameObject->template AddComponent<RewardedAdsButtonSelfCheck>()->_adButton = p->adsBtn;
    // Has to follow the creation of buyBtn, as the text is looked up among that button's children.
    p->priceText = p->buyBtn->gameObject->template GetComponentInChildren<eng::Text>(true);
    p->closeBtn = K::CloseButton(frame);
    p->backButton = p->closeBtn;
    return p;
}

void LivesBuilder::Build(eng::Transform* canvas, Main& main) {
    auto* lack = Card<LackLivesPanel>(canvas, "LackLivesPanel", 900, "Out of Lives");
    eng::Transform* frame = lack->frame.get();
    Line(frame, 30, 700, "Next life in", 46);
    // While this panel is shown, LiveRefresh calls its UpdateTime with the minutes and seconds
    // left.
    lack->time = K::Label(K::Box("Time", frame, {0.5f, 0.5f}, {0, -55}, {420, 110}), "30:0", 76,
                          eng::Color::Bytes(255, 226, 92));
    main.lackLivesPanel = lack;

    auto* add = Card<AddLivesPanel>(canvas, "AddLivesPanel", 820, "More Lives");
    add->CountText = Line(add->frame.get(), -5, 760, "You have 4 Lives left!", 46);
    main.addLivesPanel = add;
}
