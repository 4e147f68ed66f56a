#pragma once
// The accept-once privacy panel of the GameInit boot: accepting stores "Accept" = 1 and lets the
// boot go on; once accepted it never shows again.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "startup/game_init.h"

class PrivacyPanel : public eng::Component {
public:
    eng::Ref<eng::Button> btnAccept;
    eng::Ref<GameInit> gameInit;

    void Start() override;

private:
    void OnAccept();
};
