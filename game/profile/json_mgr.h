#pragma once
// Saves any mapped record as "<fileName>.json" in the private data folder and reads it back.
// Reading looks in the shipped, read-only data folder first, then in the private one.
//
// Writes are atomic: a failed write is logged and the previous file stays as it was. A file that
// does not parse (or is not an object) is moved aside under a time-stamped name, logged, and the
// next candidate or the record's defaults are used. A single bad member keeps its default and the
// rest of the file is kept. A record may define OnLoaded() to repair what it read.
#include <optional>
#include <string>
#include <vector>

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

private:
    JsonMgr() = default;

    struct Source {
        std::string path;
        bool shipped = false;
    };
    static bool Supported(JsonType type);
    static bool WriteText(const std::string& fileName, const std::string& text);
    static std::vector<Source> Sources(const std::string& fileName);
    static std::optional<std::string> Read(const Source& source);
    static void Reject(const Source& source, const std::vector<std::string>& errors);
    static void ReportBadMembers(const Source& source, const std::vector<std::string>& errors);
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
    for (const Source& source : Sources(fileName)) {
        auto text = Read(source);
        if (!text) continue;
        T data{};
        std::vector<std::string> errors;
        if (!eng::JsonMapper::FromJsonLenient(*text, data, &errors)) {
            Reject(source, errors);
            continue;
        }
        ReportBadMembers(source, errors);
        if constexpr (requires { data.OnLoaded(); }) data.OnLoaded();
        return data;
    }
    return T{};
}
