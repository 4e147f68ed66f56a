/*
 * Runs the drag that joins two balls. Each frame Update casts a ray from the pointer and passes
 * control to Press, Hold and Release. Press opens a line on a ball; Hold moves the circle, adds a
 * point and tests the new place, ending in Join or Fail, which both use up a move and clear
 * canDraw. Release discards whatever line nowLineRender still refers to, so Join must clear that
 * reference to keep its line. Finished lines become colliders that later strokes must avoid.
 */
#include "level/connect/draw_connect.h"

#include <cmath>
#include <string>

#include "board/ball.h"
#include "board/static_def.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/layer_mask.h"
#include "engine/core/prefab.h"
#include "engine/input/input.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "profile/user_data.h"
#include "level/connect/ball_connect.h"
#include "level/connect/connect_board.h"
#include "level/game_manager.h"
#include "level/level_manager.h"
#include "runtime/global.h"
#include "runtime/haptics.h"
#include "runtime/music_mgr.h"
#include "runtime/pool_mgr.h"
#include "runtime/res_mgr.h"

namespace {

// A mask has one bit per layer, so each of these limits a cast to a single layer.
constexpr int kBallMask = 1 << eng::LayerMask::Ball;
constexpr int kBackMask = 1 << eng::LayerMask::Back;
constexpr int kLineMask = 1 << eng::LayerMask::Line;
// Screen-to-world round-off must not turn a step of exactly the minimum into a smaller one.
constexpr float kStepSlack = 1e-4f;
// Fan steps outside a sharp turn of a line, so the stroke bends round instead of notching.
constexpr int kCornerVertices = 4;

// Ignores depth, since strokes are measured on the board's plane.
float Distance2D(eng::Vector2 a, eng::Vector3 b) { return eng::Vector2::Distance(a, {b.x, b.y}); }

void PlaySound(const char* name) {
    if (MusicMgr* music = MusicMgr::Instance()) music->PlaySoundOneShot(name);
}

// Null means the colour has no effect, and GenerateChooseFX then shows nothing.
const char* ChooseFXPath(EColor_Type kind) {
    switch (kind) {
        case EColor_Type::Bule: return "FX/Sp_Blue";
        case EColor_Type::Green: return "FX/Sp_Green";
        case EColor_Type::Orange: return "FX/Sp_Orange";
        case EColor_Type::Pink: return "FX/Sp_Pink";
        case EColor_Type::Purple: return "FX/Sp_Purple";
        case EColor_Type::Red: return "FX/Sp_Red";
        case EColor_Type::Pearl: break;
    }
    return nullptr;
}

Ball* BallOf(const eng::RaycastHit& hit) { return hit.collider ? hit.collider->GetComponent<Ball>() : nullptr; }

// Level 1 stands in when no user data is loaded.
int CurrentSlot() {
    int level = Global::Config::userdata ? Global::Config::userdata->curLevel : 1;
    return LevelManager::GetLevelID(level);
}

}  // namespace

void DrawConnect::Start() { BuildBoard(); }

void DrawConnect::BuildBoard() {
    const std::string path = ConnectBoard::PathOf(CurrentSlot());
    const eng::Prefab* board = eng::PrefabRegistry::Find(path);
    // A clone that comes back null falls through to the built-in board, just like a missing
    // template.
    if (board && eng::Instantiate(board, transform())) return;
    eng::Debug::LogError("connect.template", path + ": no board template; playing the built-in board instead");
    eng::Engine& engine = eng::Engine::Get();
    engine.BeginBatch();
    ConnectBoard::Build("Fallback", ConnectBoard::Fallback())->transform()->SetParent(transform(), false);
    engine.EndBatch();
}

void DrawConnect::Update() {
    GameManager* gm = GameManager::Instance();
    if (!gm || gm->isGameOver || !gm->canChooseBall || gm->InputHeld()) {
        // A line cut off by the win, the out-of-moves banner or a panel is dropped as on release,
        // so no half line or circle is left on the board.
        if (nowLineRender || (chooseCircle && chooseCircle->activeSelf())) Release();
        return;
    }
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return;
    // Kept as a member because RayAt reuses its depth and direction for casts at other points.
    ray = cam->ScreenPointToRay(eng::Input::mousePosition());
    // Press runs first, so a button reported as both pressed and held in one frame already has its
    // line when Hold runs.
    if (eng::Input::GetMouseButtonDown(0)) Press();
    if (eng::Input::GetMouseButton(0)) Hold();
    if (eng::Input::GetMouseButtonUp(0)) Release();
}

