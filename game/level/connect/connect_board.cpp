/*
 * Turns a slot's board text into checked ball data, and ball data into game objects. Read loads
 * the text and passes it to Parse, which accepts a board whole or refuses it with a reason; on
 * refusal Read logs that reason and returns the built-in board, so its callers get a playable list
 * either way. Build then makes the background and the balls under one new root. The order of the
 * list carries the pairing, so it must survive from the file to the checks.
 */
#include "level/connect/connect_board.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "board/ball.h"
#include "engine/core/debug.h"
#include "engine/core/layer_mask.h"
#include "engine/core/prefab.h"
#include "engine/platform/json_mapper.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "level/connect/ball_connect.h"

namespace {

// Level 1's board: two straight pairs, winnable whatever the record asks for blue and red.
const char* const kFallbackBoard = R"({"balls":[
    {"kind":"Bule","x":-1.65,"y":0.715},{"kind":"Bule","x":1.65,"y":0.715},
    {"kind":"Red","x":-1.65,"y":1.815},{"kind":"Red","x":1.65,"y":1.815}]})";

constexpr float kBallRadius = 0.36f;  // world units, as on the link board
constexpr float kPanelPadding = 0.35f;  // the corner balls sit 0.15 inside the area

// Fills `out` only once the whole entry has passed; on failure it stores the reason, if the caller
// wants one, and returns false.
bool ReadBall(const nlohmann::json& j, ConnectBall& out, std::string* error) {
    auto fail = [error](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (!j.is_object()) return fail("a ball is not an object");
    auto kind = j.find("kind"), x = j.find("x"), y = j.find("y");
    if (kind == j.end() || !kind->is_string()) return fail("a ball has no kind");
    auto type = ParseColorType(kind->get<std::string>());
    // Pearl is a known colour but is refused here: the drawing code has neither a choose effect
    // nor a star for it.
    if (!type || *type == EColor_Type::Pearl) return fail("unknown ball kind " + kind->dump());
    // The end() tests come first, because an iterator at the end must not be dereferenced.
    if (x == j.end() || y == j.end() || !x->is_number() || !y->is_number()) return fail("a ball has no position");
    // Checked as doubles: beyond a float's range the conversion itself is undefined.
    const double px = x->get<double>(), py = y->get<double>();
    // Written as a negated "inside" test, so a NaN, which fails every comparison, is refused too.
    if (!(px >= ConnectBoard::MIN_X && px <= ConnectBoard::MAX_X && py >= ConnectBoard::MIN_Y && py <= ConnectBoard::MAX_Y))
        return fail(fmt::format("a {} ball at ({}, {}) is outside the drawing area", kind->get<std::string>(), px, py));
    out.kind = *type;
    out.position = {static_cast<float>(px), static_cast<float>(py)};
    return true;
}

// Balls closer than two radii overlap: a line could not start on one without the other.
std::optional<std::string> BoardProblem(const std::vector<ConnectBall>& balls) {
    // Steps over whole pairs, so i / 2 is the pair number: balls 4 and 5 are reported as pair 2.
    for (size_t i = 0; i + 1 < balls.size(); i += 2)
        if (balls[i].kind != balls[i + 1].kind)
            return fmt::format("pair {} joins a {} ball to a {} one", i / 2, ToString(balls[i].kind), ToString(balls[i + 1].kind));
    const float minGap = 2 * kBallRadius;
    for (size_t i = 0; i < balls.size(); ++i)
        for (size_t k = i + 1; k < balls.size(); ++k) {
            eng::Vector2 d{balls[i].position.x - balls[k].position.x, balls[i].position.y - balls[k].position.y};
            // Squares are compared to avoid a root. The gap is 0.72, so centres 0.7 apart fail
            // (0.49 against about 0.518), while balls that just touch are allowed.
            if (d.x * d.x + d.y * d.y < minGap * minGap)
                return fmt::format("balls {} and {} overlap at ({}, {})", i, k, balls[i].position.x, balls[i].position.y);
        }
    return std::nullopt;
}

eng::GameObject* PlainBall(EColor_Type kind, eng::Transform* parent) {
    const std::string name(ToString(kind));
    auto* go = eng::GameObject::Create("Ball_" + name, parent);
    go->tag = "Ball";
    // DrawConnect finds balls by casting against this layer alone; on another layer the ball could
    // be neither pressed nor reached.
    go->layer = eng::LayerMask::Ball;
    go->AddComponent<eng::SpriteRenderer>("Ball_" + name)->SetSortingLayerName("Ball");
    go->AddComponent<eng::CircleCollider2D>()->radius = kBallRadius;
    go->AddComponent<eng::Animator>();
    go->AddComponent<Ball>()->type = kind;
    return go;
}

// The link board's ball template when it is registered (same look and reactions), else a plain one.
void AddBall(const ConnectBall& b, eng::Transform* parent) {
    const eng::Prefab* prefab = eng::PrefabRegistry::Find("Ball/Ball_" + std::string(ToString(b.kind)));
    eng::GameObject* go = prefab ? eng::Instantiate(prefab, parent) : nullptr;
    // Covers both an unregistered template and a clone that came back null.
    if (!go) go = PlainBall(b.kind, parent);
    go->transform()->SetLocalPosition({b.position.x, b.position.y, 0});
    // Added here for both kinds of ball. Without it CheckBallReach would treat a ball of the right
    // colour as a wrong one.
    go->AddComponent<BallConnect>();
}

// Makes two objects with the same centre, (0, 1.265): an unseen collider that catches the drag,
// and the visible panel, which is smaller.
void AddBackground(eng::Transform* parent) {
    const eng::Vector2 centre{(ConnectBoard::MIN_X + ConnectBoard::MAX_X) / 2, (ConnectBoard::MIN_Y + ConnectBoard::MAX_Y) / 2};
    const eng::Vector2 size{ConnectBoard::MAX_X - ConnectBoard::MIN_X, ConnectBoard::MAX_Y - ConnectBoard::MIN_Y};
    auto* back = eng::GameObject::Create("Back", parent);
    // Hold casts against this layer to find where the finger is, so the circle would not follow
    // the drag without it.
    back->layer = eng::LayerMask::Back;
    back->transform()->SetLocalPosition({centre.x, centre.y, 0});
    auto* box = back->AddComponent<eng::BoxCollider2D>();
    // The area is 4.7 by 4.67, so the collider is 6.7 by 6.67 and the panel below 5.4 by 5.37.
    box->size = {size.x + 2 * ConnectBoard::BACK_MARGIN, size.y + 2 * ConnectBoard::BACK_MARGIN};
    auto* panel = eng::GameObject::Create("BoardBack", parent);
    panel->transform()->SetLocalPosition({centre.x, centre.y, 0});
    auto* sprite = panel->AddComponent<eng::SpriteRenderer>("board_bg");
    sprite->SetSortingLayerName("Back");
    sprite->drawMode = eng::SpriteDrawMode::Sliced;
    sprite->size = {size.x + 2 * kPanelPadding, size.y + 2 * kPanelPadding};
}

}  // namespace

