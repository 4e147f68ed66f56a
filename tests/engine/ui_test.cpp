/*
 * Checks how clicks travel from the pointer to the handlers: first the listener list on its own,
 * then hit tests and dispatch on real canvases. A tap finds the topmost graphic under the pointer,
 * goes up from it to an object that handles the event, and clicks if press and release agree on
 * that object. Handlers write to local counters or logs, which show who was reached and in what
 * order. The pointer helpers run a frame after each change, so results can be read as soon as they
 * return.
 */
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/ui_event.h"
#include "ui_fixture.h"

namespace eng::test {
namespace {

// RemoveAllListeners drops 1 and 2 but not the persistent listener. listenerCount() leaves
// persistent ones out: two callbacks run, yet it returns 1.
TEST(UIEventTest, ReplacingListenersLeavesExactlyOneAndKeepsPersistentOnes) {
    UIEvent<> e;
    std::vector<int> calls;
    e.AddPersistentListener([&] { calls.push_back(0); });
    e.AddListener([&] { calls.push_back(1); });
    e.AddListener([&] { calls.push_back(2); });
    e.RemoveAllListeners();
    e.AddListener([&] { calls.push_back(3); });
    e.Invoke();
    EXPECT_EQ(e.listenerCount(), 1);
    EXPECT_EQ(calls, (std::vector<int>{0, 3}));
}

// Each Invoke works on the listeners present when it starts. Invoke(1) gives 1 and 11, although
// the first listener removes itself and adds another; Invoke(2) finds the second and the added
// one, giving 12 and 102.
TEST(UIEventTest, ChangesDuringAnInvokeApplyToTheNextOne) {
    UIEvent<int> e;
    std::vector<int> calls;
    int self = 0;
    // The lambda captures self by reference because the id exists only once AddListener has
    // returned.
    self = e.AddListener([&](int v) {
        calls.push_back(v);
        e.RemoveListener(self);  // removing itself mid-call is safe
        e.AddListener([&](int w) { calls.push_back(100 + w); });
    });
    e.AddListener([&](int v) { calls.push_back(10 + v); });
    e.Invoke(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 11}));
    e.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{1, 11, 12, 102}));
}

TEST_F(UITest, ClickNeedsPressAndReleaseOverTheButton) {
    int clicks = 0;
    MakeButton("b", canvasObject->transform(), {}, &clicks);
    Step();
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);

    Press(kCentre);
    // The button is 200 wide, so 300 to the side is well past its edge at 100.
    Move({kCentre.x + 300, kCentre.y});
    Release();
    EXPECT_EQ(clicks, 1) << "released away from the button";

    Press({kCentre.x + 300, kCentre.y});
    Move(kCentre);
    Release();
    EXPECT_EQ(clicks, 1) << "pressed away from the button";
}

// Both buttons cover the same area, the later one on top. The summed counters show that a disabled
// button neither fires nor lets the click through to the one below.
TEST_F(UITest, NonInteractableButtonSwallowsTheClick) {
    int below = 0, top = 0;
    MakeButton("below", canvasObject->transform(), {}, &below);
    Button* b = MakeButton("top", canvasObject->transform(), {}, &top);
    b->interactable = false;
    Step();
    Tap(kCentre);
    EXPECT_EQ(top + below, 0);

    b->interactable = true;
    // The group sits on the canvas, above both buttons, and overrules the button's own
    // interactable flag, which is on again.
    auto* group = canvasObject->AddComponent<CanvasGroup>();
    group->interactable = false;
    Tap(kCentre);
    EXPECT_EQ(top + below, 0) << "a non-interactable group disables its buttons";
}

