#include "engine/backend/sdl/sdl_render_device.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/damage_tracker.h"

namespace eng {
namespace {

// Frames a new scene draws before the sprites it did not use are released: its entrance and the
// panels it opens at once have loaded theirs by then.
constexpr uint64_t kSweepAfterFrames = 90;

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

bool SameClip(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    if (!a || !b) return !a && !b;
    return a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height;
}

// Edges round to the nearest pixel boundary, so a pixel is kept when its centre is inside, as
// the triangle fill decides; rows flip because SDL counts them from the top.
SDL_Rect ToSdl(Rect clip, int screenH) {
    int x0 = static_cast<int>(std::lround(clip.xMin())), x1 = static_cast<int>(std::lround(clip.xMax()));
    int y0 = static_cast<int>(std::lround(clip.yMin())), y1 = static_cast<int>(std::lround(clip.yMax()));
    return {x0, screenH - y1, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, std::string spriteDir)
    : renderer_(renderer), textures_(renderer, std::move(spriteDir)), fonts_(std::make_unique<FontCache>()),
      text_(std::make_unique<SdlTextRenderer>(renderer, *fonts_)) {
    vertices_.reserve(4096);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Text textures before fonts: both belong to the renderer, which outlives this device.
SdlRenderDevice::~SdlRenderDevice() {
    text_.reset();
    fonts_.reset();
}

Vector2 SdlRenderDevice::MeasureText(const std::string& text, float fontSize) const {
    return text_->Measure(text, fontSize);
}

Vector2 SdlRenderDevice::MeasureText(const std::string& text, float fontSize, bool bold) const {
    return text_->Measure(text, fontSize, bold);
}

void SdlRenderDevice::Submit(const DrawList& list) {
    ++submitted_;
    ++frames_;
    holdsLast_ = !skip_;
    if (skip_) return;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;  // minimised
    ChooseRegions(list, w, h);
    if (!regions_) {
        ClearTarget(list, h);
        DrawPass(list, h);
    }
    for (const Rect& r : regions_ ? *regions_ : std::vector<Rect>{}) {
        region_ = r;
        ClearTarget(list, h);
        DrawPass(list, h);
    }
    region_.reset();
    ApplyClip(std::nullopt, h);  // the next frame's clear and whatever else draws start unclipped
    text_->EndFrame();
    drewThisFrame_ = true;
    SweepTextures();
    // Scaled copies no longer painted go after a while, and whole pictures they stand in for.
    if (submitted_ % kTidyEvery == 0) textures_.Tidy(submitted_, frames_);
}

void SdlRenderDevice::DrawPass(const DrawList& list, int screenH) {
    for (size_t i = 0; i < list.commands.size();) {
        const DrawCommand& cmd = list.commands[i];
        bool visible = ApplyClip(EffectiveClip(cmd.clip), screenH);
        if (cmd.kind == DrawCommand::Kind::Text) {
            if (visible && InRegion(cmd)) text_->Draw(cmd, screenH);
            ++i;
        } else {
            DrawTriangles(list, i, screenH, visible);
        }
    }
}

void SdlRenderDevice::ChooseRegions(const DrawList& list, int w, int h) {
    regions_.reset();
    sdlRegions_.reset();
    Vector2 screen{static_cast<float>(w), static_cast<float>(h)};
    if (partial_ && !redrawAll_ && w == shownW_ && h == shownH_) regions_ = DamageTracker::Damage(shown_, list, screen);
    redrawAll_ = false;
    filledShare_ = regions_ ? 0.0f : 1.0f;
    if (regions_) {
        sdlRegions_.emplace();
        for (const Rect& r : *regions_) {
            filledShare_ += r.width * r.height / (screen.x * screen.y);
            sdlRegions_->push_back(ToSdl(r, h));
        }
    }
    if (!partial_) return;
    shown_.CopyFrom(list);
    shownW_ = w;
    shownH_ = h;
}

// A partial frame fills only its region with the background (a clear ignores the clip).
void SdlRenderDevice::ClearTarget(const DrawList& list, int screenH) {
    const Color& c = list.clearColor;
    SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), 255);
    if (!region_) {
        SDL_RenderClear(renderer_);
        return;
    }
    if (region_->width <= 0 || region_->height <= 0) return;
    ApplyClip(std::nullopt, screenH);
    SDL_Rect r = ToSdl(*region_, screenH);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &r);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

std::optional<Rect> SdlRenderDevice::EffectiveClip(const std::optional<Rect>& clip) const {
    if (!region_) return clip;
    if (!clip) return region_;
    float x0 = std::max(clip->xMin(), region_->xMin()), y0 = std::max(clip->yMin(), region_->yMin());
    float x1 = std::min(clip->xMax(), region_->xMax()), y1 = std::min(clip->yMax(), region_->yMax());
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool SdlRenderDevice::InRegion(const DrawCommand& cmd) const {
    return !region_ || DamageTracker::Overlap(DamageTracker::Bounds(cmd), *region_);
}

void SdlRenderDevice::Skip() {
    ++frames_;
    skippedThisFrame_ = true;
    SweepTextures();
}

void SdlRenderDevice::SceneChanged() {
    textures_.ReleaseSized();
    sceneStartFrame_ = frames_ + 1;  // the first frame of the new scene
    sweepAtFrame_ = frames_ + kSweepAfterFrames;
}

void SdlRenderDevice::SweepTextures() {
    if (sweepAtFrame_ == 0 || frames_ < sweepAtFrame_) return;
    sweepAtFrame_ = 0;
    textures_.ReleaseUnusedSince(sceneStartFrame_);
}

// Consumes the run of triangle commands starting at i that use the same texture and clip.
void SdlRenderDevice::DrawTriangles(const DrawList& list, size_t& i, int screenH, bool visible) {
    const DrawCommand& first = list.commands[i];
    const std::string& name = first.texture;
    // The software renderer may draw a picture from its parts only, so it makes the whole
    // texture when something needs it; it only has to know the picture's size here.
    SDL_Texture* texture = software_ || name.empty() || !visible ? nullptr : textures_.Get(name, frames_);
    bool skip = !visible || !(name.empty() || (software_ ? textures_.Describe(name) != nullptr : texture != nullptr));
    vertices_.clear();
    for (; i < list.commands.size(); ++i) {
        const DrawCommand& cmd = list.commands[i];
        if (cmd.kind != DrawCommand::Kind::Triangles || cmd.texture != name || !SameClip(cmd.clip, first.clip)) break;
        if (!skip && InRegion(cmd)) AppendVertices(cmd, screenH);
    }
    if (vertices_.empty()) return;
    if (software_)
        FlushCopyingQuads(name);
    else
        DrawGeometry(texture, 0, vertices_.size());
    vertices_.clear();
}

// Sets the renderer's clip only when it changes. False when the clip leaves nothing to draw.
bool SdlRenderDevice::ApplyClip(const std::optional<Rect>& clip, int screenH) {
    SDL_Rect r = clip ? ToSdl(*clip, screenH) : SDL_Rect{};
    if (clip && (r.w <= 0 || r.h <= 0)) return false;
    if (clip.has_value() != clipOn_ || (clipOn_ && !SDL_RectEquals(&r, &clipRect_))) {
        SDL_RenderSetClipRect(renderer_, clip ? &r : nullptr);
        clipOn_ = clip.has_value();
        clipRect_ = r;
    }
    return true;
}

void SdlRenderDevice::AppendVertices(const DrawCommand& cmd, int screenH) {
    size_t n = cmd.vertices.size() - cmd.vertices.size() % 3;  // whole triangles only
    float flip = static_cast<float>(screenH);
    for (size_t k = 0; k < n; ++k) {
        const Vertex& v = cmd.vertices[k];
        SDL_Vertex out;
        out.position = {v.position.x, flip - v.position.y};
        out.color = {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)};
        out.tex_coord = {v.uv.x, v.uv.y};
        vertices_.push_back(out);
    }
}

// The software renderer copies rectangles far faster than it fills triangles, so upright
// rectangles go out as copies and the rest as triangles, in the order they came.
void SdlRenderDevice::FlushCopyingQuads(const std::string& name) {
    const bool textured = !name.empty();
    const TextureCache::Picture* picture = textured ? textures_.Describe(name) : nullptr;
    const int w = picture ? picture->w : 0, h = picture ? picture->h : 0;
    SDL_Texture* whole = nullptr;
    bool wholeAsked = !textured;
    auto wholeTexture = [&]() -> SDL_Texture* {
        if (!wholeAsked) whole = textures_.Get(name, frames_);
        wholeAsked = true;
        return whole;
    };
    auto drawTriangles = [&](size_t from, size_t to) {
        if (to > from && (!textured || wholeTexture())) DrawGeometry(whole, from, to);
    };
    const size_t n = vertices_.size();
    size_t pending = 0;
    for (size_t i = 0; i + 3 <= n;) {
        std::optional<SdlQuad> quad = i + 6 <= n ? SdlQuad::Match(&vertices_[i]) : std::nullopt;
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        std::optional<SDL_Rect> src = quad && textured ? quad->Source(w, h, flip) : std::nullopt;
        // Part of a texture (a sliced image's piece) is copied from a texture of its own: a copy
        // from the whole picture would filter in texels past the part's edge and leave seams.
        const bool part = src && (src->w != w || src->h != h);
        SDL_Texture* from = part ? textures_.Part(name, *src, frames_) : nullptr;
        if (!quad || (textured && (!src || (part && !from)))) {
            i += 3;
            continue;
        }
        drawTriangles(pending, i);
        if (part) SnapToPixels(*quad);
        if (textured && flip == SDL_FLIP_NONE && CopySized(name, *src, *quad)) {
            // drawn from a copy scaled once
        } else {
            if (!part) from = wholeTexture();
            if (from || !textured) Copy(from, *quad, part || !src ? nullptr : &*src, flip);
        }
        i += 6;
        pending = i;
    }
    drawTriangles(pending, n);
}

// The renderer scales a copy by stretching its texels into a scratch picture on every draw (a
// third of a played level's window time). A copy drawn at the same size frame after frame is
// drawn from a picture stretched once, the same way, to the whole pixels the renderer would
// have covered (it truncates a copy's position and size).
bool SdlRenderDevice::CopySized(const std::string& name, const SDL_Rect& src, const SdlQuad& quad) {
    SDL_Rect at{static_cast<int>(quad.dst.x), static_cast<int>(quad.dst.y), static_cast<int>(quad.dst.w),
                static_cast<int>(quad.dst.h)};
    SDL_Texture* sized = textures_.Sized(name, src, at.w, at.h, submitted_, frames_);
    if (!sized) return false;
    SdlQuad whole = quad;
    whole.dst = {static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(at.w), static_cast<float>(at.h)};
    Copy(sized, whole, nullptr, SDL_FLIP_NONE);
    return true;
}

// A sliced image's pieces meet at fractional edges. The renderer cuts a copy's position and size
// down to whole pixels each on its own, which opens gaps between pieces; rounding the edges
// instead covers the pixels the triangles would have, with neighbours sharing their edge.
void SdlRenderDevice::SnapToPixels(SdlQuad& quad) {
    float x0 = std::round(quad.dst.x), x1 = std::round(quad.dst.x + quad.dst.w);
    float y0 = std::round(quad.dst.y), y1 = std::round(quad.dst.y + quad.dst.h);
    quad.dst = {x0, y0, x1 - x0, y1 - y0};
}

void SdlRenderDevice::DrawGeometry(SDL_Texture* texture, size_t from, size_t to) {
    if (to <= from) return;
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);  // a copy before may have tinted it
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_SetTextureBlendMode(texture, BlendFor(texture, from, to));
    }
    SDL_RenderGeometry(renderer_, texture, vertices_.data() + from, static_cast<int>(to - from), nullptr, 0);
}

