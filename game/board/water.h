#pragma once
// Marks its cell as water; it grows into place when it appears.
#include "engine/core/component.h"

class Water : public eng::Component {
public:
    static constexpr float kRestScale = 0.8f;
    void Start() override;
};
