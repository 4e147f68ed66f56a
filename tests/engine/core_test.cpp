/*
 * Drives the engine's object model frame by frame and checks what components, transforms, scenes,
 * prefabs and the clock look like in between. Tracer components append their tag and hook name to
 * a vector owned by the fixture and reached through gTrace, so a test can compare the exact hook
 * sequence after a number of Step calls. Creation, activation, destruction and scene loading take
 * effect at different points of a frame, so the position of each Step between an action and its
 * expectation is part of the check. The rounding and layer mask test at the end needs no engine
 * and runs without the fixture.
 */
#include <string>
#include <vector>

#include "engine/core/layer_mask.h"
#include "engine/core/math.h"
#include "engine/core/prefab.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "test_engine.h"

namespace eng::test {
namespace {

// Null except while a CoreTest exists; Note then drops the entry instead of writing it.
std::vector<std::string>* gTrace = nullptr;

struct Tracer : Component {
    explicit Tracer(std::string t = "") : tag(std::move(t)) {}
    std::string tag;
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Note(const char* hook) {
        if (gTrace) gTrace->push_back(tag + hook);
    }
};

class CoreTest : public EngineTest {
protected:
    CoreTest() { gTrace = &trace; }
    // This body runs before trace is destroyed and before the EngineTest destructor, so a hook
    // fired during base teardown finds null rather than a dead vector.
    ~CoreTest() override { gTrace = nullptr; }
    std::vector<std::string> trace;
};

TEST_F(CoreTest, HookOrderOverThreeFrames) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Tracer>();
    Step(3);
    // Awake, OnEnable and Start come once, then an Update and LateUpdate pair per frame: 3 + 3 * 2
    // = 9 entries.
    std::vector<std::string> want{"Awake", "OnEnable", "Start", "Update", "LateUpdate",
                                  "Update", "LateUpdate", "Update", "LateUpdate"};
    EXPECT_EQ(trace, want);
}

struct Spawner : Component {
    bool spawned = false;
    void Update() override {
        if (spawned) return;
        // Set before the child is created, so later frames return early and the trace holds a
        // single child.
        spawned = true;
        GameObject::Create("child")->AddComponent<Tracer>("c.");
    }
};

TEST_F(CoreTest, ObjectCreatedMidFrameStartsBeforeItsFirstUpdate) {
    GameObject::Create("s")->AddComponent<Spawner>();
    Step(1);
    // Created in the update pass: awake at once, start at the next delayed-call point,
    // late hook this frame, first update next frame.
    EXPECT_EQ(trace, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.LateUpdate"}));
    Step(1);
    // The four entries of the first frame are still in the trace, so the new ones are checked from
    // its end.
    EXPECT_EQ(trace.back(), "c.LateUpdate");
    EXPECT_EQ(trace[trace.size() - 2], "c.Update");
}

TEST_F(CoreTest, DestroyIsDeferredAndHandlesReadNullAfterwards) {
    auto* go = GameObject::Create("a");
    auto* t = go->AddComponent<Tracer>();
    // The raw pointers must not be followed once the object is gone; only the Refs can still be
    // asked, and they turn false.
    Ref<Tracer> ref = t;
    Ref<GameObject> goRef = go;
    Step(1);
    Destroy(go);
    EXPECT_TRUE(ref);  // still there until the delayed-call point
    Step(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(goRef);
    EXPECT_EQ(trace.back(), "OnDestroy");
}

struct Marker : Component {};

// Lookups are cached per object; the cache must follow every change to the component list.
TEST_F(CoreTest, ComponentLookupsFollowAddsAndDestroys) {
    auto* go = GameObject::Create("a");
    // Asking before any Marker exists lets a miss be cached, which the following AddComponent has
    // to undo.
    EXPECT_EQ(go->GetComponent<Marker>(), nullptr);
    auto* first = go->AddComponent<Marker>();
    auto* second = go->AddComponent<Marker>();
    EXPECT_EQ(go->GetComponent<Marker>(), first);
    EXPECT_EQ(go->GetComponents<Marker>().size(), 2u);
    Destroy(first);
    Step(1);
    EXPECT_EQ(go->GetComponent<Marker>(), second);
    // Every component matches the base type, and the transform comes ahead of the Markers that
    // were added later.
    EXPECT_EQ(go->GetComponent<Component>(), go->transform());

    // A visitor that adds a component of the visited type sees it later in the same walk.
    std::vector<Marker*> seen;
    go->ForEachComponent<Marker>([&](Marker* m) {
        seen.push_back(m);
        // Adds on the first visit only. Adding on each visit would extend the list ahead of the
        // walk forever. The surviving Marker plus the new one make two visits.
        if (seen.size() == 1) go->AddComponent<Marker>();
    });
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen.back(), go->GetComponents<Marker>().back());
}

TEST_F(CoreTest, DeactivationCascadesAndReactivationStartsOnce) {
    auto* parent = GameObject::Create("p");
    auto* child = GameObject::Create("c", parent->transform());
    child->AddComponent<Tracer>("c.");
    Step(1);
    // Drops the first frame's Awake and Start, so a second run of either after reactivation would
    // show up in the comparison.
    trace.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    Step(1);
    parent->SetActive(true);
    Step(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"c.OnDisable", "c.OnEnable", "c.Update", "c.LateUpdate"}));
}

