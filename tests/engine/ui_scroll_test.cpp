/*
 * Drives a ScrollRect with simulated touches, frame by frame, and checks where the content ends
 * up. A drag takes a press, a first move long enough to start it, further moves that shift the
 * content, and a release that may leave it moving. A positive contentY() means the content has
 * moved up and the view shows lower parts; its normal range is 0 to 3000 - 1000 = 2000. A listener
 * records each reported value with its frame number. The last test looks instead at the text
 * commands that reach the device under masks.
 */
#include <cmath>
#include <vector>

#include "engine/core/time.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace eng::test {
namespace {

// An 800x1000 view in the canvas centre (screen x 140..940, y 460..1460) over a 3000-unit tall
// content whose top starts at the view's top, holding one button near the top.
class ScrollTest : public UITest {
protected:
    // The content is stretched across the view's width and hung from its top edge, so
    // anchoredPosition.y is the scroll offset. The button hangs 200 below that edge: 1460 - 200 =
    // 1260, kButton's y while nothing is scrolled. The closing Step() lets the layout settle and
    // the first report go out before a test starts.
    ScrollTest() {
        view = Box("View", canvasObject->transform(), {}, {800, 1000});
        view->AddComponent<RectMask2D>();
        scroll = view->AddComponent<ScrollRect>();
        auto* c = GameObject::Create("Content", view->transform(), true)->rectTransform();
        c->anchorMin = {0, 1};
        c->anchorMax = {1, 1};
        c->pivot = {0.5f, 1};
        c->sizeDelta = {0, 3000};
        content = c;
        scroll->content = c;
        scroll->horizontal = false;
        auto* b = MakeButton("Button", c, {}, &clicks);
        auto* brt = b->gameObject->rectTransform();
        brt->anchorMin = brt->anchorMax = {0.5f, 1};
        brt->anchoredPosition = {0, -200};
        scroll->onValueChanged.AddListener([this](Vector2 v) {
            values.push_back(v);
            frames.push_back(Time::frameCount());
        });
        Step();
    }
    float contentY() const { return content->anchoredPosition.y; }

