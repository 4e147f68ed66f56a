#pragma once
// A goal token: flies from a cleared ball to its goal icon on the HUD and lowers the icon's number
// when it lands. One pooled template per colour.
#include <vector>

#include "board/ecolor_type.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

class TrailBall : public eng::Component {
public:
    static constexpr int PATH_POINTS = 20;
    static constexpr float FLIGHT_TIME = 0.5f;
    static constexpr float FLIGHT_DELAY = 0.3f;

    EColor_Type trailType = EColor_Type::Bule;

    void DoMove(int index);

    // The curve from start through control to end at t = 1/20 .. 20/20 (the start left out).
    static std::vector<eng::Vector3> FlightPath(eng::Vector3 start, eng::Vector3 control, eng::Vector3 end);
    // Arrival effect pool key of a colour, or null for a kind without one.
    static const char* ArrivalEffect(EColor_Type type);
    eng::Vector3 controlPoint() const { return midPos; }

private:
    void Arrive(int index);

    eng::Vector3 targetPos;
    eng::Vector3 midPos;
    std::vector<eng::Vector3> path;
};
