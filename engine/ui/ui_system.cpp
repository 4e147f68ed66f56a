#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/change_marks.h"
#include "engine/core/change_owners.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walker.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_rebuilder.h"

namespace eng {

UISystem& UISystem::Get() { return Engine::Get().System<UISystem>(); }

void UISystem::OnPreUpdate() { events_.Process(Engine::Get().input); }

void UISystem::OnLayout() { UpdateCanvases(); }

// Runs before the render system (lower order), so the overlay is in place for its paint.
void UISystem::OnRender() {
    auto* render = Engine::Get().FindSystem<RenderSystem>();
    if (!render || render == overlayOwner_) return;
    overlayOwner_ = render;
    render->SetOverlay([this, render](DrawList& list) { AppendUI(list, render); });
}

// Kept while no change is marked: the layout pass and the paint of one frame share one list.
std::vector<Canvas*> UISystem::RootCanvases() const {
    if (rootsAt_ == ChangeMarks::count()) return roots_;
    std::vector<Canvas*>& out = roots_;
    out.clear();
    for (Canvas* c : Canvas::Enabled())
        if (c->gameObject->activeInHierarchy() && c->isRootCanvas()) out.push_back(c);
    // Creation order stands in for hierarchy order among canvases of one sorting order.
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) { return a->slot() < b->slot(); });
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        bool aOverlay = a->renderMode == RenderMode::ScreenSpaceOverlay, bOverlay = b->renderMode == RenderMode::ScreenSpaceOverlay;
        if (aOverlay != bOverlay) return bOverlay;
        return a->sortingOrder < b->sortingOrder;
    });
    rootsAt_ = ChangeMarks::count();
    return out;
}

// Layout reads only marked fields (rectangles, texts, sprites, layout settings, what is active)
// of the layout groups and fitters, what is under and above them, the root canvases and the
// screen size, so once a pass found nothing to move, passes place everything where it already is
// until a change falls on one of those or on no object (the screen size). A pass that moved
// something runs again the next frame, as nested fitters may need a second one.
void UISystem::UpdateCanvases() {
    Engine& engine = Engine::Get();
    uint64_t before = ChangeMarks::count();
    uint64_t stamp = engine.StampChanges();
    std::vector<Canvas*> canvases = RootCanvases();
    bool settled = settledAt_ != ~uint64_t{0} && !engine.changes().EverythingSince(settledAt_) &&
                   LayoutRebuilder::ControlledUnchangedSince(settledAt_) &&
                   std::all_of(canvases.begin(), canvases.end(), [&](const Canvas* c) {
                       return ChangeOwners::UnchangedSince(*c->gameObject, settledAt_);
                   });
    if (settled && !ChangeMarks::kVerify) return;
    for (Canvas* c : canvases) c->FitToScreen();
    LayoutRebuilder::RebuildControlled();
    uint64_t after = ChangeMarks::count();
    if (settled && after != before) ChangeMarks::Missed("the layout");
    settledAt_ = after == before ? stamp : ~uint64_t{0};
}

namespace {

bool Overlap(const Rect& a, const Rect& b) {
    return a.xMin() <= b.xMax() && b.xMin() <= a.xMax() && a.yMin() <= b.yMax() && b.yMin() <= a.yMax();
}

// Whether a graphic can show: its box, grown by its own size on each side for text running over
// it, meets the screen and its mask. Pages off screen and rows scrolled out of a list are skipped.
bool MayShow(const Graphic& g, const UIDrawContext& ctx, const Rect& screen) {
    const RectTransform* rt = g.gameObject->rectTransform();
    if (!rt) return true;
    Rect b = ctx.ScreenBounds(*rt);
    Rect grown{b.x - b.width, b.y - b.height, 3 * b.width, 3 * b.height};
    return Overlap(grown, screen) && (!ctx.clipping || Overlap(grown, ctx.clip));
}

}  // namespace

void UISystem::AppendUI(DrawList& list, RenderSystem* build) const {
    RectTransform::FrozenPass frozen;  // drawing changes no rectangle
    Vector2 size = Engine::Get().screenSize;
    Rect screen{0, 0, size.x, size.y};
    for (Canvas* c : RootCanvases()) {
        DrawPiece& piece = c->piece_;
        bool keep = build && Keeps(*build, *c);
        if (build) build->CountCanvas(keep);
        if (!keep) {
            piece.Start(build ? build->build() : 0, build ? build->changeStamp() : 0);
            CanvasWalker::Walk(*c, [&piece, &screen](const Graphic& g, const UIDrawContext& ctx) {
                if (MayShow(g, ctx, screen)) g.Append(piece.list, ctx);
            });
            piece.Finish();
        }
        list.Splice(piece.list, build ? piece.version : 0);
    }
}

// A root canvas draws from its own subtree, the objects above it, the screen and the cameras;
// the build redraws everything when the last two change.
bool UISystem::Keeps(const RenderSystem& build, const Canvas& canvas) {
    const DrawPiece& piece = canvas.piece_;
    return build.KeepsPiecesFrom(piece.at) && Unchanged(canvas, piece.stamp);
}

bool UISystem::Unchanged(const Canvas& canvas, uint64_t since) {
    const GameObject& go = *canvas.gameObject;
    return go.changeStamp.below <= since && ChangeOwners::UnchangedSince(go, since);
}

GameObject* UISystem::Raycast(Vector2 screen) const {
    auto canvases = RootCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        GameObject* top = nullptr;
        // Later graphics draw over earlier ones, so the last hit in drawing order wins.
        CanvasWalker::Walk(**it, [&](const Graphic& g, const UIDrawContext& ctx) {
            if (g.Raycast(screen, ctx)) top = g.gameObject;
        });
        if (top) return top;
    }
    return nullptr;
}

}  // namespace eng
