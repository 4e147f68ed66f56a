#include "sdk/analytics/json_lines_file.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>

#include "engine/core/debug.h"
#include "engine/platform/date_time.h"
#include "engine/platform/file_util.h"

namespace analyticssdk {

namespace {
// The current file goes to ".1" when the line would take it past the limit; a file already larger
// (an older build's) goes too.
void RotateIfFull(const std::string& path, size_t lineBytes, size_t maxBytes) {
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    if (ec || size == 0 || size + lineBytes <= maxBytes) return;
    std::filesystem::rename(path, JsonLinesFile::RotatedPath(path), ec);
    if (ec) eng::Debug::LogWarning("analytics.rotate", "could not rotate " + path + ": " + ec.message());
}
}  // namespace

bool JsonLinesFile::Append(const std::string& path, const nlohmann::ordered_json& line, std::string_view errorCode,
                           size_t maxBytes) {
    // Bad UTF-8 from a caller must not throw out of a report; it is replaced instead.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) eng::FileUtil::EnsureDir(parent.string());
    RotateIfFull(path, text.size() + 1, maxBytes);
    std::ofstream out(path, std::ios::app | std::ios::binary);
    if (out) out << text << '\n';
    if (out) out.flush();
    if (!out) {
        eng::Debug::LogError(errorCode, "could not append a line to " + path);
        return false;
    }
    return true;
}

std::string JsonLinesFile::UtcStamp() {
    eng::DateTime t = eng::DateTime::UtcNow();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(),
                       t.Second());
}

}  // namespace analyticssdk
