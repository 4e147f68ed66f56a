#pragma once
// Starts a chosen level once the home scene is up (the --level option, for screenshots and
// testing a level by hand). It goes through the same level start as the play button.
#include "engine/core/component.h"

class DevLevelStart : public eng::Component {
public:
    int level = 0;
    void Update() override;

    // Adds the starter to a surviving object; the first-start rule is switched off so it can't race.
    static void Install(int level);

private:
    bool done_ = false;
};
