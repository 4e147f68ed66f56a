/*
 * Checks the ease functions and the life of a single tween: start, delay, update, loops,
 * callbacks, completion and kill. The ease tests call EvaluateEase directly; the others create
 * tweens, step the fixture's engine and read back either the tweened value or the recorded events.
 * Several cases depend on where in a frame something happens, such as tweens created or killed
 * inside a callback, targets destroyed between frames and the late pass. The last test ties these
 * together by comparing many short frames with one long one.
 */
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "engine/tween/ease.h"
#include "engine/tween/tween_manager.h"
#include "tween_fixture.h"

namespace eng::test {
namespace {

constexpr double kPi = std::numbers::pi;

// Expected results at a quarter, half and three quarters of the duration. They may leave the range
// 0 to 1, as the Back eases do.
struct EaseCase {
    Ease ease;
    double quarter, half, threeQuarters;
};

// In and Out forms mirror each other, which helps when adding rows: OutBack at a quarter is 1
// minus InBack at three quarters, 1 - 0.182590 = 0.817410.
TEST(EaseTable, MatchesKnownValuesAtQuarters) {
    const EaseCase cases[] = {
        {Ease::Linear, 0.25, 0.5, 0.75},
        {Ease::InQuad, 0.0625, 0.25, 0.5625},
        {Ease::OutQuad, 0.4375, 0.75, 0.9375},
        {Ease::InOutQuad, 0.125, 0.5, 0.875},
        {Ease::InCubic, 0.015625, 0.125, 0.421875},
        {Ease::OutCubic, 0.578125, 0.875, 0.984375},
        {Ease::OutQuart, 0.683594, 0.9375, 0.996094},
        {Ease::InBack, -0.064137, -0.087698, 0.182590},
        {Ease::OutBack, 0.817410, 1.087697, 1.064137},
        {Ease::InOutBack, -0.099682, 0.5, 1.099682},
        {Ease::InSine, 1 - std::cos(kPi / 8), 1 - std::cos(kPi / 4), 1 - std::cos(3 * kPi / 8)},
        {Ease::OutExpo, 1 - std::pow(2, -2.5), 1 - std::pow(2, -5), 1 - std::pow(2, -7.5)},
    };
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EvaluateEase(c.ease, 0.25f, 1), c.quarter, 2e-6);
        EXPECT_NEAR(EvaluateEase(c.ease, 0.5f, 1), c.half, 2e-6);
        EXPECT_NEAR(EvaluateEase(c.ease, 0.75f, 1), c.threeQuarters, 2e-6);
        // Duration-independent: the same fraction of a 2 s tween.
        EXPECT_NEAR(EvaluateEase(c.ease, 1.5f, 2), c.threeQuarters, 2e-6);
    }
}

// The ends are compared exactly, since finished tweens are expected to sit on their end value
// without rounding error. In the middle only a finite result is required, as the shapes differ too
// much for a common range.
TEST(EaseTable, EveryEaseIsExactlyZeroAtStartAndOneAtEnd) {
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        auto e = static_cast<Ease>(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(EvaluateEase(e, 0, 0.7f), 0.0f);
        EXPECT_EQ(EvaluateEase(e, 0.7f, 0.7f), 1.0f);
        float mid = EvaluateEase(e, 0.35f, 0.7f);
        EXPECT_TRUE(std::isfinite(mid));
    }
    // A number outside the enum falls back to OutQuad.
    EXPECT_EQ(EvaluateEase(static_cast<Ease>(999), 0.5f, 1), EvaluateEase(Ease::OutQuad, 0.5f, 1));
    EXPECT_EQ(EvaluateEase(Ease::InQuad, 0, 0), 1.0f);  // zero duration is already at its end
}

