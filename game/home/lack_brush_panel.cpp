/*
 * Offers the current level to a player who is short of brushes. Show hides the play button, opens
 * the panel, binds the buttons and lets the play button pop in a little later. Playing still needs
 * a life.
 */
#include "home/lack_brush_panel.h"

#include "home/lack_lives_panel.h"
#include "home/main.h"
#include "level/level_launcher.h"
#include "profile/user_data.h"
#include "runtime/global.h"
#include "ui/ami.h"
#include "ui/button_feedback.h"

void LackBrushPanel::Show() {
    const UserData* user = Global::Config::userdata.get();
    if (LevelIdText && user) LevelIdText->text = "Level " + std::to_string(user->curLevel);
    if (buyBtn) buyBtn->gameObject->SetActive(false);
    Panel::Show();
    ButtonFeedback::Bind(closeBtn.get(), [this] { OnClose(); });
    ButtonFeedback::Bind(buyBtn.get(), [this] { OnPlay(); });
    // Drops the pop-in left from an earlier Show, so that reopening the panel quickly doesn't run
    // it twice.
    CancelInvoke("ButtonAmp");
    Invoke("ButtonAmp", dua - 0.2f, [this] {
        if (!buyBtn) return;
        buyBtn->gameObject->SetActive(true);
        if (Ami* ami = Global::Object::ami.get()) ami->ButtonAmp(buyBtn.get());
    });
}

void LackBrushPanel::OnClose() {
    ButtonFeedback::Press(closeBtn.get());
    Hide();
}

void LackBrushPanel::OnPlay() {
    ButtonFeedback::Press(buyBtn.get());
    const UserData* user = Global::Config::userdata.get();
    if (!user) return;
    if (user->live <= 0) {
        // This panel closes first, so the lives panel doesn't open on top of it.
        Hide();
        Main* main = Global::Object::main.get();
        if (main && main->lackLivesPanel) main->lackLivesPanel->Show();
        return;
    }
    LevelLauncher::StartLevel();
}
