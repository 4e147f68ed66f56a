#pragma once
// The lines a casual player draws that a planner would not: the straight join of a pair whose
// straight join is blocked (a ball or a finished line in the way), and a slip of the finger onto
// the nearest ball of another colour. Both fail on the board and cost their move. Neither is
// offered when it could end on a free ball of the same colour, which would join the wrong pair.
#include <optional>
#include <utility>
#include <vector>

#include "diagnostics/autoplay/connect_layout.h"

class CasualStrokes {
public:
    using Stroke = std::vector<eng::Vector2>;
    static constexpr float kStep = 0.15f;  // between pointer points, over the board's 0.1 minimum

    // Whether the straight join of the pair runs into something before its partner.
    static bool Blocked(const ConnectLayout& layout, std::pair<int, int> pair);
    // The straight stroke of a blocked pair; nullopt when the join is clear or unsafe.
    static std::optional<Stroke> Straight(const ConnectLayout& layout, std::pair<int, int> pair);
    // From ball `from` straight onto the nearest ball of another colour.
    static std::optional<Stroke> Slip(const ConnectLayout& layout, int from);

private:
    static Stroke Line(eng::Vector2 a, eng::Vector2 b);
    // Whether the segment passes a free ball of `kind` other than the two given.
    static bool PassesOwnColour(const ConnectLayout& layout, eng::Vector2 a, eng::Vector2 b, int kind, int skipA,
                                int skipB);
    static bool Valid(const ConnectLayout& layout, int ball);
};
