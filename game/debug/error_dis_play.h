#pragma once
// The on-screen log: while enabled, every message of the engine's log is collected as lines of
// `logs`, which errMsg shows. Only the last MAX_LINES lines are kept, as the log never stops.
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

class ErrorDisPlay : public eng::Component {
public:
    static constexpr size_t MAX_LINES = 200;

    std::string logs;
    eng::Ref<eng::Text> errMsg;
    bool Log = false;  // not read

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Messages may come from the ad network's worker thread, and a listener may still be running
    // there after it was removed: they land here and the main thread takes them each frame.
    struct Inbox {
        std::mutex mutex;
        std::deque<std::string> lines;
    };
    std::shared_ptr<Inbox> inbox_ = std::make_shared<Inbox>();
    std::deque<std::string> lines_;
    int listener_ = 0;

    void Append(std::string_view message);
};
