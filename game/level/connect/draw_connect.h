#pragma once
// The connect-mode board: clones the level's board and turns pointer input into lines that join
// pairs of same-coloured balls. A finished line is baked into a collider on "Line", so no later
// line may touch it.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/ray.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"

class Ball;

class DrawConnect : public eng::Component {
public:
    static constexpr float MIN_STEP = 0.1f;       // between two line points
    static constexpr float RAY_LENGTH = 15;
    static constexpr float LINE_WIDTH = 0.2f;
    static constexpr int CAP_VERTICES = 5;
    static constexpr float ERROR_SCALE = 1.5f;
    static constexpr float ERROR_HOLD = 0.5f;     // before the mark starts to fade
    static constexpr float ERROR_FADE = 1.0f;

    std::shared_ptr<eng::Material> material;
    eng::Ref<eng::GameObject> chooseCircle;
    int nowIndex = 0;

    void Start() override;
    void Update() override;

    void CreateLine();
    void Draw(eng::Vector3 pos);
    void BakeMesh();
    void UpdateLineColor(Ball* ball);
    void UpdateCircleColor(Ball* ball);
    // The area is the board's own, so it follows wherever the scene puts the board root.
    eng::Vector3 SetCirclePos(eng::Vector3 pos) const;
    void GenerateChooseFX(Ball* ball);
    void ShowErrorIcon(eng::Vector3 targetPos);
    void CheckIsFirstConnect(Ball* ball);
    void GenerateStar(eng::Vector3 pos);

    // The line being drawn, if any (for the driver and tests).
    eng::LineRenderer* currentLine() const { return nowLineRender.get(); }

private:
    void Press();
    void Hold();
    void Release();
    void BuildBoard();
    void MoveCircle(eng::Vector3 p);
    void CheckLineTouch();
    void CheckBallReach();
    void Join(Ball* reached);
    void Fail(eng::Vector3 at, const char* log);
    // A ray along the pointer's direction from a board point.
    eng::Ray RayAt(eng::Vector3 at) const;
    Ball* BallAt(eng::Vector3 at) const;
    bool TouchesLine(eng::Vector3 at, eng::Vector3* hitPoint) const;
    bool Blocked(eng::Vector3 at) const;
    eng::Vector3 CirclePos() const;
    bool* FirstFlag(Ball* ball);

    eng::Ray ray;
    eng::Vector2 lastPos{};
    eng::Ref<Ball> chooseBall;
    bool canDraw = false;
    eng::Ref<eng::LineRenderer> nowLineRender;
    eng::Ref<eng::GameObject> line;
    bool isRedFirst = true;
    bool isGreenFirst = true;
    bool isOrangeFirst = true;
    bool isPurpleFirst = true;
    bool isBlueFirst = true;
    eng::Vector3 starOffset{-0.25f, -0.25f, 0};
};
