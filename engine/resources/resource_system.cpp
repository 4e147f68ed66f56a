/*
 * Holds background loads until a frame after their request, then resolves and completes them from
 * OnUpdate.
 */
#include "engine/resources/resource_system.h"

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/resources/resources.h"

namespace eng {

void ResourceSystem::Enqueue(std::shared_ptr<ResourceRequest> request) { pending_.push_back(std::move(request)); }

void ResourceSystem::Resolve(ResourceRequest& request) {
    if (!Resources::IsSafePath(request.path)) {
        Resources::LoadText(request.path);  // logs the refusal
        return;
    }
    request.asset = PrefabRegistry::Find(request.path);
    if (request.asset) return;
    request.text = Resources::LoadText(request.path);
}

void ResourceSystem::OnUpdate() {
    if (pending_.empty()) return;
    uint64_t frame = Engine::Get().clock.frameCount;
    // Due requests leave pending_ before any callback runs, since a callback that enqueues would
    // change the vector during the walk.
    std::vector<std::shared_ptr<ResourceRequest>> due;
    std::erase_if(pending_, [&](auto& r) {
        // A request made in frame 7 stays queued through frame 7 and is taken out in frame 8.
        if (r->requestedFrame >= frame) return false;
        due.push_back(r);
        return true;
    });
    // Completion callbacks may start new loads; those wait for the next frame.
    for (auto& r : due) {
        Resolve(*r);
        r->Complete();
    }
}

}  // namespace eng