void DrawConnect::Press() {
    eng::RaycastHit hit;
    if (!eng::Physics::Raycast(ray, hit, RAY_LENGTH, kBallMask)) return;
    Ball* ball = BallOf(hit);
    if (!ball) return;
    // Update has returned already if there is no GameManager, so the instance is used unchecked
    // here and in Join and Fail.
    GameManager::Instance()->CheckMove();
    // Must come before the new line: a ball still joined would keep its old line on the board, and
    // the new stroke, starting on top of it, would fail at once.
    if (auto* connect = ball->GetComponent<BallConnect>()) connect->CheckConnect();
    chooseBall = ball;
    ball->DoShake();
    GenerateChooseFX(ball);
    // Comes before UpdateLineColor, which colours whatever nowLineRender refers to.
    CreateLine();
    UpdateLineColor(ball);
    if (eng::GameObject* circle = chooseCircle.get()) {
        // Start under the finger, not where the last line ended.
        circle->transform()->SetPosition(SetCirclePos(hit.point));
        circle->SetActive(true);
    }
    UpdateCircleColor(ball);
    PlaySound("Combo1");
    Haptics::LightTap();
    canDraw = true;
}

void DrawConnect::Hold() {
    // Release does not clear canDraw, so once a dropped line is destroyed, the empty line
    // reference is what stops a drag that began off the balls.
    if (!canDraw || !line) return;
    eng::RaycastHit hit;
    // Off the background the circle stays where it is, but the checks below still run.
    if (eng::Physics::Raycast(ray, hit, RAY_LENGTH, kBackMask)) MoveCircle(hit.point);
    CheckLineTouch();
    if (canDraw) CheckBallReach();  // a line that already failed is not judged twice
}

// Ends a drag however it went. After Join there is no renderer left to drop, so the line survives;
// after Fail the line stays in view until this call removes it.
void DrawConnect::Release() {
    nowIndex = 0;
    if (eng::LineRenderer* unfinished = nowLineRender.get()) eng::Destroy(unfinished->gameObject);
    nowLineRender = nullptr;
    if (eng::GameObject* circle = chooseCircle.get()) circle->SetActive(false);
}

void DrawConnect::MoveCircle(eng::Vector3 p) {
    // Tests the raw pointer, so a finger that has barely moved adds no point.
    if (Distance2D(lastPos, p) < MIN_STEP - kStepSlack) return;
    eng::Vector3 target = SetCirclePos(p);
    // Held outside the area the clamped point stands still: no pile of points in one place.
    if (nowIndex > 0 && Distance2D(lastPos, target) < MIN_STEP - kStepSlack) return;
    // A fast stroke must not jump over a finished line or a ball: stop where it first meets one.
    const eng::Vector3 from = CirclePos();
    // A move of 3.5 minimum steps gives 4 parts, tested at a quarter, half and three quarters. The
    // end point is left to the checks in Hold, and a move of one step needs no test here.
    const int steps = static_cast<int>(std::ceil(eng::Vector3::Distance(from, target) / MIN_STEP));
    for (int k = 1; k < steps; ++k) {
        eng::Vector3 at = from + (target - from) * (static_cast<float>(k) / static_cast<float>(steps));
        if (Blocked(at)) {
            // Stopping on the obstacle itself, not short of it, lets the checks in Hold find it at
            // the circle's position and decide between Join and Fail.
            target = at;
            break;
        }
    }
    if (eng::GameObject* circle = chooseCircle.get()) circle->transform()->SetPosition(target);
    Draw(target);
    // Stores the point drawn, not the finger's position, so the next step is measured from the
    // line's real end.
    lastPos = {target.x, target.y};
}

void DrawConnect::CheckLineTouch() {
    eng::Vector3 point;
    if (!TouchesLine(CirclePos(), &point)) return;
    // The hit point is clamped so that the error mark stays inside the drawing area.
    Fail(SetCirclePos(point), "失败1");
}

// Looks for a ball under the circle rather than under the finger, which may be outside the area or
// ahead of a stopped stroke.
void DrawConnect::CheckBallReach() {
    eng::RaycastHit hit;
    if (!eng::Physics::Raycast(RayAt(CirclePos()), hit, RAY_LENGTH, kBallMask)) return;
    Ball* reached = BallOf(hit);
    Ball* start = chooseBall.get();
    // The line begins on its own ball, so touching that one is neither a success nor a failure.
    if (!reached || reached == start) return;
    auto* connect = reached->GetComponent<BallConnect>();
    // Any free ball of the same colour will do, not only the partner listed in the board file. One
    // that already holds a line counts as a failure.
    if (start && reached->type == start->type && connect && !connect->connectline) {
        Join(reached);
        return;
    }
    Fail(hit.point, "失败2");
}

