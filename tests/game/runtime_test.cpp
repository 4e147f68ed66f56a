/*
 * Tests the small runtime pieces that the game shares: the event centre, the double-ended queue,
 * the grid helpers and the reset of global state. The event tests register listeners by name on a
 * fresh EventCenter, trigger them and compare call counts with the entries still held. Most of
 * them concern lifetime and order: listeners that are destroyed, removed or added while an event
 * runs. The last test changes several statics and checks that a reset brings back their declared
 * values.
 */
#include <string>
#include <vector>

#include "ads/base_ads_manager.h"
#include "ads/threaded_callback.h"
#include "board/static_def.h"
#include "engine/core/random.h"
#include "game_test_base.h"
#include "runtime/dequeue.h"
#include "runtime/event_center.h"

namespace {

// A component, so the event centre can tell when it has been destroyed. Both handlers raise calls,
// so a test with both event forms must count them together.
struct Listener : eng::Component {
    int calls = 0;
    int last = 0;
    void OnEvent() { ++calls; }
    void OnValue(int v) { last = v; ++calls; }
};

// Not a component: the event centre has no way to see it go, so it must outlive every trigger that
// can reach it.
struct PlainListener {
    int calls = 0;
    void OnEvent() { ++calls; }
};

// Removes itself, adds `late` and destroys `victim` at once, all while the event is raised.
struct Meddler : eng::Component {
    // Set by the test before the first trigger, since OnEvent uses all three without checking for
    // null.
    EventCenter* center = nullptr;
    eng::Ref<Listener> victim;
    eng::Ref<Listener> late;
    int calls = 0;
    void OnEvent() {
        ++calls;
        center->RemoveEventListener("ShowCrown", this, &Meddler::OnEvent);
        center->AddEventListener("ShowCrown", late.get(), &Listener::OnEvent);
        // Destroys the victim at once rather than at the end of the frame, so it is already gone
        // when the running trigger comes to its entry.
        eng::Engine::Get().DestroyImmediate(victim->gameObject);
    }
};

class RuntimeTest : public gametest::GameTest {
protected:
    EventCenter* center = eng::GameObject::Create("events")->AddComponent<EventCenter>();
    Listener* a = eng::GameObject::Create("a")->AddComponent<Listener>();

