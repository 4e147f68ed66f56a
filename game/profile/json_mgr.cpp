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

std::string JsonMgr::BackupPath(const std::string& fileName) { return PrivatePath(fileName) + ".bak"; }

bool JsonMgr::HasSaved(const std::string& fileName) {
    return eng::FileUtil::Exists(PrivatePath(fileName)) || eng::FileUtil::Exists(BackupPath(fileName)) ||
           Instance().unsaved_.count(PrivatePath(fileName)) > 0;
}

bool JsonMgr::Supported(JsonType type) {
    if (type == JsonType::Mapper || type == JsonType::EngineUtility) return true;
    // Writing empty text here would wipe the file; refuse instead.
    eng::Debug::LogError("json.bad_type", "unknown serializer " + std::to_string(static_cast<int>(type)));
    return false;
}

bool JsonMgr::WriteText(const std::string& fileName, const std::string& text) {
    const std::string path = PrivatePath(fileName);
    if (eng::FileUtil::WriteAtomic(path, text, BackupPath(fileName))) {
        unsaved_.erase(path);
        return true;
    }
    // Memory stays the truth: the next load returns this, and every later save tries again.
    unsaved_[path] = text;
    return false;
}

std::vector<JsonMgr::Source> JsonMgr::Sources(const std::string& fileName) {
    std::vector<Source> found;
    for (Source s : {Source{ShippedPath(fileName), Kind::Shipped}, Source{PrivatePath(fileName), Kind::Main},
                     Source{BackupPath(fileName), Kind::Backup}})
        if (eng::FileUtil::Exists(s.path)) found.push_back(std::move(s));
    return found;
}

// Unfinished writes of a killed run hold nothing the file or its copy lacks.
void JsonMgr::Tidy(const std::string& fileName) {
    eng::FileUtil::RemoveStaleTemps(PrivatePath(fileName));
    eng::FileUtil::RemoveStaleTemps(BackupPath(fileName));
}

std::optional<std::string> JsonMgr::Read(const Source& source) {
    auto text = eng::FileUtil::ReadAll(source.path);
    // An unreadable save would otherwise be overwritten by the next write; keep it aside.
    if (!text) Reject(source, {"the file could not be read"});
    return text;
}

void JsonMgr::Reject(const Source& source, const std::vector<std::string>& errors) {
    std::string why = errors.empty() ? "not a JSON object" : errors.front();
    if (source.kind == Kind::Shipped) {
        eng::Debug::LogError("json.corrupt", source.path + " is unusable (" + why + ")");
        return;
    }
    auto aside = eng::FileUtil::MoveAside(source.path, "corrupt");
    const char* next = source.kind == Kind::Main ? "trying the last good copy" : "using defaults";
    eng::Debug::LogError("json.corrupt", source.path + " is unusable (" + why + "); kept as " +
                                             aside.value_or("(could not be moved)") + ", " + next);
}

void JsonMgr::ReportRepairs(const Source& source, const std::vector<std::string>& errors, bool fromBackup) {
    const char* kept = fromBackup ? "; kept the last good copy's value" : "; kept the default";
    for (const std::string& e : errors) {
        // Saturated and clamped values say what they became; a member that did not read says what it kept.
        bool saysWhat = e.find("; read as ") != std::string::npos || e.find("; clamped to ") != std::string::npos;
        eng::Debug::LogError("json.bad_member", source.path + ": " + e + (saysWhat ? "" : kept));
    }
}

// The file as it was goes aside untouched; the record as the game now holds it takes its place.
void JsonMgr::Restored(const Source& source, const std::string& fileName, const std::string& text) {
    if (source.kind == Kind::Backup) {
        eng::Debug::LogWarning("json.restored", PrivatePath(fileName) + " restored from its last good copy " + source.path);
    } else {
        auto aside = eng::FileUtil::MoveAside(source.path, "repaired");
        eng::Debug::LogWarning("json.repaired", source.path + " needed repair; the original is kept as " +
                                                    aside.value_or("(could not be moved)"));
    }
    WriteText(fileName, text);
}