void SdlRenderDevice::Copy(SDL_Texture* texture, const SdlQuad& quad, const SDL_Rect* src, SDL_RendererFlip flip) {
    const SDL_Color& c = quad.color;
    if (!texture) {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &quad.dst);
        return;
    }
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    bool cover = textures_.IsOpaque(texture) && c.a == 255;
    SDL_SetTextureBlendMode(texture, cover ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopyExF(renderer_, texture, src, &quad.dst, 0, nullptr, flip);
}

// A picture without alpha drawn at full opacity covers what is under it, so it is copied rather
// than blended: the same pixels, for less work.
SDL_BlendMode SdlRenderDevice::BlendFor(SDL_Texture* texture, size_t from, size_t to) const {
    if (!textures_.IsOpaque(texture)) return SDL_BLENDMODE_BLEND;
    for (size_t i = from; i < to; ++i)
        if (vertices_[i].color.a != 255) return SDL_BLENDMODE_BLEND;
    return SDL_BLENDMODE_NONE;
}

void SdlRenderDevice::ForgetTextures() {
    textures_.Clear();
    text_->Clear();
}

bool SdlRenderDevice::FinishFrame() {
    bool fresh = drewThisFrame_ || !skippedThisFrame_;
    if (!drewThisFrame_ && !skippedThisFrame_ && !skip_) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    drewThisFrame_ = skippedThisFrame_ = false;
    return fresh;
}

}  // namespace eng