// Completes the pair. BakeMesh needs nowLineRender, so it has to run before that reference is
// cleared.
void DrawConnect::Join(Ball* reached) {
    reached->DoScale();
    GenerateChooseFX(reached);
    canDraw = false;
    BakeMesh();
    Ball* start = chooseBall.get();
    GameManager* gm = GameManager::Instance();
    // The counterpart of the +1 that CheckConnect passes when a pair is undone, so joining and
    // undoing cancel out.
    gm->UpdateLine(start, -1);
    gm->UpdateMove();
    CheckIsFirstConnect(reached);
    nowLineRender = nullptr;  // the line stays on the board
    // Both balls get the same line: a set connectline makes CheckBallReach refuse them as targets
    // and lets CheckConnect undo the pair from either end.
    if (auto* a = start ? start->GetComponent<BallConnect>() : nullptr) a->SetConnect(reached->gameObject, line.get());
    if (auto* b = reached->GetComponent<BallConnect>()) b->SetConnect(start ? start->gameObject : nullptr, line.get());
    PlaySound("Combo1");
    Haptics::LightTap();
}

void DrawConnect::Fail(eng::Vector3 at, const char* log) {
    Haptics::LightTap();
    ShowErrorIcon(at);
    // Hold runs every frame while the button is down, so without this one bad line would use up a
    // move per frame.
    canDraw = false;
    GameManager::Instance()->UpdateMove();  // a failed line costs its move at once
    eng::Debug::Log(log);
}

// Moves the pointer's ray sideways to pass through the given point. This relies on the ray running
// straight along z; a slanted one would meet the board at another x and y.
eng::Ray DrawConnect::RayAt(eng::Vector3 at) const { return eng::Ray({at.x, at.y, ray.origin.z}, ray.direction); }

Ball* DrawConnect::BallAt(eng::Vector3 at) const {
    eng::RaycastHit hit;
    return eng::Physics::Raycast(RayAt(at), hit, RAY_LENGTH, kBallMask) ? BallOf(hit) : nullptr;
}

bool DrawConnect::TouchesLine(eng::Vector3 at, eng::Vector3* hitPoint) const {
    eng::RaycastHit hit;
    if (!eng::Physics::Raycast(RayAt(at), hit, RAY_LENGTH, kLineMask)) return false;
    // Written only on a hit, and the caller may pass null when the place does not matter.
    if (hitPoint) *hitPoint = hit.point;
    return true;
}

bool DrawConnect::Blocked(eng::Vector3 at) const {
    if (TouchesLine(at, nullptr)) return true;
    Ball* ball = BallAt(at);
    // Only the starting ball is exempt. A matching ball blocks as well, so a fast stroke stops on
    // it and can be joined there.
    return ball && ball != chooseBall.get();
}

eng::Vector3 DrawConnect::CirclePos() const {
    if (eng::GameObject* circle = chooseCircle.get()) return circle->transform()->position();
    // Without a circle the last drawn point stands in, at depth 0.
    return {lastPos.x, lastPos.y, 0};
}

void DrawConnect::CreateLine() {
    auto* go = eng::GameObject::Create("Line");
    auto* renderer = go->AddComponent<eng::LineRenderer>();
    renderer->startWidth = renderer->endWidth = LINE_WIDTH;
    renderer->numCapVertices = CAP_VERTICES;
    renderer->numCornerVertices = kCornerVertices;
    renderer->sharedMaterial = material;
    renderer->SetSortingLayerName("Default");  // over the board, under the balls
    // Two references with different lives: `line` is handed to the balls on success, while
    // nowLineRender marks the line as unfinished.
    line = go;
    nowLineRender = renderer;
}

void DrawConnect::Draw(eng::Vector3 pos) {
    eng::LineRenderer* renderer = nowLineRender.get();
    if (!renderer) return;
    // nowIndex is both the next index and the current count: for the third point it is 2, the
    // count becomes 3 and slot 2 is filled. The count must grow before the point is set.
    renderer->SetPositionCount(nowIndex + 1);
    renderer->SetPosition(nowIndex, pos);
    ++nowIndex;
}

// The layer and collider are added only when the line is finished, so a line being drawn cannot
// hit itself and a stroke may cross its own path.
void DrawConnect::BakeMesh() {
    eng::GameObject* go = line.get();
    eng::LineRenderer* renderer = nowLineRender.get();
    if (!go || !renderer) return;
    go->layer = eng::LayerMask::Line;
    go->AddComponent<eng::MeshCollider>()->sharedMesh = renderer->BakeMesh(false);
}

