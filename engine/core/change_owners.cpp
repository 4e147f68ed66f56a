/*
 * Turns the marks made since the last call into stamps on objects. Stamp() rebuilds a sorted table
 * of address ranges when the engine's membership has moved, looks each mark up in it and stamps
 * the owner and its ancestors. UnchangedSince() then compares those stamps with the one a piece of
 * work was done at.
 */
#include "engine/core/change_owners.h"

#include <algorithm>

#include "engine/core/change_marks.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace eng {

void ChangeOwners::Index(const Engine& engine) {
    if (indexedAt_ == engine.membership()) return;
    indexedAt_ = engine.membership();
    spans_.clear();
    for (const auto& go : engine.objects()) {
        auto at = reinterpret_cast<uintptr_t>(go.get());
        // The object's own fields (its layer) and activation reach everything under it.
        spans_.push_back({at, at + sizeof(GameObject), go.get(), true});
        for (const auto& c : go->components()) {
            auto from = reinterpret_cast<uintptr_t>(c.get());
            spans_.push_back({from, from + c->byteSize(), go.get(), c->ChangesReachChildren()});
        }
    }
    std::sort(spans_.begin(), spans_.end(), [](const Span& a, const Span& b) { return a.begin < b.begin; });
}

const ChangeOwners::Span* ChangeOwners::SpanOf(const void* place) const {
    auto at = reinterpret_cast<uintptr_t>(place);
    // Finds the first span that starts after the address, so the one before it is the only
    // candidate. With spans 100-180 and 200-260, address 190 picks the first and is then turned
    // down by its end.
    auto it = std::upper_bound(spans_.begin(), spans_.end(), at, [](uintptr_t p, const Span& s) { return p < s.begin; });
    if (it == spans_.begin()) return nullptr;
    --it;
    return at < it->end ? &*it : nullptr;
}

void ChangeOwners::StampUp(GameObject& go, bool reachesChildren, uint64_t stamp) {
    (reachesChildren ? go.changeStamp.tree : go.changeStamp.own) = stamp;
    for (Transform* t = go.transform(); t; t = t->parent()) {
        GameObject::ChangeStamp& s = t->gameObject->changeStamp;
        if (s.below == stamp) break;  // the rest of the way up is stamped already
        s.below = stamp;
    }
}

uint64_t ChangeOwners::Stamp(const Engine& engine) {
    if (stampedTo_ == ChangeMarks::count()) return stamp_;
    ++stamp_;
    Index(engine);
    bool placed = true;
    bool kept = ChangeMarks::ForEachSince(stampedTo_, [&](const void* place) {
        // A membership mark still moves the stamp on, but stamps no object.
        if (!placed || ChangeMarks::IsMembership(place)) return;
        const Span* span = place ? SpanOf(place) : nullptr;
        if (span) StampUp(*span->owner, span->reachesChildren, stamp_);
        else placed = false;
    });
    // stampedTo_ begins above any real count, so ForEachSince() fails on the first call and
    // everything counts as changed.
    if (!kept || !placed) everythingAt_ = stamp_;
    stampedTo_ = ChangeMarks::count();
    return stamp_;
}

bool ChangeOwners::UnchangedSince(const GameObject& go, uint64_t at) {
    if (go.changeStamp.own > at) return false;
    for (const Transform* t = go.transform(); t; t = t->parent())
        if (t->gameObject->changeStamp.tree > at) return false;
    return true;
}

}  // namespace eng
