/*
 * Draws the simulated ads from the state of MediationSdk and holds no ad state of its own. Ensure
 * creates one overlay object, whose Awake sets up the canvas and builds the hidden full-screen
 * panel and banner strip. Sync then shows, hides and fills both; it runs on each Update, and the
 * SDK also calls it directly when an ad or banner is shown. The close button goes the other way,
 * into CloseAd.
 */
#include "sdk/ads/ad_overlay.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "sdk/ads/ad_input_gate.h"
#include "sdk/ads/mediation_sdk.h"

namespace adsdk {
namespace {
// In canvas units of the 1080 by 1920 reference, not screen pixels.
constexpr float kBannerHeight = 168;
eng::Ref<AdOverlay> gOverlay;

// What size means depends on the anchors. With equal anchors it is the size itself; with anchors
// apart it is added to the span between them, so zero fills that span exactly.
eng::RectTransform* Place(eng::GameObject* go, eng::Vector2 anchorMin, eng::Vector2 anchorMax, eng::Vector2 pivot,
                          eng::Vector2 position, eng::Vector2 size) {
    eng::RectTransform* rt = go->rectTransform();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->pivot = pivot;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return rt;
}

eng::Text* Label(eng::Transform* parent, const char* name, int fontSize, eng::Vector2 anchor, eng::Vector2 size) {
    auto* go = eng::GameObject::Create(name, parent, true);
    Place(go, anchor, anchor, {0.5f, 0.5f}, {}, size);
    auto* text = go->AddComponent<eng::Text>();
    text->fontSize = fontSize;
    text->alignment = eng::TextAnchor::MiddleCenter;
    text->color = eng::Color::white();
    // Keeps the text from catching clicks meant for what lies behind it.
    text->raycastTarget = false;
    return text;
}

// An app-open ad greets a return from the background; the one at launch is a plain ad.
const char* Title(AdFormat format, bool returned) {
    if (format == AdFormat::Rewarded) return "Rewarded video";
    if (format == AdFormat::AppOpen && returned) return "Welcome back ad";
    return "Advertisement";
}
}  // namespace

AdOverlay& AdOverlay::Ensure() {
    if (!gOverlay) {
        auto* go = eng::GameObject::Create("AdNetworkOverlay", nullptr, true);
        // The object has no parent and is kept across scene loads, so an ad stays up while the
        // game changes scenes.
        eng::DontDestroyOnLoad(go);
        gOverlay = go->AddComponent<AdOverlay>();
    }
    return *gOverlay.get();
}

AdOverlay* AdOverlay::Find() { return gOverlay.get(); }

void AdOverlay::Awake() {
    auto* canvas = gameObject->AddComponent<eng::Canvas>();
    canvas->sortingOrder = SORTING_ORDER;
    eng::Engine::Get().System<AdInputGate>();  // the ad takes the input, whatever is under it
    auto* scaler = gameObject->AddComponent<eng::CanvasScaler>();
    scaler->uiScaleMode = eng::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    BuildFullScreen();
    BuildBanner();
}

void AdOverlay::BuildFullScreen() {
    auto* panel = eng::GameObject::Create("FullScreenAd", transform(), true);
    Place(panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    panel->AddComponent<eng::Image>()->color = eng::Color(0.08f, 0.1f, 0.2f, 0.97f);  // blocks the game's clicks
    title = Label(panel->transform(), "Title", 72, {0.5f, 0.6f}, {900, 120});
    // Wide enough for "Reward in 30" on one line.
    countdown = Label(panel->transform(), "Countdown", 120, {0.5f, 0.45f}, {1000, 220});
    auto* close = eng::GameObject::Create("Close", panel->transform(), true);
    // Anchor and pivot are both the top right corner, so the negative offset moves the button 40
    // in and 60 down from it.
    Place(close, {1, 1}, {1, 1}, {1, 1}, {-40, -60}, {150, 150});
    close->AddComponent<eng::Image>()->sprite = "btn_close";
    closeButton = close->AddComponent<eng::Button>();
    // AdInputGate invokes this itself, because it clears the pointer input while an ad shows.
    closeButton->onClick.AddListener([] { MediationSdk::Get().CloseAd(); });
    panel->SetActive(false);
    fullScreen = panel;
}

// The strip gets no place or size here; SyncBanner sets them when a banner is visible.
void AdOverlay::BuildBanner() {
    auto* strip = eng::GameObject::Create("BannerAd", transform(), true);
    bannerImage = strip->AddComponent<eng::Image>();
    Label(strip->transform(), "Text", 40, {0.5f, 0.5f}, {900, kBannerHeight})->text = "Ad  \xC2\xB7  Simulated banner";
    strip->SetActive(false);
    bannerStrip = strip;
}

void AdOverlay::Update() { Sync(MediationSdk::Get()); }

void AdOverlay::OnApplicationPause(bool paused) {
    // Set on the first return and not cleared here, so later app-open ads keep the "Welcome back"
    // title.
    if (!paused) returnedFromBackground = true;
}

void AdOverlay::Sync(const MediationSdk& sdk) {
    std::optional<AdFormat> format = sdk.ShowingFormat();
    if (fullScreen) fullScreen->SetActive(format.has_value());
    if (format) {
        // Rounded up so the count reaches 0 only when the time is over: 4.2 seconds left shows 5,
        // and 0.1 still shows 1.
        int left = static_cast<int>(std::ceil(sdk.SecondsLeft()));
        if (title) title->text = Title(*format, returnedFromBackground);
        if (countdown)
            countdown->text = *format == AdFormat::Rewarded ? fmt::format("Reward in {}", left) : fmt::format("{}", left);
    }
    SyncBanner(sdk);
}

void AdOverlay::SyncBanner(const MediationSdk& sdk) {
    const MediationSdk::BannerState* banner = sdk.VisibleBanner();
    if (!bannerStrip) return;
    bannerStrip->SetActive(banner != nullptr);
    if (!banner) return;
    bool top = banner->position == BannerPosition::TopCenter;
    // Used for anchor and pivot alike, so the strip lies inside the screen against the top (1) or
    // bottom (0) edge.
    float y = top ? 1.f : 0.f;
    // A positive width gives a centred strip of that width; zero or less stretches it across the
    // whole screen.
    if (banner->width > 0)
        Place(bannerStrip.get(), {0.5f, y}, {0.5f, y}, {0.5f, y}, {}, {banner->width, kBannerHeight});
    else
        Place(bannerStrip.get(), {0, y}, {1, y}, {0.5f, y}, {}, {0, kBannerHeight});
    // A background with zero alpha counts as not chosen and gets the dark grey instead.
    if (bannerImage)
        bannerImage->color = banner->background.a > 0 ? banner->background : eng::Color(0.2f, 0.2f, 0.25f, 0.85f);
}

}  // namespace adsdk
