#pragma once
// Multicast UI event. Persistent listeners (wired when a panel is built) run first and survive
// RemoveAllListeners; runtime ones follow in the order added. Each invoke calls a snapshot of the
// lists, so listeners added or removed while it runs only see the next invoke.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace eng {

template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener fn) { return Add(runtime_, std::move(fn)); }
    int AddPersistentListener(Listener fn) { return Add(persistent_, std::move(fn)); }
    // Removes a runtime or persistent listener by the id its add returned.
    void RemoveListener(int id) {
        std::erase_if(runtime_, [id](const Entry& e) { return e.id == id; });
        std::erase_if(persistent_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { runtime_.clear(); }
    int listenerCount() const { return static_cast<int>(runtime_.size()); }
    int persistentListenerCount() const { return static_cast<int>(persistent_.size()); }

    void Invoke(Args... args) {
        // Only the snapshot is touched after the first call: a listener may destroy this event.
        std::vector<std::shared_ptr<Listener>> calls;
        calls.reserve(persistent_.size() + runtime_.size());
        for (const Entry& e : persistent_) calls.push_back(e.fn);
        for (const Entry& e : runtime_) calls.push_back(e.fn);
        for (auto& fn : calls)
            if (*fn) (*fn)(args...);
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<Listener> fn;
    };
    int Add(std::vector<Entry>& list, Listener fn) {
        int id = nextId_++;
        list.push_back({id, std::make_shared<Listener>(std::move(fn))});
        return id;
    }

    std::vector<Entry> persistent_;
    std::vector<Entry> runtime_;
    int nextId_ = 1;
};

}  // namespace eng
