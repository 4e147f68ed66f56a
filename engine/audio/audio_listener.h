#pragma once
// The ear of the scene. Its statics act on every source at once and are read by the mixer thread.
#include <atomic>

#include "engine/core/component.h"

namespace eng {

class AudioListener : public Component {
public:
    static inline std::atomic<bool> pause{false};  // silences and freezes all playback
    static inline std::atomic<float> volume{1.f};  // master gain
};

}  // namespace eng
