#pragma once
// Shipped resources, addressed by path without the file ending ("Levels/level7" is
// <data>/Levels/level7.json). Paths come from game data, so anything that could leave the data
// folder (".." , a leading '/', '\\', NUL) is refused as "resource.unsafe_path".
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/prefab.h"
#include "engine/resources/resource_request.h"
#include "engine/resources/text_asset.h"

namespace eng {

class Resources {
public:
    // The text of <data>/<path>.json, .txt or .bytes; null and "resource.missing" when none exists.
    static std::optional<TextAsset> LoadText(std::string_view path);
    // The template registered under path; null and "resource.missing" when none is.
    static const Prefab* Load(std::string_view path);
    // Either of the above, delivered on a later frame; co_await-able.
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path);

    static bool IsSafePath(std::string_view path);
    // The file a text resource would be read from, if any exists.
    static std::optional<std::string> FindFile(std::string_view path);
};

}  // namespace eng
