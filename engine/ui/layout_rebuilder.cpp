/*
 * Keeps one shared list of layout controllers and, for a rebuild, turns the active ones into nodes
 * sorted by depth. Run walks the nodes backwards to compute sizes and forwards to place, once for
 * each axis. ControlledUnchangedSince reads the same list to tell whether a rebuild would change
 * anything.
 */
#include "engine/ui/layout_rebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/change_owners.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/i_layout_element.h"
#include "engine/ui/layout_group.h"

namespace eng {
namespace {

// The list is created on first use, so it exists for the first controller that signs in, whatever
// the order of static initialisation.
std::vector<Component*>& Controllers() {
    static std::vector<Component*> controllers;
    return controllers;
}

int Depth(const Transform* t) {
    int d = 0;
    for (const Transform* p = t->parent(); p; p = p->parent()) ++d;
    return d;
}

// A null root stands for the whole scene, which is how RebuildControlled reaches every controller.
bool Within(const Transform* t, const Transform* root) { return !root || t == root || t->IsChildOf(root); }

}  // namespace

void LayoutRebuilder::Register(Component* controller) { Controllers().push_back(controller); }
// Erasing invalidates iteration over the list, so no controller may be created or destroyed inside
// a loop over Controllers(). Run is free of this because it works on the gathered nodes.
void LayoutRebuilder::Unregister(Component* controller) { std::erase(Controllers(), controller); }

// Only groups compute layout inputs and only fitters and groups place anything, so the passes
// visit just the nodes that hold an active one: deepest first for inputs, shallowest first for
// placement, which is the order a walk of the whole subtree would reach them in.
std::vector<LayoutRebuilder::Node> LayoutRebuilder::Gather(const RectTransform* root) {
    std::vector<Node> nodes;
    for (Component* c : Controllers()) {
        if (!c->isActiveAndEnabled()) continue;
        RectTransform* rt = c->gameObject->rectTransform();
        if (!rt || !Within(rt, root)) continue;
        // An object with both a fitter and a group is registered twice; a second node would run
        // its hooks twice.
        if (std::any_of(nodes.begin(), nodes.end(), [rt](const Node& n) { return n.transform.get() == rt; })) continue;
        nodes.push_back({rt, Depth(rt)});
    }
    // Being stable, the sort leaves nodes of equal depth in the order their controllers
    // registered.
    std::stable_sort(nodes.begin(), nodes.end(), [](const Node& a, const Node& b) { return a.depth < b.depth; });
    return nodes;
}

void LayoutRebuilder::Run(const std::vector<Node>& nodes) {
    // Widths are settled before vertical inputs are computed, so a height may depend on a width.
    for (bool horizontal : {true, false}) {
        // A nested group must store its totals before its parent adds them up, hence the reverse
        // walk.
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
            if (RectTransform* rt = it->transform.get()) CalculateInputs(*rt->gameObject, horizontal);
        // A parent has to size a nested group before that group divides the space among its own
        // children.
        for (const Node& n : nodes)
            if (RectTransform* rt = n.transform.get()) Control(*rt->gameObject, horizontal);
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root || !root->gameObject->activeInHierarchy()) return;
    Run(Gather(root));
}

void LayoutRebuilder::RebuildControlled() { Run(Gather(nullptr)); }

bool LayoutRebuilder::ControlledUnchangedSince(uint64_t since) {
    for (Component* c : Controllers()) {
        if (!c->isActiveAndEnabled()) continue;
        const GameObject& go = *c->gameObject;
        // The comparison is strict: a change below stamped exactly `since` counts as already seen.
        // With no active controller the loop finds nothing and the answer is true.
        if (go.changeStamp.below > since || !ChangeOwners::UnchangedSince(go, since)) return false;
    }
    return true;
}

void LayoutRebuilder::CalculateInputs(GameObject& go, bool horizontal) {
    // Activity is checked again because an earlier hook in the same run may have switched the
    // object off after Gather.
    if (!go.activeInHierarchy()) return;
    // Reaches every active layout source on the object, not just groups; those that don't override
    // the hook do nothing.
    go.ForEachComponent<ILayoutElement>([horizontal](ILayoutElement* e, Component* c) {
        if (!c->isActiveAndEnabled()) return;
        if (horizontal)
            e->CalculateLayoutInputHorizontal();
        else
            e->CalculateLayoutInputVertical();
    });
}

void LayoutRebuilder::Control(GameObject& go, bool horizontal) {
    if (!go.activeInHierarchy()) return;
    // A fitter changes its own rectangle, which the group then divides among the children.
    if (auto* f = go.GetComponent<ContentSizeFitter>(); f && f->isActiveAndEnabled())
        horizontal ? f->SetLayoutHorizontal() : f->SetLayoutVertical();
    go.ForEachComponent<LayoutGroup>([horizontal](LayoutGroup* g) {
        if (g->isActiveAndEnabled()) horizontal ? g->SetLayoutHorizontal() : g->SetLayoutVertical();
    });
}

}  // namespace eng
