#include "engine/ui/layout_rebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/ref.h"

#include "engine/core/game_object.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/i_layout_element.h"
#include "engine/ui/layout_group.h"

namespace eng {

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root || !root->gameObject->activeInHierarchy()) return;
    CalculateInputs(root, true);
    Control(root, true);
    CalculateInputs(root, false);
    Control(root, false);
}

namespace {
std::vector<Component*>& Controllers() {
    static std::vector<Component*> controllers;
    return controllers;
}
}  // namespace

void LayoutRebuilder::Register(Component* controller) { Controllers().push_back(controller); }
void LayoutRebuilder::Unregister(Component* controller) { std::erase(Controllers(), controller); }

bool LayoutRebuilder::ControlsLayout(const GameObject& go) {
    auto* f = go.GetComponent<ContentSizeFitter>();
    if (f && f->isActiveAndEnabled()) return true;
    bool group = false;
    go.ForEachComponent<LayoutGroup>([&group](LayoutGroup* g) { group = group || g->isActiveAndEnabled(); });
    return group;
}

void LayoutRebuilder::RebuildControlled() {
    std::vector<RectTransform*> tops;
    for (Component* c : Controllers()) {
        if (!c->isActiveAndEnabled()) continue;
        RectTransform* rt = c->gameObject->rectTransform();
        if (!rt || std::find(tops.begin(), tops.end(), rt) != tops.end()) continue;
        bool nested = false;
        for (Transform* p = rt->parent(); p && !nested; p = p->parent()) nested = ControlsLayout(*p->gameObject);
        if (!nested) tops.push_back(rt);
    }
    // Rebuilding one subtree can enable or destroy controllers, so the tops are gathered first.
    std::vector<Ref<RectTransform>> refs(tops.begin(), tops.end());
    for (auto& ref : refs)
        if (RectTransform* rt = ref.get()) ForceRebuildLayoutImmediate(rt);
}

void LayoutRebuilder::CalculateInputs(Transform* t, bool horizontal) {
    GameObject* go = t->gameObject;
    if (!go->activeInHierarchy()) return;
    // By index rather than over a copy: a hook may change the children, and copying every
    // node's list every frame is what this pass would spend most on.
    for (size_t i = 0; i < t->children().size(); ++i) CalculateInputs(t->children()[i], horizontal);
    go->ForEachComponent<ILayoutElement>([horizontal](ILayoutElement* e, Component* c) {
        if (!c->isActiveAndEnabled()) return;
        if (horizontal)
            e->CalculateLayoutInputHorizontal();
        else
            e->CalculateLayoutInputVertical();
    });
}

void LayoutRebuilder::Control(Transform* t, bool horizontal) {
    GameObject* go = t->gameObject;
    if (!go->activeInHierarchy()) return;
    // A fitter changes its own rectangle, which the group then divides among the children.
    if (auto* f = go->GetComponent<ContentSizeFitter>(); f && f->isActiveAndEnabled())
        horizontal ? f->SetLayoutHorizontal() : f->SetLayoutVertical();
    go->ForEachComponent<LayoutGroup>([horizontal](LayoutGroup* g) {
        if (g->isActiveAndEnabled()) horizontal ? g->SetLayoutHorizontal() : g->SetLayoutVertical();
    });
    for (size_t i = 0; i < t->children().size(); ++i) Control(t->children()[i], horizontal);
}

}  // namespace eng
