// A frame is drawn only when it paints something new: the headless device's counters show which
// triggers draw and that an unchanged screen draws nothing. The fixture checks a rebuilt list
// only every thousand unmarked frames, so each trigger below is seen through its change mark.
#include <random>
#include <vector>

#include "engine/render/line_renderer.h"
#include "engine/ui/canvas_group.h"

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_registry.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace eng::test {
namespace {

class RedrawTest : public UITest {
protected:
    RedrawTest() {
        RenderSystem::SetCheckEvery(1000);
        for (const char* n : {"rd_a", "rd_b"}) {
            Sprite s;
            s.name = n;
            s.size = {100, 100};
            SpriteRegistry::Instance().Register(s);
        }
        auto* cam = GameObject::Create("Camera");
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<Camera>()->orthographicSize = 5;
        sprite = GameObject::Create("ball")->AddComponent<SpriteRenderer>("rd_a");
        label = Box("label", canvasObject->transform(), {0, 300}, {400, 100}, false)->AddComponent<Text>();
        label->text = "3 lives";
        button = MakeButton("button", canvasObject->transform(), {0, -300}, &clicks);
        Settle();
    }
    ~RedrawTest() override { RenderSystem::SetCheckEvery(kDefaultCheck); }
    // Steps until the screen is still (the first frames lay out and draw), then measures from there.
    void Settle() {
        Step(3);
        drawn0 = host.device().framesDrawn();
    }
    uint64_t Drawn() { return host.device().framesDrawn() - drawn0; }
    // Frames drawn over the next n frames.
    uint64_t DrawnOver(int n) {
        uint64_t before = host.device().framesDrawn();
        Step(n);
        return host.device().framesDrawn() - before;
    }

    static inline const int kDefaultCheck = RenderSystem::checkEvery();
    SpriteRenderer* sprite = nullptr;
    Text* label = nullptr;
    Button* button = nullptr;
    int clicks = 0;
    uint64_t drawn0 = 0;
};

TEST_F(RedrawTest, AnUnchangedScreenDrawsNothingAndStillShowsItsLastFrame) {
    uint64_t skippedBefore = host.device().framesSkipped();
    EXPECT_EQ(DrawnOver(120), 0u);
    EXPECT_EQ(host.device().framesSkipped() - skippedBefore, 120u);
    EXPECT_TRUE(host.device().HasText("3 lives")) << "the last drawn list is what is on screen";
    EXPECT_EQ(host.device().CountTexture("rd_a"), 1);
}

// Each change a game makes to what shows draws the frame it happens in, and only that one.
TEST_F(RedrawTest, EveryVisibleChangeDrawsItsFrame) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const std::vector<Case> cases = {
        {"text", [this] { label->text = "2 lives"; }},
        {"text colour", [this] { label->color = Color(1, 0, 0); }},
        {"sprite swap", [this] { sprite->sprite = Sprite::Find("rd_b"); }},
        {"fill amount", [this] { sprite->material()->SetFloat("_FillAmount", 0.5f); }},
        {"transform", [this] { sprite->transform()->SetPosition({1, 0, 0}); }},
        {"image sprite", [this] { button->GetComponent<Image>()->sprite = "rd_b"; }},
        {"deactivation", [this] { button->gameObject->SetActive(false); }},
        {"camera zoom", [this] { Camera::main()->orthographicSize = 4; }},
        {"renderer off", [this] { sprite->SetEnabled(false); }},
        {"screen size", [this] { engine.screenSize = {720, 1280}; }},
        {"anchored position", [this] { label->rectTransform()->anchoredPosition = {0, 200}; }},
        {"group alpha", [this] { label->gameObject->AddComponent<CanvasGroup>()->alpha = 0.5f; }},
        {"new line", [this] {
             auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
             line->SetPositions({{0, 0, 0}, {1, 1, 0}});
         }},
        {"destroyed", [this] { Destroy(label->gameObject); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Step(2);
        c.change();
        EXPECT_EQ(DrawnOver(1), 1u);
        EXPECT_EQ(DrawnOver(30), 0u) << "once drawn, the new picture stays";
    }
}

// A write the marks cannot see (a member of a vector on its own) still shows at the next check,
// and is reported.
TEST_F(RedrawTest, AFieldWrittenBehindTheMarksShowsAtTheNextCheckAndIsReported) {
    RenderSystem::SetCheckEvery(10);
    label->text = "2 lives";  // a marked change: the list is rebuilt and the count starts over
    Step(1);
    Vector2& size = label->rectTransform()->sizeDelta;
    size.x = 200;
    EXPECT_EQ(DrawnOver(9), 0u) << "no mark, so no rebuild before the check";
    EXPECT_EQ(DrawnOver(1), 1u);
    EXPECT_EQ(engine.System<RenderSystem>().staleFrames(), 1u);
    ChangeMarks::ForgetMissed();  // provoked here on purpose
}

// A frame that changes something redraws only what was drawn from it; every other renderer and
// root canvas copies the piece it drew before.
TEST_F(RedrawTest, AChangeRedrawsOnlyThePiecesItTouches) {
    auto* pair = GameObject::Create("pair");
    for (const char* n : {"left", "right"}) GameObject::Create(n, pair->transform())->AddComponent<SpriteRenderer>("rd_b");
    auto* popup = GameObject::Create("Popup", nullptr, true);
    popup->AddComponent<Canvas>()->sortingOrder = 1;
    auto* note = Box("note", popup->transform(), {0, 0}, {400, 100}, false)->AddComponent<Text>();
    note->text = "Supreb!";
    Step(3);
    auto* cam = Camera::main();
    struct Case {
        const char* what;
        std::function<void()> change;
        int renderers, canvases;  // redrawn
    };
    const std::vector<Case> cases = {
        {"a renderer's colour", [this] { sprite->color = Color(1, 0, 0); }, 1, 0},
        {"a parent moved", [pair] { pair->transform()->SetPosition({0, 1, 0}); }, 2, 0},
        {"a child turned off", [pair] { pair->transform()->GetChild(0)->gameObject->SetActive(false); }, 0, 0},
        {"a text", [note] { note->text = "Great!"; }, 0, 1},
        {"an image's sprite", [this] { button->GetComponent<Image>()->sprite = "rd_b"; }, 0, 1},
        {"a canvas moved to the back", [popup] { popup->GetComponent<Canvas>()->sortingOrder = -1; }, 0, 1},
        {"a new renderer", [] { GameObject::Create("new")->AddComponent<SpriteRenderer>("rd_a"); }, 1, 0},
        // Everything: the three renderers still on, both canvases.
        {"the camera", [cam] { cam->transform()->SetPosition({1, 0, -10}); }, 3, 2},
        {"the screen size", [this] { engine.screenSize = {720, 1280}; }, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Step(2);
        c.change();
        EXPECT_EQ(DrawnOver(1), 1u);
        const RenderStats& stats = engine.System<RenderSystem>().stats();
        EXPECT_EQ(stats.piecesDrawn, c.renderers);
        EXPECT_EQ(stats.canvasesDrawn, c.canvases);
        EXPECT_EQ(stats.canvasesDrawn + stats.canvasesKept, 2);
    }
    EXPECT_TRUE(host.device().HasText("Great!"));
}

// A piece kept although what it was drawn from changed behind the marks is caught: debug builds
// redraw everything after each partial build and report the difference, and every build redraws
// it at the next check.
TEST_F(RedrawTest, APieceKeptBehindTheMarksIsReportedAndRedrawnAtTheNextCheck) {
    RenderSystem::SetCheckEvery(10);
    Step(2);
    Color& colour = sprite->color;
    colour.g = 0;     // unseen
    label->text = "2 lives";  // seen: a partial build that keeps the sprite's piece
    Step(1);
    EXPECT_EQ(ChangeMarks::missed() > 0, ChangeMarks::kVerify);
    Step(10);
    const DrawCommand* ball = nullptr;
    for (const DrawCommand& c : engine.System<RenderSystem>().drawList().commands)
        if (c.texture == "rd_a") ball = &c;
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->vertices.front().color.g, 0);
    ChangeMarks::ForgetMissed();  // provoked here on purpose
}

TEST_F(RedrawTest, ARunningTweenDrawsEveryFrameUntilItEnds) {
    sprite->transform()->DOMoveX(2, 0.5f);
    EXPECT_EQ(DrawnOver(30), 30u);
    EXPECT_LE(DrawnOver(30), 1u);  // the end value lands in the last tween frame
    EXPECT_EQ(DrawnOver(30), 0u);
}

TEST_F(RedrawTest, APressDrawsThePressedTintAndTheReleaseDrawsItAway) {
    Vector2 at = kCentre + Vector2{0, -300};
    host.PointerDown(at);
    EXPECT_EQ(DrawnOver(1), 1u);
    host.PointerUp(at);
    Step(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_GE(Drawn(), 2u);
    EXPECT_EQ(DrawnOver(30), 0u);
    host.PointerMove({10, 10});  // over nothing: nothing to draw
    EXPECT_EQ(DrawnOver(2), 0u);
}

TEST_F(RedrawTest, AnInvalidatedOrNewDeviceGetsTheUnchangedFrame) {
    engine.System<RenderSystem>().Invalidate();  // the window was exposed
    EXPECT_EQ(DrawnOver(1), 1u);
    EXPECT_EQ(DrawnOver(5), 0u);
    HeadlessDevice other;
    engine.System<RenderSystem>().SetDevice(&other);
    Step(1);
    EXPECT_EQ(other.framesDrawn(), 1u);
    engine.System<RenderSystem>().SetDevice(&host.device());
}

// A device that dropped the last frame (a screenshot's warm-up) is given the next one again.
TEST_F(RedrawTest, ADeviceThatDroppedItsFrameIsGivenTheNextOne) {
    struct Dropping : RenderDevice {
        bool holds = true;
        int submits = 0, skips = 0;
        void Submit(const DrawList&) override { ++submits; }
        void Skip() override { ++skips; }
        bool HoldsLastFrame() const override { return holds; }
    } device;
    engine.System<RenderSystem>().SetDevice(&device);
    Step(2);
    EXPECT_EQ(device.submits, 1);
    EXPECT_EQ(device.skips, 1);
    device.holds = false;
    Step(2);
    EXPECT_EQ(device.submits, 3);
    engine.System<RenderSystem>().SetDevice(&host.device());
}

TEST(DrawListSameAs, EveryFieldThatPaintsCounts) {
    DrawList base;
    Vector2 corners[4] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    base.AddQuad("a", corners, {0, 0}, {1, 1}, Color::white());
    DrawCommand& t = base.Add(DrawCommand::Kind::Text);
    t.text = "Hi";
    t.box = {0, 0, 50, 20};
    struct Case {
        const char* what;
        std::function<void(DrawList&)> change;
    };
    const std::vector<Case> cases = {
        {"vertex", [](DrawList& l) { l.commands[0].vertices[2].position.x += 0.5f; }},
        {"vertex colour", [](DrawList& l) { l.commands[0].vertices[0].color.a = 0.5f; }},
        {"texture", [](DrawList& l) { l.commands[0].texture = "b"; }},
        {"clip", [](DrawList& l) { l.commands[0].clip = Rect{0, 0, 5, 5}; }},
        {"text", [](DrawList& l) { l.commands[1].text = "Ho"; }},
        {"text colour", [](DrawList& l) { l.commands[1].color = Color(0, 0, 0); }},
        {"box", [](DrawList& l) { l.commands[1].box.y = 1; }},
        {"font size", [](DrawList& l) { l.commands[1].fontSize = 30; }},
        {"outline", [](DrawList& l) { l.commands[1].outline = Color::black(); }},
        {"alignment", [](DrawList& l) { l.commands[1].alignment = TextAnchor::UpperLeft; }},
        {"bold", [](DrawList& l) { l.commands[1].bold = true; }},
        {"clear colour", [](DrawList& l) { l.clearColor = Color::white(); }},
        {"one more command", [](DrawList& l) { l.Add(DrawCommand::Kind::Text); }},
    };
    DrawList copy;
    copy.CopyFrom(base);
    EXPECT_TRUE(copy.SameAs(base));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawList changed;
        changed.CopyFrom(base);
        c.change(changed);
        EXPECT_FALSE(changed.SameAs(base));
        copy.CopyFrom(changed);  // reusing buffers of a different shape
        EXPECT_TRUE(copy.SameAs(changed));
    }
}

// A list refilled in place from pieces paints what a fresh one would, frame after frame, and
// knows whether it changed: pieces that join the one before, pieces that do not, text, pieces
// dropped, moved or redrawn with the same content.
TEST(DrawListSplice, ARefilledListPaintsWhatAFreshOneWouldAndKnowsWhetherItChanged) {
    struct Piece {
        DrawList list;
        uint64_t version = 0;
    };
    auto quads = [](Piece& p, const char* texture, float x, bool joins) {
        p.list.Clear();
        ++p.version;
        Vector2 c[4] = {{x, 0}, {x, 10}, {x + 10, 10}, {x + 10, 0}};
        if (!joins) return p.list.AddQuad(texture, c, {0, 0}, {1, 1}, Color::white());
        DrawCommand& cmd = p.list.Triangles(texture);
        cmd.vertices.insert(cmd.vertices.end(), 6, Vertex{{x, 0}, {0, 0}, Color::white()});
    };
    Piece a, b, c, d, e;
    quads(a, "balls", 0, true);
    quads(b, "balls", 20, true);  // joins a's command
    quads(c, "balls", 40, false);
    c.list.Add(DrawCommand::Kind::Text).text = "12";
    quads(d, "sky", 0, true);
    quads(e, "balls", 60, true);
    struct Frame {
        const char* what;
        std::function<void()> before;
        std::vector<Piece*> order;
        bool changed;
    };
    const std::vector<Frame> frames = {
        {"first", [] {}, {&a, &b, &c, &d}, true},
        {"the same pieces", [] {}, {&a, &b, &c, &d}, false},
        {"one redrawn the same", [&] { quads(b, "balls", 20, true); }, {&a, &b, &c, &d}, false},
        {"one redrawn moved", [&] { quads(b, "balls", 25, true); }, {&a, &b, &c, &d}, true},
        {"a joined piece dropped", [] {}, {&a, &c, &d}, true},
        {"it comes back", [] {}, {&a, &b, &c, &d}, true},
        {"a new piece joins", [] {}, {&a, &b, &e, &c, &d}, true},
        {"the last one dropped", [] {}, {&a, &b, &e, &c}, true},
        {"the order changes", [] {}, {&d, &a, &b, &e, &c}, true},
        {"the same again", [] {}, {&d, &a, &b, &e, &c}, false},
        {"a piece between two it joins redrawn", [&] { quads(b, "balls", 30, true); }, {&d, &a, &b, &e, &c}, true},
        {"and redrawn with more", [&] {
             quads(b, "balls", 30, true);
             b.list.commands[0].vertices.resize(12);
         }, {&d, &a, &b, &e, &c}, true},
        {"all gone", [] {}, {}, true},
    };
    DrawList list, before;
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.what);
        f.before();
        before.CopyFrom(list);
        list.Rewind();
        DrawList fresh;
        for (Piece* p : f.order) {
            list.Splice(p->list, p->version);
            fresh.Splice(p->list);
        }
        list.Trim();
        EXPECT_TRUE(list.SameAs(fresh));
        EXPECT_EQ(list.changed(), f.changed);
        EXPECT_EQ(list.changed(), !list.SameAs(before));
    }
}

// Commands added directly while refilling count as a change only when they differ.
TEST(DrawListSplice, CommandsAddedDirectlyAreComparedWithWhatTheyReplace) {
    DrawList list;
    const std::vector<std::pair<const char*, bool>> frames = {{"Nice!", true}, {"Nice!", false}, {"Wow!", true}};
    for (const auto& [text, changed] : frames) {
        list.Rewind();
        list.Add(DrawCommand::Kind::Text).text = text;
        list.Trim();
        EXPECT_EQ(list.changed(), changed) << text;
    }
}

// Many frames of pieces redrawn, dropped, added and reordered at random: the refilled list
// always paints what a fresh one would.
TEST(DrawListSplice, RandomFramesPaintWhatAFreshListWould) {
    std::mt19937 rng(7);
    struct Piece {
        DrawList list;
        uint64_t version = 0;
    };
    std::vector<Piece> pieces(8);
    const char* textures[] = {"a", "b"};
    auto redraw = [&](Piece& p) {
        p.list.Clear();
        p.version += 1;
        int n = static_cast<int>(rng() % 3);
        for (int i = 0; i < n; ++i) {
            bool join = rng() % 2;
            const char* tex = textures[rng() % 2];
            DrawCommand& cmd = join ? p.list.Triangles(tex) : p.list.Add(DrawCommand::Kind::Triangles);
            if (!join) cmd.texture = tex;
            size_t verts = 3 * (rng() % 3);
            for (size_t v = 0; v < verts; ++v) cmd.vertices.push_back({{static_cast<float>(rng() % 4), 0}, {0, 0}, Color::white()});
        }
    };
    for (Piece& p : pieces) redraw(p);
    std::vector<int> order = {0, 1, 2, 3, 4, 5};
    DrawList list, before;
    for (int frame = 0; frame < 3000; ++frame) {
        switch (rng() % 5) {
            case 0: redraw(pieces[rng() % pieces.size()]); break;
            case 1: if (!order.empty()) order.erase(order.begin() + static_cast<long>(rng() % order.size())); break;
            case 2: {  // a piece is laid once a frame at most
                int piece = static_cast<int>(rng() % pieces.size());
                if (std::find(order.begin(), order.end(), piece) == order.end())
                    order.insert(order.begin() + static_cast<long>(rng() % (order.size() + 1)), piece);
                break;
            }
            case 3: if (order.size() > 1) std::swap(order[rng() % order.size()], order[rng() % order.size()]); break;
            default: break;
        }
        before.CopyFrom(list);
        list.Rewind();
        DrawList fresh;
        for (int i : order) {
            list.Splice(pieces[static_cast<size_t>(i)].list, pieces[static_cast<size_t>(i)].version);
            fresh.Splice(pieces[static_cast<size_t>(i)].list);
        }
        list.Trim();
        if (!list.SameAs(fresh)) {
            for (const DrawList* l : {&before, &list, &fresh}) {
                std::string line;
                for (const DrawCommand& c : l->commands) line += c.texture + std::to_string(c.vertices.size()) + " ";
                ADD_FAILURE() << line;
            }
            std::string o;
            for (int i : order) o += std::to_string(i) + "v" + std::to_string(pieces[static_cast<size_t>(i)].version) + "(" + std::to_string(pieces[static_cast<size_t>(i)].list.commands.size()) + ") ";
            ADD_FAILURE() << o;
        }
        ASSERT_TRUE(list.SameAs(fresh)) << "frame " << frame;
        ASSERT_EQ(list.changed(), !list.SameAs(before)) << "frame " << frame;
    }
}

}  // namespace
}  // namespace eng::test
