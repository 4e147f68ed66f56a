/*
 * Checks physics queries and trigger contacts by placing colliders in a live engine and comparing
 * the answers with ones worked out by hand. Query tests ask straight after placing their shapes,
 * while contact and movement tests must run fixed steps before anything happens. Trigger callbacks
 * land in a log component on the object, which the tests then count per collider. Time scale and
 * the query setting for triggers are changed through static calls, so a test that changes one puts
 * it back.
 */
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "test_engine.h"

namespace eng::test {
namespace {

// Keeps one entry per callback, repeats included, so CountOf tells how many times a collider came
// in.
struct TriggerLog : Component {
    std::vector<Ref<Collider2D>> hits;
    void OnTriggerEnter2D(Collider2D* other) override { hits.emplace_back(other); }
    int CountOf(const Collider2D* c) const {
        int n = 0;
        for (auto& h : hits)
            if (h.get() == c) ++n;
        return n;
    }
};

class PhysicsTest : public EngineTest {
protected:
    CircleCollider2D* Ball(Vector3 pos, int layer = LayerMask::Ball, float radius = 0.5f) {
        auto* go = GameObject::Create("Ball");
        go->layer = layer;
        go->tag = "Ball";
        go->transform()->SetPosition(pos);
        auto* c = go->AddComponent<CircleCollider2D>();
        c->radius = radius;
        return c;
    }
    BoxCollider2D* Box(Vector3 pos, Vector2 size, int layer = LayerMask::Back) {
        auto* go = GameObject::Create("Box");
        go->layer = layer;
        go->transform()->SetPosition(pos);
        auto* c = go->AddComponent<BoxCollider2D>();
        c->size = size;
        return c;
    }
    // A kinematic trigger arm, like a rocket's.
    BoxCollider2D* Arm(Vector3 pos) {
        // The body makes contacts possible, and being kinematic it goes where the test puts it or
        // its velocity carries it. The log is added here, so tests fetch it with GetComponent.
        BoxCollider2D* arm = Box(pos, {0.4f, 0.4f}, LayerMask::Default);
        arm->isTrigger = true;
        arm->gameObject->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
        arm->gameObject->AddComponent<TriggerLog>();
        return arm;
    }
    // Each frame lasts 0.02 seconds, which comes to one fixed step a frame: five of them at speed
    // 1 move a body 0.1 units.
    void FixedSteps(int n) { Step(n, 0.02); }
};

TEST_F(PhysicsTest, QueriesHonourLayerMasks) {
    // Ball and box cover the same point at the same depth, and the ball is made first, so a query
    // that ignored its mask would answer ball in the Back rows.
    CircleCollider2D* ball = Ball({0, 0, 0});
    BoxCollider2D* back = Box({0, 0, 0}, {10, 10});
    struct Case {
        int mask;
        Collider2D* want;
    } cases[] = {
        {LayerMask::GetMask({"Ball"}), ball},
        {LayerMask::GetMask({"Back"}), back},
        {LayerMask::GetMask({"Line"}), nullptr},
        {LayerMask::GetMask({"Line", "Back"}), back},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.mask);
        EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0.1f}, c.mask), c.want);
        EXPECT_EQ(Physics2D::Raycast({0.1f, 0.1f}, {0, 0}, 10, c.mask).collider, c.want);
        EXPECT_EQ(Physics2D::OverlapCircle({0.1f, 0.1f}, 0.1f, c.mask), c.want);
    }
}

