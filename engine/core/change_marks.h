#pragma once
// A count of changes to anything the screen and the UI layout are made from: transforms, the
// fields of renderers, graphics, canvases, layouts, colliders and cameras, objects and
// components coming, going, turning on or off. Work that only depends on those (the draw
// list, the layout pass, collider shapes) is redone only when the count moved since it was last
// done, so a frame in which nothing was touched costs no walk of the scene. Each thread runs its
// own engine, so each keeps its own count.
//
// Each mark also notes where it was made (the address of the field or object written), so the
// draw list can redo only the parts drawn from what changed; the last kRing places are kept.
//
// Debug builds redo that work anyway and compare; a difference the count did not announce is a
// field written behind the marks, reported through Missed() so tests fail on it.
#include <atomic>
#include <cstdint>
#include <string_view>

namespace eng {

class ChangeMarks {
public:
    // A change that belongs to nothing in particular: everything drawn may differ.
    static void Mark() { Mark(nullptr); }
    static void Mark(const void* where) {
        places_[count_ % kRing] = where;
        ++count_;
    }
    // Objects or components came or went: the lists of what draws are redone, nothing else.
    static void MarkMembership() { Mark(&kMembership); }
    static bool IsMembership(const void* place) { return place == &kMembership; }
    static uint64_t count() { return count_; }

    static constexpr uint64_t kRing = 1024;
    // Calls f(place) for each mark made since the count was `since`, oldest first. False (and
    // nothing called) when more marks were made than are kept.
    template <class F>
    static bool ForEachSince(uint64_t since, F&& f) {
        if (since > count_ || count_ - since > kRing) return false;
        for (uint64_t i = since; i < count_; ++i) f(places_[i % kRing]);
        return true;
    }

#ifdef NDEBUG
    static constexpr bool kVerify = false;
#else
    static constexpr bool kVerify = true;
#endif
    // Something changed although no mark was made; logged once per place.
    static void Missed(std::string_view where);
    static uint64_t missed() { return missed_; }
    static void ForgetMissed() { missed_ = 0; }

private:
    static inline const char kMembership = 0;
    static inline thread_local uint64_t count_ = 0;
    static inline thread_local const void* places_[kRing] = {};
    static inline std::atomic<uint64_t> missed_{0};
};

}  // namespace eng