TEST_F(CoreTest, InactiveObjectWaitsForActivationBeforeAwake) {
    auto* go = GameObject::Create("a");
    go->SetActive(false);
    go->AddComponent<Tracer>();
    Step(1);
    EXPECT_TRUE(trace.empty());
    go->SetActive(true);
    // Both hooks run inside SetActive, with no Step in between; Start is absent because it waits
    // for a frame.
    EXPECT_EQ(trace, (std::vector<std::string>{"Awake", "OnEnable"}));
}

TEST_F(CoreTest, TransformHierarchyKeepsOrDropsWorldPosition) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    a->transform()->SetPosition({2, 3, 0});
    a->transform()->SetLocalScale({2, 2, 1});
    b->transform()->SetPosition({4, 3, 0});
    // With true the world position stays: (4 - 2) / 2 gives a local x of 1.
    b->transform()->SetParent(a->transform(), true);
    EXPECT_NEAR(b->transform()->localPosition().x, 1.0f, 1e-5f);
    EXPECT_NEAR(b->transform()->position().x, 4.0f, 1e-5f);
    auto* c = GameObject::Create("c");
    c->transform()->SetLocalPosition({1, 0, 0});
    // With false the local position stays and the world one moves: 2 + 1 * 2 = 4.
    c->transform()->SetParent(a->transform(), false);
    EXPECT_NEAR(c->transform()->position().x, 4.0f, 1e-5f);
    EXPECT_EQ(a->transform()->Find("c"), c->transform());
    // Index 1 because b was parented first.
    EXPECT_EQ(c->transform()->GetSiblingIndex(), 1);
    c->transform()->SetAsFirstSibling();
    EXPECT_EQ(a->transform()->GetChild(0), c->transform());
}

TEST_F(CoreTest, WorldMappingThroughRotatedScaledAndFlatParents) {
    auto* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({1, 2, 3});
    parent->transform()->SetLocalEulerAngles({0, 0, 90});
    parent->transform()->SetLocalScale({2, 3, 1});
    Transform* child = GameObject::Create("child", parent->transform())->transform();
    child->SetLocalPosition({1, 1, 0});
    Vector3 world = child->position();
    EXPECT_NEAR(world.x, -2.0f, 1e-5f);  // x scaled by 2 then turned to +y; y scaled by 3 then to -x
    EXPECT_NEAR(world.y, 4.0f, 1e-5f);
    EXPECT_NEAR(world.z, 3.0f, 1e-5f);
    // Has to undo the parent's offset, turn and scale: (4, -3) from its origin turns back to (-3,
    // -4), and dividing by (2, 3) gives a local (-1.5, -1.333).
    child->SetPosition({5, -1, 3});
    EXPECT_NEAR(child->position().x, 5.0f, 1e-5f);
    EXPECT_NEAR(child->position().y, -1.0f, 1e-5f);
    Vector3 v = child->TransformVector({1, 0, 0});  // no translation, only the parents' turn and scale
    EXPECT_NEAR(v.x, 0.0f, 1e-5f);
    EXPECT_NEAR(v.y, 2.0f, 1e-5f);
    // A parent scaled flat cannot be inverted; the child lands on its origin, not at infinity.
    parent->transform()->SetLocalScale({0, 1, 1});
    child->SetPosition({7, 7, 3});
    // Only x is flat and y could still be divided out, yet the whole local position must become
    // zero.
    EXPECT_EQ(child->localPosition(), Vector3{});
}

