/*
 * Draws labels from cached textures: Draw asks Lookup for an entry, and Lookup goes on to Render
 * and Rasterise only when its key is new. The key holds what changes the pixels or line breaks,
 * and position, colour and alpha are applied at copy time. EndFrame advances the frame counter
 * that both evictions compare with the entries' stamps, so it belongs once after each frame's
 * drawing.
 */
#include "engine/backend/sdl/sdl_text_renderer.h"

#include <cmath>

namespace eng {
namespace {

// The sweep runs on every 30th frame, so an unused entry goes between 121 and 150 frames after its
// last use.
constexpr uint64_t kEvictAfterFrames = 120;
constexpr uint64_t kEvictEvery = 30;

bool IsLeft(TextAnchor a) { return a == TextAnchor::UpperLeft || a == TextAnchor::MiddleLeft || a == TextAnchor::LowerLeft; }
bool IsRight(TextAnchor a) { return a == TextAnchor::UpperRight || a == TextAnchor::MiddleRight || a == TextAnchor::LowerRight; }
bool IsUpper(TextAnchor a) { return a == TextAnchor::UpperLeft || a == TextAnchor::UpperCenter || a == TextAnchor::UpperRight; }
bool IsLower(TextAnchor a) { return a == TextAnchor::LowerLeft || a == TextAnchor::LowerCenter || a == TextAnchor::LowerRight; }

// Clamps before the cast, since a value above 1 would wrap in a Uint8; 0.5 gives 127.5, rounded to
// 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// The mods stay on the texture after the copy, so each draw of a shared entry has to set them
// again.
void Tint(SDL_Texture* tex, Color c) {
    SDL_SetTextureColorMod(tex, Byte(c.r), Byte(c.g), Byte(c.b));
    SDL_SetTextureAlphaMod(tex, Byte(c.a));
}

int WrappedAlign(TextAnchor a) {
    if (IsLeft(a)) return TTF_WRAPPED_ALIGN_LEFT;
    return IsRight(a) ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

SdlTextRenderer::SdlTextRenderer(SDL_Renderer* renderer, FontCache& fonts) : renderer_(renderer), fonts_(fonts) {}

// The renderer has to outlive this object, because destroying an SDL renderer frees its textures
// too.
SdlTextRenderer::~SdlTextRenderer() { Clear(); }

void SdlTextRenderer::Clear() {
    for (auto& [key, e] : cache_) Free(e);
    cache_.clear();
}

void SdlTextRenderer::Free(Entry& e) {
    if (e.fill) SDL_DestroyTexture(e.fill);
    if (e.outline) SDL_DestroyTexture(e.outline);
    e.fill = e.outline = nullptr;
}

void SdlTextRenderer::Draw(const DrawCommand& cmd, int screenHeight) {
    if (cmd.text.empty() || cmd.color.a <= 0 || !fonts_.available()) return;
    Entry* e = Lookup(cmd);
    if (!e || !e->fill) return;
    const Rect& box = cmd.box;
    // Starts from centred and lets the anchor override it: in a box at x 100, 200 wide, text 80
    // wide lands at 160, or at 100 for left and 220 for right.
    float x = box.x + (box.width - static_cast<float>(e->w)) * 0.5f;
    if (IsLeft(cmd.alignment)) x = box.x;
    if (IsRight(cmd.alignment)) x = box.x + box.width - static_cast<float>(e->w);
    // box.y is the bottom edge counted upwards: on a 720 px screen a box at y 100, 50 high, has
    // its top at row 570.
    float top = static_cast<float>(screenHeight) - (box.y + box.height);  // SDL rows grow downwards
    float y = top + (box.height - static_cast<float>(e->h)) * 0.5f;
    if (IsUpper(cmd.alignment)) y = top;
    if (IsLower(cmd.alignment)) y = top + box.height - static_cast<float>(e->h);
    // Whole pixels keep glyph edges crisp.
    SDL_FRect dst{std::round(x), std::round(y), static_cast<float>(e->w), static_cast<float>(e->h)};
    // The outline goes first so the fill covers its inside. Its texture has a border of outlinePx
    // around the glyphs, hence the shift up and left that lines both up.
    if (e->outline && cmd.outline.a > 0) {
        int ow = 0, oh = 0;
        SDL_QueryTexture(e->outline, nullptr, nullptr, &ow, &oh);
        SDL_FRect od{dst.x - static_cast<float>(e->outlinePx), dst.y - static_cast<float>(e->outlinePx),
                     static_cast<float>(ow), static_cast<float>(oh)};
        Color oc = cmd.outline;
        oc.a *= cmd.color.a;  // a fading label fades its outline too
        Tint(e->outline, oc);
        SDL_RenderCopyF(renderer_, e->outline, nullptr, &od);
    }
    Tint(e->fill, cmd.color);
    SDL_RenderCopyF(renderer_, e->fill, nullptr, &dst);
}

// Returns the entry for the command's text and layout, creating it if needed. The pointer holds
// until the entry is evicted or cleared, so don't keep it past EndFrame.
SdlTextRenderer::Entry* SdlTextRenderer::Lookup(const DrawCommand& cmd) {
    int size = std::max(1, static_cast<int>(std::lround(cmd.fontSize)));
    int boxWidth = std::max(0, static_cast<int>(std::lround(cmd.box.width)));
    bool outlined = cmd.outline.a > 0;
    // "Play" at size 24, regular, outlined, in a box 200 wide gives "Play", the separator,
    // "24ro200" and one alignment digit. The letters keep the two numbers from running together.
    key_.assign(cmd.text);
    key_ += '\x1f';
    key_ += std::to_string(size);
    key_ += cmd.bold ? 'b' : 'r';
    key_ += outlined ? 'o' : 'n';
    key_ += std::to_string(boxWidth);
    key_ += static_cast<char>('0' + WrappedAlign(cmd.alignment));
    auto it = cache_.find(key_);
    if (it == cache_.end()) {
        Entry e;
        e.created = frame_;
        Render(cmd, size, boxWidth, e);  // a failed render is cached too, so it is not retried each frame
        it = cache_.emplace(key_, e).first;
        born_.push_back(key_);
    }
    // On the creating frame this equals created; a later draw makes them differ, which is how
    // EvictOneFrameStrings spots a string worth keeping.
    it->second.lastUsed = frame_;
    return &it->second;
}

bool SdlTextRenderer::Render(const DrawCommand& cmd, int size, int boxWidth, Entry& out) {
    TTF_Font* font = fonts_.Get(size, cmd.bold);
    if (!font) return false;
    int lineW = 0, lineH = 0;
    TTF_SizeUTF8(font, cmd.text.c_str(), &lineW, &lineH);
    // Wrap only what does not fit, so a label measured for its box stays on one line.
    bool tooWide = boxWidth > 0 && lineW > boxWidth + 1;
    // With a box of 100, a line of 101 px stays whole and one of 102 wraps. A newline also needs
    // the wrapped call, as the plain one renders a single line.
    bool wrapped = tooWide || cmd.text.find('\n') != std::string::npos;
    int wrapWidth = boxWidth > 0 ? boxWidth : 0;  // 0 = break at newlines only
    // The alignment is state of the font itself, so it is set before each rasterising rather than
    // trusted from an earlier label.
    TTF_SetFontWrappedAlign(font, WrappedAlign(cmd.alignment));
    out.fill = Rasterise(font, cmd.text, wrapped, wrapWidth, out.w, out.h);
    if (cmd.outline.a > 0 && out.fill) {
        out.outlinePx = OutlineWidth(size);
        if (TTF_Font* of = fonts_.Get(size, cmd.bold, out.outlinePx)) {
            TTF_SetFontWrappedAlign(of, WrappedAlign(cmd.alignment));
            int ow = 0, oh = 0;
            // The wrap width grows by the border on both sides: size 24 has a 2 px outline, so a
            // 200 px box wraps at 204. Zero stays zero, as it means newlines only.
            out.outline = Rasterise(of, cmd.text, wrapped, wrapWidth ? wrapWidth + 2 * out.outlinePx : 0, ow, oh);
        }
    }
    return out.fill != nullptr;
}

SDL_Texture* SdlTextRenderer::Rasterise(TTF_Font* font, const std::string& text, bool wrapped, int wrapWidth, int& w,
                                        int& h) {
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = wrapped ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(wrapWidth))
                                   : TTF_RenderUTF8_Blended(font, text.c_str(), white);
    if (!s) return nullptr;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, s);
    w = s->w;
    h = s->h;
    SDL_FreeSurface(s);
    if (tex) {
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);  // drawn 1:1
    }
    return tex;
}

