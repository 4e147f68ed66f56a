#pragma once
// An ice block under a cell: three looks, one per remaining strength.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class Ice : public eng::Component {
public:
    static constexpr int HITS = 3;

    int nowState = 0;
    std::vector<eng::Ref<eng::GameObject>> iceStateList;

    void OnEnable() override;
    void Start() override;
    // Only the look of nowState is active; none once the ice is gone.
    void ShowState();
    // One hit: the next look with its burst, sound and shake; true when the ice is gone.
    bool UpdateIceState();
};