// The frames add up to 0.25 + 0.125 + 0.25 = 0.625 s, which is 0.125 s past the delay. The move
// then runs from 2, the position set during the delay, to 10, so x is 2 + 8 * 0.125 = 3.
TEST_F(TweenTest, StartValueIsReadWhenTheDelayEndsNotAtCreation) {
    Transform* t = MakeTransform();
    Tween tw = DOMoveX(t, 10, 1).SetDelay(0.5f).SetEase(Ease::Linear);
    Step(1, 0.25);
    EXPECT_EQ(t->position().x, 0);  // nothing applies during the delay
    t->SetPosition({2, 0, 0});
    Step(1, 0.125);
    Step(1, 0.25);  // the delay ends 0.125 s into this frame; the leftover applies
    EXPECT_NEAR(t->position().x, 2 + 8 * 0.125f, 1e-5f);
    Step(4, 0.25);
    EXPECT_EQ(t->position().x, 10.0f);
    EXPECT_FALSE(tw.IsActive());
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndZeroDurationCompletesOnFirstUpdate) {
    float v = 0;
    Tweens::To([&] { return v; }, [&](float x) { v = x; }, 8.0f, 1.0f);
    Step(2, 0.25);
    // After 0.5 s OutQuad gives 0.75, so v is 6; a linear default would give 4.
    EXPECT_NEAR(v, 8 * 0.75f, 1e-5f);

    float w = 0;
    bool done = false;
    Tweens::To([&] { return w; }, [&](float x) { w = x; }, 3.0f, 0.0f).OnComplete([&] { done = true; });
    // Creating the tween applies nothing, even with zero duration; the value and the callback wait
    // for the first update.
    EXPECT_FALSE(done);
    Step(1);
    EXPECT_EQ(w, 3.0f);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, OutBackOvershootsAndLandsExactlyOnTheEnd) {
    Transform* t = MakeTransform();
    t->SetLocalScale({1, 1, 1});
    // At half time OutBack is about 1.088, so the scale dips to 1 - 0.75 * 1.088, about 0.18,
    // before it settles on 0.25. The 0.1 s take six of the eight frames.
    DOScale(t, 0.25f, 0.1f).SetEase(Ease::OutBack);
    float lowest = 1;
    for (int i = 0; i < 8; ++i) {
        Step(1);
        lowest = std::min(lowest, t->localScale().x);
    }
    EXPECT_LT(lowest, 0.25f);  // shrinking, it overshoots below the end
    EXPECT_EQ(t->localScale(), Vector3(0.25f, 0.25f, 0.25f));

    float v = 0, highest = 0;
    Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).SetEase(Ease::OutBack);
    for (int i = 0; i < 70; ++i) {
        Step(1);
        highest = std::max(highest, v);
    }
    EXPECT_GT(highest, 1.05f);
    EXPECT_EQ(v, 1.0f);
}

// Halves go to the even neighbour: 2.5 becomes 2, 3.5 becomes 4 and -2.5 becomes -2. Rounding away
// from zero would fail for 5, -5 and 1.
TEST_F(TweenTest, IntTweensUseBankersRounding) {
    struct Case {
        int end;
        int atHalf;  // start 0, linear, half way: end / 2 rounded to even
    };
    for (Case c : {Case{5, 2}, Case{7, 4}, Case{-5, -2}, Case{3, 2}, Case{1, 0}}) {
        int v = 0;
        Tweens::To([&] { return v; }, [&](int x) { v = x; }, c.end, 1.0f).SetEase(Ease::Linear);
        Step(2, 0.25);
        EXPECT_EQ(v, c.atHalf) << "end " << c.end;
        Step(1, 0.25);
        Step(1, 0.25);
        EXPECT_EQ(v, c.end);
    }
}

TEST_F(TweenTest, KillSkipsCompleteAndKillWithCompleteLandsOnTheEnd) {
    Transform* a = MakeTransform();
    Transform* b = MakeTransform();
    Tween ta = DOMoveX(a, 4, 1).OnComplete(Note("a.complete")).OnKill(Note("a.kill"));
    Tween tb = DOMoveX(b, 4, 1).OnComplete(Note("b.complete")).OnKill(Note("b.kill"));
    Step(3);
    ta.Kill();
    // Passing true moves the target to its end and fires OnComplete before OnKill. Without it a
    // stays where frame 3 left it.
    tb.Kill(true);
    EXPECT_LT(a->position().x, 4.0f);
    EXPECT_GT(a->position().x, 0.0f);
    EXPECT_EQ(b->position().x, 4.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"a.kill@3", "b.complete@3", "b.kill@3"}));
    EXPECT_FALSE(ta.IsActive());
    EXPECT_FALSE(tb.IsActive());
    // Dead handles are inert.
    ta.SetEase(Ease::InQuad).SetLoops(3).Kill(true);
    ta.Complete();
    EXPECT_EQ(ta.Elapsed(), 0.0f);
}

// A zero-length tween goes through its whole life in frame 1. Its OnKill comes after the second
// tween's update because completed tweens are removed once the pass has gone through the list.
TEST_F(TweenTest, CallbacksRunInOrderAndAutoKillComesAtTheEndOfThePass) {
    float v = 0;
    Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.0f)
        .OnStart(Note("start"))
        .OnPlay(Note("play"))
        .OnUpdate(Note("update"))
        .OnStepComplete(Note("step"))
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
    float w = 0;
    Tweens::To([&] { return w; }, [&](float x) { w = x; }, 1.0f, 1.0f).OnUpdate(Note("other.update"));
    Step(1);
    EXPECT_EQ(events, (std::vector<std::string>{"start@1", "play@1", "update@1", "step@1", "complete@1",
                                                "other.update@1", "kill@1"}));
}

