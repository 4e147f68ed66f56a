#pragma once
// Sprite textures loaded on first use from <dir>/<name>.png, stamped with the frame that last drew
// them, so the sprites of a scene left behind can be released. A missing file is logged once and
// then drawn as nothing. Parts of a picture (a sliced image's pieces) can be had as textures of
// their own, so the software renderer copies them instead of filling triangles.
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace eng {

class TextureCache {
public:
    TextureCache(SDL_Renderer* renderer, std::string dir);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    SDL_Texture* Get(const std::string& name, uint64_t frame = 0);
    struct Picture {
        int w = 0, h = 0;
        bool opaque = false;
    };
    // The picture's size, read without making a texture of it (a sliced image is drawn from its
    // parts only); null when it cannot be loaded.
    const Picture* Describe(const std::string& name);
    // The texels src of the picture as a texture of their own (cut on first use); null when it
    // cannot be had.
    SDL_Texture* Part(const std::string& name, const SDL_Rect& src, uint64_t frame = 0);
    // The texels src of the picture already scaled to w x h, for the software renderer, which
    // otherwise scales a copy afresh on every draw. Made once the same size has been asked for in
    // kSteadyFrames painted frames in a row (a sprite being tweened changes size every frame and
    // keeps being scaled by the renderer); null until then, or when it cannot be had. `paint`
    // counts painted frames, `frame` every frame, as Get's does.
    SDL_Texture* Sized(const std::string& name, const SDL_Rect& src, int w, int h, uint64_t paint, uint64_t frame);
    static constexpr uint64_t kSteadyFrames = 3;
    // Destroys the textures no frame since the given one has drawn; they load again on next use.
    size_t ReleaseUnusedSince(uint64_t frame);
    // Now and then: forgets sizes asked for too seldom to be made, destroys scaled copies not
    // painted for kCopyKeptPaints painted frames, and the whole pictures scaled copies stand in
    // for (a picture not drawn itself for kStandInFrames frames while a copy of it was).
    void Tidy(uint64_t paint, uint64_t frame);
    static constexpr uint64_t kCopyKeptPaints = 600;
    // A new scene draws at its own sizes: the scaled copies of the last one go at once.
    void ReleaseSized();
    static constexpr uint64_t kStandInFrames = 30;
    // Whether the picture has no alpha channel, so a draw at full opacity may skip blending.
    bool IsOpaque(const SDL_Texture* texture) const { return opaque_.count(texture) != 0; }
    // After a render device reset the old textures are gone; they reload on next use.
    void Clear();
    size_t size() const { return textures_.size(); }
    size_t sizedCount() const;
    const std::string& dir() const { return dir_; }

private:
    SDL_Surface* LoadSurface(const std::string& name) const;
    SDL_Texture* Load(const std::string& name);
    SDL_Texture* Cut(const std::string& name, const SDL_Rect& src);
    SDL_Surface* CutSurface(const std::string& name, const SDL_Rect& src);
    SDL_Texture* Scale(const std::string& name, const SDL_Rect& src, int w, int h);
    SDL_Surface* CutSource(const std::string& name);
    void DropCutSource();
    static std::string PartKey(const std::string& name, const SDL_Rect& src);
    void Destroy(SDL_Texture* texture);
    void Remember(const std::string& name, SDL_Surface* surface);

    SDL_Renderer* renderer_;
    std::string dir_;
    struct Entry {
        SDL_Texture* texture = nullptr;  // null = known missing
        uint64_t lastUsed = 0;
    };
    std::unordered_map<std::string, Entry> textures_;
    std::unordered_map<std::string, Entry> parts_;  // by PartKey
    struct SizedEntry {
        std::string name;  // the picture
        SDL_Texture* texture = nullptr;
        uint64_t lastUsed = 0;   // frame
        uint64_t lastPaint = 0;  // painted frame
        uint64_t steady = 0;     // painted frames in a row it was asked for, until it is made
        bool failed = false;
    };
    std::unordered_map<std::string, SizedEntry> sized_;  // by PartKey and size
    std::unordered_map<std::string, std::optional<Picture>> pictures_;  // nullopt: cannot be loaded
    // The last picture decoded: a sliced image asks for its size and then its nine pieces in a row.
    std::string cutName_;
    SDL_Surface* cutFrom_ = nullptr;
    std::unordered_set<const SDL_Texture*> opaque_;
};

}  // namespace eng