    static constexpr Vector2 kButton{540, 1260};
    GameObject* view = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    int clicks = 0;
    std::vector<Vector2> values;
    std::vector<uint64_t> frames;
};

// The limit is inclusive: 10 pixels start a drag and take the click away from the button, while 9
// still count as a tap, upwards or downwards.
TEST_F(ScrollTest, DragOfTenPixelsCancelsTheClickNineDoesNot) {
    struct Case {
        float distance;
        int wantClicks;
    };
    for (Case c : {Case{9, 1}, Case{10, 0}, Case{-9, 1}, Case{-10, 0}}) {
        SCOPED_TRACE(c.distance);
        clicks = 0;
        Press(kButton);
        Move({kButton.x, kButton.y + c.distance});
        Release();
        EXPECT_EQ(clicks, c.wantClicks);
        // Clears speed and offset so that the next case finds the button under kButton again.
        scroll->StopMovement();
        content->anchoredPosition = eng::Vector2{};
        Step();
    }
}

TEST_F(ScrollTest, DragMovesContentAndReportsEachFrameAtMostOnce) {
    values.clear();
    frames.clear();
    Press(kButton);
    Move({kButton.x, kButton.y + 20});  // the drag starts here, from this point
    EXPECT_FLOAT_EQ(contentY(), 0);
    Move({kButton.x, kButton.y + 70});
    EXPECT_FLOAT_EQ(contentY(), 50);
    // Two moves within one frame: the content follows the last position, 90 - 20 = 70.
    host.PointerMove({kButton.x, kButton.y + 80});
    host.PointerMove({kButton.x, kButton.y + 90});
    Step();
    EXPECT_FLOAT_EQ(contentY(), 70);
    Release();
    ASSERT_FALSE(values.empty());
    for (size_t i = 1; i < frames.size(); ++i) EXPECT_NE(frames[i], frames[i - 1]);
    EXPECT_LT(values.back().y, 1.0f);  // moved down from the top
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollTest, DisablingMidDragStopsItForTheRestOfThePress) {
    Press(kButton);
    Move({kButton.x, kButton.y + 20});
    Move({kButton.x, kButton.y + 70});
    ASSERT_FLOAT_EQ(contentY(), 50);
    scroll->SetEnabled(false);
    Move({kButton.x, kButton.y + 170});
    EXPECT_FLOAT_EQ(contentY(), 50);
    EXPECT_FALSE(scroll->dragging());
    EXPECT_EQ(scroll->velocity(), Vector2{});
    scroll->SetEnabled(true);
    Move({kButton.x, kButton.y + 270});
    EXPECT_FLOAT_EQ(contentY(), 50) << "the press that was cut off stays dead";
    Release();
    StepSeconds(1);
    // Read after a second of idle frames rather than assumed to be 50, so the new drag is measured
    // from where the content really lies.
    float rest = contentY();
    Press(kButton);
    Move({kButton.x, kButton.y + 20});
    Move({kButton.x, kButton.y + 120});
    EXPECT_FLOAT_EQ(contentY(), rest + 100) << "a new press drags again";
    Release();
}

TEST_F(ScrollTest, DisabledViewPassesNewPressesToTheNextDragHandlerUp) {
    auto* outer = canvasObject->AddComponent<ScrollRect>();
    outer->content = view->rectTransform();
    outer->horizontal = false;
    // Without limits the view follows the pointer one to one, so the offset is exactly 120 - 20 =
    // 100.
    outer->movementType = ScrollRect::MovementType::Unrestricted;
    scroll->SetEnabled(false);
    Step();
    Press(kButton);
    Move({kButton.x, kButton.y + 20});
    Move({kButton.x, kButton.y + 120});
    EXPECT_FLOAT_EQ(view->rectTransform()->anchoredPosition.y, 100);
    EXPECT_FLOAT_EQ(contentY(), 0);
    Release();
}

TEST_F(ScrollTest, PullingPastTheEdgeStretchesLikeARubberBandAndSpringsBack) {
    Press(kButton);
    Move({kButton.x, kButton.y - 20});
    Move({kButton.x, kButton.y - 220});  // 200 units past the top edge
    // Held 200 past the edge, the content shows only the band's stretch.
    EXPECT_NEAR(contentY(), -(1 - 1 / (200 * 0.55f / 1000 + 1)) * 1000, 1e-3);
    Release();
    float prev = contentY();
    for (int i = 0; i < 180; ++i) {
        Step();
        EXPECT_GE(contentY(), prev);  // moves back without overshooting
        EXPECT_LE(contentY(), 0);
        prev = contentY();
    }
    EXPECT_NEAR(contentY(), 0, 0.01);
    EXPECT_EQ(scroll->velocity(), Vector2{});
}

TEST_F(ScrollTest, FlingCarriesOnAndDecelerates) {
    Press(kButton);
    Move({kButton.x, kButton.y + 20});
    // Five steady moves of 40 per frame build up the speed that the release leaves behind. The
    // content then stands near 200, far from its lower limit of 2000.
    for (int i = 1; i <= 5; ++i) Move({kButton.x, kButton.y + 20 + 40.0f * i});
    Release();
    float v0 = scroll->velocity().y;
    EXPECT_GT(v0, 0);
    float y0 = contentY();
    Step(10);
    EXPECT_GT(contentY(), y0);
    EXPECT_LT(scroll->velocity().y, v0);
}

TEST_F(ScrollTest, InertiaRunsOnUnscaledTime) {
    Time::SetTimeScale(0);
    Step();
    scroll->SetVelocity({0, 600});
    float y0 = contentY();
    Step();
    EXPECT_GT(contentY(), y0);
}

TEST_F(ScrollTest, VerticalNormalizedPosition) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(contentY(), 2000);  // content bottom on the view bottom
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(contentY(), 1000);