// Which of two overlapping buttons takes the click.
TEST_F(UITest, TopmostRaycastTargetWins) {
    struct Case {
        const char* name;
        bool topRaycastTarget;
        bool topGroupBlocks;
        int otherCanvasOrder;  // a second canvas holding "below"; 0 means same canvas
        int wantTop, wantBelow;
    };
    const Case cases[] = {
        {"later sibling is on top", true, true, 0, 1, 0},
        {"raycast target off is skipped", false, true, 0, 0, 1},
        {"group that does not block is skipped", true, false, 0, 0, 1},
        {"higher sorting order canvas wins", true, true, 5, 0, 1},
        {"lower sorting order canvas loses", true, true, -5, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int top = 0, below = 0;
        Transform* belowParent = canvasObject->transform();
        GameObject* other = nullptr;
        if (c.otherCanvasOrder != 0) {
            other = GameObject::Create("other", nullptr, true);
            other->AddComponent<Canvas>()->sortingOrder = c.otherCanvasOrder;
            belowParent = other->transform();
        }
        Button* b = MakeButton("below", belowParent, {}, &below);
        Button* t = MakeButton("top", canvasObject->transform(), {}, &top);
        t->GetComponent<Image>()->raycastTarget = c.topRaycastTarget;
        t->gameObject->AddComponent<CanvasGroup>()->blocksRaycasts = c.topGroupBlocks;
        Step();
        Tap(kCentre);
        EXPECT_EQ(top, c.wantTop);
        EXPECT_EQ(below, c.wantBelow);
        // The buttons hold pointers to this row's counters, so they must be gone before the
        // counters leave scope. The Step() completes the destruction, and the next row starts with
        // an empty canvas.
        Destroy(b->gameObject);
        Destroy(t->gameObject);
        if (other) Destroy(other);
        Step();
    }
}

// The label has an image but no handler: it takes the hit, and the click goes up to its parent,
// the button.
TEST_F(UITest, ClickOnALabelReachesTheButtonAbove) {
    int clicks = 0;
    Button* b = MakeButton("b", canvasObject->transform(), {}, &clicks);
    Box("label", b->transform(), {}, {50, 50});
    Step();
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UITest, WorldSpaceCanvasIsHitThroughItsCamera) {
    auto* world = GameObject::Create("world", nullptr, true);
    auto* c = world->AddComponent<Canvas>();
    c->renderMode = RenderMode::WorldSpace;
    c->sortingOrder = 10;
    // The two functions are inverses: one world unit is 10 pixels, and the world origin lies at
    // pixel (100, 100).
    c->worldCamera.worldToScreen = [](Vector3 w) { return Vector2{w.x * 10 + 100, w.y * 10 + 100}; };
    c->worldCamera.screenToWorld = [](Vector2 s) { return Vector3{(s.x - 100) / 10, (s.y - 100) / 10, 0}; };
    world->rectTransform()->sizeDelta = {40, 40};
    world->rectTransform()->anchoredPosition = eng::Vector2{};  // it was fitted as an overlay when added
    int clicks = 0;
    MakeButton("b", world->transform(), {}, &clicks)->gameObject->rectTransform()->sizeDelta = {20, 10};
    Step();
    Tap({100, 100});
    // Pixel 250 is world x = 15: still on the 40-wide canvas, but past the button's edge at 10.
    Tap({250, 100});
    EXPECT_EQ(clicks, 1);
    DrawList list;
    UISystem::Get().AppendUI(list);
    ASSERT_FALSE(list.commands.empty());
    // The button's lower-left corner is world (-10, -5), which the camera maps to (0, 50).
    EXPECT_EQ(list.commands[0].vertices[0].position, (Vector2{0, 50}));  // world space draws first
}

TEST_F(UITest, PointerOverUIFollowsThePointer) {
    Box("panel", canvasObject->transform(), {}, {400, 400});
    Step();
    Move(kCentre);
    EXPECT_TRUE(EventSystem::current().IsPointerOverUI());
    Move({10, 10});
    EXPECT_FALSE(EventSystem::current().IsPointerOverUI());
}

// Three listeners run in order: the counter adds 1, the second destroys the button, the third adds
// 10. A total of 11 shows that the rest of the list still ran after the destroy call, immediate or
// not.
TEST_F(UITest, ObjectDestroyedInItsOwnClickDoesNotCrash) {
    for (bool immediate : {false, true}) {
        SCOPED_TRACE(immediate ? "DestroyImmediate" : "Destroy");
        int clicks = 0;
        Button* b = MakeButton("b", canvasObject->transform(), {}, &clicks);
        GameObject* go = b->gameObject;
        b->onClick.AddListener([go, immediate] {
            if (immediate)
                Engine::Get().DestroyImmediate(go);
            else
                Destroy(go);
        });
        b->onClick.AddListener([&clicks] { clicks += 10; });  // still runs from the snapshot
        Ref<GameObject> ref = go;
        Step();
        Tap(kCentre);
        EXPECT_EQ(clicks, 11);
        EXPECT_FALSE(ref);
        Tap(kCentre);  // nothing left to hit
        EXPECT_EQ(clicks, 11);
    }
}

// Records the handler calls an object receives.
struct Recorder : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    // Must be set before the first event, as the handlers use it without a check.
    std::vector<std::string>* log = nullptr;
    bool deactivateOnDown = false;
    void OnPointerDown(PointerEventData&) override {
        log->push_back("down");
        if (deactivateOnDown) gameObject->SetActive(false);
    }
    void OnPointerUp(PointerEventData&) override { log->push_back("up"); }
    void OnPointerClick(PointerEventData&) override { log->push_back("click"); }
};

