#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/backend/headless/headless_host.h"
#include "engine/core/time.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_registry.h"
#include "engine/render/sprite_renderer.h"
#include "test_engine.h"

namespace eng::test {
namespace {

Sprite TestSprite(const std::string& name, Vector2 px = {100, 100}, float ppu = 100) {
    Sprite s;
    s.name = name;
    s.size = px;
    s.pixelsPerUnit = ppu;
    return s;
}

// 1080×1920 screen, camera of half-height 5 at the origin: 192 pixels per world unit.
class RenderTest : public EngineTest {
protected:
    RenderTest() {
        for (const char* n : {"rt_a", "rt_b", "rt_c", "rt_d", "rt_e", "rt_f"}) SpriteRegistry::Instance().Register(TestSprite(n));
        camera = MakeCamera("MainCamera");
    }
    Camera* MakeCamera(const std::string& tag, float size = 5) {
        auto* go = GameObject::Create("Camera");
        go->tag = tag;
        go->transform()->SetPosition({0, 0, -10});
        auto* cam = go->AddComponent<Camera>();
        cam->orthographicSize = size;
        return cam;
    }
    SpriteRenderer* MakeSprite(const std::string& sprite, Vector3 pos = {}, int layer = SortingLayer::Default, int order = 0) {
        auto* go = GameObject::Create(sprite);
        go->transform()->SetPosition(pos);
        auto* sr = go->AddComponent<SpriteRenderer>(sprite);
        sr->sortingLayerID = layer;
        sr->sortingOrder = order;
        return sr;
    }
    RenderSystem& rs() { return engine.System<RenderSystem>(); }
    const DrawList& Build() {
        rs().BuildFrame();
        return rs().drawList();
    }
    std::vector<std::string> Textures() {
        std::vector<std::string> out;
        for (auto& c : Build().commands) out.push_back(c.texture);
        return out;
    }
    Camera* camera;
};

TEST_F(RenderTest, ScreenAndWorldRoundTrip) {
    camera->transform()->SetPosition({1.5f, -2, -10});
    struct Case {
        Vector3 screen;
        Vector3 world;
    } cases[] = {
        {{540, 960, 10}, {1.5f, -2, 0}},
        {{0, 0, 10}, {1.5f - 5 * 1080.0f / 1920, -7, 0}},
        {{1080, 1920, 10}, {1.5f + 5 * 1080.0f / 1920, 3, 0}},
        {{732, 1344, 10}, {2.5f, 0, 0}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "," << c.screen.y);
        Vector3 w = camera->ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4);
        EXPECT_NEAR(w.y, c.world.y, 1e-4);
        EXPECT_NEAR(w.z, c.world.z, 1e-4);
        Vector3 back = camera->WorldToScreenPoint(w);
        EXPECT_NEAR(back.x, c.screen.x, 1e-2);
        EXPECT_NEAR(back.y, c.screen.y, 1e-2);
    }
    Ray ray = camera->ScreenPointToRay({732, 1344, 0});
    EXPECT_NEAR(ray.origin.x, 2.5f, 1e-4);
    EXPECT_NEAR(ray.origin.y, 0, 1e-4);
    EXPECT_NEAR(ray.origin.z, -10 + camera->nearClipPlane, 1e-5);
    EXPECT_EQ(ray.direction, Vector3::forward());
}

TEST_F(RenderTest, DegenerateCamerasDrawNothingAndStayFinite) {
    MakeSprite("rt_a");
    camera->orthographicSize = 0;
    Vector3 s = camera->WorldToScreenPoint({1, 1, 0});
    EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
    EXPECT_TRUE(Build().commands.empty());
    camera->orthographicSize = 5;
    engine.screenSize = {0, 0};
    EXPECT_TRUE(Build().commands.empty());
    Vector3 w = camera->ScreenToWorldPoint({10, 10, 0});
    EXPECT_TRUE(std::isfinite(w.x) && std::isfinite(w.y));
}

TEST_F(RenderTest, MainCameraIsTheEnabledTaggedOneElseTheFirst) {
    Camera* other = MakeCamera("Untagged");
    EXPECT_EQ(Camera::main(), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), other);
    other->gameObject->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    camera->SetEnabled(true);
    engine.DestroyImmediate(camera->gameObject);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(RenderTest, SpriteLandsWhereTheCameraProjectsIt) {
    engine.System<RenderSystem>();
    camera->backgroundColor = {0.2f, 0.3f, 0.4f, 0};
    auto* sr = MakeSprite("rt_a", {1, 2, 0});
    sr->transform()->SetLocalScale({2, 1, 1});
    const DrawList& list = Build();
    EXPECT_EQ(list.clearColor, (Color{0.2f, 0.3f, 0.4f, 1}));
    ASSERT_EQ(list.commands.size(), 1u);
    const auto& v = list.commands[0].vertices;
    ASSERT_EQ(v.size(), 6u);
    // Bottom-left then top-right corner of a 1×1 unit sprite stretched 2× in x around its centre.
    EXPECT_NEAR(v[0].position.x, 540 + 192 * 0, 1e-3);
    EXPECT_NEAR(v[0].position.y, 960 + 192 * 1.5f, 1e-3);
    EXPECT_NEAR(v[2].position.x, 540 + 192 * 2, 1e-3);
    EXPECT_NEAR(v[2].position.y, 960 + 192 * 2.5f, 1e-3);
    EXPECT_EQ(v[0].uv, (Vector2{0, 1}));  // texture v runs top-down
    EXPECT_EQ(list.commands[0].texture, "rt_a");

    sr->transform()->SetLocalScale({1, 1, 1});
    sr->transform()->SetLocalEulerAngles({0, 0, 90});
    const auto& r = Build().commands[0].vertices;
    // Rotated a quarter turn: the bottom-left corner moves to the bottom-right.
    EXPECT_NEAR(r[0].position.x, 540 + 192 * 1.5f, 1e-2);
    EXPECT_NEAR(r[0].position.y, 960 + 192 * 1.5f, 1e-2);
}

TEST_F(RenderTest, PaintOrderFollowsLayerThenOrderThenDepthThenCreation) {
    // Created in scrambled order; expected paint order in the comment column.
    MakeSprite("rt_f", {}, SortingLayer::UI, -5);              // 6: UI is above everything on the board
    MakeSprite("rt_c", {}, SortingLayer::Ball, 0);             // 3
    MakeSprite("rt_e", {}, SortingLayer::Effect, -100);        // 5
    MakeSprite("rt_b", {0, 0, 1}, SortingLayer::Ball, 0);      // 2: farther from the camera
    MakeSprite("rt_a", {}, SortingLayer::Back, 50);            // 1
    MakeSprite("rt_d", {}, SortingLayer::Ball, 0);             // 4: same keys as rt_c, created later
    std::vector<std::string> want{"rt_a", "rt_b", "rt_c", "rt_d", "rt_e", "rt_f"};
    EXPECT_EQ(Textures(), want);
    EXPECT_EQ(rs().stats().spritesDrawn, 6);
}

TEST_F(RenderTest, ConsecutiveSpritesOfOneTextureShareACommand) {
    for (int i = 0; i < 3; ++i) MakeSprite("rt_a", {static_cast<float>(i), 0, 0});
    MakeSprite("rt_b");
    const DrawList& list = Build();
    ASSERT_EQ(list.commands.size(), 2u);
    EXPECT_EQ(list.commands[0].vertices.size(), 18u);
    EXPECT_EQ(rs().stats().drawCalls, 2);
    EXPECT_EQ(rs().stats().spritesDrawn, 4);
}

TEST_F(RenderTest, HiddenRenderersAreSkipped) {
    auto* off = MakeSprite("rt_a");
    off->SetEnabled(false);
    auto* parent = GameObject::Create("parent");
    auto* child = MakeSprite("rt_b");
    child->transform()->SetParent(parent->transform());
    parent->SetActive(false);
    MakeSprite("rt_c");
    SpriteRenderer* none = MakeSprite("rt_d");
    none->sprite = nullptr;
    EXPECT_EQ(Textures(), std::vector<std::string>{"rt_c"});
    engine.DestroyImmediate(off->gameObject);
    parent->SetActive(true);
    EXPECT_EQ(Textures(), (std::vector<std::string>{"rt_b", "rt_c"}));
}

TEST_F(RenderTest, CamerasPaintInDepthOrderEachSeeingItsLayers) {
    camera->cullingMask = LayerMask::Everything & ~(1 << LayerMask::UI);
    Camera* ui = MakeCamera("Untagged");
    ui->depth = 5;
    ui->cullingMask = 1 << LayerMask::UI;
    ui->clearFlags = Camera::ClearFlags::Depth;
    auto* pearl = MakeSprite("rt_a", {}, SortingLayer::Back);
    pearl->gameObject->layer = LayerMask::UI;
    MakeSprite("rt_b", {}, SortingLayer::UI, 10);
    // The UI camera paints last, so the pearl on the "UI" object layer ends above the board.
    EXPECT_EQ(Textures(), (std::vector<std::string>{"rt_b", "rt_a"}));
    EXPECT_EQ(rs().stats().camerasDrawn, 2);
}

TEST_F(RenderTest, SortingGroupPaintsItsChildrenAsOneUnit) {
    auto* group = GameObject::Create("group");
    auto* sg = group->AddComponent<SortingGroup>();
    sg->sortingLayerID = SortingLayer::Ball;
    auto* high = MakeSprite("rt_c", {}, SortingLayer::UI, 0);
    auto* low = MakeSprite("rt_b", {}, SortingLayer::Back, 0);
    high->transform()->SetParent(group->transform());
    low->transform()->SetParent(group->transform());
    MakeSprite("rt_a", {}, SortingLayer::Default, 0);
    MakeSprite("rt_d", {}, SortingLayer::Effect, 0);
    EXPECT_EQ(Textures(), (std::vector<std::string>{"rt_a", "rt_b", "rt_c", "rt_d"}));
}

TEST_F(RenderTest, UnknownSpritesGetTheDefaultSizeAndAreLoggedOnce) {
    const Sprite* s = Sprite::Find("rt_not_drawn_anywhere");
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->known);
    EXPECT_EQ(s->worldSize(), (Vector2{1, 1}));
    EXPECT_EQ(Sprite::Find("rt_not_drawn_anywhere"), s);
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](auto& m) { return m.code == "sprite.missing"; }), 1);
    EXPECT_EQ(Sprite::Find(""), nullptr);
}

