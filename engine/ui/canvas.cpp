/*
 * Keeps the list of enabled canvases, finds the root of nested ones and converts between world and
 * screen positions through that root's mode and camera. Enabling a canvas registers it and fits it
 * at once; disabling removes it. Fitting changes only an overlay root, and takes its scale from an
 * enabled scaler on the same object if there is one.
 */
#include "engine/ui/canvas.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_system.h"

namespace eng {

void Canvas::Awake() {
    // A canvas may be built from inside another system's step (a tween callback), where adding
    // a system would disturb the engine's walk over them; delayed-call points are outside it.
    if (!Engine::Get().FindSystem<UISystem>()) Invoke("Canvas.UISystem", 0, [] { Engine::Get().System<UISystem>(); });
}

namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
}  // namespace

// This is the live list, not a copy: enabling or disabling a canvas while looping over it
// invalidates the loop's iterators.
const std::vector<Canvas*>& Canvas::Enabled() { return Registry(); }

void Canvas::OnEnable() {
    Registry().push_back(this);
    FitToScreen();
}

void Canvas::OnDisable() { std::erase(Registry(), this); }

RectTransform* Canvas::rectTransform() const { return gameObject->rectTransform(); }

bool Canvas::isRootCanvas() const { return rootCanvas() == this; }

// Climbs to the top without stopping early, so the outermost active, enabled canvas wins. With
// none above, the canvas is its own root, even when disabled itself.
Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) root = c;
    return const_cast<Canvas*>(root);
}

const UICamera& Canvas::Camera() const { return worldCamera ? worldCamera : UICamera::Main(); }

Vector2 Canvas::WorldToScreen(Vector3 world) const {
    const Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) return world;
    const UICamera& cam = root->Camera();
    return cam ? cam.worldToScreen(world) : Vector2(world);
}

Vector3 Canvas::ScreenToWorld(Vector2 screen) const {
    const Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) return screen;
    const UICamera& cam = root->Camera();
    return cam ? cam.screenToWorld(screen) : Vector3(screen);
}

void Canvas::FitToScreen() {
    RectTransform* rt = rectTransform();
    if (!rt || renderMode != RenderMode::ScreenSpaceOverlay || !isRootCanvas()) return;
    Vector2 screen = Engine::Get().screenSize;
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled()) scaleFactor = scaler->ComputeScale(screen);
    // The negated test also catches NaN, which a plain <= 0 would let through to the division
    // below.
    if (!(scaleFactor > 0)) scaleFactor = 1;
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0.5f, 0.5f};
    // A 1600x1200 screen at scale 2 gives a size of 800x600 centred at (800, 600), which the local
    // scale of 2 stretches back over the whole screen.
    rt->sizeDelta = screen / scaleFactor;
    rt->anchoredPosition = screen / 2;
    rt->SetLocalScale({scaleFactor, scaleFactor, 1});
    rt->SetLocalEulerAngles({});
}

void Canvas::ForceUpdateCanvases() { Engine::Get().System<UISystem>().UpdateCanvases(); }

}  // namespace eng
