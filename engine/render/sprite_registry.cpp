#include "engine/render/sprite_registry.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/change_marks.h"
#include "engine/core/debug.h"

namespace eng {
namespace {
using nlohmann::json;

// A value of the wrong type counts as absent: "width": "64" yields the fallback, not 64.
float Num(const json& j, const char* key, float fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}
// Only the name is required; everything else falls back to a default, and false makes the caller
// skip the entry.
bool ReadEntry(const json& j, Sprite& s) {
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) return false;
    s.name = j["name"].get<std::string>();
    s.size = {Num(j, "width", 100), Num(j, "height", 100)};
    s.pixelsPerUnit = Num(j, "ppu", 100);
    // Pixel sizes are divided by this to get world units, so zero or less cannot stand.
    if (s.pixelsPerUnit <= 0) s.pixelsPerUnit = 100;
    auto pivot = j.find("pivot");
    if (pivot != j.end() && pivot->is_array() && pivot->size() == 2 && (*pivot)[0].is_number() && (*pivot)[1].is_number())
        s.pivot = {(*pivot)[0].get<float>(), (*pivot)[1].get<float>()};
    auto border = j.find("border");
    // The order is left, bottom, right, top. Another length leaves all four insets at 0, while a
    // single element that is no number becomes 0 alone.
    if (border != j.end() && border->is_array() && border->size() == 4) {
        float v[4] = {0, 0, 0, 0};
        for (size_t i = 0; i < 4; ++i) v[i] = (*border)[i].is_number() ? (*border)[i].get<float>() : 0;
        s.borderLeft = v[0];
        s.borderBottom = v[1];
        s.borderRight = v[2];
        s.borderTop = v[3];
    }
    return true;
}
}  // namespace

SpriteRegistry& SpriteRegistry::Instance() {
    static SpriteRegistry registry;
    return registry;
}

std::string SpriteRegistry::DefaultManifestPath() { return std::string(LINKHOME_GEN_DIR) + "/sprites/manifest.json"; }

void SpriteRegistry::EnsureLoaded() {
    if (loaded_) return;
    // Set before the load, so a missing or broken manifest is not tried again on each lookup.
    loaded_ = true;
    LoadManifest(DefaultManifestPath());
}

const Sprite* SpriteRegistry::Find(const std::string& name) {
    if (name.empty()) return nullptr;
    EnsureLoaded();
    auto it = sprites_.find(name);
    if (it != sprites_.end()) return &it->second;
    Debug::LogWarning("sprite.missing", "unknown sprite \"" + name + "\"; drawn at the default size");
    Sprite stand_in;
    stand_in.name = name;
    stand_in.known = false;
    return &sprites_.emplace(name, stand_in).first->second;
}

bool SpriteRegistry::Has(const std::string& name) {
    EnsureLoaded();
    auto it = sprites_.find(name);
    return it != sprites_.end() && it->second.known;
}

void SpriteRegistry::Register(const Sprite& sprite) {
    EnsureLoaded();  // so a later first lookup cannot overwrite it from the manifest
    sprites_[sprite.name] = sprite;
    // The fields of a sprite are plain values, so a change to them has to be announced here.
    ChangeMarks::Mark();
}

bool SpriteRegistry::LoadManifest(const std::string& path) {
    loaded_ = true;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogWarning("sprite.manifest", "no sprite manifest at " + path + "; sprites use the default size");
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return LoadManifestText(text.str());
}

bool SpriteRegistry::LoadManifestText(const std::string& text) {
    loaded_ = true;
    // With exceptions switched off, broken text gives a discarded value, which the next check
    // catches.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_array()) {
        Debug::LogError("sprite.manifest", "the sprite manifest does not parse; sprites use the default size");
        return false;
    }
    int bad = 0;
    // Entries merge into the map: names absent from this text stay as they were, and of two
    // entries with one name the later wins.
    for (const json& entry : doc["sprites"]) {
        Sprite s;
        if (ReadEntry(entry, s))
            sprites_[s.name] = s;
        else
            ++bad;
    }
    ChangeMarks::Mark();
    if (bad > 0)
        Debug::LogError("sprite.manifest", std::to_string(bad) + " sprite manifest entries lack a name; skipped");
    return true;
}

}  // namespace eng
