#pragma once
// Sprite textures loaded on first use from <dir>/<name>.png, stamped with the frame that last drew
// them, so the sprites of a scene left behind can be released. A missing file is logged once and
// then drawn as nothing.
#include <SDL.h>

#include <cstdint>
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
    // Destroys the textures no frame since the given one has drawn; they load again on next use.
    size_t ReleaseUnusedSince(uint64_t frame);
    // Whether the picture has no alpha channel, so a draw at full opacity may skip blending.
    bool IsOpaque(const SDL_Texture* texture) const { return opaque_.count(texture) != 0; }
    // After a render device reset the old textures are gone; they reload on next use.
    void Clear();
    size_t size() const { return textures_.size(); }
    const std::string& dir() const { return dir_; }

private:
    SDL_Texture* Load(const std::string& name);

    SDL_Renderer* renderer_;
    std::string dir_;
    struct Entry {
        SDL_Texture* texture = nullptr;  // null = known missing
        uint64_t lastUsed = 0;
    };
    std::unordered_map<std::string, Entry> textures_;
    std::unordered_set<const SDL_Texture*> opaque_;
};

}  // namespace eng
