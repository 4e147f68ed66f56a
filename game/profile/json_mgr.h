#pragma once
// Saves any mapped record as "<fileName>.json" in the private data folder and reads it back.
// Reading looks in the shipped, read-only data folder first, then in the private one.
//
// What keeps a player's progress:
// - Writes are atomic, and the file being replaced is first kept as "<fileName>.json.bak", the
//   last good copy. A failed write is logged, the previous file stays, and the text is held in
//   memory: it is what the next load returns (after another try at writing it), so a full or
//   read-only folder never undoes what the player did.
// - A file that does not parse, or holds no object (null included), is moved aside under a
//   time-stamped name and logged; the last good copy is loaded instead, defaults only when that is
//   unusable too.
// - A file that parses but needed repair (a member of the wrong type, which takes the last good
//   copy's value or else the default; a number out of range, which is clamped) is kept aside as it
//   was, logged, and the repaired record is written in its place.
// - Temporary files of writes that a killed process left behind are removed on load.
// A record may define OnLoaded() to repair what it read, or OnLoaded(std::vector<std::string>&) to
// also say what it repaired.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/file_util.h"
#include "engine/platform/json_mapper.h"
#include "profile/json_type.h"

class JsonMgr {
public:
    static JsonMgr& Instance();

    template <class T>
    bool SaveData(const T& data, const std::string& fileName, JsonType type = JsonType::Mapper);
    template <class T>
    T LoadData(const std::string& fileName, JsonType type = JsonType::Mapper);

    static std::string PrivatePath(const std::string& fileName);
    static std::string ShippedPath(const std::string& fileName);
    static std::string BackupPath(const std::string& fileName);
    // Whether the private folder has anything of this record: the file, its last good copy, or a
    // write still waiting in memory.
    static bool HasSaved(const std::string& fileName);
    // Forgets the writes waiting in memory (a new run).
    void Reset() { unsaved_.clear(); }

private:
    JsonMgr() = default;

    enum class Kind { Shipped, Main, Backup };
    struct Source {
        std::string path;
        Kind kind = Kind::Main;
    };
    template <class T>
    std::optional<T> LoadFrom(const Source& source, const std::string& fileName);
    template <class T>
    static void Repair(T& data, std::vector<std::string>& errors);
    template <class T>
    std::optional<T> LoadUnsaved(const std::string& fileName);

    static bool Supported(JsonType type);
    bool WriteText(const std::string& fileName, const std::string& text);
    static std::vector<Source> Sources(const std::string& fileName);
    static void Tidy(const std::string& fileName);
    static std::optional<std::string> Read(const Source& source);
    static void Reject(const Source& source, const std::vector<std::string>& errors);
    static void ReportRepairs(const Source& source, const std::vector<std::string>& errors, bool fromBackup);
    void Restored(const Source& source, const std::string& fileName, const std::string& text);

    std::map<std::string, std::string> unsaved_;  // private path -> text of the failed write
};

// Our engine has one JSON mapper; the utility value goes through it too, so no caller can lose data
// by picking it.
template <class T>
bool JsonMgr::SaveData(const T& data, const std::string& fileName, JsonType type) {
    if (!Supported(type)) return false;
    return WriteText(fileName, eng::JsonMapper::ToJson(data));
}

template <class T>
T JsonMgr::LoadData(const std::string& fileName, JsonType type) {
    if (!Supported(type)) return T{};
    Tidy(fileName);
    auto sources = Sources(fileName);
    if (sources.empty() || sources.front().kind != Kind::Shipped)
        if (auto held = LoadUnsaved<T>(fileName)) return *held;
    for (const Source& source : sources)
        if (auto data = LoadFrom<T>(source, fileName)) return *data;
    return T{};
}

template <class T>
std::optional<T> JsonMgr::LoadFrom(const Source& source, const std::string& fileName) {
    auto text = Read(source);
    if (!text) return std::nullopt;
    T data{};
    std::vector<std::string> errors;
    if (!eng::JsonMapper::FromJsonLenient(*text, data, &errors)) {
        Reject(source, errors);
        return std::nullopt;
    }
    bool fromBackup = false;
    if (!errors.empty() && source.kind == Kind::Main) {
        // A bad member takes the last good copy's value rather than the default.
        T base{};
        auto backup = eng::FileUtil::ReadAll(BackupPath(fileName));
        std::vector<std::string> again;
        if (backup && eng::JsonMapper::FromJson(*backup, base) &&
            eng::JsonMapper::FromJsonLenient(*text, base, &again)) {
            data = std::move(base);
            fromBackup = true;
        }
    }
    ReportRepairs(source, errors, fromBackup);
    std::vector<std::string> repairs;
    Repair(data, repairs);
    ReportRepairs(source, repairs, fromBackup);
    errors.insert(errors.end(), repairs.begin(), repairs.end());
    if (source.kind != Kind::Shipped && (!errors.empty() || source.kind == Kind::Backup))
        Restored(source, fileName, eng::JsonMapper::ToJson(data));
    return data;
}

template <class T>
void JsonMgr::Repair(T& data, std::vector<std::string>& errors) {
    if constexpr (requires { data.OnLoaded(errors); })
        data.OnLoaded(errors);
    else if constexpr (requires { data.OnLoaded(); })
        data.OnLoaded();
}

template <class T>
std::optional<T> JsonMgr::LoadUnsaved(const std::string& fileName) {
    auto it = unsaved_.find(PrivatePath(fileName));
    if (it == unsaved_.end()) return std::nullopt;
    const std::string text = it->second;  // WriteText may drop the entry
    T data{};
    if (!eng::JsonMapper::FromJson(text, data)) return std::nullopt;
    WriteText(fileName, text);
    std::vector<std::string> repairs;
    Repair(data, repairs);
    return data;
}
