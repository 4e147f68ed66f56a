/*
 * Builds the boot scene in two steps: first the objects that carry the run's services, then the
 * canvas with the loading bar, the splash and the consent panel. One LoadingProgress component on
 * the canvas ties the screen together: each builder creates its widgets and stores the ones that
 * change or take clicks in that component's fields. The splash and the consent panel are left
 * inactive. The last function registers this scene and the home scene and checks the positions
 * they get.
 */
#include "scenes/boot_scene.h"

#include "ads/banner.h"
#include "ads/max_ads_manager.h"
#include "analytics/pelk_ga.h"
#include "analytics/sdk_ad_analytics.h"
#include "analytics/tamr_ga_manager.h"
#include "debug/debug_builder.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "runtime/audio_bgm_manager.h"
#include "scenes/main_scene.h"
#include "startup/hyper_link.h"
#include "startup/init.h"
#include "startup/loader_root.h"
#include "startup/loading_progress.h"
#include "ui/ui_kit.h"

using eng::Color;
using eng::RectTransform;
using eng::Transform;

namespace {

const Color kInk = Color::Bytes(80, 40, 120);
const Color kGreenRim = Color::Bytes(30, 94, 12);
const Color kYellowRim = Color::Bytes(138, 82, 0);
const Color kLinkBlue = Color::Bytes(30, 110, 220);
constexpr const char* kPrivacyUrl = "https://linkhome.example/privacy";

// The bar and its percentage label are separate children of the canvas, both anchored to its
// bottom centre, so moving one means moving the other: they stand at heights 330 and 440.
void BuildBar(Transform* canvas, LoadingProgress* progress) {
    RectTransform* bar = UiKit::Box("LoadingBar", canvas, {0.5f, 0}, {0, 330}, {840, 72});
    UiKit::Picture(bar, "loading_bg", true, true);
    RectTransform* fillRt = UiKit::Stretch("Fill", bar);
    eng::Image* fill = UiKit::Stretched(fillRt, "loading_fill", true);
    // Filled, Horizontal and Left together reveal the picture from its left edge instead of
    // squeezing it: at a quarter of the way, about 210 of the bar's 840 units show.
    fill->type = eng::Image::Type::Filled;
    fill->fillMethod = eng::Image::FillMethod::Horizontal;
    fill->fillOrigin = eng::Image::Left;
    RectTransform* label = UiKit::Box("Num", canvas, {0.5f, 0}, {0, 440}, {840, 90});
    progress->fill = fill;
    progress->num = UiKit::Label(label, "0%", 54, Color::white(), kInk);
}

void BuildSplash(Transform* canvas, LoadingProgress* progress) {
    RectTransform* splash = UiKit::Stretch("SplashScreen", canvas);
    UiKit::Shade(splash, Color::Bytes(255, 248, 236));
    RectTransform* logo = UiKit::Box("Logo", splash, {0.5f, 0.5f}, {0, 120}, {900, 450});
    UiKit::Stretched(logo, "logo", true);
    RectTransform* line = UiKit::Box("Studio", splash, {0.5f, 0.5f}, {0, -240}, {900, 80});
    UiKit::Label(line, "Connect. Clear. Decorate.", 52, kInk, Color::clear());
    // Switched off after its children are in place; nothing here turns it on again, so the
    // reference stored in progress is the way to show it.
    splash->gameObject->SetActive(false);
    progress->splashScreen = splash->gameObject;
}

void BuildConsentText(Transform* card) {
    RectTransform* body = UiKit::Box("Body", card, {0.5f, 0.5f}, {0, 110}, {860, 300});
    // The line breaks are fixed by hand for this box. Three lines at size 48 need about 144 units
    // plus spacing, well inside the height of 300; a longer text has to be checked against both
    // dimensions.
    eng::Text* text = UiKit::Label(body,
                                   "We use data from your device\n"
                                   "to show ads that fit you and\n"
                                   "to make the game better.",
                                   48, kInk, Color::clear());
    // Affects this paragraph alone; the link below keeps the weight UiKit::Label gives it.
    text->bold = false;
    // The link has a line of its own, so it can look like one.
    RectTransform* linkRt = UiKit::Box("Link", card, {0.5f, 0.5f}, {0, -70}, {860, 80});
    // The address travels inside the tag, as the link's value, while the player sees the words
    // between the tags. The std::string is needed for the joining: a literal and a char pointer
    // cannot be added.
    eng::Text* link = UiKit::Label(linkRt, "Read our <link=\"" + std::string(kPrivacyUrl) + "\">Privacy Policy</link>",
                                     48, kLinkBlue, Color::clear());
    link->raycastTarget = true;  // the label takes the click
    link->gameObject->AddComponent<HyperLink>();
}

void BuildPrivacy(Transform* canvas, LoadingProgress* progress) {
    RectTransform* privacy = UiKit::Stretch("Privacy", canvas);
    // The fourth value is the opacity: 170 of 255 is about two thirds, so the boot picture stays
    // visible but dimmed behind the card.
    UiKit::Shade(privacy, Color::Bytes(20, 10, 40, 170));
    RectTransform* card = UiKit::Box("Frame", privacy, {0.5f, 0.5f}, {0, 0}, {940, 1040});
    UiKit::Picture(card, "panel_bg", true, true);
    RectTransform* ribbon = UiKit::Box("Title", card, {0.5f, 1}, {0, -20}, {760, 170});
    UiKit::Picture(ribbon, "panel_ribbon", true, true);
    UiKit::Label(ribbon, "Your Privacy", 64, Color::white(), Color::Bytes(150, 40, 60));
    BuildConsentText(card);
    // Both buttons are handed to progress without a click handler; this builder settles their
    // place and look.
    progress->accept =
        UiKit::CaptionButton("Accept", card, {0, -230}, {560, 150}, "btn_green", "Accept", {.outline = kGreenRim, .fontSize = 62});
    progress->noThanks =
        UiKit::CaptionButton("NoThanks", card, {0, -410}, {440, 120}, "btn_yellow", "No, thanks", {.outline = kYellowRim, .fontSize = 62});
    privacy->gameObject->SetActive(false);
    progress->privacy = privacy->gameObject;
}

void BuildScreen() {
    RectTransform* canvas = UiKit::Canvas("Canvas", nullptr, 0);
    UiKit::Stretched(UiKit::Stretch("Background", canvas), "bg_boot");
    RectTransform* logo = UiKit::Box("Logo", canvas, {0.5f, 0.5f}, {0, 330}, {900, 450});
    UiKit::Stretched(logo, "logo");
    // Added before the builders run, since they write into it. Its fields are filled after
    // AddComponent returns, so code that runs inside that call cannot rely on them.
    auto* progress = canvas->gameObject->AddComponent<LoadingProgress>();
    BuildBar(canvas, progress);
    BuildSplash(canvas, progress);
    BuildPrivacy(canvas, progress);
}

// The loader comes first because Init is attached to the object it returns.
void BuildRunObjects() {
    eng::GameObject* loader = LoaderRoot::Build();
    loader->AddComponent<Init>();  // on the surviving object: it must see every return to the app
    Pelk::PelkGA::OnInit();
    eng::GameObject::Create("TamrGAManager")->AddComponent<Assets::Scripts::Manager::TamrGAManager>();
    SdkAdAnalytics::Install();
    eng::GameObject::Create("AdsManager")->AddComponent<MAXAdsManager>();
    eng::GameObject::Create("Banner", nullptr, true)->AddComponent<Banner>();
    eng::GameObject::Create("Music")->AddComponent<AudioBGMManager>();
    DebugBuilder::Build();  // only where the debug objects are on
}

}  // namespace

void BootScene::Build(eng::Scene&) {
    BuildRunObjects();
    BuildScreen();
}

// Register returns the position a scene got, and the assertion compares it with the expected one.
// Had another scene been registered earlier, boot would get 1 and Main 2, and the check would fail
// here instead of the boot later loading the wrong scene.
void RegisterBootAndMainScenes() {
    int boot = eng::SceneManager::Register(BootScene::kName, BootScene::Build);
    int home = eng::SceneManager::Register(MainScene::kName, MainScene::Build);
    ENG_ASSERT(boot == 0 && home == 1, "register boot and Main before any other scene: the boot loads position 1");
}
