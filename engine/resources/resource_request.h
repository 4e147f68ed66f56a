#pragma once
// A resource load in the background; it completes on a later frame, never inside the call that
// started it, so callers cannot come to depend on it being immediate.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/async_operation.h"
#include "engine/core/prefab.h"
#include "engine/resources/text_asset.h"

namespace eng {

class ResourceRequest : public AsyncOperation {
public:
    std::string path;
    const Prefab* asset = nullptr;   // a registered template, when there is one for path
    std::optional<TextAsset> text;   // else the text resource, when there is one
    uint64_t requestedFrame = 0;
};

}  // namespace eng
