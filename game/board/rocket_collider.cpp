#include "board/rocket_collider.h"

#include "board/ball.h"
#include "board/ball_manager.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"

void RocketCollider::OnTriggerEnter2D(eng::Collider2D* other) {
    if (!other || other->gameObject->tag != "Ball") return;
    Ball* ball = other->gameObject->GetComponent<Ball>();
    // Pearls are only ever collected on the bottom row, whatever their template's tag.
    if (!ball || ball->type == EColor_Type::Pearl) return;
    BallManager* board = BallManager::Instance();
    // Only balls that sit in their cell count: not a ball taken out for a flight of its own.
    if (board && board->BallAt(ball->rowIndex, ball->columIndex) == ball) board->RocketEliminate(ball);
}