TEST_F(RenderTest, ManifestEntriesAreReadAndBrokenOnesSkipped) {
    auto& reg = SpriteRegistry::Instance();
    EXPECT_TRUE(reg.LoadManifestText(R"({"sprites": [
        {"name": "rt_panel", "width": 200, "height": 80, "pivot": [0, 1], "ppu": 200, "border": [10, 20, 30, 40]},
        {"name": "rt_bare"},
        {"width": 5}
    ]})"));
    EXPECT_TRUE(Logged("sprite.manifest"));
    const Sprite* panel = Sprite::Find("rt_panel");
    EXPECT_EQ(panel->worldSize(), (Vector2{1, 0.4f}));
    EXPECT_EQ(panel->pivot, (Vector2{0, 1}));
    EXPECT_EQ(panel->borderTop, 40);
    EXPECT_EQ(Sprite::Find("rt_bare")->size, (Vector2{100, 100}));
    log.clear();
    EXPECT_FALSE(reg.LoadManifestText("{ not json"));
    EXPECT_FALSE(reg.LoadManifest("/nonexistent/manifest.json"));
    EXPECT_TRUE(Logged("sprite.manifest"));
    EXPECT_EQ(Sprite::Find("rt_panel")->borderTop, 40);  // a failed load keeps what was known
}

