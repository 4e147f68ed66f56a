/*
 * Creates TamrGAManager components and reads back the JSON lines that reach the report file
 * through TamrSDKInit. Creating a manager appends a start report, and SendApplicationQuit appends
 * a quit report with the elapsed seconds, so tests add to now between the two. The constructor
 * writes the configuration first, since its values are needed when the manager is created. The
 * remaining tests cover duplicate managers, device categories, and calls or configuration that are
 * missing.
 */
#include "analytics/tamr_ga_manager.h"
#include "analytics_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "sdk/session/tamr_sdk_init.h"

namespace {

using analytics_test::Json;
using Assets::Scripts::Manager::TamrGAManager;
using sessionsdk::TamrSDKInit;

class SessionReportTest : public analytics_test::AnalyticsTest {
protected:
    SessionReportTest() {
        WriteFile("session_sdk.json", R"({"appId": 1234567890123, "appKey": "4821", "appSecret": "Qx7pL2mN9vR4tY6wZ8aB3cD5eF1gH0jK"})");
    }
    TamrGAManager* CreateManager(const char* name = "TamrGA") {
        return eng::GameObject::Create(name)->AddComponent<TamrGAManager>();
    }
    std::vector<Json> Reports() const { return Lines(TamrSDKInit::kReportsFile); }
    // Lists the keys in stored order. This relies on Json being ordered_json, since the default
    // json type would sort them and hide a wrong field order.
    static std::vector<std::string> Keys(const Json& fields) {
        std::vector<std::string> keys;
        for (auto& [key, value] : fields.items()) keys.push_back(key);
        return keys;
    }
};

TEST_F(SessionReportTest, StartReportCarriesItsFieldsInOrder) {
    TamrGAManager* manager = CreateManager();
    // No frame is stepped here: adding the component is enough to set Instance, record the start
    // time and write the report.
    EXPECT_EQ(TamrGAManager::Instance(), manager);
    EXPECT_TRUE(manager->_isInit);
    EXPECT_EQ(manager->_startTime, kNow);
    EXPECT_EQ(manager->packName, eng::Application::identifier());
    auto reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    const Json& r = reports[0];
    EXPECT_EQ(r["event_code"], "10001");
    EXPECT_EQ(r["sub_code"], "101");
    // The id does not fit in 32 bits, so this also checks that it is not narrowed on its way from
    // the configuration to the report.
    EXPECT_EQ(r["app_id"], 1234567890123);
    EXPECT_EQ(Keys(r["fields"]), (std::vector<std::string>{"game_id", "pack_name", "gaid", "device_category",
                                                           "enter_id", "client_time"}));
    EXPECT_EQ(r["fields"]["pack_name"], eng::Application::identifier());
    EXPECT_EQ(r["fields"]["device_category"], "pc");
    EXPECT_EQ(r["fields"]["client_time"], kNow);
    // Values not known yet are written as empty strings, not left out. The keys must be present,
    // because operator[] on a const Json does not insert a missing one.
    for (const char* empty : {"game_id", "gaid", "enter_id"}) EXPECT_EQ(r["fields"][empty], "");
    for (const char* line : {"Game Start Time: 1741348805", "Tamr App Id: 1234567890123", "========== Game Start Tamr",
                             "Tamr GA Init Success!"})
        EXPECT_TRUE(LoggedText(line)) << line;
    EXPECT_TRUE(LogMentions("Tamr Application"));
}

TEST_F(SessionReportTest, TheSecretStaysOutOfTheLogAndTheReports) {
    CreateManager();
    now += 10;
    // Quitting as well as starting puts both kinds of report into the file before it is searched.
    engine.SendApplicationQuit();
    // Shows that the configuration was read; otherwise the searches below would pass merely
    // because there was nothing to find.
    EXPECT_EQ(TamrSDKInit::AppSecret, "Qx7pL2mN9vR4tY6wZ8aB3cD5eF1gH0jK");
    // Only the first 12 characters are searched for, so a shortened copy would be noticed too.
    EXPECT_EQ(FileText(TamrSDKInit::kReportsFile).find("Qx7pL2mN9vR4"), std::string::npos);
    EXPECT_FALSE(LogMentions("Qx7pL2mN9vR4"));
    EXPECT_FALSE(Logged("session.not_configured"));
}

TEST_F(SessionReportTest, QuitAfter95SecondsReportsTheRunLength) {
    CreateManager();
    now += 95;
    engine.SendApplicationQuit();
    auto reports = Reports();
    ASSERT_EQ(reports.size(), 2u);
    const Json& r = reports[1];
    EXPECT_EQ(r["event_code"], "60001");
    EXPECT_EQ(r["sub_code"], "601");
    EXPECT_EQ(Keys(r["fields"]), (std::vector<std::string>{"game_id", "pack_name", "gaid", "device_category", "uin",
                                                           "role_name", "role_id", "allonline_time", "client_time"}));
    // The length is the quit time minus _startTime: 1741348900 - 1741348805 = 95.
    EXPECT_EQ(r["fields"]["allonline_time"], 95);
    EXPECT_EQ(r["fields"]["client_time"], kNow + 95);
    for (const char* empty : {"game_id", "gaid", "uin", "role_name", "role_id"}) EXPECT_EQ(r["fields"][empty], "");
    EXPECT_TRUE(LoggedText("========== Game Quit Tamr"));
}

TEST_F(SessionReportTest, OneManagerPerRunSurvivesLoadsAndALaterCopyStaysSilent) {
    eng::SceneManager::Register("Boot", [this](eng::Scene&) { CreateManager("boot"); });
    // Main creates its own manager on loading, so the load puts a second one beside the survivor
    // from Boot.
    eng::SceneManager::Register("Main", [this](eng::Scene&) { CreateManager("copy"); });
    engine.LoadFirstScene(0);
    // A Ref is held so that the check after the load can tell whether the object still exists.
    eng::Ref<TamrGAManager> first = TamrGAManager::Instance();
    ASSERT_TRUE(first);
    eng::SceneManager::LoadScene("Main");
    Step(3);
    EXPECT_TRUE(first);
    EXPECT_EQ(TamrGAManager::Instance(), first.get());
    // Still one line: the copy made by Main sent no start report of its own.
    EXPECT_EQ(Reports().size(), 1u);
    // The copy still exists until its removal point; a quit meanwhile must not report twice.
    CreateManager("late copy");
    now += 5;
    engine.SendApplicationQuit();
    auto reports = Reports();
    ASSERT_EQ(reports.size(), 2u);
    // The clock has moved only 5 seconds since the first manager started, and that manager is the
    // one that reports.
    EXPECT_EQ(reports[1]["fields"]["allonline_time"], 5);
}

TEST_F(SessionReportTest, DeviceCategoryByTypeAndModel) {
    struct Case {
        eng::DeviceType type;
        const char* model;
        const char* category;
    };
    // The type is decided first: a desktop stays "pc" even with an iPad model. For handhelds the
    // match is case-sensitive, so "ipad" counts as a phone, and so does an empty model.
    const std::vector<Case> cases{
        {eng::DeviceType::Handheld, "iPad13,4", "tablet"}, {eng::DeviceType::Handheld, "Pixel 7", "phone"},
        {eng::DeviceType::Handheld, "ipad", "phone"},      {eng::DeviceType::Handheld, "", "phone"},
        {eng::DeviceType::Desktop, "iPad13,4", "pc"},      {eng::DeviceType::Unknown, "x", "pc"},
        {eng::DeviceType::Console, "x", "pc"},
    };
    for (auto& c : cases) EXPECT_EQ(TamrGAManager::GetDeviceCate(c.type, c.model), c.category) << c.model;
    eng::SystemInfo::SetDeviceType(eng::DeviceType::Handheld);
    EXPECT_EQ(TamrGAManager::GetDeviceCate(), "phone");  // the desktop's model is no iPad
}

TEST_F(SessionReportTest, LibraryIgnoresFieldsWithoutABegunMessage) {
    TamrSDKInit::SetMsg("pack_name", "x");
    // Completing without a begun message must not write an empty report; both calls leave only a
    // log entry.
    TamrSDKInit::CompleteMsg();
    EXPECT_TRUE(Logged("session.no_msg"));
    EXPECT_TRUE(Reports().empty());
}

TEST_F(SessionReportTest, MissingConfigurationIsReportedWithoutStoppingTheReports) {
    // The fixture constructor has already written the file, so it is removed before the manager is
    // created.
    std::remove((dir / "session_sdk.json").c_str());
    CreateManager();
    EXPECT_TRUE(Logged("session.not_configured"));
    ASSERT_EQ(Reports().size(), 1u);
    // Without a configuration the id falls back to 0, and the start report is still written.
    EXPECT_EQ(Reports()[0]["app_id"], 0);
}

}  // namespace
