#pragma once
// Traces the places of change marks (the addresses of fields and objects written) back to the
// objects they belong to, and stamps those objects and everything above them, so the draw list
// can keep the pieces drawn from objects nothing touched.
#include <cstdint>
#include <vector>

namespace eng {

class Engine;
class GameObject;

class ChangeOwners {
public:
    // Stamps the objects marked since the count `since` with `stamp`: each one's own stamp, or
    // its tree stamp for a change that reaches its children, and the below-stamp of it and of
    // every object above it. False when a mark belongs to no live
    // object of this engine (the screen size, a material, an object gone since) or more marks
    // were made than are kept: then anything may have changed.
    bool Stamp(const Engine& engine, uint64_t since, uint64_t stamp);
    // Whether nothing go draws from changed after `at`: its own stamp, and the tree stamps of it
    // and every object above it.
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
};

}  // namespace eng
