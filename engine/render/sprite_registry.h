#pragma once
// Every sprite the game knows, read from the manifest the art build writes. Loaded on first use;
// a missing or broken manifest is logged once and leaves every sprite at its default size.
#include <string>
#include <unordered_map>

#include "engine/render/sprite.h"

namespace eng {

class SpriteRegistry {
public:
    static SpriteRegistry& Instance();
    static std::string DefaultManifestPath();

    const Sprite* Find(const std::string& name);
    bool Has(const std::string& name);
    // Adds or replaces a sprite; earlier pointers to that name see the new facts.
    void Register(const Sprite& sprite);
    // Reads a manifest file; false (logged) when it cannot be read. Entries already known are updated.
    bool LoadManifest(const std::string& path);
    bool LoadManifestText(const std::string& text);
    size_t size() const { return sprites_.size(); }

private:
    void EnsureLoaded();

    std::unordered_map<std::string, Sprite> sprites_;  // nodes are stable, so pointers stay valid
    bool loaded_ = false;
};

}  // namespace eng
