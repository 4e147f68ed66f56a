/*
 * Collects log messages from whichever thread logs them and shows the latest on screen. The
 * listener only fills the locked inbox; Update empties it on the main thread, splits the messages
 * into lines and rebuilds the text.
 */
#include "debug/error_dis_play.h"

#include <utility>

#include "engine/core/debug.h"

namespace {

std::string LineOf(const eng::LogMessage& message) {
    return message.code.empty() ? message.text : message.code + ": " + message.text;
}

}  // namespace

void ErrorDisPlay::OnEnable() {
    if (listener_) return;
    // The listener holds the inbox itself and not this component, so a call still running after
    // removal or destruction writes to living memory.
    listener_ = eng::Debug::AddListener([inbox = inbox_](const eng::LogMessage& message) {
        std::lock_guard lock(inbox->mutex);
        inbox->lines.push_back(LineOf(message));
        if (inbox->lines.size() > MAX_LINES) inbox->lines.pop_front();  // a flood within one frame
    });
}

void ErrorDisPlay::OnDisable() {
    eng::Debug::RemoveListener(listener_);
    listener_ = 0;
}

void ErrorDisPlay::Update() {
    std::deque<std::string> arrived;
    {
        std::lock_guard lock(inbox_->mutex);
        // The swap keeps the lock short: splitting and joining run without it.
        arrived.swap(inbox_->lines);
    }
    if (arrived.empty()) return;
    for (const std::string& message : arrived) Append(message);
    while (lines_.size() > MAX_LINES) lines_.pop_front();
    logs.clear();
    for (const std::string& line : lines_) logs += line + "\n";
    if (eng::Text* label = errMsg.get()) label->text = logs;
}

// A message of several lines counts as several.
void ErrorDisPlay::Append(std::string_view message) {
    // "a\nb" gives two lines, and a closing newline adds an empty one.
    size_t from = 0;
    while (true) {
        size_t end = message.find('\n', from);
        lines_.emplace_back(message.substr(from, end == std::string_view::npos ? end : end - from));
        if (end == std::string_view::npos) return;
        from = end + 1;
    }
}
