#pragma once
// A notification of the simulated ad network: listeners in the order they were added.
#include <functional>
#include <vector>

namespace adsdk {

template <class... Args>
class SdkEvent {
public:
    using Listener = std::function<void(Args...)>;

    SdkEvent& operator+=(Listener listener) {
        listeners_.push_back(std::move(listener));
        return *this;
    }
    // Listeners added while this runs are called from the next notification on.
    void Invoke(Args... args) const {
        auto copy = listeners_;
        for (auto& l : copy) l(args...);
    }
    const std::vector<Listener>& listeners() const { return listeners_; }
    size_t size() const { return listeners_.size(); }

private:
    std::vector<Listener> listeners_;
};

}  // namespace adsdk
