#include "scenes/boot_scene.h"

#include "ads/banner.h"
#include "ads/max_ads_manager.h"
#include "analytics/pelk_ga.h"
#include "analytics/sdk_ad_analytics.h"
#include "analytics/tamr_ga_manager.h"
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
#include "startup/ui_build.h"

using eng::Color;
using eng::RectTransform;
using eng::Transform;

namespace {

const Color kInk = Color::Bytes(80, 40, 120);
const Color kGreenRim = Color::Bytes(30, 94, 12);
const Color kYellowRim = Color::Bytes(138, 82, 0);
const Color kLinkBlue = Color::Bytes(30, 110, 220);
constexpr const char* kPrivacyUrl = "https://linkhome.example/privacy";

void BuildBar(Transform* canvas, LoadingProgress* progress) {
    RectTransform* bar = UiBuild::Rect("LoadingBar", canvas, {0.5f, 0}, {0, 330}, {840, 72});
    UiBuild::Picture(bar, "loading_bg", true);
    RectTransform* fillRt = UiBuild::Stretch("Fill", bar);
    eng::Image* fill = UiBuild::Picture(fillRt, "loading_fill");
    fill->type = eng::Image::Type::Filled;
    fill->fillMethod = eng::Image::FillMethod::Horizontal;
    fill->fillOrigin = eng::Image::Left;
    RectTransform* label = UiBuild::Rect("Num", canvas, {0.5f, 0}, {0, 440}, {840, 90});
    progress->fill = fill;
    progress->num = UiBuild::Label(label, "0%", 54, Color::white(), kInk);
}

void BuildSplash(Transform* canvas, LoadingProgress* progress) {
    RectTransform* splash = UiBuild::Stretch("SplashScreen", canvas);
    UiBuild::Picture(splash, "")->color = Color::Bytes(255, 248, 236);
    RectTransform* logo = UiBuild::Rect("Logo", splash, {0.5f, 0.5f}, {0, 120}, {900, 450});
    UiBuild::Picture(logo, "logo");
    RectTransform* line = UiBuild::Rect("Studio", splash, {0.5f, 0.5f}, {0, -240}, {900, 80});
    UiBuild::Label(line, "Connect. Clear. Decorate.", 52, kInk);
    splash->gameObject->SetActive(false);
    progress->splashScreen = splash->gameObject;
}

void BuildConsentText(Transform* card) {
    RectTransform* body = UiBuild::Rect("Body", card, {0.5f, 0.5f}, {0, 110}, {860, 300});
    eng::Text* text = UiBuild::Label(body,
                                     "We use data from your device\n"
                                     "to show ads that fit you and\n"
                                     "to make the game better.",
                                     48, kInk);
    text->bold = false;
    // The link has a line of its own, so it can look like one.
    RectTransform* linkRt = UiBuild::Rect("Link", card, {0.5f, 0.5f}, {0, -70}, {860, 80});
    eng::Text* link = UiBuild::Label(linkRt, "Read our <link=\"" + std::string(kPrivacyUrl) + "\">Privacy Policy</link>",
                                     48, kLinkBlue);
    link->raycastTarget = true;  // the label takes the click
    link->gameObject->AddComponent<HyperLink>();
}

void BuildPrivacy(Transform* canvas, LoadingProgress* progress) {
    RectTransform* privacy = UiBuild::Stretch("Privacy", canvas);
    UiBuild::Picture(privacy, "")->color = Color::Bytes(20, 10, 40, 170);
    RectTransform* card = UiBuild::Rect("Frame", privacy, {0.5f, 0.5f}, {0, 0}, {940, 1040});
    UiBuild::Picture(card, "panel_bg", true);
    RectTransform* ribbon = UiBuild::Rect("Title", card, {0.5f, 1}, {0, -20}, {760, 170});
    UiBuild::Picture(ribbon, "panel_ribbon", true);
    UiBuild::Label(ribbon, "Your Privacy", 64, Color::white(), Color::Bytes(150, 40, 60));
    BuildConsentText(card);
    progress->accept =
        UiBuild::CaptionButton("Accept", card, {0, -230}, {560, 150}, "btn_green", "Accept", kGreenRim);
    progress->noThanks =
        UiBuild::CaptionButton("NoThanks", card, {0, -410}, {440, 120}, "btn_yellow", "No, thanks", kYellowRim);
    privacy->gameObject->SetActive(false);
    progress->privacy = privacy->gameObject;
}

void BuildScreen() {
    RectTransform* canvas = UiBuild::Canvas("Canvas", nullptr, 0);
    UiBuild::Picture(UiBuild::Stretch("Background", canvas), "bg_boot")->raycastTarget = false;
    RectTransform* logo = UiBuild::Rect("Logo", canvas, {0.5f, 0.5f}, {0, 330}, {900, 450});
    UiBuild::Picture(logo, "logo")->raycastTarget = false;
    auto* progress = canvas->gameObject->AddComponent<LoadingProgress>();
    BuildBar(canvas, progress);
    BuildSplash(canvas, progress);
    BuildPrivacy(canvas, progress);
}

void BuildRunObjects() {
    eng::GameObject* loader = LoaderRoot::Build();
    loader->AddComponent<Init>();  // on the surviving object: it must see every return to the app
    Pelk::PelkGA::OnInit();
    eng::GameObject::Create("TamrGAManager")->AddComponent<Assets::Scripts::Manager::TamrGAManager>();
    SdkAdAnalytics::Install();
    eng::GameObject::Create("AdsManager")->AddComponent<MAXAdsManager>();
    eng::GameObject::Create("Banner", nullptr, true)->AddComponent<Banner>();
    eng::GameObject::Create("Music")->AddComponent<AudioBGMManager>();
}

}  // namespace

void BootScene::Build(eng::Scene&) {
    BuildRunObjects();
    BuildScreen();
}

void RegisterBootAndMainScenes() {
    int boot = eng::SceneManager::Register(BootScene::kName, BootScene::Build);
    int home = eng::SceneManager::Register(MainScene::kName, MainScene::Build);
    ENG_ASSERT(boot == 0 && home == 1, "register boot and Main before any other scene: the boot loads position 1");
}
