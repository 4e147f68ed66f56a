#pragma once
// The cover a panel puts behind itself while it animates, so nothing under it takes a tap.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class Mask : public eng::Component {
public:
    static inline eng::Ref<Mask> instance;
    eng::Ref<eng::GameObject> maskObj;

    void Awake() override { instance = this; }
    void Create() {
        if (maskObj) maskObj->SetActive(true);
    }
    void Hide() {
        if (maskObj) maskObj->SetActive(false);
    }
};
