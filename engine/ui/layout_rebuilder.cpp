#include "engine/ui/layout_rebuilder.h"

#include <vector>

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

void LayoutRebuilder::CalculateInputs(Transform* t, bool horizontal) {
    GameObject* go = t->gameObject;
    if (!go->activeInHierarchy()) return;
    for (Transform* c : std::vector<Transform*>(t->children())) CalculateInputs(c, horizontal);
    for (auto& c : go->components()) {
        auto* e = dynamic_cast<ILayoutElement*>(c.get());
        if (!e || !c->isActiveAndEnabled()) continue;
        if (horizontal)
            e->CalculateLayoutInputHorizontal();
        else
            e->CalculateLayoutInputVertical();
    }
}

void LayoutRebuilder::Control(Transform* t, bool horizontal) {
    GameObject* go = t->gameObject;
    if (!go->activeInHierarchy()) return;
    // A fitter changes its own rectangle, which the group then divides among the children.
    if (auto* f = go->GetComponent<ContentSizeFitter>(); f && f->isActiveAndEnabled())
        horizontal ? f->SetLayoutHorizontal() : f->SetLayoutVertical();
    for (auto* g : go->GetComponents<LayoutGroup>())
        if (g->isActiveAndEnabled()) horizontal ? g->SetLayoutHorizontal() : g->SetLayoutVertical();
    for (Transform* c : std::vector<Transform*>(t->children())) Control(c, horizontal);
}

}  // namespace eng