Vector2 SdlTextRenderer::Measure(const std::string& text, float fontSize, bool bold) {
    int size = std::max(1, static_cast<int>(std::lround(fontSize)));
    TTF_Font* font = fonts_.Get(size, bold);
    // Without a font the size is estimated from the byte count: "Play" at 20 gives 44 by 24.
    if (!font) return {fontSize * 0.55f * static_cast<float>(text.size()), fontSize * 1.2f};
    int widest = 0, lines = 0;
    size_t start = 0;
    std::string line;
    // The <= lets the empty piece at the end count as a line, so "" measures one line high and
    // "a\n" two.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        line.assign(text, start, end - start);
        int w = 0, h = 0;
        if (!line.empty()) TTF_SizeUTF8(font, line.c_str(), &w, &h);
        widest = std::max(widest, w);
        ++lines;
        start = end + 1;
    }
    return {static_cast<float>(widest), static_cast<float>(TTF_FontLineSkip(font) * lines)};
}

// A string created on frame 10 is checked when frame_ becomes 12, and goes if frame 11 did not
// draw it. The + 2 test spares one that Clear dropped and frame 11 created again under the same
// key.
void SdlTextRenderer::EvictOneFrameStrings() {
    for (const std::string& key : young_) {
        auto it = cache_.find(key);
        if (it == cache_.end() || it->second.lastUsed != it->second.created || it->second.lastUsed + 2 > frame_) continue;
        Free(it->second);
        cache_.erase(it);
    }
    young_.clear();
    young_.swap(born_);
}

void SdlTextRenderer::EndFrame() {
    fonts_.EndFrame();
    ++frame_;
    EvictOneFrameStrings();
    if (frame_ % kEvictEvery) return;
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (frame_ - it->second.lastUsed > kEvictAfterFrames) {
            Free(it->second);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng
