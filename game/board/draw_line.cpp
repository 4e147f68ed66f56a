/*
 * Keeps a line renderer in step with the chain. With n balls it holds n + 1 points, and nowIndex,
 * equal to n, marks the loose end. ChangeLine starts the line or fixes a ball's point, UpdateLine
 * moves the loose end, and RemoveLinePoint takes one ball back. After DestroyLine the next
 * ChangeLine starts afresh.
 */
#include "board/draw_line.h"

#include "board/ball.h"
#include "board/static_def.h"
#include "engine/core/game_object.h"

void DrawLine::Start() { Line(); }

eng::LineRenderer* DrawLine::Line() {
    if (!lineRenderer) lineRenderer = GetComponent<eng::LineRenderer>();
    return lineRenderer.get();
}

void DrawLine::CreateLine(eng::Vector3 startPos) {
    eng::LineRenderer* line = Line();
    if (!line) return;
    line->SetPositionCount(2);
    line->SetPosition(0, startPos);
    line->SetPosition(1, startPos);
    hasLine = true;
    nowIndex = 1;
}

void DrawLine::ChangeLine(eng::Vector3 pos) {
    eng::LineRenderer* line = Line();
    if (!line) return;
    if (!hasLine) {
        CreateLine(pos);
        return;
    }
    // The loose end becomes the ball's point and a new one is added: with nowIndex 1, point 1 is
    // fixed and point 2 follows the finger.
    line->SetPosition(nowIndex, pos);
    line->SetPositionCount(nowIndex + 2);
    line->SetPosition(nowIndex + 1, pos);
    ++nowIndex;
}

void DrawLine::UpdateLine(eng::Vector3 pos) {
    eng::LineRenderer* line = Line();
    if (!line || !hasLine || nowIndex < 1 || nowIndex >= line->positionCount()) return;
    lastPos = line->GetPosition(nowIndex - 1);
    pos.z = lastPos.z;  // the finger is read in the plane; the line stays in the balls' plane
    eng::Vector3 d = pos - lastPos;
    // A finger 3 units away leaves the end 1.2 units out, in the same direction.
    if (d.magnitude() > maxLength) pos = lastPos + d.normalized() * maxLength;
    line->SetPosition(nowIndex, pos);
}

void DrawLine::RemoveLinePoint() {
    eng::LineRenderer* line = Line();
    // The first ball's point and the loose end always stay while the line exists.
    if (!line || !hasLine || nowIndex < 2) return;
    line->SetPositionCount(line->positionCount() - 1);
    // The removed ball's old point becomes the loose end.
    --nowIndex;
}

void DrawLine::DestroyLine() {
    if (eng::LineRenderer* line = Line()) line->SetPositionCount(0);
    hasLine = false;
    nowIndex = 0;
}

void DrawLine::UpdateLineColor(Ball* ball) {
    eng::LineRenderer* line = Line();
    if (!line || !ball) return;
    eng::Color c = StaticDef::ColorOf(StaticDef::ColorSet::Base, ball->type, line->startColor);
    line->SetColors(c, c);
}
