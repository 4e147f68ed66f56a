#pragma once
// Appends one JSON object per line, so a person can read a report file. A file that would pass
// maxBytes is first renamed to "<path>.1" (replacing the one before), so the newest two files are
// kept and the folder never holds more than about twice the limit.
// A failed append logs the given code and returns false; nothing else is touched.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace analyticssdk {

class JsonLinesFile {
public:
    static constexpr size_t kMaxBytes = 512u << 10;
    static bool Append(const std::string& path, const nlohmann::ordered_json& line, std::string_view errorCode,
                       size_t maxBytes = kMaxBytes);
    static std::string RotatedPath(const std::string& path) { return path + ".1"; }
    // "2025-03-07T12:00:05Z" of the current UTC clock (fixable in tests).
    static std::string UtcStamp();
};

}  // namespace analyticssdk
