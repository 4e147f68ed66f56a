/*
 * Copies the running connect board into plain layout data for the router and the casual strokes.
 * Read walks the ball links once, recording each ball's shape and whether it already has a line,
 * then adds the finished lines and pairs up the balls left open. The pairs refer to balls by
 * index, so the lists filled in that walk must stay in step.
 */
#include "diagnostics/autoplay/connect_scene.h"

#include <algorithm>
#include <map>

#include "board/ball.h"
#include "engine/core/affine2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/render/line_renderer.h"
#include "level/connect/ball_connect.h"
#include "level/connect/connect_board.h"
#include "level/connect/draw_connect.h"
#include "level/game_manager.h"

namespace {

// As the ray tests see the ball: the collider's circle in world space.
ConnectLayout::Ball Shape(const Ball& ball) {
    const eng::Affine2D world = eng::Affine2D::Of(*ball.transform());
    ConnectLayout::Ball out;
    out.kind = static_cast<int>(ball.type);
    out.centre = world.Apply({0, 0});
    if (const auto* circle = ball.GetComponent<eng::CircleCollider2D>()) {
        out.centre = world.Apply(circle->offset);
        // The larger scale is used so that the circle stays round: a radius of 0.5 under scales 1
        // and 2 becomes 1.
        out.radius = circle->radius * std::max(world.ScaleX(), world.ScaleY());
    }
    return out;
}

// A finished line as its collider was baked: its points as given, half its width either side.
void AddLine(ConnectLayout& layout, const eng::GameObject& line) {
    const auto* renderer = line.GetComponent<eng::LineRenderer>();
    if (!renderer) return;
    std::vector<eng::Vector2> points;
    for (const eng::Vector3& p : renderer->positions()) points.emplace_back(p.x, p.y);
    if (points.empty()) return;
    layout.lines.push_back(std::move(points));
    const float width = std::max(renderer->startWidth, renderer->endWidth) * renderer->widthMultiplier;
    // One half width serves all lines, so the widest decides, and it never falls below the value
    // Read set beforehand.
    layout.lineHalfWidth = std::max(layout.lineHalfWidth, width / 2);
}

// Pairs open balls of a kind in the order they come: kinds 2, 5, 2, 2 give the pair (0, 2), while
// balls 1 and 3 stay unpaired.
void PairOpenBalls(ConnectLayout& layout, const std::vector<bool>& open) {
    std::map<int, int> waiting;  // kind -> the open ball still without a partner
    for (size_t i = 0; i < layout.balls.size(); ++i) {
        if (!open[i]) continue;
        auto [slot, fresh] = waiting.try_emplace(layout.balls[i].kind, static_cast<int>(i));
        if (fresh) continue;
        layout.pairs.emplace_back(slot->second, static_cast<int>(i));
        // Freeing the slot lets a third ball of the kind start a new pair instead of joining the
        // first again.
        waiting.erase(slot);
    }
}

}  // namespace

std::optional<ConnectScene::Board> ConnectScene::Read() {
    GameManager* gm = GameManager::Instance();
    eng::GameObject* root = gm ? gm->connect.get() : nullptr;
    const auto* draw = root ? root->GetComponent<DrawConnect>() : nullptr;
    // A missing manager or root leaves draw null too, so this test also guards the use of root
    // after it.
    if (!draw || !root->activeInHierarchy()) return std::nullopt;
    Board board;
    ConnectLayout& layout = board.layout;
    // The drawing point is held in the area around the board root, wherever the scene puts it.
    const eng::Vector3 o = root->transform()->position();
    layout.areaMin = {o.x + ConnectBoard::MIN_X, o.y + ConnectBoard::MIN_Y};
    layout.areaMax = {o.x + ConnectBoard::MAX_X, o.y + ConnectBoard::MAX_Y};
    layout.lineHalfWidth = DrawConnect::LINE_WIDTH / 2;
    std::vector<bool> open;
    std::vector<const eng::GameObject*> lines;
    for (BallConnect* link : root->GetComponentsInChildren<BallConnect>()) {
        const Ball* ball = link->GetComponent<Ball>();
        if (!ball) continue;
        // A ball goes into all three lists or none; skipping just one would shift the indexes that
        // the pairs and ConnectPlayer rely on.
        board.balls.push_back(link);
        layout.balls.push_back(Shape(*ball));
        const eng::GameObject* line = link->connectline.get();
        open.push_back(!line);
        if (!line) continue;
        ++board.joined;
        // Balls may share one line object, which is added once, whereas joined counts balls rather
        // than lines.
        if (std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(line);
    }
    for (const eng::GameObject* line : lines) AddLine(layout, *line);
    PairOpenBalls(layout, open);
    return board;
}
