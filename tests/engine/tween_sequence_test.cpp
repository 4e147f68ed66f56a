/*
 * Checks how a sequence lays child tweens, gaps and callbacks on one timeline and then plays it
 * through delays, loops, eases and nesting. A typical case builds the sequence, steps frames of an
 * eighth of a second and compares the events recorded by Note with an expected list. A timeline
 * position times 8 gives the frame it fires in, so 0.75 s is frame 6, while position 0 fires in
 * frame 1. Building comes before the first step, since a sequence that has updated takes no more
 * entries.
 */
#include <string>
#include <vector>

#include "tween_fixture.h"

namespace eng::test {
namespace {

using Events = std::vector<std::string>;

// Frames of 0.125 s, so frame k ends at k / 8 seconds exactly.
constexpr double kEighth = 0.125;

TEST_F(TweenTest, SequencePlacesAppendJoinInsertIntervalAndCallbacks) {
    Transform* t = MakeTransform();
    float v = 0;
    Sequence seq = Tweens::Sequence();
    // Append starts at the current end, Join at the last entry's start and Insert at its own time.
    // The 1.5 s total therefore comes from the inserted Y move, not from the appended part, which
    // ends at 0.75 s.
    seq.Append(DOMoveX(t, 1, 0.5f).SetEase(Ease::Linear).OnStart(Note("x.start")))  // 0 .. 0.5
        .Join(Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.5f))  // 0 .. 0.5
        .AppendInterval(0.25f)                                                      // .. 0.75
        .AppendCallback(Note("appended"))                                           // 0.75
        .Insert(1.0f, DOMoveY(t, 2, 0.5f).OnStart(Note("y.start")))                 // 1 .. 1.5
        .InsertCallback(0.25f, Note("inserted"))
        .JoinCallback(Note("joined"))  // last insert time: 0.25
        .OnComplete(Note("complete"));
    EXPECT_EQ(seq.Duration(), 1.5f);
    Step(2, kEighth);
    EXPECT_NEAR(t->position().x, 0.5f, 1e-6f);
    EXPECT_NEAR(v, 0.75f, 1e-6f);  // joined, default OutQuad at half time
    Step(2, kEighth);
    EXPECT_EQ(t->position().x, 1.0f);
    t->SetPosition({1, 7, 0});  // the Y move reads its start when the timeline reaches it
    Step(6, kEighth);
    // Ten frames are 1.25 s, half way through the Y move, where OutQuad gives 0.75: 7 - 5 * 0.75 =
    // 3.25. A start read at creation would have been 0.
    EXPECT_NEAR(t->position().y, 7 + (2 - 7) * 0.75f, 1e-5f);
    Step(2, kEighth);
    EXPECT_EQ(t->position().y, 2.0f);
    EXPECT_EQ(events, (Events{"x.start@1", "inserted@2", "joined@2", "appended@6", "y.start@8", "complete@12"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, PrependShiftsEverythingAndNestedTweensLeaveTheActiveList) {
    float a = 0, b = 0;
    Tween ta = Tweens::To([&] { return a; }, [&](float x) { a = x; }, 1.0f, 0.5f).OnStart(Note("a"));
    Tween tb = Tweens::To([&] { return b; }, [&](float x) { b = x; }, 1.0f, 0.25f).OnStart(Note("b"));
    // Each prepend pushes what is already there to a later time, so the last one added runs first:
    // the interval moves a to 0.25, then b moves it to 0.5. The callback has no length and shifts
    // nothing.
    Sequence seq = Tweens::Sequence().Append(ta).PrependInterval(0.25f).Prepend(tb).PrependCallback(Note("first"));
    EXPECT_EQ(seq.Duration(), 1.0f);  // b 0..0.25, interval, a 0.5..1
    // Only the sequence is counted; ta and tb now run as parts of it.
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 1);
    ta.Kill();  // ignored for nested tweens
    Step(8, kEighth);
    EXPECT_EQ(events, (Events{"b@1", "first@1", "a@4"}));  // equal starts keep the order added
    EXPECT_EQ(a, 1.0f);
}

TEST_F(TweenTest, NestedDelayFoldsIntoItsStart) {
    float v = 0;
    Sequence seq = Tweens::Sequence().Append(
        Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.5f).SetDelay(0.25f).OnStart(Note("v")));
    seq.JoinCallback(Note("joined"));  // the folded start is the last insert time
    EXPECT_EQ(seq.Duration(), 0.75f);
    Step(6, kEighth);
    EXPECT_EQ(events, (Events{"v@2", "joined@2"}));
}

// One loop lasts 0.5 s with its delay, so the callback comes at 0.25 s and again at 0.5 + 0.25 =
// 0.75 s, frames 2 and 6.
TEST_F(TweenTest, SequenceDelayRepeatsEveryLoop) {
    Sequence seq = Tweens::Sequence().AppendCallback(Note("cb")).AppendInterval(0.25f).SetDelay(0.25f).SetLoops(2);
    Step(8, kEighth);
    EXPECT_EQ(events, (Events{"cb@2", "cb@6"}));
    EXPECT_FALSE(seq.IsActive());
}

// The second loop covers 0.5 to 1 s. Restart meets the callback at 0.625 s, frame 5; Yoyo runs
// back from the end and meets it at 1 - 0.125 = 0.875 s, frame 7.
TEST_F(TweenTest, SequenceCallbacksFireOnBothLegsOfAYoyo) {
    struct Case {
        LoopType type;
        std::vector<int> frames;  // counted from the sequence's creation
    };
    // A callback at 0.125 in a 0.5 s sequence, two loops.
    for (const Case& c : {Case{LoopType::Restart, {1, 5}}, Case{LoopType::Yoyo, {1, 7}}}) {
        events.clear();
        // Both cases share one engine whose frame count keeps rising, so the expected frames are
        // offsets from here.
        auto base = static_cast<int>(Time::frameCount());
        Tweens::Sequence().InsertCallback(0.125f, Note("cb")).AppendInterval(0.375f).SetLoops(2, c.type);
        Step(8, kEighth);
        Events want;
        for (int f : c.frames) want.push_back("cb@" + std::to_string(base + f));
        EXPECT_EQ(events, want) << static_cast<int>(c.type);
    }
}

TEST_F(TweenTest, YoyoSequencePlaysItsChildrenBackwards) {
    Transform* t = MakeTransform();
    Tweens::Sequence()
        .Append(DOMoveX(t, 2, 0.5f).SetEase(Ease::Linear))
        .Append(DOMoveY(t, 4, 0.5f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    Step(6, kEighth);  // 0.75 s: half way through the Y move
    EXPECT_EQ(t->position().x, 2.0f);
    EXPECT_NEAR(t->position().y, 4.0f * 0.5f, 1e-6f);
    Step(8, kEighth);  // 1.75 s: Y undone, half way back through X
    EXPECT_EQ(t->position().y, 0.0f);
    EXPECT_NEAR(t->position().x, 1.0f, 1e-6f);
    Step(2, kEighth);
    EXPECT_EQ(t->position(), Vector3::zero());
}

// Complete jumps to the end without a frame being stepped, hence the @0. The nested tween takes
// its end value and reports completion before its parent does, but its start callback stays
// silent.
TEST_F(TweenTest, CompleteSkipsSequenceCallbacksButNotNestedCompletes) {
    float v = 0;
    Sequence seq = Tweens::Sequence()
                       .AppendCallback(Note("seq.cb"))
                       .Append(Tweens::To([&] { return v; }, [&](float x) { v = x; }, 5.0f, 1.0f)
                                   .OnStart(Note("nested.start"))
                                   .OnComplete(Note("nested.complete")))
                       .OnComplete(Note("complete"));
    seq.Complete();
    EXPECT_EQ(v, 5.0f);
    EXPECT_EQ(events, (Events{"nested.complete@0", "complete@0"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, AddsAfterTheSequenceUpdatedAreIgnored) {
    float v = 0;
    Sequence seq = Tweens::Sequence().AppendInterval(1).OnComplete(Note("seq"));
    Step(1);
    Tween late = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.25f);
    // Neither call changes the sequence, and late stays a top-level tween that the engine updates
    // by itself.
    seq.Append(late).AppendCallback(Note("late"));
    EXPECT_EQ(seq.Duration(), 1.0f);
    Step(70);
    EXPECT_EQ(v, 1.0f);  // still ran on its own
    EXPECT_EQ(events, Events{"seq@60"});
}

TEST_F(TweenTest, EmptySequenceIsKilledButIntervalWithCallbackRuns) {
    Sequence empty = Tweens::Sequence();
    Tweens::Sequence().AppendInterval(0.25f).OnComplete(Note("timer"));
    Step(2, kEighth);
    EXPECT_FALSE(empty.IsActive());
    EXPECT_EQ(events, Events{"timer@2"});
}

TEST_F(TweenTest, DestroyedChildIsDroppedAndTheSequenceGoesOn) {
    Transform* doomed = MakeTransform();
    Transform* kept = MakeTransform();
    Sequence seq = Tweens::Sequence()
                       .Append(DOMoveX(doomed, 1, 0.5f).OnComplete(Note("doomed")))
                       .Join(DOMoveX(kept, 1, 0.5f).OnComplete(Note("kept")))
                       .OnComplete(Note("seq"));
    Step(1, kEighth);
    // Four frames finish the surviving half-second move. The destroyed one never reports
    // completion, and its loss is logged under "tween.target".
    engine.DestroyImmediate(doomed->gameObject);
    Step(3, kEighth);
    EXPECT_EQ(kept->position().x, 1.0f);
    EXPECT_EQ(events, (Events{"kept@4", "seq@4"}));
    EXPECT_TRUE(Logged("tween.target"));

    Transform* only = MakeTransform();
    Sequence lone = Tweens::Sequence().Append(DOMoveX(only, 1, 0.5f));
    Step(1, kEighth);
    engine.DestroyImmediate(only->gameObject);
    Step(1, kEighth);
    EXPECT_FALSE(lone.IsActive());  // its only child went and there is nothing else to run
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, RelativeSequenceMakesItsChildrenRelative) {
    Transform* t = MakeTransform({1, 1, 0});
    Tweens::Sequence().Append(DOMoveX(t, 2, 0.25f)).Append(DOMoveY(t, -1, 0.25f)).SetRelative();
    Step(4, kEighth);
    // Both ends are read as offsets from the start (1, 1, 0): x is 1 + 2 = 3 and y is 1 - 1 = 0.
    EXPECT_EQ(t->position(), Vector3(3, 0, 0));
}

TEST_F(TweenTest, SequenceEaseWarpsItsTimeline) {
    float v = 0;
    Tweens::Sequence()
        .Append(Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).SetEase(Ease::Linear))
        .SetEase(Ease::InQuad);
    Step(4, kEighth);
    // Half of the 1 s has passed, and InQuad turns that into timeline position 0.25, which the
    // linear child passes on unchanged.
    EXPECT_NEAR(v, 0.25f, 1e-6f);
}

TEST_F(TweenTest, NestedSequencesRunInsideTheirParent) {
    float v = 0;
    Sequence inner = Tweens::Sequence()
                         .AppendInterval(0.25f)
                         .Append(Tweens::To([&] { return v; }, [&](float x) { v = x; }, 2.0f, 0.25f))
                         .AppendCallback(Note("inner"));
    Tweens::Sequence().AppendCallback(Note("outer")).Append(inner).SetLoops(2);
    Step(8, kEighth);
    // The second loop starts in the frame the first one ends.
    EXPECT_EQ(events, (Events{"outer@1", "inner@4", "outer@4", "inner@8"}));
    EXPECT_EQ(v, 2.0f);
}

}  // namespace
}  // namespace eng::test