// The inner tween has zero duration, so it would finish in frame 1 if the running pass picked it
// up. It is left for frame 2 instead.
TEST_F(TweenTest, TweenCreatedInACallbackWaitsForTheNextPass) {
    float v = 0, w = 0;
    Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.0f).OnComplete([&] {
        Tweens::To([&] { return w; }, [&](float x) { w = x; }, 1.0f, 0.0f).OnComplete(Note("inner"));
    });
    Step(1);
    EXPECT_EQ(w, 0.0f);
    EXPECT_TRUE(events.empty());
    Step(1);
    EXPECT_EQ(events, std::vector<std::string>{"inner@2"});
}

TEST_F(TweenTest, CallbackThatKillsItsTweenEndsItsRemainingCallbacks) {
    float v = 0;
    // Declared before the assignment because the OnUpdate lambda holds it by reference and uses it
    // once the tween runs.
    Tween tw;
    tw = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.0f)
             .OnUpdate([&] { tw.Kill(); })
             .OnComplete(Note("complete"))
             .OnKill(Note("kill"));
    Step(1);
    EXPECT_EQ(events, std::vector<std::string>{"kill@1"});
}

// At 1.25 s the second loop is a quarter done. Restart gives 4 * 0.25 = 1, Yoyo comes back from 4
// to 3, and Incremental adds a finished loop, 4 + 1 = 5. With three loops Yoyo ends on a forward
// leg, at 4, and Incremental at 3 * 4 = 12.
TEST_F(TweenTest, LoopsRestartYoyoAndIncremental) {
    struct Case {
        LoopType type;
        float atOneAndQuarter;  // linear 0 -> 4 over 1 s, three loops
        float atEnd;
    };
    for (Case c : {Case{LoopType::Restart, 1, 4}, Case{LoopType::Yoyo, 3, 4}, Case{LoopType::Incremental, 5, 12}}) {
        float v = 0;
        int steps = 0;
        Tweens::To([&] { return v; }, [&](float x) { v = x; }, 4.0f, 1.0f)
            .SetEase(Ease::Linear)
            .SetLoops(3, c.type)
            .OnStepComplete([&] { ++steps; });
        Step(1, 0.25);
        Step(1, 0.25);
        Step(1, 0.25);
        Step(1, 0.25);
        Step(1, 0.25);
        EXPECT_NEAR(v, c.atOneAndQuarter, 1e-5f) << static_cast<int>(c.type);
        Step(7, 0.25);
        EXPECT_EQ(v, c.atEnd) << static_cast<int>(c.type);
        EXPECT_EQ(steps, 3);
    }
}

TEST_F(TweenTest, YoyoLegIsAnExactTimeReversal) {
    float v = 0;
    std::vector<float> samples;
    Tweens::To([&] { return v; }, [&](float x) { v = x; }, 10.0f, 1.0f).SetLoops(2, LoopType::Yoyo);
    for (int i = 0; i < 8; ++i) {
        Step(1, 0.25);
        samples.push_back(v);
    }
    // OutQuad out and mirrored back: value at 1 + x equals value at 1 - x.
    EXPECT_EQ(samples[0], samples[6]);
    EXPECT_EQ(samples[1], samples[5]);
    EXPECT_EQ(samples[2], samples[4]);
    EXPECT_EQ(samples[3], 10.0f);
    EXPECT_EQ(samples[7], 0.0f);
}

// Zero loops count as one, and any negative number is stored as -1, meaning endless. Over the 120
// frames the short tween passes about 20 loops without completing.
TEST_F(TweenTest, LoopCountsAreNormalisedAndInfiniteNeverCompletes) {
    float v = 0;
    Tween zero = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).SetLoops(0);
    Tween many = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.1f).SetLoops(-7);
    EXPECT_EQ(zero.Loops(), 1);
    EXPECT_EQ(many.Loops(), -1);
    bool completed = false;
    many.OnComplete([&] { completed = true; });
    Step(120);
    many.Complete();  // infinite loops cannot complete
    // Even with completion asked for, an endless tween is only removed, and OnComplete stays
    // silent.
    many.Kill(true);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(many.IsActive());
}