TEST_F(PhysicsTest, OverlappingHitsGoToTheLowestZThenTheFirstCreated) {
    CircleCollider2D* first = Ball({0, 0, 0});
    CircleCollider2D* second = Ball({0.1f, 0, 0});
    // Both balls lie at z 0, so the earlier one wins. The next ball is made last but at z -1, and
    // depth is compared before age.
    EXPECT_EQ(Physics2D::OverlapPoint({0.05f, 0}), first);
    CircleCollider2D* nearer = Ball({0.2f, 0, -1});
    EXPECT_EQ(Physics2D::OverlapPoint({0.05f, 0}), nearer);
    RaycastHit2D hit = Physics2D::Raycast({0.05f, 0}, {0, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, nearer);
    EXPECT_EQ(hit.distance, 0);
    EXPECT_EQ(hit.point, (Vector2{0.05f, 0}));
    // A disabled collider drops out of queries. Of the two left, the later one now wins through
    // its z of -0.5, and the circle query finds both.
    nearer->SetEnabled(false);
    second->transform()->SetPosition({0.1f, 0, -0.5f});
    EXPECT_EQ(Physics2D::OverlapPoint({0.05f, 0}), second);
    EXPECT_EQ(Physics2D::OverlapCircleAll({0.05f, 0}, 0.01f).size(), 2u);
    EXPECT_FALSE(Physics2D::OverlapPoint({5, 5}));
}

TEST_F(PhysicsTest, RaysFindTheNearestEntryAndTriggersCanBeSkipped) {
    CircleCollider2D* far = Ball({4, 0, 0});
    CircleCollider2D* near = Ball({2, 0, 0});
    near->isTrigger = true;
    // The direction is (2, 0) but the distance is in world units: the ball at 2 with radius 0.5 is
    // entered at 1.5, and 1.5 of 10 gives the fraction 0.15.
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {2, 0}, 10);
    EXPECT_EQ(hit.collider, near);
    EXPECT_NEAR(hit.distance, 1.5f, 1e-5);
    EXPECT_NEAR(hit.point.x, 1.5f, 1e-5);
    EXPECT_NEAR(hit.fraction, 0.15f, 1e-5);
    // With triggers skipped, the ray passes through the near ball to the one behind. The setting
    // is restored before the 1.4 ray, which must miss by its length alone.
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 10).collider, far);
    Physics2D::SetQueriesHitTriggers(true);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 1.4f));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}, 10));
}

TEST_F(PhysicsTest, ShapesFollowPositionRotationAndScale) {
    BoxCollider2D* box = Box({1, 1, 0}, {2, 0.5f});
    box->transform()->SetLocalEulerAngles({0, 0, 90});
    CircleCollider2D* ball = Ball({-3, 0, 0}, LayerMask::Ball, 0.5f);
    // The circle takes the larger scale, 2, so its radius is 1 around (-3, 2) and its top is at y
    // 3, between the two probes. A scale of 0.32 would miss both.
    ball->transform()->SetLocalScale({0.32f, 2, 1});
    ball->offset = {0, 1};
    auto* tri = GameObject::Create("tri")->AddComponent<PolygonCollider2D>();
    // The points are local. Moved to (5, 5), the slanted edge is where local x and y add up to 1:
    // 0.2 + 0.2 is inside, 0.6 + 0.6 outside.
    tri->points = {{0, 0}, {1, 0}, {0, 1}};
    tri->transform()->SetPosition({5, 5, 0});
    struct Case {
        Vector2 p;
        Collider2D* want;
    } cases[] = {
        {{1, 1.9f}, box},  {{1.3f, 1}, nullptr}, {{1.2f, 1}, box},  // 2 × 0.5 turned upright
        {{-3, 2.9f}, ball}, {{-3, 3.1f}, nullptr},                  // radius 0.5 × 2, offset scaled to 2
        {{5.2f, 5.2f}, tri}, {{5.6f, 5.6f}, nullptr},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
        EXPECT_EQ(Physics2D::OverlapPoint(c.p), c.want);
    }
}

TEST_F(PhysicsTest, PointerRayThroughTheCameraHitsTheBallUnderIt) {
    auto* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->transform()->SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographicSize = 5.356f;
    std::vector<CircleCollider2D*> balls;
    for (int col = 0; col < 3; ++col) {
        CircleCollider2D* b = Ball({-0.8f + 0.8f * col, 1.6f, 0});
        b->transform()->SetLocalScale({0.32f, 0.32f, 1});
        b->radius = 1.2f;  // 0.384 units once scaled, inside the 0.8 spacing
        balls.push_back(b);
    }
    Box({0, 0, 0.1f}, {6, 10}, LayerMask::Back);
    // Going to the screen and back makes the ray start on the near plane, straight over (0.1,
    // 1.7). That is about 0.14 from the middle ball's centre, within its 0.384.
    Vector3 screen = cam->WorldToScreenPoint({0.1f, 1.7f, 0});
    Ray ray = cam->ScreenPointToRay(screen);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit, 15, LayerMask::GetMask({"Ball"})));
    EXPECT_EQ(hit.collider, balls[1]);
    EXPECT_NEAR(hit.point.x, 0.1f, 1e-4);
    EXPECT_NEAR(hit.point.y, 1.7f, 1e-4);
    EXPECT_NEAR(hit.distance, 10 - cam->nearClipPlane, 1e-4);
    // The 2D form the link board uses: the ray's XY with its (zero) XY direction.
    RaycastHit2D hit2 = Physics2D::Raycast(ray.origin, ray.direction, 10, LayerMask::GetMask({"Ball"}));
    EXPECT_EQ(hit2.collider, balls[1]);
    ASSERT_TRUE(Physics::Raycast(ray, hit, 15, LayerMask::GetMask({"Back"})));
    EXPECT_NEAR(hit.point.z, 0.1f, 1e-5);
    EXPECT_FALSE(Physics::Raycast(ray, hit, 5, LayerMask::GetMask({"Ball"})));  // too short to reach
    // Halfway between two balls the centres are 0.4 away on either side, just outside the 0.384
    // radius, so the ray goes through the gap.
    Ray between = cam->ScreenPointToRay(cam->WorldToScreenPoint({0.4f, 1.6f, 0}));
    EXPECT_FALSE(Physics::Raycast(between, hit, 15, LayerMask::GetMask({"Ball"})));
}

