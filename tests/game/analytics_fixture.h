/*
 * Tests derive from AnalyticsTest, whose constructor points the persistent data path at a
 * temporary folder and makes the clock read the member now. A test moves time by adding seconds to
 * now, triggers reports, and then inspects files in dir or the captured log. File names passed to
 * the helpers are relative to dir.
 */
#pragma once
// A fresh private data folder, preference store, fixed UTC clock and reset report libraries per
// test, with readers for the JSON-lines files.
#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/platform/application.h"
#include "engine/platform/date_time.h"
#include "engine/platform/prefs.h"
#include "engine/platform/system_info.h"
#include "engine/temp_dir.h"
#include "game_test_base.h"
#include "sdk/analytics/network_probe.h"
#include "sdk/session/tamr_sdk_init.h"

namespace analytics_test {

using Json = nlohmann::ordered_json;

class AnalyticsTest : public gametest::GameTest {
protected:
    static constexpr int64_t kNow = 1741348805;  // 2025-03-07 12:00:05 UTC

    AnalyticsTest() {
        eng::Application::SetPersistentDataPath(dir.path());
        // The provider reads now on every call, so changing now moves the clock at once, including
        // for objects that already exist.
        eng::DateTime::SetNowProvider([this] { return eng::DateTime::FromUnixTimeSeconds(now); });
        analyticssdk::NetworkProbe::SetInterfaceCheck([] { return true; });
    }

    std::vector<Json> Lines(const std::string& name) const {
        std::vector<Json> out;
        std::ifstream in(dir / name);
        // Each line must hold one complete JSON value, because Json::parse throws on an empty
        // line. A missing file gives an empty vector. Json keeps the keys in file order.
        for (std::string line; std::getline(in, line);) out.push_back(Json::parse(line));
        return out;
    }
    std::string FileText(const std::string& name) const {
        std::ifstream in(dir / name);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void WriteFile(const std::string& name, const std::string& text) const { std::ofstream(dir / name) << text; }
    bool LoggedText(const std::string& text) const {
        return std::any_of(log.begin(), log.end(), [&](const eng::LogMessage& m) { return m.text == text; });
    }
    bool LogMentions(const std::string& part) const {
        return std::any_of(log.begin(), log.end(),
                           [&](const eng::LogMessage& m) { return m.text.find(part) != std::string::npos; });
    }

    eng::test::TempDir dir;
    int64_t now = kNow;
};

}  // namespace analytics_test
