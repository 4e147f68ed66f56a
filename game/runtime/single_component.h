#pragma once
// Base of the components that exist once per scene and are reached through Instance(). The
// component registers itself in its creation hook; the last one created wins. Instance() never
// creates one and never searches the scene; a handle keeps it from dangling once its scene is gone.
#include "engine/core/component.h"
#include "engine/core/ref.h"

template <class T>
class SingleComponent : public eng::Component {
public:
    static T* Instance() { return instance.get(); }
    void Awake() override { instance = static_cast<T*>(this); }

protected:
    static inline eng::Ref<T> instance;
};