    // Content shorter than the view counts as padded to the view's size around its pivot.
    content->sizeDelta.y = 600;
    // Padded downwards from its top pivot, the content grows from 600 to 1000 and covers the view
    // exactly. No range is left to divide by, and the result is 0. At -100 the padded bottom hangs
    // below the view's, and the result is 1.
    content->anchoredPosition.y = 0;
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    content->anchoredPosition.y = -100;
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
}

// Scrolling halfway lifts the button from y 1260 to 2260, while the view ends at 1460. One tap
// lands above the view, the other where the button was before.
TEST_F(ScrollTest, ContentOutsideTheViewIsClippedAndCannotBeClicked) {
    scroll->SetVerticalNormalizedPosition(0.5f);  // the button is scrolled far above the view
    Step();
    Tap({kButton.x, kButton.y + 400});
    Tap(kButton);
    EXPECT_EQ(clicks, 0);
}

// Switching the object off and on enables the scroll view anew, which causes one report although
// the position is the same.
TEST_F(ScrollTest, ValueChangedFiresOnTheFirstLateHookAfterEnable) {
    values.clear();
    view->SetActive(false);
    view->SetActive(true);
    Step();
    EXPECT_EQ(values.size(), 1u);
    Step();
    EXPECT_EQ(values.size(), 1u) << "nothing changed";
}

// Text is rasterised by the device, so it cannot be cut as geometry: it carries the mask's
// screen rectangle instead, and a label with nothing inside the mask is not drawn at all.
TEST_F(ScrollTest, TextUnderTheMaskCarriesItsClipTextOutsideAnyMaskNone) {
    auto label = [](const std::string& s, Transform* parent, Vector2 pos, Vector2 size) {
        auto* go = Box(s, parent, pos, size, false);
        // Offsets count from the parent's top centre. For the content that is screen y 1460, so
        // "inside" sits at 1060 and "beyond" at 1860.
        go->rectTransform()->anchorMin = go->rectTransform()->anchorMax = {0.5f, 1};
        go->AddComponent<Text>()->text = s;
    };
    label("inside", content, {0, -400}, {400, 60});
    label("straddling", content, {0, 0}, {400, 60});  // centred on the view's top edge
    label("beyond", content, {0, 400}, {400, 60});
    auto* nested = Box("Nested", content, {0, 300}, {400, 200}, false);  // a mask wholly above the view
    nested->rectTransform()->anchorMin = nested->rectTransform()->anchorMax = {0.5f, 1};
    nested->AddComponent<RectMask2D>();
    label("nested", nested->transform(), {0, -100}, {400, 200});  // fills the nested mask
    label("free", canvasObject->transform(), {0, 0}, {400, 60});
    Step();

    const HeadlessDevice& d = host.device();
    for (const char* name : {"inside", "straddling"}) {
        SCOPED_TRACE(name);
        const DrawCommand* text = d.FindText(name);
        ASSERT_NE(text, nullptr);
        ASSERT_TRUE(text->clip.has_value());
        // The clip is the whole view in screen pixels, from 540 - 400 and 960 - 500, even for the
        // label that lies fully inside it.
        EXPECT_FLOAT_EQ(text->clip->x, 140);
        EXPECT_FLOAT_EQ(text->clip->y, 460);
        EXPECT_FLOAT_EQ(text->clip->width, 800);
        EXPECT_FLOAT_EQ(text->clip->height, 1000);
    }
    EXPECT_GT(d.FindText("straddling")->box.yMax(), 1460) << "partly outside, so left for the device to cut";
    EXPECT_EQ(d.CountText("beyond"), 0);
    EXPECT_EQ(d.CountText("nested"), 0) << "the two masks leave no area";
    ASSERT_NE(d.FindText("free"), nullptr);
    EXPECT_FALSE(d.FindText("free")->clip.has_value());

    view->GetComponent<RectMask2D>()->SetEnabled(false);
    Step();
    ASSERT_NE(d.FindText("inside"), nullptr);
    EXPECT_FALSE(d.FindText("inside")->clip.has_value()) << "a reused command drops last frame's clip";
}

}  // namespace
}  // namespace eng::test
