#pragma once
// Paints the world: every enabled renderer of an active object, for each camera in depth order,
// sorted by (sorting layer, order in layer, distance from the camera, creation order); then the
// overlay (the UI) on top; then the cameras that draw over the UI; then hands the list to the
// device. Buffers are kept between frames so a steady scene allocates nothing. A frame that would
// paint exactly what the device already shows is not submitted: the device is told it was
// skipped, so a window presents nothing while nothing on screen changes. While no change mark
// was made since the last build, the list is not even rebuilt; every checkEvery() such frames
// it is rebuilt whole anyway, so a field written behind the marks shows within a second and is
// reported (every frame is checked in debug builds, so tests catch it).
//
// A rebuild redraws only what changed: each renderer and each root canvas keeps the piece it drew
// (DrawPiece), and the marks made since the last build are traced to their objects
// (Engine::StampChanges). A renderer whose object and ancestors were not touched, or a canvas with
// nothing touched in or above it, lays its piece again. A mark that belongs to no object, a
// camera that changed or a full check redraws everything. The list is refilled in place and
// knows whether it changed (DrawList::Splice). Debug builds redraw everything after each partial
// build as well and report any difference.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/affine2d.h"
#include "engine/core/change_marks.h"
#include "engine/core/engine_system.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_piece.h"
#include "engine/render/render_context.h"
#include "engine/render/render_device.h"

namespace eng {

class Camera;
class Renderer;

class RenderSystem : public EngineSystem {
public:
    RenderSystem();
    ~RenderSystem() override;

    void OnRender() override;
    int order() const override { return 100; }

    void SetDevice(RenderDevice* device) {
        device_ = device;
        invalid_ = true;
    }
    RenderDevice* device() const { return device_; }
    // Appends what paints above every camera: the UI system installs itself here.
    void SetOverlay(std::function<void(DrawList&)> overlay) { overlay_ = std::move(overlay); }

    // Fills the draw list for the current state without submitting it; whole redraws every piece.
    void BuildFrame(bool whole = false);
    const DrawList& drawList() const { return list_; }
    // The build being filled, and whether a piece drawn at build `at` may be copied as it is:
    // nothing that redraws everything happened since.
    uint64_t build() const { return build_; }
    uint64_t changeStamp() const { return stamp_; }
    bool KeepsPiecesFrom(uint64_t at) const { return at >= wholeAt_ && at > 0; }
    void CountCanvas(bool kept) { ++(kept ? stats_.canvasesKept : stats_.canvasesDrawn); }
    const RenderStats& stats() const { return stats_; }

    // The next frame is submitted even if it paints the same (the window was exposed or resized).
    void Invalidate() { invalid_ = true; }
    // The next build redraws every piece instead of copying those nothing touched.
    void RedrawPieces() { redrawPieces_ = true; }
    // Whether the last frame was submitted, and how many were submitted or skipped.
    bool drewLastFrame() const { return drewLast_; }
    uint64_t framesDrawn() const { return framesDrawn_; }
    uint64_t framesSkipped() const { return framesSkipped_; }
    // Frames that differed from what the device showed although no change was marked.
    uint64_t staleFrames() const { return staleFrames_; }
    static int checkEvery() { return checkEvery_; }
    static void SetCheckEvery(int frames) { checkEvery_ = frames < 1 ? 1 : frames; }

    Camera* mainCamera() const;
    // Enabled cameras of active objects, in paint order.
    const std::vector<Camera*>& activeCameras();

    // Registration, called by renderers, cameras and sorting groups as they come and go.
    void Add(Renderer* r);
    void Remove(Renderer* r);
    void Add(Camera* c);
    void Remove(Camera* c);
    void AddSortingGroup() { ++sortingGroups_; }
    void RemoveSortingGroup() { --sortingGroups_; }

private:
    struct SortKey {
        uint64_t outer = 0, outerSeq = 0, inner = 0, innerSeq = 0;
        bool operator<(const SortKey& o) const;
    };
    struct Item {
        SortKey key;
        Renderer* renderer;
        int layer;
        bool visible;
        Affine2D world;
        uint64_t at;   // the build that computed the above
        bool changed;  // since the renderer's piece was drawn
    };

    void CollectRenderers();
    SortKey KeyOf(const Renderer& r, float z) const;
    void PaintCamera(const Camera& camera);
    void Paint(Renderer& r, const Item& item, const Camera& camera, const Affine2D& view);
    bool CamerasChanged(uint64_t since) const;
    void VerifyPieces();
    void Build(DrawList& into, bool whole);
    void Compact();
    void SkipFrame();
    void ReportStale();

    std::vector<Renderer*> renderers_;  // creation order; null where removed
    std::vector<Camera*> cameras_;
    std::vector<Camera*> activeCameras_;
    std::vector<Item> items_;
    bool dirty_ = false;
    bool membershipChanged_ = false;
    int sortingGroups_ = 0;
    bool warnedNoCamera_ = false;

    DrawList list_;   // refilled in place every build; what the device was last given, or newer
    DrawList check_;  // debug builds: the whole build a partial one is compared with
    DrawList* target_ = &list_;
    bool unshown_ = false;  // list_ changed since the device was last given it
    uint64_t build_ = 0;
    uint64_t wholeAt_ = 0;       // the last build that redrew everything
    uint64_t stamp_ = 0;  // the engine's change stamp at the last build
    bool invalid_ = true;
    bool redrawPieces_ = false;
    bool drewLast_ = false;
    uint64_t framesDrawn_ = 0;
    uint64_t framesSkipped_ = 0;
    uint64_t staleFrames_ = 0;
    uint64_t builtAt_ = ~uint64_t{0};  // the change count the list was built at
    int sinceCheck_ = 0;
    static inline int checkEvery_ = ChangeMarks::kVerify ? 1 : 60;
    RenderStats stats_;
    RenderDevice* device_ = nullptr;
    std::function<void(DrawList&)> overlay_;
};

}  // namespace eng