TEST_F(PhysicsTest, BakedLineBecomesACollider) {
    auto* go = GameObject::Create("Line");
    auto* lr = go->AddComponent<LineRenderer>();
    lr->SetWidth(0.2f);
    lr->numCapVertices = 5;
    lr->SetPositions({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    go->layer = LayerMask::Line;
    go->AddComponent<MeshCollider>()->sharedMesh = lr->BakeMesh();
    int line = LayerMask::GetMask({"Line"});
    struct Case {
        Vector2 p;
        bool hit;
    } cases[] = {
        {{0.5f, 0.09f}, true}, {{0.5f, 0.11f}, false}, {{1.05f, 0.5f}, true},
        {{-0.09f, 0}, true},   {{-0.12f, 0}, false},   {{1, 1.095f}, true},  // round caps
        {{0.5f, 0.5f}, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
        Ray ray({c.p.x, c.p.y, -9.7f}, Vector3::forward());
        EXPECT_EQ(Physics::Raycast(ray, 15, line), c.hit);
    }
    // A mesh with broken indices loses those triangles and nothing else.
    auto* broken = GameObject::Create("broken")->AddComponent<MeshCollider>();
    broken->sharedMesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    // The indices make 0-1-7, which names a vertex that isn't there, the good 0-1-2, and a lone 3
    // that completes nothing. The probe lies in the good triangle, clear of the line above.
    broken->sharedMesh.triangles = {0, 1, 7, 0, 1, 2, 3};
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f}), broken);
}

TEST_F(PhysicsTest, TriggerEntryIsReportedOncePerVisit) {
    CircleCollider2D* ball = Ball({0, 0, 0});
    auto* ballLog = ball->gameObject->AddComponent<TriggerLog>();
    BoxCollider2D* arm = Arm({0.2f, 0, 0});
    auto* armLog = arm->gameObject->GetComponent<TriggerLog>();
    FixedSteps(10);
    EXPECT_EQ(armLog->CountOf(ball), 1);
    EXPECT_EQ(ballLog->CountOf(arm), 1);
    EXPECT_EQ(engine.System<PhysicsSystem>().contactCount(), 1u);
    arm->transform()->SetPosition({3, 0, 0});
    FixedSteps(3);
    EXPECT_EQ(engine.System<PhysicsSystem>().contactCount(), 0u);
    // Back at x 0.4 the arm spans 0.2 to 0.6 and overlaps the ball again. The steps spent apart
    // are what make this a new visit.
    arm->transform()->SetPosition({0.4f, 0, 0});
    FixedSteps(3);
    EXPECT_EQ(armLog->CountOf(ball), 2);
    // A step spent disabled ends the visit too, so enabling the ball in place is reported as a new
    // entry.
    ball->SetEnabled(false);
    FixedSteps(1);
    ball->SetEnabled(true);
    FixedSteps(1);
    EXPECT_EQ(armLog->CountOf(ball), 3);
}

TEST_F(PhysicsTest, ContactsNeedATriggerAndABodyAndAFixedStep) {
    CircleCollider2D* ball = Ball({0, 0, 0});
    BoxCollider2D* bare = Box({0, 0, 0}, {1, 1}, LayerMask::Default);
    bare->isTrigger = true;
    auto* bareLog = bare->gameObject->AddComponent<TriggerLog>();
    CircleCollider2D* solid = Ball({0.1f, 0, 0});
    solid->gameObject->AddComponent<Rigidbody2D>();
    auto* solidLog = solid->gameObject->AddComponent<TriggerLog>();
    // At time scale 0, frames go by without fixed steps, so the overlaps present from the start
    // stay unreported.
    Time::SetTimeScale(0);
    Step(30);
    EXPECT_TRUE(bareLog->hits.empty());
    Time::SetTimeScale(1);
    FixedSteps(1);
    // The bare trigger meets the ball only through the body on the solid one.
    EXPECT_EQ(bareLog->CountOf(ball), 0);
    EXPECT_EQ(bareLog->CountOf(solid), 1);
    EXPECT_EQ(solidLog->CountOf(bare), 1);
    EXPECT_EQ(solidLog->CountOf(ball), 0);  // two solid colliders make no trigger contact
}

