#pragma once
// The home scene until the real one lands: the current level, lives and coins, and a play button
// that starts the level. A new player (level 1, "isFirstEnter" still 0) goes straight into
// level 1.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "runtime/single_component.h"

class TempHome : public SingleComponent<TempHome> {
public:
    static constexpr const char* FIRST_ENTER_KEY = "isFirstEnter";

    eng::Ref<eng::Text> levelText;
    eng::Ref<eng::Text> liveText;
    eng::Ref<eng::Text> coinText;
    eng::Ref<eng::Button> playBtn;
    eng::Ref<eng::GameObject> noLivesTip;

    void Start() override;
    // Refreshes the counters; also the load callback after a won level.
    void Show();

private:
    void OnPlay();
};
