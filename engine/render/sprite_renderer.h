#pragma once
// Draws one sprite at its object's transform, tinted by color and the material's "_Color".
// Sliced mode stretches to size (world units) keeping the 9-slice borders; a material with
// "_FillAmount" shows only that fraction of the sprite, from the bottom up.
#include <string>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace eng {

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(const std::string& spriteName) : sprite(Sprite::Find(spriteName)) {}

    Marked<const Sprite*> sprite = nullptr;  // none: draws nothing
    Marked<Color> color = Color::white();
    Marked<bool> flipX = false;
    Marked<bool> flipY = false;
    Marked<SpriteDrawMode> drawMode = SpriteDrawMode::Simple;
    Marked<Vector2> size{{1, 1}};  // sliced mode only

    void SetSprite(const std::string& name) { sprite = Sprite::Find(name); }
    std::string spriteName() const { return sprite ? sprite->name : std::string(); }
    // Local-space rectangle the sprite covers (before the transform).
    Rect localBounds() const;

    void Render(RenderContext& ctx, const Affine2D& world) override;

private:
    void RenderSliced(RenderContext& ctx, const Affine2D& m, Color tint) const;
};

}  // namespace eng