TEST_F(RenderTest, SlicedSpriteKeepsItsBordersAtAnySize) {
    Sprite s = TestSprite("rt_slice", {100, 100}, 100);
    s.borderLeft = s.borderRight = s.borderBottom = s.borderTop = 25;
    SpriteRegistry::Instance().Register(s);
    auto* sr = MakeSprite("rt_slice");
    sr->drawMode = SpriteDrawMode::Sliced;
    sr->size = {3, 1};
    const auto& v = Build().commands.at(0).vertices;
    ASSERT_EQ(v.size(), 9u * 6);
    // The left column stays a quarter unit wide; the middle takes the rest.
    EXPECT_NEAR(v[2].position.x - v[0].position.x, 0.25f * 192, 1e-3);
    EXPECT_NEAR(v[8].position.x - v[6].position.x, 2.5f * 192, 1e-3);
    sr->size = {0.2f, 0.2f};  // smaller than the borders: they shrink, nothing inverts
    for (const auto& vert : Build().commands.at(0).vertices) {
        EXPECT_GE(vert.position.x, 540 - 0.1f * 192 - 1e-3);
        EXPECT_LE(vert.position.x, 540 + 0.1f * 192 + 1e-3);
    }
}

TEST_F(RenderTest, MaterialInstancesAreOwnedPerRenderer) {
    auto shared = std::make_shared<Material>();
    shared->SetFloat("_MoveSpeed", 20);
    auto* a = MakeSprite("rt_a");
    auto* b = MakeSprite("rt_b");
    a->sharedMaterial = b->sharedMaterial = shared;
    Material* mine = a->material();
    mine->SetColor("_Color", {1, 0, 0, 1});
    mine->SetFloat("_FillAmount", 0.5f);
    EXPECT_EQ(mine->GetFloat("_MoveSpeed"), 20);
    EXPECT_EQ(a->material(), mine);
    EXPECT_FALSE(shared->HasColor("_Color"));
    EXPECT_EQ(b->sharedMaterial, shared);
    EXPECT_EQ(shared->GetColor("_ColorStart"), Color::clear());
    const auto& cmds = Build().commands;
    ASSERT_EQ(cmds.size(), 2u);
    EXPECT_EQ(cmds[0].vertices[0].color, (Color{1, 0, 0, 1}));
    // Half filled: the quad reaches only halfway up.
    EXPECT_NEAR(cmds[0].vertices[1].position.y - cmds[0].vertices[0].position.y, 0.5f * 192, 1e-3);
    EXPECT_EQ(cmds[1].vertices[0].color, Color::white());
}

