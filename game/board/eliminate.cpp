/*
 * Turns pointer state into calls on the board, once a frame, in the order press, hold, release; a
 * false from Press or Hold ends the frame there. isClickBall carries the chain from frame to
 * frame: Press raises it, and EndChain and DropChain lower it. While the button is held, the ball
 * under the pointer is offered to the board, then the point on the "Back" layer moves the line and
 * lets OptimizeCheck offer cells that a fast pointer jumped over.
 */
#include "board/eliminate.h"

#include "board/ball.h"
#include "board/ball_manager.h"
#include "board/draw_line.h"
#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "level/game_manager.h"

namespace {

// Each query sees one layer, so a ball in front cannot hide the background from the "Back" query.
eng::RaycastHit2D Query(const eng::Ray& ray, const char* layer) {
    return eng::Physics2D::Raycast({ray.origin.x, ray.origin.y}, {ray.direction.x, ray.direction.y},
                                   Eliminate::RAY_LENGTH, eng::LayerMask::GetMask({layer}));
}

Ball* BallOf(const eng::RaycastHit2D& hit) {
    return hit ? hit.collider->gameObject->GetComponent<Ball>() : nullptr;
}

float Step(float d) {
    if (d <= -Eliminate::SKIP_DISTANCE) return -1;
    if (d >= Eliminate::SKIP_DISTANCE) return 1;
    return 0;
}

}  // namespace

void Eliminate::Update() {
    GameManager* gm = GameManager::Instance();
    BallManager* board = BallManager::Instance();
    if (!gm || !board) return;
    if (!gm->canChooseBall || gm->isGameOver) {
        // The flag keeps the cancel from running again on each later locked frame.
        if (isClickBall) DropChain();
        return;
    }
    if (!Press(*gm, *board)) return;
    if (!Hold(*gm, *board)) return;
    Release(*gm);
}

bool Eliminate::CastRay() {
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return false;
    ray = cam->ScreenPointToRay(eng::Input::mousePosition());
    return true;
}

Ball* Eliminate::BallUnderPointer() { return CastRay() ? BallOf(Query(ray, "Ball")) : nullptr; }

bool Eliminate::Press(GameManager& gm, BallManager& board) {
    if (!eng::Input::GetMouseButtonDown(0)) return true;
    Ball* ball = BallUnderPointer();
    if (!ball) return true;
    if (ball->type == EColor_Type::Pearl) {
        ball->PearlShake();
        return false;
    }
    if (gm.isUseItem) {
        board.UseProp(ball);
        return false;
    }
    board.nowType = ball->type;
    board.ChangeChooseBall(ball);
    if (DrawLine* line = DrawLine::Instance()) line->UpdateLineColor(ball);
    isClickBall = true;
    return true;
}

bool Eliminate::Hold(GameManager& gm, BallManager& board) {
    if (!eng::Input::GetMouseButton(0)) return true;
    // A drag that began off the balls or on a pearl stops here; without the flag, sliding onto a
    // ball would add to a chain that was never started.
    if (gm.isUseItem || !isClickBall) return false;
    if (!CastRay()) return true;
    if (Ball* ball = BallOf(Query(ray, "Ball"))) board.ChangeChooseBall(ball);
    if (eng::RaycastHit2D back = Query(ray, "Back")) {
        const eng::Vector3 at{back.point.x, back.point.y, 0};
        if (DrawLine* line = DrawLine::Instance()) line->UpdateLine(at);
        OptimizeCheck(at);
    }
    return true;
}

void Eliminate::Release(GameManager& gm) {
    // Whatever the pointer is over, even outside the window, a release ends the chain.
    if (!eng::Input::GetMouseButtonUp(0) || gm.isUseItem) return;
    EndChain();
}

void Eliminate::EndChain() {
    if (DrawLine* line = DrawLine::Instance()) line->DestroyLine();
    if (BallManager* board = BallManager::Instance()) board->CheckEliminate();
    isClickBall = false;
}

void Eliminate::DropChain() {
    if (DrawLine* line = DrawLine::Instance()) line->DestroyLine();
    if (BallManager* board = BallManager::Instance()) board->CancelChain();
    isClickBall = false;
}

void Eliminate::OnApplicationFocus(bool focused) {
    // The release may never reach us once focus is gone (a cancelled touch, a system dialog).
    if (focused || !isClickBall) return;
    GameManager* gm = GameManager::Instance();
    if (gm && gm->canChooseBall && !gm->isGameOver) EndChain();
    else DropChain();
}

// Offers the neighbour on each axis where the pointer is at least SKIP_DISTANCE from the last
// ball, then the diagonal one. With the last ball at row 2, column 2 and the pointer 1.5 right and
// 0.8 up, dc is 1 and dr is 0, so only row 2, column 3 is offered.
void Eliminate::OptimizeCheck(eng::Vector3 hitPos) {
    BallManager* board = BallManager::Instance();
    Ball* last = board ? board->lastChooseBall.get() : nullptr;
    if (!last) return;
    const eng::Vector3 d = hitPos - last->transform()->position();
    const int dc = static_cast<int>(Step(d.x));
    const int dr = static_cast<int>(Step(d.y));
    auto offer = [&](int rows, int columns) {
        // Read again for each offer, since an accepted ball may have become the last one.
        if (Ball* from = board->lastChooseBall.get())
            board->GetAndAddBall(from->rowIndex + rows, from->columIndex + columns, hitPos);
    };
    if (dc != 0) offer(0, dc);
    if (dr != 0) offer(dr, 0);
    if (dc != 0 && dr != 0) offer(dr, dc);
}