TEST_F(CoreTest, RectTransformAnchorsInParentRect) {
    auto* root = GameObject::Create("canvas", nullptr, true);
    root->rectTransform()->sizeDelta = {1080, 1920};
    auto* item = GameObject::Create("item", root->transform(), true);
    RectTransform* rt = item->rectTransform();
    rt->anchorMin = rt->anchorMax = {0.5f, 1.0f};
    rt->pivot = {0.5f, 1.0f};
    rt->sizeDelta = {200, 100};
    rt->anchoredPosition = {0, -50};
    // The anchor is the middle of the parent's top edge, 1920 / 2 = 960 above its centre. The
    // pivot is the item's own top edge, so its height of 100 does not enter.
    EXPECT_NEAR(rt->localPosition().y, 960 - 50, 1e-3f);
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {-40, -40};
    // With the anchors stretched over the parent, sizeDelta is added to the parent's size: 1080 -
    // 40.
    EXPECT_NEAR(rt->rect().width, 1040, 1e-3f);
}

TEST_F(CoreTest, ScenesLoadNextFrameAndSurvivorsStay) {
    int loaded = 0;
    SceneManager::Register("A", [](Scene&) { GameObject::Create("inA")->AddComponent<Tracer>()->tag = "A."; });
    SceneManager::Register("B", [](Scene&) { GameObject::Create("inB")->AddComponent<Tracer>()->tag = "B."; });
    SceneManager::AddSceneLoadedListener([&](Scene&) { ++loaded; });
    // The index follows registration order, so A is 0 and B is 1.
    engine.LoadFirstScene(0);
    auto* keeper = GameObject::Create("keeper");
    DontDestroyOnLoad(keeper);
    Ref<GameObject> keep = keeper;
    Step(1);
    SceneManager::LoadScene("B");
    // LoadScene only queues the change; A stays active until the next Step.
    EXPECT_EQ(SceneManager::GetActiveScene().name, "A");
    Step(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "B");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    EXPECT_TRUE(keep);
    EXPECT_EQ(loaded, 2);
    EXPECT_NE(std::find(trace.begin(), trace.end(), "A.OnDestroy"), trace.end());
}

TEST_F(CoreTest, AsyncLoadHoldsAtExactlyNineTenths) {
    SceneManager::Register("A", nullptr);
    SceneManager::Register("B", nullptr);
    engine.LoadFirstScene(0);
    auto op = SceneManager::LoadSceneAsync("B");
    // Must be cleared before the first Step, or the load could complete.
    op->allowSceneActivation = false;
    Step(10);
    EXPECT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "A");
    op->allowSceneActivation = true;
    Step(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(op->progress, 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "B");
}

TEST_F(CoreTest, PrefabHooksRunAfterTheWholeTreeIsBuilt) {
    struct NeedsField : Component {
        int value = 0;
        // Three outcomes can be told apart: -1 if Awake never ran, 0 if it ran inside AddComponent
        // before the assignment, 7 if it waited for the whole tree.
        int seenInAwake = -1;
        void Awake() override { seenInAwake = value; }
    };
    const Prefab* p = PrefabRegistry::Register("Test/Thing", [] {
        auto* go = GameObject::Create("Thing");
        go->AddComponent<NeedsField>()->value = 7;
        return go;
    });
    GameObject* clone = Instantiate(p);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->name, "Thing");
    EXPECT_EQ(clone->GetComponent<NeedsField>()->seenInAwake, 7);
}

TEST_F(CoreTest, ClockHasNoDriftAndTimeScaleAppliesNextFrame) {
    Step(600);
    // Compared without tolerance: 600 frames of 1/60 s must give exactly 10, which summing a
    // rounded step need not do.
    EXPECT_EQ(Time::timeAsDouble(), 10.0);
    Time::SetTimeScale(0);
    // The current frame keeps the delta it began with; the new scale shows after the next Step.
    EXPECT_EQ(Time::deltaTime(), 1.0f / 60);
    Step(1);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_EQ(Time::timeAsDouble(), 10.0);
    EXPECT_GT(Time::unscaledTime(), 10.0f);
}

TEST(MathTest, BankersRoundingAndHelpers) {
    struct Case { float in; int out; };
    // Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4.
    for (Case c : {Case{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-1.5f, -2}, {-2.5f, -2}, {3.5f, 4}}) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Math::RoundToInt(c.in), c.out);
    }
    EXPECT_EQ(Math::Sign(0), 1.0f);
    // An empty range yields 0 instead of a division by zero.
    EXPECT_EQ(Math::InverseLerp(2, 2, 5), 0.0f);
    // The factor 2 is clamped to 1, so the result stops at the upper end.
    EXPECT_EQ(Math::Lerp(0, 10, 2), 10.0f);
    EXPECT_EQ(LayerMask::GetMask({"Ball", "Line"}), (1 << 8) | (1 << 10));
}

}  // namespace
}  // namespace eng::test
