/*
 * Ties a renderer's lifetime to the render system: construction registers it when an engine is
 * current, and destruction unregisters it through system_. Each one also takes a number from a
 * shared counter.
 */
#include "engine/render/renderer.h"

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/render/render_system.h"

namespace eng {

uint64_t Renderer::NextSequence() {
    static uint64_t next = 0;
    return ++next;
}

Renderer::Renderer() : sequence_(NextSequence()) {
    if (Engine* e = Engine::current()) e->System<RenderSystem>().Add(this);
}

Renderer::~Renderer() {
    if (system_) system_->Remove(this);
}

void Renderer::SetSortingLayerName(std::string_view name) {
    int id = SortingLayer::NameToID(name);
    if (id < 0) {
        Debug::LogError("render.sortinglayer", "unknown sorting layer \"" + std::string(name) + "\"");
        return;
    }
    sortingLayerID = id;
}

Material* Renderer::material() {
    // Assigning another sharedMaterial makes the two pointers differ, so the next call copies
    // again; otherwise the same instance comes back.
    if (!instance_ || sharedMaterial != instance_) {
        instance_ = sharedMaterial ? Material::Instantiate(*sharedMaterial) : std::make_shared<Material>();
        sharedMaterial = instance_;
    }
    return instance_.get();
}

}  // namespace eng
