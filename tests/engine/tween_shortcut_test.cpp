/*
 * Checks the shortcuts that move, jump, shake, punch, rotate or follow a path on a transform or UI
 * rectangle, and the step generator behind shakes. The fixture's engine advances the tweens, and
 * the tests then read the object's own properties rather than the tween. Landing points are mostly
 * compared exactly, while values read part way get a small tolerance.
 */
#include <cmath>
#include <vector>

#include "engine/core/random.h"
#include "engine/tween/shake_steps.h"
#include "tween_fixture.h"

namespace eng::test {
namespace {

TEST_F(TweenTest, SingleAxisMovesOnOneTransformCoexist) {
    Transform* t = MakeTransform({1, 1, 5});
    DOMoveX(t, 4, 0.5f);
    DOMoveY(t, -2, 1.0f).SetEase(Ease::Linear);
    // Thirty frames are 0.5 s: X is done, and the linear Y move is half way, at 1 - 3 * 0.5 =
    // -0.5.
    Step(30);
    EXPECT_EQ(t->position().x, 4.0f);
    EXPECT_NEAR(t->position().y, -0.5f, 1e-4f);
    Step(30);
    EXPECT_EQ(t->position(), Vector3(4, -2, 5));
}

TEST_F(TweenTest, MovesWorkInWorldAndLocalSpace) {
    Transform* parent = MakeTransform({10, 0, 0});
    Transform* child = GameObject::Create("child", parent)->transform();
    DOMove(child, {12, 1, 0}, 0.25f);
    Step(20);
    // The parent stands at x = 10, so world x 12 is local x 2.
    EXPECT_NEAR(child->localPosition().x, 2, 1e-5f);
    DOLocalMove(child, {0, 0, 0}, 0.25f).SetRelative();  // relative: end = start + 0
    // Both tweens write the local position. The relative one holds it at its start, and the Y
    // move, made second, still has to reach 3.
    DOLocalMoveY(child, 3, 0.25f);
    Step(20);
    EXPECT_NEAR(child->position().x, 12, 1e-5f);
    EXPECT_EQ(child->localPosition().y, 3.0f);
}

TEST_F(TweenTest, JumpLandsOnTheTargetAndPeaksOncePerHop) {
    Transform* t = MakeTransform({0, 0, 0});
    Sequence jump = DOJump(t, {4, 1, 0}, 2, 2, 1.0f);
    std::vector<float> ys;
    float xAtHalf = 0;
    for (int i = 0; i < 120 && jump.IsActive(); ++i) {
        Step(1, 1.0 / 120);
        ys.push_back(t->position().y);
        if (i == 59) xAtHalf = t->position().x;
    }
    EXPECT_EQ(t->position(), Vector3(4, 1, 0));
    // Iteration 59 ends at 0.5 s, where OutQuad gives 0.75, so x is 3 instead of 2.
    EXPECT_NEAR(xAtHalf, 4 * 0.75f, 1e-3f);  // the sequence's OutQuad warps the whole jump
    int peaks = 0;
    float highest = 0;
    for (size_t i = 1; i + 1 < ys.size(); ++i) {
        // Strictly above the sample before but only at least equal to the one after, so a flat top
        // of two equal samples counts once.
        if (ys[i] > ys[i - 1] && ys[i] >= ys[i + 1]) ++peaks;
        highest = std::max(highest, ys[i]);
    }
    EXPECT_EQ(peaks, 2);
    EXPECT_GT(highest, 2.0f);  // a hop of 2 above a baseline drifting up to 1
    EXPECT_LT(highest, 3.0f);
}

TEST_F(TweenTest, RelativeJumpIsOffsetFromTheStart) {
    Transform* t = MakeTransform({1, 2, 0});
    DOLocalJump(t, {1, -1, 0}, 1, 3, 0.5f).SetRelative();
    Step(40);
    EXPECT_EQ(t->localPosition(), Vector3(2, 1, 0));
}

TEST(ShakeSteps, ShakeStructureFollowsVibratoDurationAndFade) {
    // A fixed seed makes the random directions repeat from run to run.
    Random::InitState(7);
    ShakeSteps s = ShakeSteps::Shake(0.5f, {2, 2, 2}, false, 10, 90, true);
    ASSERT_EQ(s.offsets.size(), 5u);  // max(2, trunc(10 × 0.5))
    ASSERT_EQ(s.durations.size(), 5u);
    EXPECT_EQ(s.offsets.back(), Vector3::zero());
    float sum = 0;
    for (size_t i = 0; i < s.durations.size(); ++i) {
        sum += s.durations[i];
        if (i > 0) {
            EXPECT_GT(s.durations[i], s.durations[i - 1]);  // fade-out: later segments longer
        }
    }
    EXPECT_NEAR(sum, 0.5f, 1e-6f);
    // Strength 2 over 5 steps drops by 0.4 each time: 2, 1.6, 1.2, 0.8. The last offset is left
    // out because it is zero, to end the shake at its start.
    for (size_t i = 0; i + 1 < s.offsets.size(); ++i)
        EXPECT_NEAR(s.offsets[i].magnitude(), 2 - 0.4f * static_cast<float>(i), 1e-4f);  // decays by m / N

    ShakeSteps flat = ShakeSteps::Shake(0.1f, {1, 1, 1}, false, 10, 90, false);
    ASSERT_EQ(flat.offsets.size(), 2u);  // never fewer than two
    EXPECT_EQ(flat.durations[0], flat.durations[1]);

    ShakeSteps axis = ShakeSteps::Shake(1, {0, 3, 0}, true, 10, 90, true);
    for (Vector3 o : axis.offsets) {
        EXPECT_NEAR(o.x, 0, 1e-6f);  // a vector strength limits each axis
        EXPECT_NEAR(o.z, 0, 1e-6f);
        EXPECT_LE(std::fabs(o.y), 3 + 1e-5f);
    }
}

TEST_F(TweenTest, ShakeMovesAroundAndReturnsToTheStart) {
    Random::InitState(3);
    Transform* t = MakeTransform({1, 2, 3});
    Tween shake = DOShakePosition(t, 0.5f, 0.4f).SetEase(Ease::InBack);  // the ease is forced linear
    float furthest = 0;
    // Forty frames are about 0.67 s, past the 0.5 s shake, so the last reading is the resting
    // position. The distance limit is checked on every frame.
    for (int i = 0; i < 40; ++i) {
        Step(1);
        furthest = std::max(furthest, Vector3::Distance(t->position(), {1, 2, 3}));
        EXPECT_LE(Vector3::Distance(t->position(), {1, 2, 3}), 0.4f + 1e-4f);
    }
    EXPECT_GT(furthest, 0.1f);
    EXPECT_EQ(t->position(), Vector3(1, 2, 3));
    EXPECT_FALSE(shake.IsActive());
    EXPECT_FALSE(DOShakeScale(t, 0, 1).IsActive());  // no duration, no tween

    DOPunchScale(t, {0.2f, 0.2f, 0}, 0.3f);
    Step(30);
    EXPECT_EQ(t->localScale(), Vector3::one());
}

TEST_F(TweenTest, PathRunsAtConstantSpeedFromTheCurrentPosition) {
    Transform* t = MakeTransform({0, 0, 0});
    // A length of 4 in 4 s is one unit per second. At 2 s the first unit has gone along x and the
    // second up y, giving (1, 1, 0).
    DOPath(t, {{1, 0, 0}, {1, 3, 0}}, 4).SetEase(Ease::Linear);  // current point prepended, length 4
    Step(1, 0.25);
    Step(1, 0.25);
    EXPECT_NEAR(t->position().x, 0.5f, 1e-5f);
    Step(6, 0.25);
    EXPECT_NEAR(t->position().x, 1, 1e-5f);
    EXPECT_NEAR(t->position().y, 1, 1e-5f);
    Step(8, 0.25);
    EXPECT_EQ(t->position(), Vector3(1, 3, 0));

    // Already on the first waypoint: nothing is prepended, so the run is the same length.
    Transform* u = MakeTransform({0, 0, 0});
    DOPath(u, {{0, 0, 0}, {2, 0, 0}}, 1).SetEase(Ease::Linear);
    Step(1, 0.25);
    Step(1, 0.25);
    EXPECT_NEAR(u->position().x, 1, 1e-5f);
}

TEST_F(TweenTest, UiRectangleShortcutsAndRotation) {
    RectTransform* rt = GameObject::Create("ui", nullptr, true)->rectTransform();
    // Two loops of 1 s need eight steps of 0.25 s. The size tween is over after the first two, so
    // it is checked in between.
    DOAnchorPosY(rt, 357, 1).SetLoops(2, LoopType::Yoyo);
    DOSizeDelta(rt, {300, 50}, 0.5f);
    Step(1, 0.25);
    Step(1, 0.25);
    EXPECT_EQ(rt->sizeDelta, Vector2(300, 50));
    Step(6, 0.25);
    EXPECT_EQ(rt->anchoredPosition, Vector2(0, 0));  // yoyo came back

    Transform* t = MakeTransform();
    DORotate(t, {0, 0, 15}, 0.15f);
    // Twelve frames are 0.2 s, enough to finish a turn of 0.15 s.
    Step(12);
    EXPECT_EQ(t->eulerAngles().z, 15.0f);
}

}  // namespace
}  // namespace eng::test
