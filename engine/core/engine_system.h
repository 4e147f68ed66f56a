#pragma once
// A part of the engine that runs at fixed points of the frame (tweens, UI events, physics,
// rendering, audio). Systems are created on first use and live as long as the engine.
#include "engine/core/object.h"

namespace eng {

class GameObject;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void OnFixedStep() {}
    virtual void OnPreUpdate() {}  // after input, before the per-frame hooks (UI events)
    virtual void OnUpdate() {}     // after the per-frame hooks (tweens)
    virtual void OnLateUpdate() {} // after the late hooks (late tweens)
    virtual void OnLayout() {}
    virtual void OnRender() {}
    virtual void OnEndOfFrame() {}
    // An object is about to be removed (its handles read null afterwards).
    virtual void OnObjectRemoved(Object* /*object*/) {}
    // Lower runs first within a frame step.
    virtual int order() const { return 0; }
};

}  // namespace eng