TEST_F(TweenTest, DestroyedTargetKillsTheTweenWithoutCompleting) {
    Transform* t = MakeTransform();
    GameObject* go = t->gameObject;
    Tween tw = DOMoveX(t, 5, 1).OnComplete(Note("complete")).OnKill(Note("kill"));
    Step(5);
    // Destroy only marks the object, so the tween is still active until the next frame, the sixth,
    // carries out the removal. engine.DestroyImmediate, used in the next tests, doesn't wait.
    Destroy(go);
    EXPECT_TRUE(tw.IsActive());  // removal waits for the delayed-call point
    Step(1);
    EXPECT_FALSE(tw.IsActive());
    Step(70);
    EXPECT_EQ(events, std::vector<std::string>{"kill@6"});
    EXPECT_TRUE(Logged("tween.target"));
}

// The tween has already completed when its target goes, so the loss isn't logged and OnKill still
// fires exactly once.
TEST_F(TweenTest, DestroyingTheTargetFromItsOwnCompleteIsNoWarning) {
    Transform* t = MakeTransform();
    DOMoveX(t, 1, 0.1f).OnComplete([this, t] { engine.DestroyImmediate(t->gameObject); }).OnKill(Note("kill"));
    Step(10);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_FALSE(Logged("tween.target"));
}

TEST_F(TweenTest, ValueTweenWithATargetDiesWithIt) {
    Transform* t = MakeTransform();
    float v = 0;
    // A plain value tween has no object of its own. SetTarget ties it to the transform, so it ends
    // unfinished when that is destroyed.
    Tween tw = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f)
                   .SetTarget(t)
                   .OnComplete(Note("complete"));
    Step(2);
    engine.DestroyImmediate(t->gameObject);
    Step(70);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenTest, KillAndCompleteByTargetCountLiveTopLevelTweens) {
    Transform* t = MakeTransform();
    float v = 0;
    DOMoveX(t, 1, 1);
    DOScale(t, 2, 1).OnComplete(Note("scale.complete"));
    DOJump(t, {1, 0, 0}, 1, 1, 1);  // a sequence targeting the transform
    Tween untargeted = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f);
    Sequence seq = Tweens::Sequence().Append(DOMoveY(t, 3, 1));  // nested: not counted
    Step(1);
    EXPECT_TRUE(Tweens::IsTweening(t));
    // The three are the X move, the scale and the jump. The Y move has the same target but sits
    // inside seq, which has no target yet, so it is skipped.
    EXPECT_EQ(Tweens::Complete(t), 3);
    EXPECT_EQ(events, std::vector<std::string>{"scale.complete@1"});
    EXPECT_EQ(t->localScale().x, 2.0f);
    EXPECT_EQ(Tweens::Kill(t), 0);  // completed ones were autokilled
    EXPECT_TRUE(untargeted.IsActive());
    EXPECT_TRUE(seq.IsActive());
    // Once the sequence itself has the target it is found, and killing it with completion carries
    // the nested Y move to 3.
    seq.SetTarget(t);
    EXPECT_EQ(Tweens::Kill(t, true), 1);
    EXPECT_EQ(t->position().y, 3.0f);
}

// Ids needn't be unique: both tweens with 7 go in one call. The tween without an id matches
// neither call and is the one left.
TEST_F(TweenTest, KillByIdMatchesIntAndStringIds) {
    float v = 0;
    auto make = [&] { return Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f); };
    make().SetId(7);
    make().SetId(7);
    make().SetId("fx");
    make();
    EXPECT_EQ(Tweens::Kill(7), 2);
    EXPECT_EQ(Tweens::Kill(std::string("fx")), 1);
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 1);
}

TEST_F(TweenTest, TimeScaleZeroFreezesNormalTweensButNotIndependentOnes) {
    float scaled = 0, independent = 0;
    Tweens::To([&] { return scaled; }, [&](float x) { scaled = x; }, 1.0f, 0.5f);
    Tweens::To([&] { return independent; }, [&](float x) { independent = x; }, 1.0f, 0.5f).SetUpdate(true);
    Time::SetTimeScale(0);
    // Forty frames are about 0.67 s of unscaled time, enough for the independent tween's 0.5 s,
    // while the normal one gets no time.
    Step(40);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_EQ(independent, 1.0f);
    Time::SetTimeScale(1);
}

TEST_F(TweenTest, PauseHoldsAndPlayResumes) {
    float v = 0;
    Tween tw = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    Step(1, 0.25);
    tw.Pause();
    EXPECT_FALSE(tw.IsPlaying());
    // The paused second isn't made up later: v goes on from 0.25 and reaches 0.5 after one more
    // quarter second.
    Step(4, 0.25);
    EXPECT_NEAR(v, 0.25f, 1e-6f);
    tw.Play();
    Step(1, 0.25);
    EXPECT_NEAR(v, 0.5f, 1e-6f);
    // Restart writes the start value back at once, without waiting for a frame.
    tw.Restart();
    EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(tw.Elapsed(), 0.0f);
}

