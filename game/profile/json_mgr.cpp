#include "profile/json_mgr.h"

#include "engine/core/debug.h"
#include "engine/platform/application.h"
#include "engine/platform/file_util.h"

JsonMgr& JsonMgr::Instance() {
    static JsonMgr instance;
    return instance;
}

std::string JsonMgr::PrivatePath(const std::string& fileName) {
    return eng::FileUtil::Join(eng::Application::persistentDataPath(), fileName + ".json");
}

std::string JsonMgr::ShippedPath(const std::string& fileName) {
    return eng::FileUtil::Join(eng::Application::dataPath(), fileName + ".json");
}

bool JsonMgr::Supported(JsonType type) {
    if (type == JsonType::Mapper || type == JsonType::EngineUtility) return true;
    // Writing empty text here would wipe the file; refuse instead.
    eng::Debug::LogError("json.bad_type", "unknown serializer " + std::to_string(static_cast<int>(type)));
    return false;
}

bool JsonMgr::WriteText(const std::string& fileName, const std::string& text) {
    return eng::FileUtil::WriteAtomic(PrivatePath(fileName), text);
}

std::vector<JsonMgr::Source> JsonMgr::Sources(const std::string& fileName) {
    std::vector<Source> found;
    for (Source s : {Source{ShippedPath(fileName), true}, Source{PrivatePath(fileName), false}})
        if (eng::FileUtil::Exists(s.path)) found.push_back(std::move(s));
    return found;
}

std::optional<std::string> JsonMgr::Read(const Source& source) {
    auto text = eng::FileUtil::ReadAll(source.path);
    // An unreadable save would otherwise be overwritten by the next write; keep it aside.
    if (!text) Reject(source, {"the file could not be read"});
    return text;
}

void JsonMgr::Reject(const Source& source, const std::vector<std::string>& errors) {
    std::string why = errors.empty() ? "not a JSON object" : errors.front();
    if (source.shipped) {
        eng::Debug::LogError("json.corrupt", source.path + " is unusable (" + why + ")");
        return;
    }
    auto aside = eng::FileUtil::MoveAside(source.path, "corrupt");
    eng::Debug::LogError("json.corrupt", source.path + " is unusable (" + why + "); kept as " +
                                             aside.value_or("(could not be moved)") + ", using defaults");
}

void JsonMgr::ReportBadMembers(const Source& source, const std::vector<std::string>& errors) {
    for (const std::string& e : errors) eng::Debug::LogError("json.bad_member", source.path + ": " + e + "; kept the default");
}
