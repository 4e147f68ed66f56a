#pragma once
// A render device without a screen: counts the frames it draws and skips, and shows the last
// drawn frame's list, so tests and the headless driver can ask what is on screen. The list is
// read where the render system keeps it (no copy per frame); it is copied only when that system
// goes away. A skipped frame painted the same as that list, so it still shows what is on screen.
#include <string>
#include <string_view>

#include "engine/render/render_device.h"

namespace eng {

class HeadlessDevice : public RenderDevice {
public:
    void Submit(const DrawList& list) override;
    void Skip() override { ++skipped_; }
    void ListReleased(const DrawList& list) override;

    const DrawList& lastList() const { return *last_; }
    // Frames that reached the device: drawn ones, and skipped ones that would have drawn the same.
    uint64_t framesSubmitted() const { return frames_ + skipped_; }
    uint64_t framesDrawn() const { return frames_; }
    uint64_t framesSkipped() const { return skipped_; }
    uint64_t commandsSubmitted() const { return commands_; }
    size_t lastCommandCount() const { return last_->commands.size(); }
    size_t lastTriangleCount() const { return last_->triangleCount(); }

    // Text commands of the last frame that contain the fragment.
    bool HasText(std::string_view fragment) const;
    int CountText(std::string_view fragment) const;
    // The first of them with all it records (box, clip, ...), or null.
    const DrawCommand* FindText(std::string_view fragment) const;
    // Triangle commands of the last frame that draw this texture.
    int CountTexture(std::string_view texture) const;

private:
    DrawList kept_;
    const DrawList* last_ = &kept_;
    uint64_t frames_ = 0;
    uint64_t skipped_ = 0;
    uint64_t commands_ = 0;
};

}  // namespace eng
