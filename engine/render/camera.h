#pragma once
// An orthographic world camera looking along +Z. orthographicSize is half the view height in
// world units; the width follows the screen's aspect. Cameras paint in depth order.
#include "engine/core/affine2d.h"
#include "engine/core/component.h"
#include "engine/core/marked.h"
#include "engine/core/layer_mask.h"
#include "engine/core/math.h"
#include "engine/physics/ray.h"

namespace eng {

class RenderSystem;

class Camera : public Component {
public:
    enum class ClearFlags { SolidColor, Depth, Nothing };

    Camera();
    ~Camera() override;

    Marked<bool> orthographic = true;
    Marked<float> orthographicSize = 5;
    Marked<Color> backgroundColor{{0.19f, 0.30f, 0.47f, 0}};
    Marked<ClearFlags> clearFlags = ClearFlags::SolidColor;
    Marked<float> depth = -1;
    Marked<int> cullingMask = LayerMask::Everything;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    // Paints after the overlay (the UI) instead of before it: for effects that fly onto the HUD.
    Marked<bool> drawsOverUI = false;

    // The enabled camera tagged "MainCamera", else the first enabled one; null when none.
    static Camera* main();

    float aspect() const;
    Vector2 pixelSize() const;
    // Pixels (origin bottom-left) <-> world. z of a screen point is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;
    // False for a camera that cannot show anything (zero size or zero screen).
    bool CanProject() const;
    // World to pixels for the render pass.
    Affine2D WorldToScreenMatrix() const;
    bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask & (1 << layer)) != 0; }

private:
    friend class RenderSystem;
    RenderSystem* system_ = nullptr;
    uint64_t sequence_ = 0;
};

}  // namespace eng
