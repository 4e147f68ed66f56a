#pragma once
// The shared press and pop-in animations every button and panel plays.
#include "engine/core/component.h"

namespace eng {
class Button;
class Transform;
}  // namespace eng

class Ami : public eng::Component {
public:
    float buttonDua = 0.3f;     // pop-in of a secondary button
    float buttonAmpDua = 0.2f;  // spring back after a press
    float buttonRedDua = 0.1f;  // press down

    void Awake() override;

    // Press feedback: down to 0.85 and springing back.
    void ButtonClick(eng::Button* button) const;
    // Pops a button in from nothing.
    void ButtonAmp(eng::Button* button) const;
    // Pops a panel frame in from nothing over dua; needs no scene settings, so it works without
    // an Ami in the scene as well.
    static void PanelAmp(eng::Transform* frame, float dua);
};
