#pragma once
// Remote configuration values, delivered from "remote_config.json" in the private data folder
// (an object of key → value). Values are handed out as text; listeners hear of each delivery.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace analyticssdk {

class RemoteConfigs {
public:
    static constexpr const char* kFileName = "remote_config.json";

    // Reads the file; true (and listeners told) when it held an object. A missing or unreadable
    // file keeps the values as they were, so the callers' defaults stay in force.
    bool Load(const std::string& path);
    bool IsReady() const { return ready_; }
    std::string GetValueAsString(const std::string& key, const std::string& defaultValue) const;
    void AddUpdatedListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

private:
    std::map<std::string, std::string> values_;
    std::vector<std::function<void()>> listeners_;
    bool ready_ = false;
};

}  // namespace analyticssdk
