#include "startup/loader_root.h"

#include "startup/loading_panel.h"
#include "startup/scenes_mgr.h"
#include "startup/ui_build.h"

using eng::Color;

namespace {

void BuildOverlayLook(eng::RectTransform* overlay) {
    // Catches every tap over the whole screen while the overlay is up.
    UiBuild::Picture(overlay, "")->color = Color::Bytes(24, 12, 48, 200);
    eng::RectTransform* logo = UiBuild::Rect("Logo", overlay, {0.5f, 0.5f}, {0, 180}, {640, 320});
    UiBuild::Picture(logo, "logo")->raycastTarget = false;
    eng::RectTransform* caption = UiBuild::Rect("Caption", overlay, {0.5f, 0.5f}, {0, -110}, {700, 110});
    UiBuild::Label(caption, "Loading...", 70, Color::white(), Color::Bytes(80, 40, 120));
}

}  // namespace

eng::GameObject* LoaderRoot::Build() {
    eng::GameObject* root = eng::GameObject::Create("ScenesMgr");
    eng::RectTransform* canvas = UiBuild::Canvas("LoadingCanvas", root->transform(), OVERLAY_SORTING_ORDER);
    eng::RectTransform* overlay = UiBuild::Stretch("LoadingPanel", canvas);
    BuildOverlayLook(overlay);
    // The panel registers before the loader, so a copy's panel is gone with the copy's object.
    overlay->gameObject->AddComponent<LoadingPanel>();
    root->AddComponent<ScenesMgr>();
    return root;
}