// Tap sends a press and a release, but the object is inactive from the press on, so neither "up"
// nor "click" is logged.
TEST_F(UITest, HandlerDeactivatingItsObjectStopsFurtherEvents) {
    std::vector<std::string> log;
    auto* r = Box("r", canvasObject->transform(), {}, {200, 200})->AddComponent<Recorder>();
    r->log = &log;
    r->deactivateOnDown = true;
    Step();
    Tap(kCentre);
    EXPECT_EQ(log, (std::vector<std::string>{"down"}));
}

TEST_F(UITest, ToggleFiresValueChangedAndGroupKeepsOneOn) {
    auto* groupObject = Box("group", canvasObject->transform(), {}, {1000, 200}, false);
    auto* group = groupObject->AddComponent<ToggleGroup>();
    std::vector<std::string> log;
    Toggle* t[2];
    for (int i = 0; i < 2; ++i) {
        t[i] = Box("t", groupObject->transform(), {i == 0 ? -300.0f : 300.0f, 0}, {200, 200})->AddComponent<Toggle>();
        // A toggle starts on, so the second one is switched off before it joins the group, where
        // just one may be on.
        t[i]->SetIsOnWithoutNotify(i == 0);
        t[i]->SetGroup(group);
        t[i]->onValueChanged.AddListener([&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "on" : "off")); });
    }
    Step();
    Tap({kCentre.x + 300, kCentre.y});
    // The group switches the old toggle off before the new one reports, hence this order.
    EXPECT_EQ(log, (std::vector<std::string>{"0off", "1on"}));
    EXPECT_FALSE(t[0]->isOn());
    EXPECT_TRUE(t[1]->isOn());

    log.clear();
    Tap({kCentre.x + 300, kCentre.y});
    EXPECT_EQ(log, (std::vector<std::string>{"1on"})) << "re-clicking the one on keeps it on and fires again";

    log.clear();
    // This turns t[0] on silently, so the SetIsOn(true) that follows changes nothing and raises no
    // event.
    t[0]->SetIsOnWithoutNotify(true);
    t[0]->SetIsOn(true);
    EXPECT_TRUE(log.empty()) << "no event without a change or with set-without-notify";
}

// The toggle begins on, so the first tap reports false and the second true.
TEST_F(UITest, LoneToggleFlipsOnClick) {
    auto* t = Box("t", canvasObject->transform(), {}, {200, 200})->AddComponent<Toggle>();
    std::vector<bool> values;
    t->onValueChanged.AddListener([&values](bool on) { values.push_back(on); });
    Step();
    Tap(kCentre);
    Tap(kCentre);
    EXPECT_EQ(values, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace eng::test
