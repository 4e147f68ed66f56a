/*
 * Answers size queries for one object by comparing its layout sources. The three getters share
 * Property and differ only in the value their callback reads. A nested group's stored totals reach
 * its parent this way, so they must be computed before the parent asks.
 */
#include "engine/ui/layout_utility.h"

#include <climits>

#include "engine/core/game_object.h"
#include "engine/ui/i_layout_element.h"
#include "engine/ui/layout_element.h"

namespace eng {

template <class F>
float LayoutUtility::Property(const RectTransform* rt, float fallback, F&& get) {
    if (!rt) return fallback;
    int best = INT_MIN;
    float result = fallback;
    rt->gameObject->ForEachComponent<ILayoutElement>([&](ILayoutElement* e, Component* c) {
        if (!c->isActiveAndEnabled()) return;
        float v = get(*e);
        // Skipping before the priority test lets a lower source answer: a LayoutElement with
        // preferred width -1 leaves an image's 64 in force, while 30 would replace it. Zero counts
        // as an opinion.
        if (v < 0) return;
        int p = e->layoutPriority();
        if (p > best) {
            best = p;
            result = v;
        } else if (p == best && v > result) {
            result = v;
        }
    });
    return result;
}

float LayoutUtility::GetMinSize(const RectTransform* rt, int axis) {
    return Property(rt, 0, [axis](const ILayoutElement& e) { return e.LayoutMin(axis); });
}

float LayoutUtility::GetPreferredSize(const RectTransform* rt, int axis) {
    float pref = Property(rt, 0, [axis](const ILayoutElement& e) { return e.LayoutPreferred(axis); });
    // Minimum and preferred may come from different sources, so a minimum of 50 can meet a
    // preferred size of 30; the result is then 50.
    return std::max(GetMinSize(rt, axis), pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rt, int axis) {
    return Property(rt, 0, [axis](const ILayoutElement& e) { return e.LayoutFlexible(axis); });
}

bool LayoutUtility::IgnoresLayout(const RectTransform* rt) {
    if (!rt) return true;
    auto* le = rt->gameObject->GetComponent<LayoutElement>();
    // A disabled LayoutElement no longer opts its object out.
    return le && le->isActiveAndEnabled() && le->ignoreLayout;
}

}  // namespace eng
