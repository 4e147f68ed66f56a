#pragma once
// The small JSON settings files of the service stand-ins, with environment overrides. Values read
// here may be secrets: they are handed back, never logged.
#include <nlohmann/json.hpp>
#include <string>

namespace analyticssdk {

class SettingsFile {
public:
    // The object in the file; empty when missing, and also (with a warning under code) when unreadable.
    static nlohmann::json Read(const std::string& path, const std::string& code);
    // The environment variable when set and not empty, else the string member key of settings.
    static std::string Text(const nlohmann::json& settings, const char* key, const char* environmentName);
};

}  // namespace analyticssdk
