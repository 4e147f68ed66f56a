#pragma once
// Where a frame's draw list goes: the headless backend counts it, the SDL backend draws it.
// A frame that would draw the same as the last one is not submitted (see RenderSystem).
#include "engine/render/draw_list.h"

namespace eng {

class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    virtual void Submit(const DrawList& list) = 0;
    // Called instead of Submit when the frame would draw exactly what was submitted last.
    virtual void Skip() {}
    // False when the device dropped the last list it was given (a screenshot's warm-up frames),
    // so an unchanged frame must still be submitted.
    virtual bool HoldsLastFrame() const { return true; }
    // The list last submitted is about to be destroyed with its render system; a device that
    // kept a reference to it must copy what it still needs.
    virtual void ListReleased(const DrawList& /*list*/) {}
    // Size in pixels of a text line, for layout; devices without fonts estimate it.
    virtual Vector2 MeasureText(const std::string& text, float fontSize) const {
        return {fontSize * 0.55f * static_cast<float>(text.size()), fontSize * 1.2f};
    }
};

}  // namespace eng
