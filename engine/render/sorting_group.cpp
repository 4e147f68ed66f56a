/*
 * Takes its number from the same counter as the renderers, so both share one creation order, and
 * tells the render system when a group comes or goes.
 */
#include "engine/render/sorting_group.h"

#include "engine/core/engine.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"

namespace eng {

SortingGroup::SortingGroup() : sequence_(Renderer::NextSequence()) {
    if (Engine* e = Engine::current()) {
        system_ = &e->System<RenderSystem>();
        system_->AddSortingGroup();
    }
}

SortingGroup::~SortingGroup() {
    if (system_) system_->RemoveSortingGroup();
}

}  // namespace eng
