#pragma once
// Where a frame's draw list goes: the headless backend counts it, the SDL backend draws it.
#include "engine/render/draw_list.h"

namespace eng {

class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    virtual void Submit(const DrawList& list) = 0;
    // The list last submitted is about to be destroyed with its render system; a device that
    // kept a reference to it must copy what it still needs.
    virtual void ListReleased(const DrawList& /*list*/) {}
    // Size in pixels of a text line, for layout; devices without fonts estimate it.
    virtual Vector2 MeasureText(const std::string& text, float fontSize) const {
        return {fontSize * 0.55f * static_cast<float>(text.size()), fontSize * 1.2f};
    }
};

}  // namespace eng
