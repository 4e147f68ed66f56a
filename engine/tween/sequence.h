#pragma once
// Handle to a sequence: a timeline of tweens, intervals and callbacks. Adds are ignored once the
// sequence has updated. Join starts at the last insert time (the start of the previous add).
#include <functional>

#include "engine/tween/tween.h"
#include "engine/tween/tween_handle.h"

namespace eng {

class SequenceCore;

class Sequence : public TweenHandle<Sequence> {
public:
    using TweenHandle::TweenHandle;

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float at, const Tween& tween);
    Sequence& Prepend(const Tween& tween);
    Sequence& AppendInterval(float interval);
    Sequence& PrependInterval(float interval);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float at, std::function<void()> fn);
    Sequence& JoinCallback(std::function<void()> fn);
    Sequence& PrependCallback(std::function<void()> fn);

    operator Tween() const { return Tween(id_); }  // NOLINT: a sequence nests like any tween

private:
    SequenceCore* sequence() const;
    static TweenCore* CoreOf(const Tween& tween);
};

}  // namespace eng
