#pragma once
// Judges planned strokes the way the connect board will: each must start on its first ball, end
// in its second, move the pointer far enough each step to be drawn, stay in the drawing area, and
// keep clear of foreign balls, finished lines and the other strokes. The router checks its own
// output with it before anything is drawn; tests use it on the router's answers.
#include <string>
#include <vector>

#include "diagnostics/autoplay/connect_layout.h"

class RouteCheck {
public:
    using Stroke = std::vector<eng::Vector2>;
    struct Limits {
        float minStep = 0.101f;    // the board adds no point for a move under 0.1
        float ballSlack = 0.005f;  // beyond a foreign ball's radius
        float lineSlack = 0.01f;   // beyond the line's half width, between two lines
    };

    // Empty when the strokes (one per pair, in the layout's order) would all be drawn whole;
    // otherwise the first fault found.
    static std::string Problem(const ConnectLayout& layout, const std::vector<Stroke>& strokes);
    static std::string Problem(const ConnectLayout& layout, const std::vector<Stroke>& strokes,
                               Limits limits);

    static float PointToSegment(eng::Vector2 p, eng::Vector2 a, eng::Vector2 b);
    static float SegmentToSegment(eng::Vector2 a, eng::Vector2 b, eng::Vector2 c, eng::Vector2 d);

private:
    static std::string StrokeProblem(const ConnectLayout& layout, size_t pair, const Stroke& stroke,
                                     Limits limits);
    static float PolylineDistance(const Stroke& a, const Stroke& b);
};
