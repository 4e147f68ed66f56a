#pragma once
// A piece of the draw list kept between frames: what one renderer or one canvas drew, the build
// of the list it was drawn for and the change stamp then, and for world renderers the camera it
// was drawn through.
// While nothing it is drawn from changed, the piece is copied into the next list instead of
// being drawn again.
#include <cstdint>

#include "engine/render/draw_list.h"
#include "engine/render/render_context.h"

namespace eng {

struct DrawPiece {
    DrawList list;
    RenderStats stats;
    uint64_t at = 0;     // the build; 0: never drawn
    uint64_t stamp = 0;  // the engine's change stamp at that build
    const void* camera = nullptr;
    uint64_t version = 0;  // changes with every redraw, so a list knows the piece it laid is stale

    // Drawing it again: Start, add to list, Finish. The commands' buffers are reused.
    void Start(uint64_t build, uint64_t changeStamp) {
        list.Reuse();
        stats = {};
        at = build;
        stamp = changeStamp;
        version = ++drawn_;
    }
    void Finish() { list.Trim(); }

private:
    static inline thread_local uint64_t drawn_ = 0;
};

}  // namespace eng
