#pragma once
// Makes every renderer under this object paint as one unit at the group's layer and order;
// inside the group the renderers keep their own order.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/marked.h"
#include "engine/render/sorting_layer.h"

namespace eng {

class RenderSystem;

class SortingGroup : public Component {
public:
    SortingGroup();
    ~SortingGroup() override;

    Marked<int> sortingLayerID = SortingLayer::Default;
    Marked<int> sortingOrder = 0;
    uint64_t sequence() const { return sequence_; }
    bool ChangesReachChildren() const override { return true; }

private:
    RenderSystem* system_ = nullptr;
    uint64_t sequence_ = 0;
};

}  // namespace eng
