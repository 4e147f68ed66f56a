#pragma once
// The home screen's clock of the task week (and, after it, of the shop's day): a week after the
// profile's TaskfreshlastTime the list starts again from the shipped one and the chests close;
// until then the events page shows the days and hours left.
#include <cstdint>

#include "engine/core/component.h"

class TaskTimeRefresh : public eng::Component {
public:
    static constexpr int64_t DAY = 86400;
    static constexpr int64_t HOUR = 3600;
    static constexpr int64_t WEEK = 604800;

    float freshTime = WEEK;  // seconds

    void Update() override;

private:
    // The task half; false when it started a new week, which is all this frame does.
    bool CheckTaskUpdate();
};