class LineRenderTest : public RenderTest {
protected:
    LineRenderer* MakeLine(std::vector<Vector3> pts, int caps = 0) {
        auto* lr = GameObject::Create("Line")->AddComponent<LineRenderer>();
        lr->SetWidth(0.2f);
        lr->numCapVertices = caps;
        lr->SetPositions(pts);
        return lr;
    }
};

TEST_F(LineRenderTest, TriangleCountsForPointsCapsAndCorners) {
    struct Case {
        std::vector<Vector3> pts;
        int caps, corners;
        size_t triangles;
    } cases[] = {
        {{}, 5, 0, 0},
        {{{1, 1, 0}}, 5, 0, 0},
        {{{0, 0, 0}, {0, 0, 0}}, 5, 0, 0},  // two points on one spot are one point
        {{{0, 0, 0}, {1, 0, 0}}, 0, 0, 2},
        {{{0, 0, 0}, {1, 0, 0}}, 5, 0, 2 + 2 * 6},
        {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 0, 0, 4 + 1},
        {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 0, 3, 4 + 4},
        {{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 0, 3, 2},  // straight on: one quad, no corner fill
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pts.size() << " points, caps " << c.caps << ", corners " << c.corners);
        Mesh mesh;
        LineRenderer* lr = MakeLine(c.pts, c.caps);
        lr->numCornerVertices = c.corners;
        lr->BakeMesh(mesh);
        EXPECT_EQ(mesh.triangleCount(), c.triangles);
        rs().BuildFrame();
        EXPECT_EQ(rs().drawList().triangleCount(), c.triangles);
        engine.DestroyImmediate(lr->gameObject);
    }
}

