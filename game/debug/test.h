#pragma once
// The level test buttons: one level on or back in the loaded profile, not saved.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

class Test : public eng::Component {
public:
    static constexpr int FIRST_LEVEL = 1;

    eng::Ref<eng::Button> btnNext;
    eng::Ref<eng::Button> btnBack;

    void Start() override;

    void Next();
    // Never below the first level: no level file or map station exists under it.
    void Back();
};
