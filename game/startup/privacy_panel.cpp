/*
 * Hides itself when an acceptance is already stored, and otherwise waits for the button. GameInit
 * starts by itself only on a stored 1, so on a first run the press is what calls StartGame.
 */
#include "startup/privacy_panel.h"

#include "engine/core/game_object.h"
#include "engine/platform/prefs.h"

void PrivacyPanel::Start() {
    if (eng::Prefs::GetInt(GameInit::ACCEPT_KEY, 0) != 0) {
        gameObject->SetActive(false);
        return;
    }
    if (!btnAccept) return;
    btnAccept->onClick.RemoveAllListeners();
    btnAccept->onClick.AddListener([this] { OnAccept(); });
}

void PrivacyPanel::OnAccept() {
    // Acts once: the panel is gone after the first press.
    if (!gameObject->activeInHierarchy()) return;
    // Stored and saved before the boot goes on, so the next start finds it.
    eng::Prefs::SetInt(GameInit::ACCEPT_KEY, 1);
    eng::Prefs::Save();
    if (GameInit* init = gameInit.get()) init->StartGame();
    gameObject->SetActive(false);
}
