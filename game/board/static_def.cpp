/*
 * Supplies the board's colour lookup, points on a quadratic curve and cell positions; only
 * CellPosition depends on data that can change, the row and column counts.
 */
#include "board/static_def.h"

#include <array>

using eng::Color;
using eng::Vector3;

Color StaticDef::ColorOf(ColorSet set, EColor_Type kind, Color current) {
    // Rows by set, columns by kind order Bule, Green, Orange, Pink, Purple, Red.
    static constexpr std::array<std::array<Color, 6>, 4> table{{
        {BLUE, GREEN, ORANGE, PINK, PURPLE, RED},
        {L_BLUE, L_GREEN, L_ORANGE, L_PINK, L_PURPLE, L_RED},
        {C_BLUE, C_GREEN, C_ORANGE, C_PINK, C_PURPLE, C_RED},
        {K_BLUE, K_GREEN, K_ORANGE, K_PINK, K_PURPLE, K_RED},
    }};
    // Pearl is 6, past the last column, and a negative value wraps to a huge one, so both return
    // current.
    auto k = static_cast<size_t>(kind);
    if (k >= 6) return current;
    return table[static_cast<size_t>(set)][k];
}

Vector3 StaticDef::BezierPoint(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    // Blends along the two legs, then between the results: t = 0.5 gives (p0 + 2 * p1 + p2) / 4.
    float u = 1 - t;
    return (p0 * u + p1 * t) * u + (p1 * u + p2 * t) * t;
}

std::vector<Vector3> StaticDef::GetBeizerPointList(Vector3 startPoint, Vector3 controlPoint, Vector3 endPoint,
                                                   int segmentNum) {
    std::vector<Vector3> points;
    if (segmentNum <= 0) return points;
    points.reserve(static_cast<size_t>(segmentNum));
    // Starts at 1, so the start point is left out and the last point is the end: 4 segments give t
    // = 0.25, 0.5, 0.75 and 1.
    for (int k = 1; k <= segmentNum; ++k)
        points.push_back(BezierPoint(startPoint, controlPoint, endPoint,
                                     static_cast<float>(k) / static_cast<float>(segmentNum)));
    return points;
}

Vector3 StaticDef::CellPosition(int row, int column) {
    // Centres the grid on zero: with 6 columns, column 0 is at (0 - 3) * 0.8 + 0.4 = -2 and column
    // 5 at 2. The 0.8 is written out, so a change to Ball_SIZE must be made here too.
    float x = (static_cast<float>(column) - 0.5f * static_cast<float>(COLUM_COUNT)) * 0.8f + 0.4f;
    float y = (static_cast<float>(row) - 0.5f * static_cast<float>(ROW_COUNT)) * 0.8f + 0.4f;
    return {x, y, 0};
}