// The same string names the board's text resource and its template, so both must be built through
// here.
std::string ConnectBoard::PathOf(int slot) { return "draw/Level" + std::to_string(slot); }

std::optional<std::vector<ConnectBall>> ConnectBoard::Parse(const std::string& text, std::string* error) {
    std::string why;
    auto root = eng::JsonMapper::ParseObject(text, &why);
    if (!root) {
        if (error) *error = why;
        return std::nullopt;
    }
    auto list = root->find("balls");
    if (list == root->end() || !list->is_array() || list->empty() || list->size() % 2 != 0) {
        if (error) *error = "balls must be a non-empty list of pairs";
        return std::nullopt;
    }
    // Checked before the vector is sized and before the overlap test, whose cost grows with the
    // square of the count.
    if (list->size() > MAX_BALLS) {
        if (error) *error = fmt::format("{} balls, more than the {} a board holds", list->size(), MAX_BALLS);
        return std::nullopt;
    }
    std::vector<ConnectBall> balls(list->size());
    // Entry i goes to index i, which keeps the file's pairs together. ReadBall has already set the
    // reason when it fails.
    for (size_t i = 0; i < balls.size(); ++i)
        if (!ReadBall((*list)[i], balls[i], error)) return std::nullopt;
    if (auto problem = BoardProblem(balls)) {
        if (error) *error = *problem;
        return std::nullopt;
    }
    return balls;
}

// The result is dereferenced without a check, so any edit to the built-in text must still pass
// every rule in Parse.
std::vector<ConnectBall> ConnectBoard::Fallback() { return *Parse(kFallbackBoard, nullptr); }

std::vector<ConnectBall> ConnectBoard::Read(int slot) {
    const std::string path = PathOf(slot);
    auto text = eng::Resources::LoadText(path);
    if (!text) {
        eng::Debug::LogError("connect.board", path + ": no board file; playing the built-in board instead");
        return Fallback();
    }
    std::string error;
    auto balls = Parse(text->text, &error);
    if (!balls) {
        eng::Debug::LogError("connect.board", path + ": " + error + "; playing the built-in board instead");
        return Fallback();
    }
    return *balls;
}

// The root is created without a parent and ball positions are local to it, so the caller can
// attach the board where it likes.
eng::GameObject* ConnectBoard::Build(const std::string& name, const std::vector<ConnectBall>& balls) {
    auto* root = eng::GameObject::Create(name);
    AddBackground(root->transform());
    for (const ConnectBall& b : balls) AddBall(b, root->transform());
    return root;
}
