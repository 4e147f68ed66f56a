#pragma once
// Handle to a single tween (or to a sequence seen as a tween).
#include "engine/tween/tween_handle.h"

namespace eng {

class Tween : public TweenHandle<Tween> {
public:
    using TweenHandle::TweenHandle;
};

}  // namespace eng
