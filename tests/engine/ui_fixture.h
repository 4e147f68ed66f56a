#pragma once
// A headless engine with one 1080x1920 overlay canvas, and helpers to build UI and drive the
// pointer in screen pixels.
#include <string>

#include "engine/backend/headless/headless_host.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "test_engine.h"

namespace eng::test {

class UITest : public EngineTest {
protected:
    UITest() {
        canvasObject = GameObject::Create("Canvas", nullptr, true);
        canvas = canvasObject->AddComponent<Canvas>();
        auto* scaler = canvasObject->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {1080, 1920};
    }

    // A rectangle anchored at its parent's centre, with an image so it can be hit.
    static GameObject* Box(const std::string& name, Transform* parent, Vector2 pos, Vector2 size, bool image = true) {
        auto* go = GameObject::Create(name, parent, true);
        go->rectTransform()->anchoredPosition = pos;
        go->rectTransform()->sizeDelta = size;
        if (image) go->AddComponent<Image>();
        return go;
    }
    Button* MakeButton(const std::string& name, Transform* parent, Vector2 pos, int* clicks) {
        auto* b = Box(name, parent, pos, {200, 100})->AddComponent<Button>();
        b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }

    void Tap(Vector2 p) {
        host.PointerDown(p);
        Step();
        host.PointerUp(p);
        Step();
    }
    void Press(Vector2 p) { host.PointerDown(p), Step(); }
    void Move(Vector2 p) { host.PointerMove(p), Step(); }
    void Release() { host.PointerUp(), Step(); }

    HeadlessHost host{engine, {1080, 1920}};
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    // The canvas centre in screen pixels at the reference size.
    static constexpr Vector2 kCentre{540, 960};
};

}  // namespace eng::test