void DrawConnect::UpdateLineColor(Ball* ball) {
    eng::LineRenderer* renderer = nowLineRender.get();
    if (!renderer || !ball) return;
    eng::Color c = StaticDef::ColorOf(StaticDef::ColorSet::L, ball->type, renderer->startColor);
    // Set on the renderer, as changing the shared material would recolour the other lines too.
    renderer->SetColors(c, c);
}

void DrawConnect::UpdateCircleColor(Ball* ball) {
    eng::SpriteRenderer* sprite = chooseCircle ? chooseCircle->GetComponent<eng::SpriteRenderer>() : nullptr;
    if (!sprite || !ball) return;
    sprite->color = StaticDef::ColorOf(StaticDef::ColorSet::C, ball->type, sprite->color);
}

// Moves nothing; it returns the point clamped to the area, which is shifted by this object's
// position. With the object at the origin, (3, -2) becomes (2.35, -1.07), and z is kept.
eng::Vector3 DrawConnect::SetCirclePos(eng::Vector3 pos) const {
    const eng::Vector3 o = transform()->position();
    return {eng::Math::Clamp(pos.x, o.x + ConnectBoard::MIN_X, o.x + ConnectBoard::MAX_X),
            eng::Math::Clamp(pos.y, o.y + ConnectBoard::MIN_Y, o.y + ConnectBoard::MAX_Y), pos.z};
}

void DrawConnect::GenerateChooseFX(Ball* ball) {
    const char* path = ball ? ChooseFXPath(ball->type) : nullptr;
    PoolMgr* pool = PoolMgr::Instance();
    if (!path || !pool) return;
    // Copied now, so the callback does not depend on the ball still existing when the effect
    // arrives.
    const eng::Vector3 at = ball->transform()->position();
    pool->GetObjAsync(path, [at](eng::GameObject* fx) { fx->transform()->SetPosition(at); });
}

void DrawConnect::ShowErrorIcon(eng::Vector3 targetPos) {
    PoolMgr* pool = PoolMgr::Instance();
    if (!pool) return;
    pool->GetObj("ErrorX", [this, targetPos](eng::GameObject* mark) {
        eng::Transform* t = mark->transform();
        t->SetParent(transform(), false);
        t->SetLocalScale({ERROR_SCALE, ERROR_SCALE, ERROR_SCALE});
        // A world position, set after the parent so that attaching the mark cannot shift it.
        t->SetPosition(targetPos);
        eng::SpriteRenderer* sprite = mark->GetComponent<eng::SpriteRenderer>();
        if (!sprite) return;
        sprite->color = sprite->color.WithAlpha(1);  // a pooled mark comes back faded out
        // The fade outlasts this call, so it holds references that can be tested instead of raw
        // pointers to a mark that may be destroyed meanwhile.
        eng::Ref<eng::SpriteRenderer> look = sprite;
        eng::Ref<eng::GameObject> ref = mark;
        eng::Tweens::ToAlpha([look] { return look ? look->color : eng::Color{}; },
                              [look](eng::Color c) {
                                  if (look) look->color = c;
                              },
                              0, ERROR_FADE)
            .SetDelay(ERROR_HOLD)
            .SetTarget(mark)
            .OnComplete([ref] {
                eng::GameObject* done = ref.get();
                if (!done) return;
                // Hidden before it goes back to the pool, which files it under its object name.
                done->SetActive(false);
                if (PoolMgr* p = PoolMgr::Instance()) p->PushObj(done->name, done);
            });
    });
}

// Returns the flag's address so that the caller can both read and clear it. The ball must not be
// null.
bool* DrawConnect::FirstFlag(Ball* ball) {
    switch (ball->type) {
        case EColor_Type::Bule: return &isBlueFirst;
        case EColor_Type::Green: return &isGreenFirst;
        case EColor_Type::Orange: return &isOrangeFirst;
        case EColor_Type::Purple: return &isPurpleFirst;
        case EColor_Type::Red: return &isRedFirst;
        case EColor_Type::Pink:
        case EColor_Type::Pearl: break;  // no star for these
    }
    return nullptr;
}

void DrawConnect::CheckIsFirstConnect(Ball* ball) {
    bool* first = ball ? FirstFlag(ball) : nullptr;
    // A colour earns its star once; undoing a pair does not set the flag again, so rejoining it
    // gives no second star.
    if (!first || !*first) return;
    GenerateStar(ball->transform()->position());
    *first = false;
}

void DrawConnect::GenerateStar(eng::Vector3 pos) {
    ResMgr* res = ResMgr::Instance();
    eng::GameObject* star = res ? res->Load("StarItem") : nullptr;
    // If the star cannot be loaded, the join simply goes on without one.
    if (star) star->transform()->SetPosition(pos + starOffset);
}
