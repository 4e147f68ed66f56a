/*
 * Finds text files and registered templates by path, at once or through a queued request. LoadText
 * and Load check the path themselves and log a refusal; LoadAsync leaves that to
 * ResourceSystem::Resolve, which runs on a later frame or, with no current engine, right away.
 */
#include "engine/resources/resources.h"

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/file_util.h"
#include "engine/resources/resource_system.h"

namespace eng {
namespace {

// The order is the precedence: if level7.json and level7.txt both exist, the first is read.
constexpr const char* kEndings[] = {".json", ".txt", ".bytes"};

std::string_view LastElement(std::string_view path) {
    auto slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool CheckPath(std::string_view path) {
    if (Resources::IsSafePath(path)) return true;
    // Printed through escapes so a hostile path cannot break the log line.
    std::string shown;
    // At most 80 bytes are shown, and each one outside printable ASCII becomes "?".
    for (unsigned char c : path.substr(0, 80)) shown += c >= 32 && c < 127 ? std::string(1, static_cast<char>(c)) : "?";
    Debug::LogError("resource.unsafe_path", "refused resource path \"" + shown + "\"");
    return false;
}

}  // namespace

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.size() > 512 || path.front() == '/') return false;
    // Two dots are refused anywhere, so "a..b" fails just as "../a" does.
    if (path.find("..") != std::string_view::npos) return false;
    // NUL would end the name early in C file calls; on Windows '\\' separates folders and ':'
    // follows a drive letter.
    for (char c : path)
        if (c == '\0' || c == '\\' || c == ':') return false;
    return true;
}

std::optional<std::string> Resources::FindFile(std::string_view path) {
    if (!IsSafePath(path)) return std::nullopt;
    std::string base = FileUtil::Join(Application::dataPath(), path);
    for (const char* ending : kEndings)
        if (FileUtil::Exists(base + ending)) return base + ending;
    return std::nullopt;
}

std::optional<TextAsset> Resources::LoadText(std::string_view path) {
    if (!CheckPath(path)) return std::nullopt;
    auto file = FindFile(path);
    // A file that exists but cannot be read ends up as "resource.missing" too.
    auto text = file ? FileUtil::ReadAll(*file) : std::nullopt;
    if (!text) {
        Debug::LogError("resource.missing", "no text resource \"" + std::string(path) + "\"");
        return std::nullopt;
    }
    return TextAsset{std::string(LastElement(path)), std::move(*text)};
}

const Prefab* Resources::Load(std::string_view path) {
    if (!CheckPath(path)) return nullptr;
    const Prefab* prefab = PrefabRegistry::Find(std::string(path));
    if (!prefab) Debug::LogError("resource.missing", "no template \"" + std::string(path) + "\"");
    return prefab;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string_view path) {
    auto request = std::make_shared<ResourceRequest>();
    request->path = std::string(path);
    Engine* engine = Engine::current();
    if (!engine) {
        // Nothing would ever advance it; finish at once rather than hang the caller.
        ResourceSystem::Resolve(*request);
        request->Complete();
        return request;
    }
    // The default of 0 would look like an old request to OnUpdate, which could then complete it
    // within the current frame.
    request->requestedFrame = engine->clock.frameCount;
    engine->System<ResourceSystem>().Enqueue(request);
    return request;
}

}  // namespace eng
