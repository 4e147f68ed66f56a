#pragma once
// Weak handle to an engine object: reads as null once the object has been removed, the way the
// engine's destroyed objects compare equal to null. Everything kept across frames uses it.
#include <cstddef>
#include <type_traits>

#include "engine/core/object.h"

namespace eng {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: implicit, so fields can be reset with = nullptr
    Ref(T* object) {        // NOLINT: implicit from a live pointer
        if (object) {
            slot_ = object->slot();
            generation_ = object->generation();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}  // NOLINT

    T* get() const { return static_cast<T*>(ObjectRegistry::Resolve(slot_, generation_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }
    // Identity regardless of liveness, for containers keyed by handle.
    bool SameHandle(const Ref& o) const { return slot_ == o.slot_ && generation_ == o.generation_; }
    void Reset() { slot_ = generation_ = 0; }

private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace eng
