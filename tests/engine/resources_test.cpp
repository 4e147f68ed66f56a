/*
 * Loads text and templates by extensionless path, both directly and through requests that finish
 * on a later step. The fixture builds a real data folder in a temporary directory and points the
 * application at it before a test body runs. Templates come from a static registry rather than
 * from disk, so the destructor clears that registry along with the settings. The log code tells a
 * refused path from a missing resource, since both give the same empty result.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/prefab.h"
#include "engine/platform/application.h"
#include "engine/resources/resource_system.h"
#include "engine/resources/resources.h"
#include "temp_dir.h"
#include "test_engine.h"

namespace eng::test {
namespace {

namespace fs = std::filesystem;

class ResourcesTest : public EngineTest {
protected:
    ResourcesTest() {
        Application::SetDataPath(root / "data");
        Put("data/Levels/level7.json", R"({"levelID":7})");
        Put("data/Task/Notes.txt", "notes");
        // The explicit length keeps both bytes; built from the pointer alone, the string would end
        // at the leading NUL.
        Put("data/Bin/blob.bytes", std::string("\0\1", 2));
        // Lies beside data, so "../secret" names a file that exists and its refusal can't be
        // mistaken for a plain miss.
        Put("secret.json", "outside the data folder");
    }
    ~ResourcesTest() override {
        Application::ResetSettings();
        PrefabRegistry::Clear();
    }
    void Put(const std::string& rel, const std::string& text) {
        fs::create_directories(fs::path(root / rel).parent_path());
        // Binary mode writes the bytes unchanged, and the temporary stream closes at the end of
        // the statement, so the file is complete when Put returns.
        std::ofstream(root / rel, std::ios::binary) << text;
    }
    TempDir root;
};

TEST_F(ResourcesTest, TextIsFoundByPathWithoutEnding) {
    struct Case {
        const char* path;
        const char* name;
        std::string text;
    };
    const Case cases[] = {{"Levels/level7", "level7", R"({"levelID":7})"},
                          {"Task/Notes", "Notes", "notes"},
                          {"Bin/blob", "blob", std::string("\0\1", 2)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto asset = Resources::LoadText(c.path);
        ASSERT_TRUE(asset);
        EXPECT_EQ(asset->name, c.name);
        EXPECT_EQ(asset->text, c.text);
    }
    // Has to come before the failing load below, which adds this code to the log.
    EXPECT_FALSE(Logged("resource.missing"));
    EXPECT_FALSE(Resources::LoadText("Levels/level8"));
    EXPECT_TRUE(Logged("resource.missing"));
}

TEST_F(ResourcesTest, PathsThatCouldLeaveTheDataFolderAreRefused) {
    // Length 15 is 13 characters of path, the NUL and the x, so the NUL reaches the loader inside
    // the string.
    const std::string cases[] = {"../secret", "Levels/../../secret", "..", "/etc/passwd", "Levels\\level7",
                                 std::string("Levels/level7\0x", 15), "", "C:/secret", "Levels/..hidden"};
    for (const std::string& path : cases) {
        SCOPED_TRACE(path);
        // Cleared per path, so an entry left by an earlier path can't satisfy the check.
        log.clear();
        EXPECT_FALSE(Resources::LoadText(path));
        EXPECT_FALSE(Resources::Load(path));
        EXPECT_TRUE(Logged("resource.unsafe_path"));
        EXPECT_FALSE(Logged("resource.missing"));
    }
}

TEST_F(ResourcesTest, TemplatesComeFromTheRegistry) {
    const Prefab* registered = PrefabRegistry::Register("FX/Broke_Red", [] { return GameObject::Create("Broke_Red"); });
    EXPECT_EQ(Resources::Load("FX/Broke_Red"), registered);
    EXPECT_FALSE(Resources::Load("FX/Broke_Blue"));
    EXPECT_TRUE(Logged("resource.missing"));
}

struct AsyncLoader : Component {
    std::shared_ptr<ResourceRequest> request;
    uint64_t startFrame = 0, doneFrame = 0;
    std::string text;
    void Start() override { StartCoroutine(Load()); }
    Routine Load() {
        startFrame = Engine::Get().clock.frameCount;
        request = Resources::LoadAsync("Levels/level7");
        co_await request;
        doneFrame = Engine::Get().clock.frameCount;
        text = request->text ? request->text->text : "none";
    }
};

TEST_F(ResourcesTest, AsyncLoadCompletesOnALaterFrame) {
    auto* loader = GameObject::Create("loader")->AddComponent<AsyncLoader>();
    // This step runs Start, which issues the request and suspends at the co_await.
    Step(1);
    ASSERT_TRUE(loader->request);
    EXPECT_FALSE(loader->request->isDone);  // never within the frame that asked
    Step(2);
    EXPECT_TRUE(loader->request->isDone);
    EXPECT_EQ(loader->text, R"({"levelID":7})");
    EXPECT_GT(loader->doneFrame, loader->startFrame);
    EXPECT_EQ(loader->request->progress, 1.f);
}

TEST_F(ResourcesTest, AsyncLoadPrefersTemplatesAndReportsMissing) {
    const Prefab* registered = PrefabRegistry::Register("Rooms/room1", [] { return GameObject::Create("room1"); });
    auto room = Resources::LoadAsync("Rooms/room1");
    auto missing = Resources::LoadAsync("Rooms/room9");
    auto hostile = Resources::LoadAsync("../secret");
    EXPECT_FALSE(room->isDone);
    // No coroutine awaits these requests; the step alone completes them, the missing and refused
    // ones included.
    Step(1);
    EXPECT_TRUE(room->isDone && missing->isDone && hostile->isDone);
    EXPECT_EQ(room->asset, registered);
    EXPECT_FALSE(missing->asset || missing->text);
    EXPECT_FALSE(hostile->text);
    EXPECT_TRUE(Logged("resource.missing"));
    EXPECT_TRUE(Logged("resource.unsafe_path"));
    EXPECT_EQ(engine.System<ResourceSystem>().pendingCount(), 0u);
}

}  // namespace
}  // namespace eng::test
