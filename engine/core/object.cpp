/*
 * Gives each object a registry slot on construction and frees it on destruction, so weak handles
 * can be checked against the table.
 */
#include "engine/core/object.h"

namespace eng {

Object::Object() { ObjectRegistry::Add(this); }
Object::~Object() { ObjectRegistry::Remove(this); }

// Created on first use, so an object constructed during static initialisation still finds its
// table.
std::vector<ObjectRegistry::Entry>& ObjectRegistry::Entries() {
    static std::vector<Entry> entries(1);  // slot 0 is the null handle
    return entries;
}

std::vector<uint32_t>& ObjectRegistry::FreeSlots() {
    static std::vector<uint32_t> free;
    return free;
}

void ObjectRegistry::Add(Object* object) {
    auto& entries = Entries();
    auto& free = FreeSlots();
    uint32_t slot;
    if (!free.empty()) {
        // The most recently freed slot is reused first, carrying the generation already raised by
        // Remove.
        slot = free.back();
        free.pop_back();
    } else {
        slot = static_cast<uint32_t>(entries.size());
        entries.emplace_back();
    }
    entries[slot].object = object;
    object->slot_ = slot;
    object->generation_ = entries[slot].generation;
}

void ObjectRegistry::Remove(Object* object) {
    auto& entries = Entries();
    if (object->slot_ == 0 || object->slot_ >= entries.size()) return;
    Entry& e = entries[object->slot_];
    if (e.object != object) return;
    e.object = nullptr;
    ++e.generation;
    FreeSlots().push_back(object->slot_);
}

// Leaves out the null slot and the freed ones: 5 entries with 1 free means 3 live.
size_t ObjectRegistry::liveCount() { return Entries().size() - 1 - FreeSlots().size(); }

}  // namespace eng
