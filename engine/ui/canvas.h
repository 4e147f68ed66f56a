#pragma once
// Root of a UI tree. An overlay canvas maps its units straight to screen pixels: its rectangle is
// kept at screen size / scaleFactor, scaled by scaleFactor, centred on the screen.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/rect_transform.h"
#include "engine/render/draw_piece.h"
#include "engine/ui/ui_camera.h"

namespace eng {

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

class Canvas : public Component {
public:
    Marked<RenderMode> renderMode = RenderMode::ScreenSpaceOverlay;
    Marked<int> sortingOrder = 0;
    Marked<float> scaleFactor = 1;             // written by a CanvasScaler
    Marked<float> referencePixelsPerUnit = 100;
    UICamera worldCamera;              // world space; empty uses UICamera::Main()

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    RectTransform* rectTransform() const;
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;

    // Canvas world space to screen pixels and back, through the root canvas.
    Vector2 WorldToScreen(Vector3 world) const;
    Vector3 ScreenToWorld(Vector2 screen) const;

    // Sizes an overlay root to the screen (applies the scaler first).
    void FitToScreen();
    // Runs every canvas's pending layout now.
    static void ForceUpdateCanvases();
    // Every enabled canvas on an active object, so the UI never has to search the scene for them.
    static const std::vector<Canvas*>& Enabled();

private:
    friend class UISystem;
    const UICamera& Camera() const;
    DrawPiece piece_;  // what it drew last, for frames in which nothing in or above it changed
};

}  // namespace eng
