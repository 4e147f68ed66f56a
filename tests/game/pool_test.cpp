/*
 * Checks how the object pool hands out, parks and reuses clones of one small registered template.
 * The fixture builds the manager objects, registers the template and steps one frame before a test
 * body runs. Objects come out through a callback and go back under a string key, and the tests
 * tell reuse from cloning by comparing pointers and the active flag.
 */
#include "engine/core/prefab.h"
#include "engine/test_engine.h"
#include "runtime/delay_push_obj.h"
#include "runtime/pool_mgr.h"
#include "runtime/res_mgr.h"

namespace {

class PoolTest : public eng::test::EngineTest {
protected:
    PoolTest() {
        auto* root = eng::GameObject::Create("managers");
        pool = root->AddComponent<PoolMgr>();
        root->AddComponent<ResMgr>();
        eng::PrefabRegistry::Register("FX/Test", [] {
            auto* go = eng::GameObject::Create("Test");
            go->AddComponent<DelayPushObj>();
            return go;
        });
        Step(1);
    }
    // The lambda writes to a local by reference, so this works only because GetObj calls back
    // before it returns. A skipped callback leaves the result null.
    eng::GameObject* Get(const std::string& key) {
        eng::GameObject* got = nullptr;
        pool->GetObj(key, [&](eng::GameObject* g) { got = g; });
        return got;
    }
    PoolMgr* pool;
};

TEST_F(PoolTest, OldestParkedFirstAndObjectNameIsTheKey) {
    eng::GameObject* a = Get("FX/Test");
    eng::GameObject* b = Get("FX/Test");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a, b);  // nothing parked: two clones
    EXPECT_EQ(a->name, "FX/Test");
    pool->PushObj(a->name, a);
    pool->PushObj(b->name, b);
    EXPECT_FALSE(a->activeSelf());
    // a was parked before b, so a last-in-first-out pool would return b here.
    EXPECT_EQ(Get("FX/Test"), a);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->transform()->parent(), nullptr);
}

TEST_F(PoolTest, AsyncGetCallsBackAtOnceWhenParkedElseOnALaterFrame) {
    eng::GameObject* got = nullptr;
    pool->GetObjAsync("FX/Test", [&](eng::GameObject* g) { got = g; });
    EXPECT_EQ(got, nullptr);
    Step(1);
    ASSERT_NE(got, nullptr);
    eng::GameObject* first = got;
    pool->PushObj(first->name, first);
    got = nullptr;
    pool->GetObjAsync("FX/Test", [&](eng::GameObject* g) { got = g; });
    EXPECT_EQ(got, first);
}

TEST_F(PoolTest, MissingTemplateLogsAndSkipsTheCallback) {
    bool called = false;
    pool->GetObj("FX/Nope", [&](eng::GameObject*) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_TRUE(Logged("resource.missing"));
}

TEST_F(PoolTest, DelayedPushWaitsAFreshHalfSecondEachTime) {
    eng::GameObject* fx = Get("FX/Test");
    // 0.45 s is short of the half second and 0.55 s is past it. The second round repeats this on
    // the reused object, so a delay that ran only on first creation would fail.
    StepSeconds(0.45);
    EXPECT_TRUE(fx->activeSelf());
    StepSeconds(0.1);
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_EQ(Get("FX/Test"), fx);
    StepSeconds(0.45);
    EXPECT_TRUE(fx->activeSelf());
    StepSeconds(0.1);
    EXPECT_FALSE(fx->activeSelf());
}

}  // namespace