    // Gives the number of listeners held for an event with these argument types. An unknown name
    // or another argument form throws, which fails the test, so call it only for events that have
    // been registered.
    template <class... Args>
    size_t Registered(const std::string& name) {
        return dynamic_cast<EventInfoOf<Args...>&>(*center->eventDic.at(name)).actions.size();
    }
};

TEST_F(RuntimeTest, EventCenterRegistrationRules) {
    center->EventTrigger("ShowCrown");  // unknown: nothing, and no entry made
    EXPECT_TRUE(center->eventDic.empty());
    center->AddEventListener("ShowCrown", a, &Listener::OnEvent);
    center->AddEventListener("ShowCrown", a, &Listener::OnEvent);
    center->EventTrigger("ShowCrown");
    EXPECT_EQ(a->calls, 2);  // added twice runs twice
    // Takes away one of the two registrations, so the next trigger adds a single call and the
    // total goes from 2 to 3.
    center->RemoveEventListener("ShowCrown", a, &Listener::OnEvent);
    center->EventTrigger("ShowCrown");
    EXPECT_EQ(a->calls, 3);
    center->RemoveEventListener("ShowCrown", a, &Listener::OnEvent);
    center->EventTrigger("ShowCrown");
    EXPECT_EQ(a->calls, 3);
    EXPECT_EQ(center->eventDic.count("ShowCrown"), 1u);  // emptied entries stay
    center->AddEventListener("ShowCrown", a, &Listener::OnEvent);
    center->EventTrigger("ShowCrown");
    EXPECT_EQ(a->calls, 4);
}

TEST_F(RuntimeTest, EventCenterTypedFormAndWrongFormIsRefused) {
    center->AddEventListener<int>("Score", a, &Listener::OnValue);
    center->EventTrigger<int>("Score", 42);
    EXPECT_EQ(a->last, 42);
    // The event was registered with an int, so a trigger without arguments is refused and logged,
    // and the listener is not called.
    center->EventTrigger("Score");
    EXPECT_TRUE(Logged("event.form"));
    log.clear();
    center->AddEventListener("Score", a, &Listener::OnEvent);
    EXPECT_TRUE(Logged("event.form"));
    center->EventTrigger<int>("Score", 7);
    // Only the triggers with 42 and 7 were delivered. Had the refused listener been added, the
    // count would be higher.
    EXPECT_EQ(a->calls, 2);
    EXPECT_EQ(Registered<int>("Score"), 1u);
}

// A destroyed component is never called (the sanitizer would report it) and its entries go.
TEST_F(RuntimeTest, EventCenterDropsDestroyedListeners) {
    Listener* b = eng::GameObject::Create("b")->AddComponent<Listener>();
    PlainListener plain;
    center->AddEventListener("ShowCrown", a, &Listener::OnEvent);
    center->AddEventListener("ShowCrown", b, &Listener::OnEvent);
    center->AddEventListener("ShowCrown", &plain, &PlainListener::OnEvent);
    center->AddEventListener<int>("Score", a, &Listener::OnValue);
    eng::Destroy(a->gameObject);
    // Destroy takes effect in the coming frame, so a step is needed before the triggers.
    Step(1);
    center->EventTrigger("ShowCrown");
    center->EventTrigger<int>("Score", 7);
    EXPECT_EQ(b->calls, 1);
    EXPECT_EQ(plain.calls, 1);
    // The entries of b and plain remain; the one of the destroyed a was dropped.
    EXPECT_EQ(Registered<>("ShowCrown"), 2u);
    EXPECT_EQ(Registered<int>("Score"), 0u);
}

TEST_F(RuntimeTest, EventCenterListChangedDuringTrigger) {
    auto* meddler = eng::GameObject::Create("meddler")->AddComponent<Meddler>();
    meddler->center = center;
    meddler->victim = eng::GameObject::Create("victim")->AddComponent<Listener>();
    Listener* late = eng::GameObject::Create("late")->AddComponent<Listener>();
    meddler->late = late;
    center->AddEventListener("ShowCrown", meddler, &Meddler::OnEvent);
    center->AddEventListener("ShowCrown", meddler->victim.get(), &Listener::OnEvent);
    center->AddEventListener("ShowCrown", a, &Listener::OnEvent);
    center->EventTrigger("ShowCrown");  // the victim is gone before its turn
    EXPECT_EQ(meddler->victim, nullptr);
    EXPECT_EQ(late->calls, 0);  // added during the trigger: from the next one on
    center->EventTrigger("ShowCrown");
    EXPECT_EQ(meddler->calls, 1);
    EXPECT_EQ(a->calls, 2);
    EXPECT_EQ(late->calls, 1);
    // The meddler removed itself and the victim was destroyed, which leaves a and late.
    EXPECT_EQ(Registered<>("ShowCrown"), 2u);
}

TEST_F(RuntimeTest, SingleComponentLastCreatedWinsAndReadsNullWhenGone) {
    auto* second = eng::GameObject::Create("events2")->AddComponent<EventCenter>();
    EXPECT_EQ(EventCenter::Instance(), second);
    eng::Destroy(second->gameObject);
    Step(1);
    // The older centre still exists, but the instance does not fall back to it.
    EXPECT_EQ(EventCenter::Instance(), nullptr);
}

TEST(DequeueTest, BothEndsAndEmptyRemoval) {
    eng::Debug::SetEcho(false);
    Dequeue<std::string> q;
    q.AddFirst("a");
    q.AddLast("b");
    EXPECT_EQ(q.RemoveFirst(), "a");
    EXPECT_EQ(q.RemoveLast(), "b");
    EXPECT_EQ(q.Count, 0);
    // Removing the final element must clear both ends, or a later AddLast would link to a node
    // that is gone.
    EXPECT_EQ(q.first, nullptr);
    EXPECT_EQ(q.last, nullptr);
    EXPECT_EQ(q.RemoveLast(), std::nullopt);
    q.AddLast("c");
    EXPECT_EQ(q.RemoveFirst(), "c");
}

// GameStatics is the first base, so it is constructed before the test part and destroyed after it.
class StaticDefTest : private GameStatics, public ::testing::Test {};

TEST_F(StaticDefTest, GridGeometryAndBezier) {
    StaticDef::COLUM_COUNT = 9;
    StaticDef::ROW_COUNT = 6;
    EXPECT_FLOAT_EQ(StaticDef::CellPosition(0, 0).x, -3.2f);
    // The grid is centred on zero: 9 columns have 8 steps from -3.2 to 3.2, which is 0.8 each. The
    // 6 rows have 5 steps of 0.8 from -2.0 to 2.0.
    EXPECT_NEAR(StaticDef::CellPosition(0, 8).x, 3.2f, 1e-6f);
    EXPECT_FLOAT_EQ(StaticDef::CellPosition(0, 0).y, -2.0f);
    EXPECT_NEAR(StaticDef::CellPosition(5, 0).y, 2.0f, 1e-6f);
    auto pts = StaticDef::GetBeizerPointList({0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 4);
    ASSERT_EQ(pts.size(), 4u);
    // The points lie at t = 0.25, 0.5, 0.75 and 1, so the end point is included and the start
    // point is not.
    EXPECT_EQ(pts.back(), eng::Vector3(2, 0, 0));
    EXPECT_NEAR(pts[1].y, 1.0f, 1e-6f);  // t = 0.5 of the curve peaks at half the control height
    EXPECT_TRUE(StaticDef::GetBeizerPointList({}, {}, {}, 0).empty());
    EXPECT_EQ(StaticDef::ColorOf(StaticDef::ColorSet::K, EColor_Type::Pearl, eng::Color::white()), eng::Color::white());
}

// Start values are the declared ones, whatever ran before; queued callbacks never reach a later run.
TEST(GameStaticsTest, ResetRestoresDeclaredValuesAndDropsQueuedCallbacks) {
    GameStatics::Reset();
    // The first number drawn after a reset, kept to show below that the random sequence starts
    // over as well.
    const int firstDraw = eng::Random::Range(0, 1 << 30);
    StaticDef::ROW_COUNT = 9;
    StaticDef::LOAD_FROM_GAME = true;
    BaseAdsManager::INTER_ADS = 5;
    BaseAdsManager::rewardType = BaseAdsManager::RewardType::Revive;
    bool ran = false;
    ThreadedCallback::AddCallback([&ran] { ran = true; });
    GameStatics::Reset();
    EXPECT_EQ(StaticDef::ROW_COUNT, 6);
    EXPECT_FALSE(StaticDef::LOAD_FROM_GAME);
    EXPECT_EQ(BaseAdsManager::INTER_ADS, 30);
    EXPECT_EQ(BaseAdsManager::rewardType, BaseAdsManager::RewardType::Null);
    EXPECT_EQ(eng::Random::Range(0, 1 << 30), firstDraw);
    // Runs whatever is still queued. The callback holds a reference to a local variable, so one
    // that outlived its test would write to dead memory.
    ThreadedCallback::ImplementRewardCallBack();
    EXPECT_FALSE(ran);
    // Leaves the declared values behind for the tests that follow in the same process.
    GameStatics::Reset();
}

}  // namespace
