/*
 * Forwards each call on a sequence handle to the core it stands for. The core is looked up again
 * on every call, so a handle that no longer resolves makes the call do nothing. The core's success
 * flag is dropped, and the handle is returned either way so that calls can be chained.
 */
#include "engine/tween/sequence.h"

#include <memory>

#include "engine/tween/sequence_core.h"
#include "engine/tween/tween_manager.h"

namespace eng {
namespace {
TweenCore::Callback Wrap(std::function<void()> fn) {
    // An empty function becomes one that does nothing, so the stored callback can be called
    // without a check.
    return std::make_shared<const std::function<void()>>(fn ? std::move(fn) : [] {});
}
}  // namespace

SequenceCore* Sequence::sequence() const {
    TweenCore* c = core();
    // The flag is tested before the static cast, since a handle's id could resolve to a plain
    // tween.
    return c && c->isSequence ? static_cast<SequenceCore*>(c) : nullptr;
}

// May return null; the core's methods that add a child refuse null and leave the timeline
// unchanged.
TweenCore* Sequence::CoreOf(const Tween& tween) {
    TweenManager* m = TweenManager::Find();
    return m ? m->Resolve(tween.id()) : nullptr;
}

Sequence& Sequence::Append(const Tween& tween) {
    if (SequenceCore* s = sequence()) s->Append(CoreOf(tween));
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (SequenceCore* s = sequence()) s->Join(CoreOf(tween));
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    if (SequenceCore* s = sequence()) s->Insert(at, CoreOf(tween));
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    if (SequenceCore* s = sequence()) s->Prepend(CoreOf(tween));
    return *this;
}

Sequence& Sequence::AppendInterval(float interval) {
    if (SequenceCore* s = sequence()) s->AppendInterval(interval);
    return *this;
}

Sequence& Sequence::PrependInterval(float interval) {
    if (SequenceCore* s = sequence()) s->PrependInterval(interval);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (SequenceCore* s = sequence()) s->AppendCallback(Wrap(std::move(fn)));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    if (SequenceCore* s = sequence()) s->InsertCallback(at, Wrap(std::move(fn)));
    return *this;
}

Sequence& Sequence::JoinCallback(std::function<void()> fn) {
    if (SequenceCore* s = sequence()) s->JoinCallback(Wrap(std::move(fn)));
    return *this;
}

Sequence& Sequence::PrependCallback(std::function<void()> fn) {
    if (SequenceCore* s = sequence()) s->PrependCallback(Wrap(std::move(fn)));
    return *this;
}

}  // namespace eng
