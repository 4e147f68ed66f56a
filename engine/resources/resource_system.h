#pragma once
// Completes background resource requests after the per-frame hooks of a frame later than the one
// that asked, so routines waiting on them resume at the following delayed-call point.
#include <memory>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/resources/resource_request.h"

namespace eng {

class ResourceSystem : public EngineSystem {
public:
    void Enqueue(std::shared_ptr<ResourceRequest> request);
    void OnUpdate() override;
    size_t pendingCount() const { return pending_.size(); }
    // Looks the path up: a registered template first, else a text resource.
    static void Resolve(ResourceRequest& request);

private:
    std::vector<std::shared_ptr<ResourceRequest>> pending_;
};

}  // namespace eng