TEST_F(PhysicsTest, MovingArmClearsEveryBallItPassesOnce) {
    std::vector<CircleCollider2D*> balls;
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) {
            CircleCollider2D* b = Ball({0.8f * c, 0.8f * r, 0});
            b->transform()->SetLocalScale({0.32f, 0.32f, 1});
            b->radius = 1.2f;
            balls.push_back(b);
        }
    BoxCollider2D* arm = Arm({-1, 0.8f * 4, 0});
    auto* body = arm->gameObject->GetComponent<Rigidbody2D>();
    // Over 200 steps the arm covers 20 units, from x -1 past the last ball at 7.2. Its half height
    // of 0.2 plus a ball's 0.384 is less than the row spacing of 0.8, so neighbouring rows stay
    // untouched.
    body->velocity = {5, 0};  // 0.1 units per step, so each ball is crossed over several steps
    FixedSteps(200);
    auto* log = arm->gameObject->GetComponent<TriggerLog>();
    for (size_t i = 0; i < balls.size(); ++i) {
        SCOPED_TRACE(i);
        // Balls were added row by row, so i / 10 is the row: 40 to 49 are the ones in the arm's
        // path.
        EXPECT_EQ(log->CountOf(balls[i]), i / 10 == 4 ? 1 : 0);
    }
}

// Destroys its own object or the one it met from inside the callback, either at once or through
// the ordinary Destroy.
struct DestroyOnContact : Component {
    bool immediate = false;
    bool self = false;
    void OnTriggerEnter2D(Collider2D* other) override {
        GameObject* victim = self ? gameObject : other->gameObject;
        if (immediate)
            Engine::Get().DestroyImmediate(victim);
        else
            Destroy(victim);
    }
};

TEST_F(PhysicsTest, DestroyingDuringContactIsSafe) {
    for (bool immediate : {false, true})
        for (bool self : {false, true}) {
            SCOPED_TRACE(testing::Message() << "immediate " << immediate << " self " << self);
            Ball({0, 0, 0});
            Ball({0, 0.1f, 0});  // a second contact in the same step as the destroying one
            BoxCollider2D* arm = Arm({0, 0, 0});
            auto* d = arm->gameObject->AddComponent<DestroyOnContact>();
            d->immediate = immediate;
            d->self = self;
            // The reference turns false once its object is destroyed, so it shows whether the arm
            // is still there without touching a dead pointer.
            Ref<GameObject> armRef(arm->gameObject);
            FixedSteps(3);
            EXPECT_EQ(static_cast<bool>(armRef), !self);
            if (armRef) engine.DestroyImmediate(armRef.get());
            FixedSteps(1);
            EXPECT_EQ(engine.System<PhysicsSystem>().contactCount(), 0u);
            // When the arm destroyed itself the balls are still there, and they would overlap the
            // next round's arm.
            for (GameObject* root : engine.RootObjects(&engine.activeScene())) engine.DestroyImmediate(root);
        }
}

TEST_F(PhysicsTest, BodiesWithVelocityMoveInFixedSteps) {
    CircleCollider2D* ball = Ball({0, 0, 0});
    auto* rb = ball->gameObject->AddComponent<Rigidbody2D>();
    rb->bodyType = RigidbodyType2D::Kinematic;
    rb->velocity = {1, -2};
    // Five steps are 0.1 seconds, so (1, -2) moves the ball by (0.1, -0.2). Once the body is
    // static, the same velocity no longer moves it.
    FixedSteps(5);
    EXPECT_NEAR(ball->transform()->position().x, 0.1f, 1e-5);
    EXPECT_NEAR(ball->transform()->position().y, -0.2f, 1e-5);
    rb->bodyType = RigidbodyType2D::Static;
    FixedSteps(5);
    EXPECT_NEAR(ball->transform()->position().x, 0.1f, 1e-5);
}

}  // namespace
}  // namespace eng::test
