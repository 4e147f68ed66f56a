/*
 * Opens and closes the quit question: Show has to mark the panel shown, because Stay ignores a tap
 * while it is not.
 */
#include "features/settings/quit_game_panel_out.h"

#include "engine/core/game_object.h"
#include "engine/platform/application.h"
#include "features/settings/frame_grow.h"
#include "profile/user_data.h"
#include "runtime/global.h"
#include "ui/button_feedback.h"

void QuitGamePanel_Out::Awake() {
    for (eng::Button* b : {closeBtn.get(), noBtn.get()})
        ButtonFeedback::Bind(b, [this] { Stay(); });
    ButtonFeedback::Bind(yesBtn.get(), [] { eng::Application::Quit(); });
}

void QuitGamePanel_Out::Show() {
    MarkShown();
    gameObject->SetActive(true);
    GrowFrame(frame.get(), dua);
}

void QuitGamePanel_Out::Stay() {
    if (!isShown()) return;
    ButtonFeedback::Tap();
    // Without a profile the write is skipped and the panel still hides.
    if (UserData* user = Global::Config::userdata.get()) user->WriteData();
    Hide();
}
