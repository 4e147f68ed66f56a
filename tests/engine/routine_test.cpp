/*
 * Pins down when coroutines and scheduled calls run, by stepping the engine a known number of
 * frames and checking what was recorded. Runner's coroutines append to one events list, whose
 * order and content show which waits have ended. MakeRunner steps one frame before handing the
 * component over, so timings in its tests count from the end of frame 1. Waits on the scaled
 * clock, on real time and on frames are covered, as are ways to cancel a pending routine or call.
 */
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "test_engine.h"

namespace eng::test {
namespace {

struct Runner : Component {
    std::vector<std::string> events;
    Routine WaitThen(double seconds, std::string tag) {
        co_await WaitForSeconds(seconds);
        events.push_back(tag + "@" + std::to_string(Time::frameCount()));
    }
    Routine Realtime(double seconds) {
        co_await WaitForSecondsRealtime(seconds);
        events.push_back("real");
    }
    Routine Frames() {
        events.push_back("a");
        co_await nullptr;
        events.push_back("b");
        co_await WaitForEndOfFrame{};
        events.push_back("c");
    }
    Routine Child() {
        co_await WaitForSeconds(0.1);
        events.push_back("child");
    }
    Routine Parent() {
        co_await Child();
        events.push_back("parent");
    }
};

class RoutineTest : public EngineTest {
protected:
    Runner* MakeRunner() {
        auto* go = GameObject::Create("runner");
        auto* r = go->AddComponent<Runner>();
        Step(1);
        return r;
    }
};

TEST_F(RoutineTest, SecondsWaitResumesAtTheFirstFrameAtOrPastItsTime) {
    Runner* r = MakeRunner();  // frame 1 done, time 1/60
    r->StartCoroutine(r->WaitThen(0.5, "half"));
    // Runs frames 2 to 30. Frame 30 starts at 30/60 = 0.5, still short of 1/60 + 0.5.
    Step(29);
    EXPECT_TRUE(r->events.empty());
    Step(1);  // frame 31 starts at 31/60 >= 1/60 + 0.5
    EXPECT_EQ(r->events, std::vector<std::string>{"half@31"});
}

TEST_F(RoutineTest, TimeScaleZeroFreezesScaledWaitsButNotRealtimeOnes) {
    Runner* r = MakeRunner();
    r->StartCoroutine(r->WaitThen(0.1, "scaled"));
    r->StartCoroutine(r->Realtime(0.1));
    Time::SetTimeScale(0);
    Step(60);
    EXPECT_EQ(r->events, std::vector<std::string>{"real"});
    Time::SetTimeScale(1);
    // 0.1 s is about 6 frames at 60 per second, so 10 steps are enough once the scaled clock moves
    // again.
    Step(10);
    ASSERT_EQ(r->events.size(), 2u);
    EXPECT_EQ(r->events[1].substr(0, 6), "scaled");
}

TEST_F(RoutineTest, BodyRunsToFirstWaitAtStartThenFrameAndEndOfFrameWaits) {
    Runner* r = MakeRunner();
    r->StartCoroutine(r->Frames());
    EXPECT_EQ(r->events, std::vector<std::string>{"a"});
    // One step covers both waits: the null await resumes during the frame, and the end-of-frame
    // wait later in that same frame.
    Step(1);
    EXPECT_EQ(r->events, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(RoutineTest, AwaitingARoutineResumesAfterTheChildEnds) {
    Runner* r = MakeRunner();
    r->StartCoroutine(r->Parent());
    StepSeconds(0.5);
    EXPECT_EQ(r->events, (std::vector<std::string>{"child", "parent"}));
    EXPECT_EQ(engine.scheduler.routineCount(), 0u);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButKeepsScheduledOperations) {
    Runner* r = MakeRunner();
    int invoked = 0;
    r->StartCoroutine(r->WaitThen(0.1, "x"));
    r->Invoke("Ping", 0.1f, [&] { ++invoked; });
    r->gameObject->SetActive(false);
    StepSeconds(0.5);
    // The 0.1 s wait would be long over in the steps after this, so the empty list shows that
    // reactivation doesn't revive a stopped routine.
    r->gameObject->SetActive(true);
    StepSeconds(0.5);
    EXPECT_TRUE(r->events.empty());
    EXPECT_EQ(invoked, 1);
}

TEST_F(RoutineTest, DestroyingCancelsScheduledOperations) {
    Runner* r = MakeRunner();
    int invoked = 0;
    r->Invoke("Ping", 0.2f, [&] { ++invoked; });
    EXPECT_TRUE(r->IsInvoking("Ping"));
    Destroy(r->gameObject);
    StepSeconds(0.5);
    EXPECT_EQ(invoked, 0);
}

TEST_F(RoutineTest, InvokeByNameCancelRepeatAndZeroDelay) {
    Runner* r = MakeRunner();
    int a = 0, b = 0, rep = 0;
    r->Invoke("A", 0, [&] { ++a; });
    EXPECT_EQ(a, 0);  // never in the pass that scheduled it
    r->Invoke("B", 0.1f, [&] { ++b; });
    r->CancelInvoke("B");
    EXPECT_FALSE(r->IsInvoking("B"));
    r->InvokeRepeating("R", 0.5f, 0.5f, [&] { ++rep; });
    // Repeats are due at 0.5, 1.0, 1.5 and 2.0 s; the extra 0.01 s makes room for the fourth.
    StepSeconds(2.01);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(rep, 4);
}

TEST_F(RoutineTest, StopCoroutineFromInsideItselfIsSafe) {
    struct SelfStopper : Component {
        Coroutine self;
        int after = 0;
        Routine Run() {
            co_await nullptr;
            StopCoroutine(self);
            ++after;  // runs on until the next wait
            co_await nullptr;
            ++after;
        }
    };
    auto* s = GameObject::Create("s")->AddComponent<SelfStopper>();
    Step(1);
    // Run suspends at its first wait before StartCoroutine returns, so the handle is stored by the
    // time the next step resumes Run and it stops itself.
    s->self = s->StartCoroutine(s->Run());
    Step(5);
    EXPECT_EQ(s->after, 1);
}

TEST_F(RoutineTest, DelayedDestroyRunsOnTheScaledClock) {
    auto* go = GameObject::Create("doomed");
    Ref<GameObject> ref = go;
    Destroy(go, 0.5f);
    // 0.4 s falls short of the 0.5 s delay; the further 0.2 s passes it at 0.6.
    StepSeconds(0.4);
    EXPECT_TRUE(ref);
    StepSeconds(0.2);
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace eng::test
