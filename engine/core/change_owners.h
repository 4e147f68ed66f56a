#pragma once
// Traces the places of change marks (the addresses of fields and objects written) back to the
// objects they belong to, and stamps those objects and everything above them, so work done from
// some objects (a piece of the draw list, a canvas's layout, a collider's world shape) is kept
// while nothing it was done from changed. One per engine; stamps only grow.
#include <cstdint>
#include <vector>

namespace eng {

class Engine;
class GameObject;

class ChangeOwners {
public:
    // Stamps the objects marked since the last call with a new stamp, and returns the current
    // stamp: each marked object's own stamp, or its tree stamp for a change that reaches its
    // children, and the below-stamp of it and of every object above it. A mark that belongs to
    // no live object of this engine (the screen size, a material, an object gone since), or more
    // marks than are kept, counts as a change of everything.
    uint64_t Stamp(const Engine& engine);
    uint64_t stamp() const { return stamp_; }
    // Whether something that is on no object changed after stamp `at`: then everything may have.
    bool EverythingSince(uint64_t at) const { return everythingAt_ > at; }
    // Whether nothing go is drawn or shaped from changed after `at`: its own stamp, and the tree
    // stamps of it and every object above it.
    static bool UnchangedSince(const GameObject& go, uint64_t at);

private:
    struct Span {
        uintptr_t begin, end;
        GameObject* owner;
        bool reachesChildren;
    };
    void Index(const Engine& engine);
    const Span* SpanOf(const void* place) const;
    static void StampUp(GameObject& go, bool reachesChildren, uint64_t stamp);

    std::vector<Span> spans_;  // every object and component, by address
    uint64_t indexedAt_ = ~uint64_t{0};
    uint64_t stampedTo_ = ~uint64_t{0};  // the change count stamped up to
    uint64_t stamp_ = 0;
    uint64_t everythingAt_ = 0;
};

}  // namespace eng
