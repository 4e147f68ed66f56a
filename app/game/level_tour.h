#pragma once
// --tour 2,3,4,6,7 [--tour-seconds S]: plays the listed levels one after another in the window,
// S seconds each, a chain every half second the way the autoplayer picks it, then quits. The
// window benchmark measures the process's memory after such a tour.
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

class LevelTour : public eng::Component {
public:
    std::vector<int> levels;
    double secondsPerLevel = 20;

    void Update() override;

    // Reads the tour options; installs nothing when there is no --tour.
    static void Install(const std::vector<std::string>& args);

private:
    void StartNext();
    void PlayMoves(int level);
    void StepDrag();

    size_t next_ = 0;
    double levelStart_ = -1;
    double nextMove_ = 0;
    std::vector<eng::Vector2> drag_;  // screen points still to visit
    size_t dragStep_ = 0;
};
