/*
 * Turns a chest number into a fixed reward, shows it on a card and pays it into the profile. Show
 * stores id before anything reads it, then Init fills the card and Collect becomes the button's
 * action. Collect asks EventsPanel whether the chest is still open, changes the profile and saves
 * it once. The coin flight and booster pop-ups are display only and can be skipped without
 * changing what is paid.
 */
#include "features/tasks/task_collect_panel.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "features/events/events_panel.h"
#include "features/tasks/task_manager.h"
#include "home/main.h"
#include "home/static_ui.h"
#include "profile/saturating.h"
#include "profile/user_data.h"
#include "runtime/global.h"
#include "runtime/res_mgr.h"
#include "ui/button_feedback.h"

namespace {

int Add(int have, int more) {
    // COUNT_MAX is the ceiling for coins and boosters alike; whatever part of a reward would pass
    // it is dropped.
    return std::min(Saturating::Add(have, more), UserData::COUNT_MAX);
}

void Shown(const eng::Ref<eng::Transform>& icon, bool on) {
    if (icon) icon->gameObject->SetActive(on);
}

// A booster that pops up where the panel showed it and fades out over the home.
void Reveal(eng::GameObject* prop, eng::Transform* at) {
    if (!prop) return;
    eng::Transform* t = prop->transform();
    if (at) {
        // Hung from the root, not from the card, so hiding the panel does not hide the booster
        // with it. The position is set after the parent changes.
        t->SetParent(at->root(), false);
        t->SetPosition(at->position());
    }
    t->SetLocalScale({0, 0, 1});
    // The sequence lasts 1.2 seconds (0.4 + 0.5 + 0.3), and the object may be destroyed before
    // then, so the callback tests this reference.
    eng::Ref<eng::GameObject> ref = prop;
    eng::Tweens::Sequence()
        .Append(eng::DOScale(t, 1.3f, 0.4f).SetEase(eng::Ease::OutBack))
        .AppendInterval(0.5f)
        .Append(eng::DOScale(t, 0.f, 0.3f))
        .AppendCallback([ref] {
            if (ref) eng::Destroy(ref.get());
        })
        .SetTarget(t);
}

}  // namespace

// Init and Collect take bombs above zero to mean that there are boosters at all; a row with
// rockets but no bombs would pay them unseen.
TaskCollectPanel::Reward TaskCollectPanel::RewardOf(int i) {
    switch (i) {
        case 2:
            return {100, 1, 1};
        case 3:
            return {300, 3, 3};
        default:
            return {100, 0, 0};
    }
}

bool& TaskCollectPanel::TakenFlag(UserData& user, int i) {
    switch (i) {
        case 2:
            return user.isGetTask2Reward;
        case 3:
            return user.isGetTask3Reward;
        default:
            return user.isGetTask1Reward;
    }
}

void TaskCollectPanel::Show(int i) {
    id = i;
    Init();
    Panel::Show();
    ButtonFeedback::Bind(btnCollect.get(), [this] { Collect(); });
}

void TaskCollectPanel::Init() {
    const Reward r = RewardOf(id);
    const bool props = r.bombs > 0;
    Shown(rocketTrans, props);
    Shown(bombTrans, props);
    if (txtRocket) txtRocket->text = "x" + std::to_string(r.rockets);
    if (txtBomb) txtBomb->text = "x" + std::to_string(r.bombs);
    if (txtCoin) txtCoin->text = std::to_string(r.coins);
}

void TaskCollectPanel::Collect() {
    ButtonFeedback::Press(btnCollect.get());
    UserData* user = Global::Config::userdata.get();
    // A second press on the way out (the back key and a tap in one frame) pays nothing more, nor
    // does a panel left open while the week turned over and closed the chests.
    if (!user || !EventsPanel::IsOpen(*user, TaskManager::Instance()->process, id)) {
        Hide();
        return;
    }
    const Reward r = RewardOf(id);
    // Marked before UpdateRewardSprites redraws the chests, and saved by the same WriteData as the
    // amounts.
    TakenFlag(*user, id) = true;
    user->coin = Add(user->coin, r.coins);
    user->propBomb = Add(user->propBomb, r.bombs);
    user->propRocket = Add(user->propRocket, r.rockets);
    FlyCoins();
    if (r.bombs > 0) RevealProps();
    user->WriteData();
    if (Main* main = Global::Object::main.get(); main && main->eventsPanel)
        main->eventsPanel->UpdateRewardSprites();
    Hide();
}

// The profile already holds the coins here. Without a start point for the flight, only the counter
// is refreshed.
void TaskCollectPanel::FlyCoins() {
    Main* main = Global::Object::main.get();
    StaticUI* bars = main ? main->staticUI.get() : nullptr;
    if (!bars) return;
    if (!coinTrans) {
        bars->UpdateCoinUseAni(0.5f);
        return;
    }
    bars->CoinFly(coinTrans->position(), nullptr);
}

void TaskCollectPanel::RevealProps() {
    ResMgr* res = ResMgr::Instance();
    if (!res) return;
    // The callbacks hold copies of these references, not the panel, because a load may finish
    // after the panel is gone. Reveal then skips the placement.
    eng::Ref<eng::Transform> rocketAt = rocketTrans, bombAt = bombTrans;
    res->LoadAsync("rocketProp", [rocketAt](eng::GameObject* prop) { Reveal(prop, rocketAt.get()); });
    res->LoadAsync("bombProp", [bombAt](eng::GameObject* prop) { Reveal(prop, bombAt.get()); });
}
