/*
 * Builds the frame's draw list from pieces kept by the renderers and decides whether the device
 * needs to see it. OnRender skips outright while no change was marked; otherwise Build stamps the
 * changes, refreshes and sorts the items, and paints the cameras under the UI, the overlay, then
 * the cameras over it. Build numbers and change stamps tell which pieces may be copied, so both
 * are advanced before items are collected. Registered renderers and cameras point back to the
 * system, and those links are cleared on removal or destruction.
 */
#include "engine/render/render_system.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/core/change_marks.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_group.h"
#include "engine/render/ui_render_hooks.h"

namespace eng {
namespace {
// Farther from the camera (larger z) paints first, so the key grows as z shrinks.
uint32_t DepthBits(float z) {
    uint32_t bits = std::bit_cast<uint32_t>(-z);
    // Makes float order match unsigned order: negatives are inverted, the rest get the top bit. z
    // = 1 gives 0x407FFFFF and z = -1 gives 0xBF800000, so the farther one sorts first.
    return (bits & 0x80000000u) ? ~bits : (bits | 0x80000000u);
}

uint64_t Rank(int layerId, int order, float z) {
    uint64_t layer = static_cast<uint64_t>(SortingLayer::GetLayerValueFromID(layerId));
    // The shift makes negative orders sort below positive ones within 16 bits: -1 becomes 32767
    // and 0 becomes 32768. Orders beyond the range share its end value.
    uint64_t ord = static_cast<uint64_t>(std::clamp(order, -32768, 32767) + 32768);
    return (layer << 48) | (ord << 32) | DepthBits(z);
}

const SortingGroup* GroupOf(const Renderer& r) {
    // The search starts at the renderer's own object, so the nearest enabled group wins and groups
    // further up are ignored.
    for (Transform* t = r.transform(); t; t = t->parent())
        if (auto* g = t->gameObject->GetComponent<SortingGroup>(); g && g->isActiveAndEnabled()) return g;
    return nullptr;
}
}  // namespace

bool RenderSystem::SortKey::operator<(const SortKey& o) const {
    if (outer != o.outer) return outer < o.outer;
    // Members of a group share outer and outerSeq, so they stay together and nothing from outside
    // sorts between them; the inner pair orders them among themselves.
    if (outerSeq != o.outerSeq) return outerSeq < o.outerSeq;
    if (inner != o.inner) return inner < o.inner;
    return innerSeq < o.innerSeq;
}

RenderSystem::RenderSystem() { UIRenderHooks::Install(); }

RenderSystem::~RenderSystem() {
    // Must come first, while list_ still exists for the device to copy from.
    if (device_) device_->ListReleased(list_);
    for (Renderer* r : renderers_)
        if (r) r->system_ = nullptr;
    for (Camera* c : cameras_)
        if (c) c->system_ = nullptr;
}

void RenderSystem::Add(Renderer* r) {
    ChangeMarks::MarkMembership();
    r->system_ = this;
    r->registryIndex_ = renderers_.size();
    renderers_.push_back(r);
    membershipChanged_ = true;
}

void RenderSystem::Remove(Renderer* r) {
    ChangeMarks::MarkMembership();
    if (r->registryIndex_ < renderers_.size() && renderers_[r->registryIndex_] == r) {
        // The slot is nulled, not erased, so the indices held by other renderers stay right until
        // Compact. The identity check above keeps a stale index from clearing another renderer's
        // slot.
        renderers_[r->registryIndex_] = nullptr;
        dirty_ = true;
        membershipChanged_ = true;
    }
    r->system_ = nullptr;
}

void RenderSystem::Add(Camera* c) {
    ChangeMarks::Mark();
    c->system_ = this;
    cameras_.push_back(c);
}

void RenderSystem::Remove(Camera* c) {
    ChangeMarks::Mark();
    std::erase(cameras_, c);
    // The cached list is refilled only by activeCameras(), so it would otherwise keep a dangling
    // pointer.
    std::erase(activeCameras_, c);
    c->system_ = nullptr;
}

void RenderSystem::Compact() {
    if (!dirty_) return;
    dirty_ = false;
    size_t w = 0;
    for (Renderer* r : renderers_) {
        if (!r) continue;
        // Slots close up in place and in order: A, null, C becomes A, C, and C's index drops from
        // 2 to 1. The write position never passes the read position.
        r->registryIndex_ = w;
        renderers_[w++] = r;
    }
    renderers_.resize(w);
}

Camera* RenderSystem::mainCamera() const {
    Camera* first = nullptr;
    for (Camera* c : cameras_) {
        if (!c->isActiveAndEnabled()) continue;
        // The first enabled camera with the tag wins; without one, the first enabled camera does,
        // and null means none is enabled.
        if (c->gameObject->CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

const std::vector<Camera*>& RenderSystem::activeCameras() {
    activeCameras_.clear();
    for (Camera* c : cameras_)
        if (c->isActiveAndEnabled()) activeCameras_.push_back(c);
    // Insertion sort: stable, allocation-free, and there are only ever a few cameras.
    for (size_t i = 1; i < activeCameras_.size(); ++i)
        for (size_t j = i; j > 0 && activeCameras_[j]->depth < activeCameras_[j - 1]->depth; --j)
            std::swap(activeCameras_[j], activeCameras_[j - 1]);
    return activeCameras_;
}

RenderSystem::SortKey RenderSystem::KeyOf(const Renderer& r, float z) const {
    SortKey key;
    // The count spares each renderer the walk up its parents while no group exists.
    const SortingGroup* group = sortingGroups_ > 0 ? GroupOf(r) : nullptr;
    if (!group) {
        key.outer = Rank(r.sortingLayerID, r.sortingOrder, z);
        key.outerSeq = r.sequence();
        return key;
    }
    // The group's own z places the whole group; a member's z matters only inside it.
    key.outer = Rank(group->sortingLayerID, group->sortingOrder, group->transform()->position().z);
    key.outerSeq = group->sequence();
    key.inner = Rank(r.sortingLayerID, r.sortingOrder, z);
    key.innerSeq = r.sequence();
    return key;
}

void RenderSystem::CollectRenderers() {
    // Must run first, as the loops below take each slot to hold a live renderer.
    Compact();
    // Items keep last frame's paint order while the set of renderers stays the same, so a
    // steady scene is already sorted and only needs the check.
    if (membershipChanged_) {
        membershipChanged_ = false;
        items_.clear();
        // A build number of 0 forces the loop below to compute the item in full.
        for (Renderer* r : renderers_) items_.push_back({{}, r, 0, false, {}, 0, true});
    }
    for (Item& item : items_) {
        Renderer* r = item.renderer;
        const DrawPiece& drawn = r->piece_;
        // Measured from when the piece was drawn, not from the last build, so a change made while
        // no camera painted the renderer is still noticed later.
        item.changed = !KeepsPiecesFrom(drawn.at) || !ChangeOwners::UnchangedSince(*r->gameObject, drawn.stamp);
        if (!item.changed && item.at > 0) continue;  // what was computed for it still holds
        item.at = build_;
        item.visible = r->enabled() && r->gameObject->activeInHierarchy();
        if (!item.visible) continue;
        item.world = Affine2D::Of(*r->transform());
        item.key = KeyOf(*r, item.world.z());
        item.layer = r->gameObject->layer;
    }
    auto less = [](const Item& a, const Item& b) { return a.key < b.key; };
    if (!std::is_sorted(items_.begin(), items_.end(), less)) std::sort(items_.begin(), items_.end(), less);
}

void RenderSystem::PaintCamera(const Camera& camera) {
    if (!camera.CanProject()) return;
    Affine2D view = camera.WorldToScreenMatrix();
    for (const Item& item : items_)
        if (item.visible && camera.Sees(item.layer)) Paint(*item.renderer, item, camera, view);
    ++stats_.camerasDrawn;
}

// Into the renderer's own piece, unless the one it holds was drawn through the same camera since
// the renderer last changed; then copied into the list. A camera's mapping does not change
// without everything being redrawn (CamerasChanged).
void RenderSystem::Paint(Renderer& r, const Item& item, const Camera& camera, const Affine2D& view) {
    DrawPiece& piece = r.piece_;
    // A piece remembers one camera. When two cameras see the same renderer, each finds the other's
    // piece and redraws it.
    bool keep = !item.changed && piece.camera == &camera;
    if (!keep) {
        piece.Start(build_, stamp_);
        piece.camera = &camera;
        RenderContext ctx(piece.list, piece.stats, view);
        r.Render(ctx, item.world);
        piece.Finish();
    }
    ++(keep ? stats_.piecesKept : stats_.piecesDrawn);
    target_->Splice(piece.list, piece.version);
    // Added for copied pieces too, so the counters describe what is on screen, not what was
    // redrawn.
    stats_ += piece.stats;
}

bool RenderSystem::CamerasChanged(uint64_t since) const {
    for (const Camera* c : cameras_)
        if (!ChangeOwners::UnchangedSince(*c->gameObject, since)) return true;
    return false;
}

void RenderSystem::BuildFrame(bool whole) { Build(list_, whole); }

void RenderSystem::Build(DrawList& into, bool whole) {
    target_ = &into;
    ++build_;
    Engine& engine = Engine::Get();
    // The previous build's stamp, read before it is replaced, so the checks below cover the
    // changes made since then.
    uint64_t before = stamp_;
    stamp_ = engine.StampChanges();
    // Moving wholeAt_ up to this build rules out older pieces: if build 7 is whole, a piece from
    // build 6 fails KeepsPiecesFrom.
    if (whole || redrawPieces_ || engine.changes().EverythingSince(before) || CamerasChanged(before)) wholeAt_ = build_;
    redrawPieces_ = false;
    into.Rewind();
    // Saved before a camera can replace it, so a new background colour alone also makes the list
    // count as unshown.
    Color clear = into.clearColor;
    stats_ = {};
    CollectRenderers();
    const std::vector<Camera*>& cams = activeCameras();
    // The lowest-depth camera that clears to a solid colour sets the background, with alpha forced
    // to 1.
    for (const Camera* c : cams) {
        if (c->clearFlags != Camera::ClearFlags::SolidColor) continue;
        Color bg = c->backgroundColor;
        into.clearColor = {bg.r, bg.g, bg.b, 1};
        break;
    }
    if (cams.empty() && !renderers_.empty() && !warnedNoCamera_) {
        warnedNoCamera_ = true;
        Debug::LogWarning("render.nocamera", "no enabled camera; the world is not drawn");
    }
    for (const Camera* c : cams)
        if (!c->drawsOverUI) PaintCamera(*c);
    if (overlay_) overlay_(into);
    for (const Camera* c : cams)
        if (c->drawsOverUI) PaintCamera(*c);
    into.Trim();
    stats_.drawCalls = static_cast<int>(into.commands.size());
    // Accumulates until OnRender submits, so a difference found by a separate BuildFrame is not
    // lost. Builds into check_ leave it alone.
    if (&into == &list_) unshown_ = unshown_ || into.changed() || std::memcmp(&clear, &into.clearColor, sizeof clear) != 0;
}

void RenderSystem::OnRender() {
    if (!device_) return;  // nobody looks: the simulation runs without drawing
    bool untouched = !invalid_ && builtAt_ == ChangeMarks::count() && device_->HoldsLastFrame();
    // Only untouched frames advance the counter. With an interval of 60, 59 are skipped and the
    // 60th is rebuilt; with 1, none is skipped here.
    if (untouched && ++sinceCheck_ < checkEvery_) {
        SkipFrame();
        return;
    }
    sinceCheck_ = 0;
    // The periodic check redraws everything, so a piece kept behind the marks shows too.
    BuildFrame(untouched);
    if (ChangeMarks::kVerify && wholeAt_ != build_) VerifyPieces();
    // Read after the build, so marks made while it ran do not make the next frame count as
    // touched.
    builtAt_ = ChangeMarks::count();
    // The list is refilled in place, so it knows whether it now differs from what was shown.
    bool same = !invalid_ && device_->HoldsLastFrame() && !unshown_;
    // A marked change that ends up painting the same list is skipped as well.
    if (same) {
        SkipFrame();
        return;
    }
    // Nothing was marked, yet the list differs, so something was written without a mark.
    if (untouched && unshown_) ReportStale();
    invalid_ = unshown_ = false;
    drewLast_ = true;
    ++framesDrawn_;
    device_->Submit(list_);
}

// Debug builds: the partial build must paint what a whole one paints.
void RenderSystem::VerifyPieces() {
    RenderStats partial = stats_;
    // Uses a separate list so list_ stays as the partial build left it. The renderers' pieces are
    // redrawn here, and later frames copy from these.
    Build(check_, true);
    if (!check_.SameAs(list_)) ChangeMarks::Missed("a piece of the draw list kept from an earlier frame");
    stats_ = partial;  // the frame's figures are the partial build's
}

void RenderSystem::SkipFrame() {
    drewLast_ = false;
    ++framesSkipped_;
    device_->Skip();
}

void RenderSystem::ReportStale() {
    ++staleFrames_;
    ChangeMarks::Missed("the draw list");
}

}  // namespace eng
