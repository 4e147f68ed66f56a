#pragma once
// The counters of one level attempt: moves left and, per goal, how much is still to do.
// Every goal counter reads -1 when the level has no such goal, 0 when it is met, else what remains.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

class Ball;
struct Level;

class Player : public eng::Component {
public:
    int currentMove = 0;
    int currentRedBall = -1;
    int currentOrangeBall = -1;
    int currentGreenBall = -1;
    int currentPurpleBall = -1;
    int currentBlueBall = -1;
    int currentAnyBall = -1;
    int pearl = -1;
    int water = -1;
    int ice = -1;
    int currentRedLine = -1;
    int currentOrangeLine = -1;
    int currentGreenLine = -1;
    int currentPurpleLine = -1;
    int currentBlueLine = -1;
    int currentPinkLine = -1;

    void LoadData(const Level& currentData);
    void CheckTarget(Ball* ball);
    void CheckAnyTarget(const std::string& str, eng::Vector3 postion);
    void CheckIceTarget();
    void CheckWaterTarget();
    void UpdateLine(Ball* ball, int value);
    bool isFinished() const;

    // Takes a goal token of pool key `key` and flies it from `from` to goal icon `index`.
    static void SendToken(const std::string& key, eng::Vector3 from, int index);

private:
    // Counts one goal-colour ball against its colour counter (icon `index`).
    void CountColour(int& counter, const std::string& key, eng::Vector3 from, int index);
};
