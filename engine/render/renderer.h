#pragma once
// Base of everything the world cameras draw: sorting layer and order, material, and the hook
// the render system calls in paint order.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/affine2d.h"
#include "engine/core/component.h"
#include "engine/core/marked.h"
#include "engine/render/draw_piece.h"
#include "engine/render/material.h"
#include "engine/render/sorting_layer.h"

namespace eng {

class RenderContext;
class RenderSystem;

class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    Marked<int> sortingLayerID = SortingLayer::Default;
    Marked<int> sortingOrder = 0;
    Marked<std::shared_ptr<Material>> sharedMaterial;

    std::string sortingLayerName() const { return SortingLayer::IDToName(sortingLayerID); }
    // An unknown name is logged and leaves the layer unchanged.
    void SetSortingLayerName(std::string_view name);

    // This renderer's own material, copied from the shared one on first use.
    Material* material();
    // Creation order, the last tie-breaker of paint order.
    uint64_t sequence() const { return sequence_; }

    // world is the object's world matrix, computed once per frame by the render pass.
    virtual void Render(RenderContext& ctx, const Affine2D& world) = 0;

    static uint64_t NextSequence();

private:
    friend class RenderSystem;
    RenderSystem* system_ = nullptr;
    size_t registryIndex_ = 0;
    uint64_t sequence_ = 0;
    std::shared_ptr<Material> instance_;
    DrawPiece piece_;  // what it drew last, kept by the render system
};

}  // namespace eng
