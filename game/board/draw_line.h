#pragma once
// The line through the chained balls: one fixed point per ball and a loose end that follows the
// finger, never more than maxLength from the last ball.
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/line_renderer.h"
#include "runtime/single_component.h"

class Ball;

class DrawLine : public SingleComponent<DrawLine> {
public:
    eng::Ref<eng::LineRenderer> lineRenderer;
    int nowIndex = 0;  // the loose end
    bool hasLine = false;
    float maxLength = 1.2f;
    eng::Vector3 lastPos{};

    void Start() override;

    void CreateLine(eng::Vector3 startPos);
    void ChangeLine(eng::Vector3 pos);
    void UpdateLine(eng::Vector3 pos);
    void RemoveLinePoint();
    void DestroyLine();
    void UpdateLineColor(Ball* ball);

private:
    // The renderer, fetched on first use when a call comes before the start hook.
    eng::LineRenderer* Line();
};
