#pragma once
// Board size, spacing, shared colour sets and the quadratic Bezier helpers.
#include <vector>

#include "board/ecolor_type.h"
#include "engine/core/math.h"

struct StaticDef {
    static inline int ROW_COUNT = 6;
    static inline int COLUM_COUNT = 6;
    static constexpr float Ball_SIZE = 0.8f;
    static inline bool LOAD_FROM_GAME = false;
    static inline bool CAN_LOAD_BTN = true;

    // Link line.
    static constexpr eng::Color PINK{0.9f, 0.18f, 0.44f, 1};
    static constexpr eng::Color ORANGE{0.3f, 0.0235f, 0, 1};
    static constexpr eng::Color RED{0.575f, 0, 0, 1};
    static constexpr eng::Color BLUE{0, 0.076f, 0.64f, 1};
    static constexpr eng::Color GREEN{0.004f, 0.16f, 0, 1};
    static constexpr eng::Color PURPLE{0.14f, 0, 0.415f, 1};
    // Connect-mode lines.
    static constexpr eng::Color L_PINK{0.9f, 0.18f, 0.44f, 1};
    static constexpr eng::Color L_ORANGE{0.726f, 0.16f, 0, 1};
    static constexpr eng::Color L_RED{0.662f, 0.09f, 0.09f, 1};
    static constexpr eng::Color L_BLUE{0.0735f, 0.192f, 0.82f, 1};
    static constexpr eng::Color L_GREEN{0.011f, 0.2075f, 0, 1};
    static constexpr eng::Color L_PURPLE{0.623f, 0.0745f, 0.49f, 1};
    // Connect-mode selection circle.
    static constexpr eng::Color C_PINK{0.9f, 0.18f, 0.44f, 0.5f};
    static constexpr eng::Color C_ORANGE{1, 0.7f, 0, 0.5f};
    static constexpr eng::Color C_RED{1, 0, 0, 0.5f};
    static constexpr eng::Color C_BLUE{0, 0.25f, 1, 0.5f};
    static constexpr eng::Color C_GREEN{0.15f, 0.58f, 0.06f, 0.5f};
    static constexpr eng::Color C_PURPLE{0.6f, 0, 1, 0.5f};
    // Chain-progress side bars.
    static constexpr eng::Color K_PINK{0.9f, 0.18f, 0.44f, 1};
    static constexpr eng::Color K_ORANGE{0.941f, 0.67f, 0.098f, 1};
    static constexpr eng::Color K_RED{0.965f, 0.207f, 0.22f, 1};
    static constexpr eng::Color K_BLUE{0.219f, 0.635f, 0.988f, 1};
    static constexpr eng::Color K_GREEN{0.3f, 0.7f, 0.1f, 1};
    static constexpr eng::Color K_PURPLE{0.749f, 0.317f, 0.874f, 1};

    enum class ColorSet { Base, L, C, K };
    // The colour of a kind in a set; a pearl has none and leaves `current` as it is.
    static eng::Color ColorOf(ColorSet set, EColor_Type kind, eng::Color current);

    static eng::Vector3 BezierPoint(eng::Vector3 p0, eng::Vector3 p1, eng::Vector3 p2, float t);
    static std::vector<eng::Vector3> GetBeizerPointList(eng::Vector3 startPoint, eng::Vector3 controlPoint,
                                                        eng::Vector3 endPoint, int segmentNum);
    // Local position of a cell relative to the board, in single precision.
    static eng::Vector3 CellPosition(int row, int column);
};
