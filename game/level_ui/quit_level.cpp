/*
 * Runs the card that asks whether to abandon the level. Showing it takes the input hold, rewires
 * both buttons and brings the quit button in late. Staying releases the hold and hides the card,
 * while quitting spends a life, saves the profile and loads the Main scene. Both outcomes share
 * one flag, so whichever comes first shuts out the other until the next showing.
 */
#include "level_ui/quit_level.h"

#include "engine/core/debug.h"
#include "ui/ami.h"
#include "profile/user_data.h"
#include "level/game_manager.h"
#include "level_ui/lives.h"
#include "runtime/global.h"
#include "runtime/haptics.h"
#include "runtime/music_mgr.h"
#include "startup/scenes_mgr.h"

namespace {
void Click() {
    if (MusicMgr* music = MusicMgr::Instance()) music->PlaySoundOneShot("Click");
}
}  // namespace

void QuitLevel::Show() {
    acted = false;
    if (GameManager* gm = GameManager::Instance()) gm->HoldInput(this);
    if (quitBtn) quitBtn->gameObject->SetActive(false);
    ShowCost();
    Panel::Show();
    if (closeBtn) {
        closeBtn->onClick.RemoveAllListeners();
        closeBtn->onClick.AddListener([this] { Stay(); });
    }
    if (quitBtn) {
        quitBtn->onClick.RemoveAllListeners();
        quitBtn->onClick.AddListener([this] { Quit(); });
    }
    Invoke("ButtonAmp", dua - 0.2f, [this] {
        // Checked again because this runs after a delay, when the button may be gone.
        if (!quitBtn) return;
        quitBtn->gameObject->SetActive(true);
        if (Ami* ami = Global::Object::ami.get()) ami->ButtonAmp(quitBtn.get());
    });
}

// Fills only the refs that are still empty, so parts assigned beforehand are kept.
void QuitLevel::FindCostParts() {
    // The card's look names its caption "Text" and its heart "Heart" with the "-1" in "Minus".
    if (!frame) return;
    if (eng::Transform* t = frame->Find("Text"); t && !tip) tip = t->gameObject->GetComponent<eng::Text>();
    if (eng::Transform* t = frame->Find("Heart"); t && !heart) heart = t->gameObject->GetComponent<eng::Image>();
    if (eng::Transform* t = frame->Find("Heart/Minus"); t && !lifeCost) lifeCost = t->gameObject;
}

void QuitLevel::ShowCost() {
    FindCostParts();
    UserData* user = Global::Config::userdata.get();
    // A missing profile counts as having a life to lose, so the card then keeps its warning.
    bool costs = !user || user->live > 0;
    if (tip) tip->text = costs ? kLoseLife : kNoLifeLeft;
    if (lifeCost) lifeCost->SetActive(costs);
    if (heart) heart->color = heart->color.WithAlpha(costs ? 1.0f : NO_COST_ALPHA);
}

void QuitLevel::Stay() {
    if (acted) return;
    acted = true;
    Click();
    Haptics::LightTap();
    if (GameManager* gm = GameManager::Instance()) gm->ReleaseInput(this);
    if (Ami* ami = Global::Object::ami.get()) ami->ButtonClick(closeBtn.get());
    Hide();
}

void QuitLevel::Quit() {
    UserData* user = Global::Config::userdata.get();
    // The profile is tested before the flag is set, so a press without one leaves both buttons
    // working.
    if (acted || !user) return;
    acted = true;
    Haptics::LightTap();
    Click();
    Lives::Spend(*user);  // no event: quitting reports nothing, the life it takes included
    // Given up: the level can no longer earn its crown.
    size_t s = static_cast<size_t>(UserData::FlagIndex(user->curLevel));
    // A negative index becomes a huge size_t in the cast and fails this bounds test too.
    if (s < user->isFirstEnterLevel.size()) user->isFirstEnterLevel[s] = false;
    user->WriteData();
    if (ScenesMgr* loader = ScenesMgr::Instance())
        loader->LoadSceneAsyn("Main", nullptr);
    else
        eng::Debug::LogError("level.noloader", "no ScenesMgr to load Main");
}
