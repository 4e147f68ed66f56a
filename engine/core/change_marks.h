#pragma once
// A count of changes to anything the screen and the UI layout are made from: transforms, the
// fields of renderers, graphics, canvases, layouts, colliders and cameras, objects and
// components coming, going, turning on or off. Work that only depends on those (the draw
// list, the layout pass, collider shapes) is redone only when the count moved since it was last
// done, so a frame in which nothing was touched costs no walk of the scene. Each thread runs its
// own engine, so each keeps its own count.
//
// Debug builds redo that work anyway and compare; a difference the count did not announce is a
// field written behind the marks, reported through Missed() so tests fail on it.
#include <atomic>
#include <cstdint>
#include <string_view>

namespace eng {

class ChangeMarks {
public:
    static void Mark() { ++count_; }
    static uint64_t count() { return count_; }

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
    static inline thread_local uint64_t count_ = 0;
    static inline std::atomic<uint64_t> missed_{0};
};

}  // namespace eng
