#pragma once
// Press feedback for pictures that are not buttons: down shrinks them, up springs them back.
#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"

class HoverDetection : public eng::Component, public eng::IPointerDownHandler, public eng::IPointerUpHandler {
public:
    float buttonAmpDua = 0.3f;
    float buttonRedDua = 0.3f;

    void OnPointerDown(eng::PointerEventData& data) override;
    void OnPointerUp(eng::PointerEventData& data) override;
};
