#pragma once
// Appends one JSON object per line, so a report file only ever grows and a person can read it.
// A failed append logs the given code and returns false; nothing else is touched.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace analyticssdk {

class JsonLinesFile {
public:
    static bool Append(const std::string& path, const nlohmann::ordered_json& line, std::string_view errorCode);
    // "2025-03-07T12:00:05Z" of the current UTC clock (fixable in tests).
    static std::string UtcStamp();
};

}  // namespace analyticssdk