// Distance from p to the polyline: within half the width is inside the round-joined stroke.
float DistanceToPolyline(Vector2 p, const std::vector<Vector3>& pts) {
    float best = 1e9f;
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        Vector2 a(pts[i]), b(pts[i + 1]), ab = b - a;
        float t = std::clamp(Vector2::Dot(p - a, ab) / ab.sqrMagnitude(), 0.0f, 1.0f);
        best = std::min(best, Vector2::Distance(p, a + ab * t));
    }
    return best;
}

bool InTriangle(const Mesh& mesh, size_t i, Vector2 p) {
    auto cross = [](Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
    Vector2 a(mesh.vertices[i]), b(mesh.vertices[i + 1]), c(mesh.vertices[i + 2]);
    float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
    return (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
}

bool Covered(const Mesh& mesh, Vector2 p) {
    for (size_t i = 0; i + 2 < mesh.vertices.size(); i += 3)
        if (InTriangle(mesh, i, p)) return true;
    return false;
}

// The edge between two points close either side of it is no seam: one triangle holds both (the
// edge runs through its inside) or two triangles holding one each share an edge exactly.
bool Joined(const Mesh& mesh, Vector2 p, Vector2 q) {
    std::vector<size_t> withP, withQ;
    for (size_t i = 0; i + 2 < mesh.vertices.size(); i += 3) {
        bool hasP = InTriangle(mesh, i, p), hasQ = InTriangle(mesh, i, q);
        if (hasP && hasQ) return true;
        if (hasP) withP.push_back(i);
        if (hasQ) withQ.push_back(i);
    }
    for (size_t i : withP)
        for (size_t j : withQ) {
            int shared = 0;
            for (int a = 0; a < 3; ++a)
                for (int b = 0; b < 3; ++b) shared += mesh.vertices[i + a] == mesh.vertices[j + b];
            if (shared >= 2) return true;
        }
    return false;
}

// One joined stroke: an edge that only one triangle uses lies on the outline (half the width
// from the path) or runs through the inside of another triangle where two overlap; an edge that
// merely meets another one inside the stroke is where a rasteriser shows a seam. And the ribbon
// covers the round-joined stroke, no more (no notch inside a turn, no square corner outside).
TEST_F(LineRenderTest, JoinsShareTheirEdgesAndAreRound) {
    const float h = 0.1f;
    struct Case {
        const char* name;
        std::vector<Vector3> pts;
    } cases[] = {
        {"right angle", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}},
        {"right angle the other way, finger steps", {{0, 0, 0}, {0.1f, 0, 0}, {0.2f, 0, 0}, {0.2f, -0.1f, 0}, {0.2f, -0.2f, 0}}},
        {"slight turns", {{0, 0, 0}, {0.5f, 0.05f, 0}, {1, 0.05f, 0}, {1.5f, 0, 0}}},
        {"hairpin", {{0, 0, 0}, {1, 0, 0}, {0.2f, 0.15f, 0}}},
        {"zigzag of short steps", {{0, 0, 0}, {0.1f, 0, 0}, {0.1f, 0.1f, 0}, {0.2f, 0.1f, 0}, {0.2f, 0.2f, 0}}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        LineRenderer* lr = MakeLine(c.pts, 5);
        lr->numCornerVertices = 4;
        Mesh mesh = lr->BakeMesh();
        std::map<std::pair<std::pair<float, float>, std::pair<float, float>>, int> uses;
        auto key = [](Vector3 a, Vector3 b) {
            auto pa = std::make_pair(a.x, a.y), pb = std::make_pair(b.x, b.y);
            return pa < pb ? std::make_pair(pa, pb) : std::make_pair(pb, pa);
        };
        for (size_t i = 0; i + 2 < mesh.vertices.size(); i += 3)
            for (int e = 0; e < 3; ++e) ++uses[key(mesh.vertices[i + e], mesh.vertices[i + (e + 1) % 3])];
        int seams = 0;
        for (const auto& [edge, n] : uses) {
            if (n != 1) continue;
            Vector2 p{edge.first.first, edge.first.second}, q{edge.second.first, edge.second.second};
            Vector2 mid = (p + q) * 0.5f, side = Vector2{q.y - p.y, p.x - q.x}.normalized() * 0.002f;
            if (DistanceToPolyline(mid, c.pts) > 0.95f * h) continue;  // on the outline
            seams += !Joined(mesh, mid + side, mid - side);
        }
        EXPECT_EQ(seams, 0) << "open edges across the inside of the stroke";
        int holes = 0, spills = 0;
        for (float x = -0.3f; x <= 1.6f; x += 0.0125f)
            for (float y = -0.4f; y <= 1.2f; y += 0.0125f) {
                float d = DistanceToPolyline({x, y}, c.pts);
                holes += d < 0.9f * h && !Covered(mesh, {x, y});
                spills += d > 1.05f * h && Covered(mesh, {x, y});
            }
        EXPECT_EQ(holes, 0) << "points of the stroke left uncovered";
        EXPECT_EQ(spills, 0) << "points beyond the stroke covered";
        engine.DestroyImmediate(lr->gameObject);
    }
}

TEST_F(LineRenderTest, WidthAndColourRunFromStartToEnd) {
    LineRenderer* lr = MakeLine({{0, 0, 0}, {2, 0, 0}});
    lr->startWidth = 0.2f;
    lr->endWidth = 0.6f;
    lr->SetColors({1, 0, 0, 1}, {0, 0, 1, 1});
    Mesh mesh = lr->BakeMesh();
    float minY = 0, maxY = 0;
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vector3& v = mesh.vertices[i];
        if (v.x == 0) {
            EXPECT_EQ(mesh.colors[i], (Color{1, 0, 0, 1}));
        }
        if (v.x == 2) {
            EXPECT_EQ(mesh.colors[i], (Color{0, 0, 1, 1}));
            minY = std::min(minY, v.y);
            maxY = std::max(maxY, v.y);
        }
    }
    EXPECT_NEAR(maxY - minY, 0.6f, 1e-5);
}

TEST_F(LineRenderTest, PositionCountGrowsWithDefaultsAndClampsAtZero) {
    LineRenderer* lr = MakeLine({});
    lr->SetPositionCount(2);
    lr->SetPosition(1, {3, 4, 0});
    EXPECT_EQ(lr->GetPosition(0), Vector3{});
    EXPECT_EQ(lr->GetPosition(1), (Vector3{3, 4, 0}));
    lr->SetPositionCount(-3);
    EXPECT_EQ(lr->positionCount(), 0);
}

TEST_F(LineRenderTest, LocalSpaceLinesFollowTheirTransform) {
    LineRenderer* lr = MakeLine({{0, 0, 0}, {1, 0, 0}});
    lr->useWorldSpace = false;
    lr->transform()->SetPosition({0, 1, 0});
    const auto& v = Build().commands.at(0).vertices;
    for (const auto& vert : v) EXPECT_NEAR(vert.position.y, 960 + 192, 0.1f * 192 + 1e-3);
}

TEST(AnimatorTest, ReactionsRunWhileLiveAndParametersResetOnDeactivation) {
    Engine engine;
    auto* go = GameObject::Create("ball");
    auto* anim = go->AddComponent<Animator>();
    int shows = 0;
    std::vector<bool> chosen;
    anim->OnTrigger("Show", [&] { ++shows; });
    anim->OnBool("isChoose", [&](bool v) { chosen.push_back(v); });
    anim->SetTrigger("Show");
    anim->SetBool("isChoose", true);
    anim->SetBool("isChoose", true);  // no change, no reaction
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(chosen, std::vector<bool>{true});

    anim->SetEnabled(false);
    anim->SetTrigger("Show");
    anim->SetBool("isChoose", false);
    EXPECT_EQ(shows, 1);
    anim->SetEnabled(true);  // a disabled animator keeps what was set and catches up
    EXPECT_EQ(shows, 2);
    EXPECT_EQ(chosen, (std::vector<bool>{true, false}));

    anim->SetBool("isChoose", true);
    go->SetActive(false);
    EXPECT_FALSE(anim->GetBool("isChoose"));
    go->SetActive(true);
    EXPECT_EQ(chosen, (std::vector<bool>{true, false, true}));

    anim->SetTrigger("Unheard");  // nobody reacts: it stays set until reset
    EXPECT_TRUE(anim->IsTriggerSet("Unheard"));
    anim->ResetTrigger("Unheard");
    EXPECT_FALSE(anim->IsTriggerSet("Unheard"));
}

TEST_F(RenderTest, ParticlesBurstFadeAndStopInScaledTime) {
    auto* go = GameObject::Create("fx");
    go->transform()->SetPosition({1, 1, 0});
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->burstCount = 12;
    ps->startLifetime = 0.5f;
    ps->SetSprite("rt_a");
    Step(1);  // the automatic burst waits for the first step, after the template set it up
    EXPECT_EQ(ps->particleCount(), 12);
    EXPECT_TRUE(ps->isPlaying());
    const auto& cmds = Build().commands;
    ASSERT_FALSE(cmds.empty());
    EXPECT_EQ(rs().stats().particlesDrawn, 12);
    EXPECT_LT(cmds.back().vertices[0].color.a, 1.0f);

    Time::SetTimeScale(0);
    Step(60);
    EXPECT_EQ(ps->particleCount(), 12);
    Time::SetTimeScale(1);
    Step(31);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());  // the one-second cycle is not over yet
    Step(30);
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();
    EXPECT_EQ(ps->particleCount(), 12);
    go->SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(RenderTest, HeadlessHostShowsWhatTheFrameDrew) {
    HeadlessHost host(engine);
    rs().SetOverlay([](DrawList& list) {
        DrawCommand& t = list.Add(DrawCommand::Kind::Text);
        t.text = "Nice!";
    });
    MakeSprite("rt_a");
    host.StepFrames(2);
    HeadlessDevice& dev = host.device();
    EXPECT_EQ(dev.framesSubmitted(), 2u);
    EXPECT_EQ(dev.lastCommandCount(), 2u);
    EXPECT_TRUE(dev.HasText("Nice"));
    EXPECT_FALSE(dev.HasText("Wow!"));
    EXPECT_EQ(dev.CountTexture("rt_a"), 1);
    // Text comes after the world, so the UI paints on top.
    EXPECT_EQ(dev.lastList().commands.back().kind, DrawCommand::Kind::Text);
}

TEST(HeadlessDeviceTest, LastFrameOutlivesTheEngine) {
    HeadlessDevice dev;
    {
        Engine engine;
        engine.System<RenderSystem>().SetDevice(&dev);
        engine.System<RenderSystem>().SetOverlay([](DrawList& list) { list.Add(DrawCommand::Kind::Text).text = "Wow!"; });
        engine.Frame(1.0 / 60);
    }
    EXPECT_TRUE(dev.HasText("Wow!"));
    EXPECT_EQ(dev.lastTriangleCount(), 0u);
}

TEST_F(RenderTest, HostGoneBeforeTheEngineLeavesNoDevice) {
    {
        HeadlessHost host(engine);
        EXPECT_NE(rs().device(), nullptr);
    }
    EXPECT_EQ(rs().device(), nullptr);
    Step(1);
}

}  // namespace
}  // namespace eng::test
