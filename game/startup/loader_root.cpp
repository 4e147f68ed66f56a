#include "startup/loader_root.h"

#include "sdk/ads/ad_overlay.h"
#include "startup/loading_panel.h"
#include "startup/scenes_mgr.h"
#include "ui/ui_kit.h"

using eng::Color;

// A full-screen ad shown during a load must be seen, and closed, over the loading overlay.
static_assert(LoaderRoot::OVERLAY_SORTING_ORDER < adsdk::AdOverlay::SORTING_ORDER);

namespace {

void BuildOverlayLook(eng::RectTransform* overlay) {
    // Catches every tap over the whole screen while the overlay is up.
    UiKit::Shade(overlay, Color::Bytes(24, 12, 48, 200));
    eng::RectTransform* logo = UiKit::Box("Logo", overlay, {0.5f, 0.5f}, {0, 180}, {640, 320});
    UiKit::Stretched(logo, "logo");
    eng::RectTransform* caption = UiKit::Box("Caption", overlay, {0.5f, 0.5f}, {0, -110}, {700, 110});
    UiKit::Label(caption, "Loading...", 70, Color::white(), Color::Bytes(80, 40, 120));
}

}  // namespace

eng::GameObject* LoaderRoot::Build() {
    eng::GameObject* root = eng::GameObject::Create("ScenesMgr");
    eng::RectTransform* canvas = UiKit::Canvas("LoadingCanvas", root->transform(), OVERLAY_SORTING_ORDER);
    eng::RectTransform* overlay = UiKit::Stretch("LoadingPanel", canvas);
    BuildOverlayLook(overlay);
    // The panel registers before the loader, so a copy's panel is gone with the copy's object.
    overlay->gameObject->AddComponent<LoadingPanel>();
    root->AddComponent<ScenesMgr>();
    return root;
}
