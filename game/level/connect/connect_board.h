#pragma once
// The board of a connect level: coloured balls in pairs, read from "draw/Level" + slot. Balls 2i
// and 2i + 1 form pair i; positions are relative to the board's object, in world units.
#include <optional>
#include <string>
#include <vector>

#include "board/ecolor_type.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

struct ConnectBall {
    EColor_Type kind = EColor_Type::Bule;
    eng::Vector2 position{};
};

class ConnectBoard {
public:
    // The area the drawing point is kept in.
    static constexpr float MIN_X = -2.35f, MAX_X = 2.35f, MIN_Y = -1.07f, MAX_Y = 3.6f;
    // How far past the area the background still takes the drag, so the circle slides along the border.
    static constexpr float BACK_MARGIN = 1.0f;
    // More balls than fit the area without overlapping; the shipped boards hold at most 16.
    static constexpr size_t MAX_BALLS = 64;

    // "draw/Level{slot}".
    static std::string PathOf(int slot);
    // Null with the reason in `error` for a file that is not a board: not an object, a ball count
    // that is odd or above MAX_BALLS, a ball outside the area, two balls overlapping, or a pair of
    // two colours.
    static std::optional<std::vector<ConnectBall>> Parse(const std::string& text, std::string* error);
    // The balls of a slot's board; a missing or broken file is logged and gives the built-in board.
    static std::vector<ConnectBall> Read(int slot);
    static std::vector<ConnectBall> Fallback();
    // The board object: its background collider on "Back", the panel and the balls.
    static eng::GameObject* Build(const std::string& name, const std::vector<ConnectBall>& balls);
};
