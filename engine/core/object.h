#pragma once
// Base of everything a weak handle can point at. The registry maps a slot and generation to a
// live object; a slot's generation is bumped when its object is removed, so stale handles read null.
#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t slot() const { return slot_; }
    uint32_t generation() const { return generation_; }
    // True between Destroy() and the removal at the next delayed-call point.
    bool isMarkedForDestroy() const { return markedForDestroy_; }

private:
    friend class Engine;
    friend class ObjectRegistry;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
    bool markedForDestroy_ = false;
};

class ObjectRegistry {
public:
    static Object* Resolve(uint32_t slot, uint32_t generation) {
        auto& entries = Entries();
        if (slot == 0 || slot >= entries.size()) return nullptr;
        const Entry& e = entries[slot];
        return e.generation == generation ? e.object : nullptr;
    }
    static size_t liveCount();

private:
    friend class Object;
    struct Entry {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    static std::vector<Entry>& Entries();
    static std::vector<uint32_t>& FreeSlots();
    static void Add(Object* object);
    static void Remove(Object* object);
};

}  // namespace eng
