#pragma once
// A pool of reusable things (list rows, effects): Get takes a parked one or creates one, Release
// parks it again, and what exceeds maxSize is destroyed instead. The four steps are the caller's.
// Releasing the same thing twice is not checked, as a list recycling its rows never does.
#include <functional>
#include <utility>
#include <vector>

namespace eng {

template <class T>
class ObjectPool {
public:
    using Create = std::function<T()>;
    using Step = std::function<void(T&)>;

    ObjectPool(Create create, Step onGet, Step onRelease, Step onDestroy, int defaultCapacity = 10,
               int maxSize = 10000)
        : create_(std::move(create)),
          onGet_(std::move(onGet)),
          onRelease_(std::move(onRelease)),
          onDestroy_(std::move(onDestroy)),
          maxSize_(maxSize > 0 ? maxSize : 1) {
        parked_.reserve(static_cast<size_t>(defaultCapacity > 0 ? defaultCapacity : 0));
    }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    ~ObjectPool() { Clear(); }

    T Get() {
        T item{};
        if (!parked_.empty()) {
            item = std::move(parked_.back());
            parked_.pop_back();
        } else if (create_) {
            item = create_();
        }
        ++active_;
        if (onGet_) onGet_(item);
        return item;
    }

    void Release(T item) {
        if (active_ > 0) --active_;
        if (onRelease_) onRelease_(item);
        if (static_cast<int>(parked_.size()) < maxSize_) parked_.push_back(std::move(item));
        else if (onDestroy_) onDestroy_(item);
    }

    // Destroys everything parked.
    void Clear() {
        for (T& item : parked_)
            if (onDestroy_) onDestroy_(item);
        parked_.clear();
    }

    int CountInactive() const { return static_cast<int>(parked_.size()); }
    int CountActive() const { return active_; }

private:
    Create create_;
    Step onGet_, onRelease_, onDestroy_;
    int maxSize_;
    int active_ = 0;
    std::vector<T> parked_;
};

}  // namespace eng
