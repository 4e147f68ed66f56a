#include "engine/backend/headless/headless_device.h"

namespace eng {

void HeadlessDevice::Submit(const DrawList& list) {
    ++frames_;
    commands_ += list.commands.size();
    last_ = &list;
}

void HeadlessDevice::ListReleased(const DrawList& list) {
    if (last_ != &list) return;
    kept_.commands = list.commands;
    kept_.clearColor = list.clearColor;
    last_ = &kept_;
}

int HeadlessDevice::CountText(std::string_view fragment) const {
    int n = 0;
    for (const DrawCommand& c : last_->commands)
        if (c.kind == DrawCommand::Kind::Text && c.text.find(fragment) != std::string::npos) ++n;
    return n;
}

bool HeadlessDevice::HasText(std::string_view fragment) const { return CountText(fragment) > 0; }

int HeadlessDevice::CountTexture(std::string_view texture) const {
    int n = 0;
    for (const DrawCommand& c : last_->commands)
        if (c.kind == DrawCommand::Kind::Triangles && c.texture == texture) ++n;
    return n;
}

}  // namespace eng
