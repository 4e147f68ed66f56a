#pragma once
// Asks before the game quits; the back key on the home screen toggles it. Yes quits at once; no
// and close keep playing.
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "ui/panel.h"

class QuitGamePanel_Out : public Panel {
public:
    eng::Ref<eng::Button> closeBtn;
    eng::Ref<eng::Button> yesBtn;
    eng::Ref<eng::Button> noBtn;

    void Awake() override;
    void Show();
    // What no and close (and the back key through no) do: write the profile and hide.
    void Stay();
};
