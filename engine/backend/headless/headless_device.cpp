/*
 * Counts submitted frames and answers queries about the latest draw list. Submit stores only a
 * pointer to the list, so its owner must call ListReleased before the list dies; the queries then
 * read the copy in kept_.
 */
#include "engine/backend/headless/headless_device.h"

namespace eng {
namespace {

bool ShowsText(const DrawCommand& c, std::string_view fragment) {
    return c.kind == DrawCommand::Kind::Text && c.text.find(fragment) != std::string::npos;
}

}  // namespace

void HeadlessDevice::Submit(const DrawList& list) {
    ++frames_;
    commands_ += list.commands.size();
    last_ = &list;
}

void HeadlessDevice::ListReleased(const DrawList& list) {
    // An older list is no longer pointed at, so nothing needs saving.
    if (last_ != &list) return;
    kept_.commands = list.commands;
    kept_.clearColor = list.clearColor;
    last_ = &kept_;
}

int HeadlessDevice::CountText(std::string_view fragment) const {
    int n = 0;
    for (const DrawCommand& c : last_->commands) n += ShowsText(c, fragment) ? 1 : 0;
    return n;
}

const DrawCommand* HeadlessDevice::FindText(std::string_view fragment) const {
    for (const DrawCommand& c : last_->commands)
        if (ShowsText(c, fragment)) return &c;
    return nullptr;
}

bool HeadlessDevice::HasText(std::string_view fragment) const { return CountText(fragment) > 0; }

int HeadlessDevice::CountTexture(std::string_view texture) const {
    int n = 0;
    // The texture name must match exactly, whereas the text queries accept a fragment.
    for (const DrawCommand& c : last_->commands)
        if (c.kind == DrawCommand::Kind::Triangles && c.texture == texture) ++n;
    return n;
}

}  // namespace eng
