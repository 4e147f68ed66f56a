/*
 * Lays the sprite's rectangle around its pivot in local units and emits it as textured quads, one
 * for a plain sprite and up to nine for a sliced one with borders. Render works out tint, screen
 * matrix and flip, then draws the single quad itself or hands over to RenderSliced; both take the
 * rectangle from localBounds.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/render_context.h"

namespace eng {

Rect SpriteRenderer::localBounds() const {
    if (!sprite) return {};
    Vector2 s = drawMode == SpriteDrawMode::Sliced ? size.value() : sprite->worldSize();
    // A 200×100 px sprite at 100 pixels per unit with a centred pivot gives x -1, y -0.5, width 2,
    // height 1.
    return {-sprite->pivot.x * s.x, -sprite->pivot.y * s.y, s.x, s.y};
}

void SpriteRenderer::Render(RenderContext& ctx, const Affine2D& world) {
    if (!sprite) return;
    const Material* mat = sharedMaterial.get();
    Color tint = mat ? color * mat->color() : color;
    Affine2D m = ctx.ToScreen(world);
    if (flipX || flipY) {
        // Flipping mirrors about the pivot, which is the object's origin.
        Affine2D flip;
        flip.a = flipX ? -1.0f : 1.0f;
        flip.d = flipY ? -1.0f : 1.0f;
        m = m * flip;
    }
    if (drawMode == SpriteDrawMode::Sliced && sprite->hasBorder()) {
        RenderSliced(ctx, m, tint);
    } else {
        // Sliced mode without borders also ends here, as one quad stretched to size.
        Rect r = localBounds();
        float fill = mat && mat->HasFloat("_FillAmount") ? Math::Clamp01(mat->GetFloat("_FillAmount")) : 1.0f;
        if (fill <= 0) return;
        // Height and v are cut by the same fraction, so the image is cropped, not squashed: at
        // 0.25 the bottom quarter shows v from 0 to 0.25.
        ctx.Quad(sprite->texture(), m, {r.xMin(), r.yMin()}, {r.xMax(), r.yMin() + r.height * fill}, {0, 0}, {1, fill}, tint);
    }
    ++ctx.stats.spritesDrawn;
}

void SpriteRenderer::RenderSliced(RenderContext& ctx, const Affine2D& m, Color tint) const {
    Rect r = localBounds();
    float ppu = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100;
    float l = sprite->borderLeft / ppu, rt = sprite->borderRight / ppu;
    float b = sprite->borderBottom / ppu, t = sprite->borderTop / ppu;
    // Borders wider than the target shrink together so the middle never turns inside out.
    float kx = l + rt > r.width && l + rt > 0 ? r.width / (l + rt) : 1.0f;
    // Borders of 0.5 and 0.5 on a height of 0.5 give ky 0.5, so each shrinks to 0.25 and no middle
    // is left.
    float ky = b + t > r.height && b + t > 0 ? r.height / (b + t) : 1.0f;
    float xs[4] = {r.xMin(), r.xMin() + l * kx, r.xMax() - rt * kx, r.xMax()};
    float ys[4] = {r.yMin(), r.yMin() + b * ky, r.yMax() - t * ky, r.yMax()};
    Vector2 px = sprite->size;
    // Texture cuts use the full pixel borders even when the drawn ones shrank: 20 px on a 100 px
    // width cuts at 0.2 and 0.8.
    float us[4] = {0, px.x > 0 ? sprite->borderLeft / px.x : 0, px.x > 0 ? 1 - sprite->borderRight / px.x : 1, 1};
    float vs[4] = {0, px.y > 0 ? sprite->borderBottom / px.y : 0, px.y > 0 ? 1 - sprite->borderTop / px.y : 1, 1};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // A zero border or a used-up middle makes an empty cell, which needs no quad.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            ctx.Quad(sprite->texture(), m, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]}, tint);
        }
}

}  // namespace eng
