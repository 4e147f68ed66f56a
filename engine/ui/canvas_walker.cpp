/*
 * Walks the transform tree below a canvas depth first and calls the visitor for each enabled
 * graphic. Every node enters its transform into the context, then applies its groups and mask,
 * then visits its own graphics and last its children.
 */
#include "engine/ui/canvas_walker.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask_2d.h"

namespace eng {

void CanvasWalker::Walk(const Canvas& canvas, const Visit& visit) {
    UIDrawContext ctx;
    ctx.canvas = &canvas;
    ctx.overlayRoot = canvas.rootCanvas()->renderMode == RenderMode::ScreenSpaceOverlay;
    WalkNode(*canvas.transform(), ctx, visit);
}

void CanvasWalker::ApplyGroups(const GameObject& go, UIDrawContext& ctx) {
    go.ForEachComponent<CanvasGroup>([&ctx](const CanvasGroup* g) {
        if (!g->enabled()) return;
        // Drops what was inherited before applying its own values: under a parent alpha of 0.5, a
        // group alpha of 0.5 gives 0.5 rather than 0.25. The mask clip is not reset.
        if (g->ignoreParentGroups) {
            ctx.alpha = 1;
            ctx.blocksRaycasts = ctx.interactable = true;
        }
        ctx.alpha *= g->alpha;
        ctx.blocksRaycasts = ctx.blocksRaycasts && g->blocksRaycasts;
        ctx.interactable = ctx.interactable && g->interactable;
    });
    if (auto* m = go.GetComponent<RectMask2D>(); m && m->enabled())
        if (auto* rt = go.rectTransform()) ctx.Clip(ctx.ScreenBounds(*rt));
}

// The context is passed by value, so changes made for one node reach its descendants but not its
// siblings.
void CanvasWalker::WalkNode(const Transform& t, UIDrawContext ctx, const Visit& visit) {
    const GameObject& go = *t.gameObject;
    if (!go.activeInHierarchy()) return;
    ctx.Enter(t);
    ApplyGroups(go, ctx);
    go.ForEachComponent<const Graphic>([&](const Graphic* g) {
        if (g->enabled()) visit(*g, ctx);
    });
    for (Transform* child : t.children()) WalkNode(*child, ctx, visit);
}

}  // namespace eng
