#include <string>
#include <vector>

#include "board/static_def.h"
#include "engine/test_engine.h"
#include "runtime/dequeue.h"
#include "runtime/event_center.h"

namespace {

using eng::test::EngineTest;

struct Listener : eng::Component {
    int calls = 0;
    int last = 0;
    void OnEvent() { ++calls; }
    void OnValue(int v) { last = v; ++calls; }
};

class RuntimeTest : public EngineTest {
protected:
    EventCenter* center = eng::GameObject::Create("events")->AddComponent<EventCenter>();
    Listener* a = eng::GameObject::Create("a")->AddComponent<Listener>();
};

TEST_F(RuntimeTest, EventCenterRegistrationRules) {
    center->EventTrigger("ShowCrown");  // unknown: nothing, and no entry made
    EXPECT_TRUE(center->eventDic.empty());
    center->AddEventListener("ShowCrown", a, &Listener::OnEvent);
    center->AddEventListener("ShowCrown", a, &Listener::OnEvent);
    center->EventTrigger("ShowCrown");
    EXPECT_EQ(a->calls, 2);  // added twice runs twice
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
    center->EventTrigger("Score");
    EXPECT_TRUE(Logged("event.form"));
    EXPECT_EQ(a->calls, 1);
}

TEST_F(RuntimeTest, SingleComponentLastCreatedWinsAndReadsNullWhenGone) {
    auto* second = eng::GameObject::Create("events2")->AddComponent<EventCenter>();
    EXPECT_EQ(EventCenter::Instance(), second);
    eng::Destroy(second->gameObject);
    Step(1);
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
    EXPECT_EQ(q.first, nullptr);
    EXPECT_EQ(q.last, nullptr);
    EXPECT_EQ(q.RemoveLast(), std::nullopt);
    q.AddLast("c");
    EXPECT_EQ(q.RemoveFirst(), "c");
}

TEST(StaticDefTest, GridGeometryAndBezier) {
    StaticDef::COLUM_COUNT = 9;
    StaticDef::ROW_COUNT = 6;
    EXPECT_FLOAT_EQ(StaticDef::CellPosition(0, 0).x, -3.2f);
    EXPECT_NEAR(StaticDef::CellPosition(0, 8).x, 3.2f, 1e-6f);
    EXPECT_FLOAT_EQ(StaticDef::CellPosition(0, 0).y, -2.0f);
    EXPECT_NEAR(StaticDef::CellPosition(5, 0).y, 2.0f, 1e-6f);
    auto pts = StaticDef::GetBeizerPointList({0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 4);
    ASSERT_EQ(pts.size(), 4u);
    EXPECT_EQ(pts.back(), eng::Vector3(2, 0, 0));
    EXPECT_NEAR(pts[1].y, 1.0f, 1e-6f);  // t = 0.5 of the curve peaks at half the control height
    EXPECT_TRUE(StaticDef::GetBeizerPointList({}, {}, {}, 0).empty());
    EXPECT_EQ(StaticDef::ColorOf(StaticDef::ColorSet::K, EColor_Type::Pearl, eng::Color::white()), eng::Color::white());
}

}  // namespace
