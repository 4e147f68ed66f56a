#pragma once
// Reports the app as active to the social SDK when created and on every return from the
// background, initialising the SDK first when needed.
#include "engine/core/component.h"

class Init : public eng::Component {
public:
    void Awake() override;
    void OnApplicationPause(bool pauseStatus) override;

private:
    static void ReportActivation();
};