TEST_F(TweenTest, FromStartsAtTheGivenValueAtOnce) {
    Transform* t = MakeTransform({3, 0, 0});
    // The given value becomes the start and is applied at once, and the tween returns to where the
    // object stood, x = 3. The 0 passed as the end isn't where it lands.
    DOMoveX(t, 0, 1).From(TweenValue(-1.0f));
    EXPECT_EQ(t->position().x, -1.0f);
    Step(70);
    EXPECT_EQ(t->position().x, 3.0f);
    DOScale(t, 0.0f, 1).From();  // from the given end (0) back to the current scale
    EXPECT_EQ(t->localScale(), Vector3::zero());
    Step(70);
    EXPECT_EQ(t->localScale(), Vector3::one());
}

// Creates one zero-length tween from its first LateUpdate, in the normal or the late pass as
// chosen by late. The done flag stops later frames from creating more. target must be set before
// the first frame, since LateUpdate uses it.
struct LateMover : Component {
    Transform* target = nullptr;
    bool late = false;
    bool done = false;
    void LateUpdate() override {
        if (done) return;
        done = true;
        DOMoveX(target, 1, 0).SetUpdate(late ? UpdateType::Late : UpdateType::Normal);
    }
};

TEST_F(TweenTest, LateTweensRunInTheLatePass) {
    Transform* normal = MakeTransform();
    Transform* late = MakeTransform();
    auto* a = GameObject::Create("a")->AddComponent<LateMover>();
    a->target = normal;
    auto* b = GameObject::Create("b")->AddComponent<LateMover>();
    b->target = late;
    b->late = true;
    Step(1);
    EXPECT_EQ(normal->position().x, 0.0f);  // created after this frame's normal pass
    // The late pass runs after LateUpdate in the same frame, so this tween is created and finished
    // within frame 1.
    EXPECT_EQ(late->position().x, 1.0f);
    Step(1);
    EXPECT_EQ(normal->position().x, 1.0f);
}

TEST_F(TweenTest, ManySmallFramesEndLikeOneLongFrame) {
    auto run = [this](bool oneFrame) {
        events.clear();
        Transform* t = MakeTransform();
        int counter = 0;
        Sequence seq = Tweens::Sequence();
        seq.Append(DOMoveX(t, 3, 0.7f))
            .Append(DOMoveY(t, -2, 1.3f).SetEase(Ease::OutBack))
            .Join(DOScale(t, 2, 0.4f))
            .AppendCallback([this] { events.push_back("cb"); })
            .AppendInterval(0.3f)
            .Insert(0.5f, Tweens::To([&counter] { return counter; }, [&counter](int x) { counter = x; }, 9, 0.5f))
            .SetLoops(3, LoopType::Yoyo)
            .OnStepComplete([this] { events.push_back("step"); })
            .OnComplete([this] { events.push_back("done"); });
        Transform* jumper = MakeTransform();
        Tween jump = DOJump(jumper, {2, 1, 0}, 1.5f, 3, 2.2f);
        if (oneFrame) {
            Tweens::SetTimeScale(30);
            Step(1, 1.0 / 3);
            Tweens::SetTimeScale(1);
        } else {
            Step(600);
        }
        EXPECT_FALSE(seq.IsActive());
        EXPECT_FALSE(jump.IsActive());
        EXPECT_EQ(jumper->position(), Vector3(2, 1, 0));
        return std::make_tuple(t->position(), t->localScale(), counter, events);
    };
    auto small = run(false);
    auto big = run(true);
    // Compared exactly: the result mustn't depend on how time is cut into frames. The third Yoyo
    // leg runs forward, so x and y rest on their ends, 3 and -2.
    EXPECT_EQ(std::get<0>(small), std::get<0>(big));
    EXPECT_EQ(std::get<0>(small), Vector3(3, -2, 0));
    EXPECT_EQ(std::get<1>(small), std::get<1>(big));
    EXPECT_EQ(std::get<2>(small), std::get<2>(big));
    // One long frame must still fire the callback and the step once per leg, in order, instead of
    // jumping straight to "done".
    EXPECT_EQ(std::get<3>(small), std::get<3>(big));
    EXPECT_EQ(std::get<3>(small),
              (std::vector<std::string>{"cb", "step", "cb", "step", "cb", "step", "done"}));
}

}  // namespace
}  // namespace eng::test
