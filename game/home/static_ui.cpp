/*
 * Runs the home's bars: it writes profile values into the counters, turns taps into page moves or
 * panels, and animates the tabs. Show binds the buttons and then calls Init, which sets the
 * starting look and stores the bars' rest positions that HideUseAmi and AppearUseAmi slide from
 * and to. After a won level Init also starts the brush show, whose end refreshes the brush
 * counter. Animations that can be restarted kill the earlier tween on the same object first, so
 * two never pull at it together.
 */
#include "home/static_ui.h"

#include <cstdio>
#include <string>

#include "board/static_def.h"
#include "engine/core/engine.h"
#include "engine/core/prefab.h"
#include "engine/input/input.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "features/settings/quit_game_panel_out.h"
#include "features/settings/setting_panel_out.h"
#include "features/tasks/task_manager.h"
#include "home/add_lives_panel.h"
#include "home/home_panel.h"
#include "home/main.h"
#include "home/main_ui.h"
#include "home/show_brush.h"
#include "home/toggle_item.h"
#include "level_ui/coin_collect.h"
#include "level_ui/lives.h"
#include "profile/user_data.h"
#include "runtime/global.h"
#include "ui/button_feedback.h"

namespace {

constexpr int kTabs = 5;

const char* const kCancelTip = "CancelTip";

UserData* Profile() { return Global::Config::userdata.get(); }
Main* Home() { return Global::Object::main.get(); }

// A missing profile counts as locked.
bool EventsLocked() {
    const UserData* user = Profile();
    return !user || user->curLevel < StaticUI::EVENTS_OPEN_LEVEL;
}

// Reads the leading number of a label: "120" gives 120, while an empty label, or a word such as
// "Full", gives 0.
int ShownNumber(const eng::Text* label) {
    int v = 0;
    return label && std::sscanf(label->text.c_str(), "%d", &v) == 1 ? v : 0;
}

}  // namespace

void StaticUI::Update() {
    if (eng::Input::GetKeyDown(eng::KeyCode::Escape)) OnBackKey();
}

void StaticUI::OnBackKey() {
    // The back key answers the panel on top first, as its close button would; with nothing open
    // it asks before quitting, and a second press takes the question back.
    if (Panel* top = Panel::Topmost()) {
        // The key is used up even if the top panel has no visible close button, so nothing behind
        // the panel reacts.
        if (top->backButton && top->backButton->gameObject->activeInHierarchy()) top->backButton->onClick.Invoke();
        return;
    }
    Main* main = Home();
    // A true result means the furniture view took the key, so the quit question stays closed.
    if (main && main->homePanel && main->homePanel->BackFromFurnitureView()) return;
    if (main && main->quitGamePanelOut) main->quitGamePanelOut->Show();
}

void StaticUI::Show() {
    if (topObj) topObj->gameObject->SetActive(true);
    if (DownObj) DownObj->gameObject->SetActive(true);
    BindButtons();
    Init();
}

void StaticUI::BindButtons() {
    // Each handler captures its own copy of i, so a tap reports the tab it was bound to.
    for (int i = 0; i < static_cast<int>(toggles.size()); ++i)
        ButtonFeedback::Bind(toggles[i].get(), [this, i] { ToggleOnClick(i); });
    ButtonFeedback::Bind(settingBtn.get(), [this] {
        ButtonFeedback::Press(settingBtn.get());
        Main* main = Home();
        if (main && main->settingPanelOut) main->settingPanelOut->Show();
    });
    ButtonFeedback::Bind(addLivesBtn.get(), [this] {
        ButtonFeedback::Press(addLivesBtn.get());
        Main* main = Home();
        const UserData* user = Profile();
        // The panel opens only while lives are below the maximum.
        if (main && main->addLivesPanel && user && user->live < Lives::MAX) main->addLivesPanel->Show();
    });
    auto toShop = [](eng::Button* b) {
        ButtonFeedback::Press(b);
        Main* main = Home();
        if (main && main->mainUI) main->mainUI->LeftMove(1);
    };
    ButtonFeedback::Bind(coinBtn.get(), [this, toShop] { toShop(coinBtn.get()); });
    ButtonFeedback::Bind(brushBtn.get(), [this, toShop] { toShop(brushBtn.get()); });
}

void StaticUI::Init() {
    isOn.assign(kTabs, false);
    isOn[MainUI::HOME_PAGE] = true;
    for (int i = 0; i < kTabs; ++i) {
        if (i == MainUI::HOME_PAGE) IsOnShow(i);
        else IsNotShow(i);
        // Each tab owns two neighbouring sprites, so tab 3 uses 6 when off and 7 when on. The size
        // test covers the higher of the two.
        if (i < static_cast<int>(toggleImage.size()) && toggleImage[i] && 2 * i + 1 < static_cast<int>(toggleSprite.size()))
            toggleImage[i]->sprite = toggleSprite[2 * i + (i == MainUI::HOME_PAGE ? 1 : 0)];
    }
    UpdateLive();
    UpdateCoin();
    // Both slides are measured from these positions, so Init has to run while the bars are at
    // rest; a bar caught in mid-slide would keep a wrong resting place.
    if (topObj) topInitPos = topObj->anchoredPosition;
    if (DownObj) downInitPos = DownObj->anchoredPosition;
    UserData* user = Profile();
    if (StaticDef::LOAD_FROM_GAME && user) {
        // The brush show (and the crown show after it) unlock the buttons when they end.
        StaticDef::CAN_LOAD_BTN = false;
        // The counter starts at lastbrush, and ShowBrush::Arrived later calls UpdateBrush, so the
        // number changes to the current one when the brush lands.
        if (brushCountText) brushCountText->text = std::to_string(user->lastbrush);
        // Without a brush no show would end and release the buttons, so the flag is set back at
        // once.
        if (brush) brush->DoShow();
        else StaticDef::CAN_LOAD_BTN = true;
        if (fxSuccess) fxSuccess->SetActive(true);
        if (user->curLevel == EVENTS_OPEN_LEVEL) FingerAim();
    } else {
        UpdateBrush();
    }
    // This must follow the loop above, which has just given the events tab its ordinary sprite.
    if (EventsLocked() && EVENTS_TAB < static_cast<int>(toggleImage.size()) && toggleImage[EVENTS_TAB] &&
        LOCKED_SPRITE < static_cast<int>(toggleSprite.size()))
        toggleImage[EVENTS_TAB]->sprite = toggleSprite[LOCKED_SPRITE];
    UpdateNotice();
}

void StaticUI::UpdateLive() {
    const UserData* user = Profile();
    if (!user) return;
    if (liveCountText) liveCountText->text = std::to_string(user->live);
    // Below the maximum the time label is left alone, as UpdateLiveTime writes the countdown
    // there.
    if (user->live >= Lives::MAX && liveCountTime) liveCountTime->text = "Full";
}

std::string StaticUI::TimeText(int m, int s) {
    char buf[32];
    // Minutes 5 and seconds 7 give "05:07"; minutes above 99 simply take more digits.
    std::snprintf(buf, sizeof buf, "%02d:%02d", m, s);
    return buf;
}

void StaticUI::UpdateLiveTime(float m, float s) {
    // The casts drop fractions, so 59.9 seconds show as 59.
    if (liveCountTime) liveCountTime->text = TimeText(static_cast<int>(m), static_cast<int>(s));
}

void StaticUI::UpdateCoin() {
    const UserData* user = Profile();
    if (user && coinCountText) coinCountText->text = std::to_string(user->coin);
}

void StaticUI::UpdateBrush() {
    const UserData* user = Profile();
    if (user && brushCountText) brushCountText->text = std::to_string(user->brush);
}

// Counts from the number on the label, not from a stored value. If a count from 100 to 200 is
// interrupted at 150 by a new target of 180, the next one runs from 150 to 180. It works in both
// directions, so spending counts down.
void StaticUI::CountUp(eng::Text* label, int to, float dua) {
    if (!label) return;
    eng::Ref<eng::Text> ref = label;
    int from = ShownNumber(label);
    eng::Tweens::Kill(label);
    // The label itself holds the tween's current value: the getter parses the text and the setter
    // writes it. from only stands in if the label has gone.
    eng::Tweens::To([ref, from]() mutable { return ref ? ShownNumber(ref.get()) : from; },
                    [ref](int v) {
                        if (ref) ref->text = std::to_string(v);
                    },
                    to, dua)
        .SetTarget(label);
}

void StaticUI::UpdateCoinUseAni(float Dua) {
    if (const UserData* user = Profile()) CountUp(coinCountText.get(), user->coin, Dua);
}

void StaticUI::UpdateBrushUseAni(float Dua) {
    if (const UserData* user = Profile()) CountUp(brushCountText.get(), user->brush, Dua);
}

// A tap on the locked events tab only opens or closes the tip and leaves the page as it is. Any
// other valid tap updates the look of the tabs and moves the page strip.
void StaticUI::ToggleOnClick(int i) {
    if (i < 0 || i >= kTabs) return;
    if (i == EVENTS_TAB && EventsLocked()) {
        if (!questTip) return;
        eng::Transform* tip = questTip.get();
        eng::Tweens::Kill(tip);
        // Drops the pending timer of an earlier tip, which could otherwise close a newly opened
        // one too soon.
        CancelInvoke(kCancelTip);
        if (!isTipOn) {
            tip->gameObject->SetActive(true);
            tip->SetLocalScale({0, 0, 1});
            eng::DOScale(tip, 1.f, 0.5f);
            isTipOn = true;
            Invoke(kCancelTip, 1.5f, [this] { Cancel(); });
        } else {
            Cancel();
        }
        return;
    }
    for (int index = 0; index < kTabs; ++index) {
        // Ending the loop here skips no other tab, because the events tab is the last of the five.
        // The chosen tab can't be this one, since the locked case has returned above.
        if (index == EVENTS_TAB && EventsLocked()) break;  // the locked tab keeps its look
        bool on = index == i;
        if (index < static_cast<int>(isOn.size())) isOn[index] = on;
        if (index < static_cast<int>(toggleImage.size()) && toggleImage[index] &&
            2 * index + 1 < static_cast<int>(toggleSprite.size()))
            toggleImage[index]->sprite = toggleSprite[2 * index + (on ? 1 : 0)];
        if (!on) {
            IsNotShow(index);
            continue;
        }
        IsOnShow(index);
        Main* main = Home();
        // Reached for one index per tap, the chosen one, so the strip moves and the tap feedback
        // plays once.
        if (main && main->mainUI) main->mainUI->Move(index);
        ButtonFeedback::Tap();
    }
}

// Runs from the timer or from a second tap. isTipOn is cleared at once while the tip is still
// shrinking, so a tap during that half second opens it again; ToggleOnClick kills the shrink
// first, which keeps its completion from hiding the reopened tip.
void StaticUI::Cancel() {
    CancelInvoke(kCancelTip);
    if (!questTip) return;
    eng::Transform* tip = questTip.get();
    eng::Tweens::Kill(tip);
    eng::Ref<eng::Transform> ref = tip;
    eng::DOScale(tip, 0.f, 0.5f).OnComplete([ref] {
        if (ref) ref->gameObject->SetActive(false);
    });
    isTipOn = false;
}

// Returns null for an index out of range, an empty slot or a button without a ToggleItem. IsOnShow
// and IsNotShow rely on this check before they use toggles[i].
ToggleItem* StaticUI::ItemOf(int i) const {
    if (i < 0 || i >= static_cast<int>(toggles.size()) || !toggles[i]) return nullptr;
    return toggles[i]->gameObject->GetComponent<ToggleItem>();
}

void StaticUI::IsOnShow(int i) {
    ToggleItem* item = ItemOf(i);
    if (!item) return;
    if (isOnImage) {
        eng::Tweens::Kill(isOnImage.get());
        // The highlight slides to the tab's x only, so its height never changes.
        eng::DOAnchorPosX(isOnImage.get(), toggles[i]->gameObject->rectTransform()->anchoredPosition.x, moveDua)
            .SetEase(eng::Ease::Linear);
    }
    if (item->name) {
        item->name->SetActive(true);
        eng::Transform* label = item->name->transform();
        eng::Tweens::Kill(label);
        // The label grows from nothing each time, even when the tab was already selected.
        label->SetLocalScale({0, 0, 1});
        eng::DOScale(label, 1.f, moveDua);
    }
    if (item->icon) {
        eng::Tweens::Kill(item->icon.get());
        eng::DOAnchorPos(item->icon.get(), item->isOnPos, moveDua).SetEase(eng::Ease::Linear);
    }
}

void StaticUI::IsNotShow(int i) {
    ToggleItem* item = ItemOf(i);
    if (!item) return;
    if (item->icon) {
        eng::Tweens::Kill(item->icon.get());
        eng::DOAnchorPos(item->icon.get(), item->isNotPos, moveDua).SetEase(eng::Ease::Linear);
    }
    if (item->name) item->name->SetActive(false);
}

void StaticUI::UpdateNotice() {
    eng::RectTransform* notice = questNotice.get();
    if (!notice) return;
    eng::Tweens::Kill(notice);
    // A killed pulse can stop at a scale between 1 and 1.1, so the size is reset before a new one
    // starts.
    notice->SetLocalScale({1, 1, 1});
    const bool due = TaskManager::Instance()->CheckTaskCompleteNow();
    notice->gameObject->SetActive(due);
    if (due) eng::DOScale(notice, 1.1f, 0.5f).SetLoops(-1, eng::LoopType::Yoyo);
}

void StaticUI::HideNotice() {
    for (eng::RectTransform* t : {finger.get(), questNotice.get()}) {
        if (!t) continue;
        // Both animations loop without end, so hiding the objects alone would leave their tweens
        // running.
        eng::Tweens::Kill(t);
        t->gameObject->SetActive(false);
    }
}

// Shrinks the finger from 2 to 1.6 while it moves from (270, 160) to (365, 65). Insert at 0 runs
// the move alongside the appended scale, and the yoyo loop plays both back and forth until
// HideNotice kills the sequence.
void StaticUI::FingerAim() {
    eng::RectTransform* f = finger.get();
    if (!f) return;
    f->gameObject->SetActive(true);
    eng::Tweens::Kill(f);
    f->SetLocalScale({2, 2, 1});
    f->anchoredPosition = {270, 160};
    eng::Tweens::Sequence()
        .Append(eng::DOScale(f, 1.6f, 1.2f).SetEase(eng::Ease::InQuad))
        .Insert(0, eng::DOAnchorPos(f, {365, 65}, 1.2f).SetEase(eng::Ease::InQuad))
        .SetLoops(-1, eng::LoopType::Yoyo)
        .SetTarget(f);
}

// The offset is taken from the stored rest position, not the current one, so a second call doesn't
// push the bars further. A top bar resting at y -60 goes to 240 each time.
void StaticUI::HideUseAmi() {
    if (topObj) {
        eng::Tweens::Kill(topObj.get());
        eng::DOAnchorPosY(topObj.get(), topInitPos.y + 300, HidemoveDua).SetEase(eng::Ease::OutBack);
    }
    if (DownObj) {
        eng::Tweens::Kill(DownObj.get());
        eng::DOAnchorPosY(DownObj.get(), downInitPos.y - 300, HidemoveDua).SetEase(eng::Ease::OutBack);
    }
}

// Slides both bars back from wherever they are, even in the middle of hiding, since the earlier
// tween is killed and the goal is the stored position.
void StaticUI::AppearUseAmi() {
    for (auto [bar, at] : {std::pair{topObj.get(), topInitPos}, std::pair{DownObj.get(), downInitPos}}) {
        if (!bar) continue;
        bar->gameObject->SetActive(true);
        eng::Tweens::Kill(bar);
        eng::DOAnchorPos(bar, at, HidemoveDua).SetEase(eng::Ease::OutBack);
    }
}

void StaticUI::CoinFly(eng::Vector3 from, std::function<void()> done) {
    const eng::Prefab* prefab = eng::PrefabRegistry::Find(coinFX);
    CoinCollect* fx = nullptr;
    if (prefab) {
        eng::GameObject* go = eng::Instantiate(prefab, transform());
        fx = go->GetComponent<CoinCollect>();
        if (!fx) eng::Destroy(go);
    }
    // With no flight to wait for, the counter is updated and done runs before CoinFly returns, so
    // a caller must be ready for an immediate call.
    if (!fx) {
        UpdateCoin();
        if (done) done();
        return;
    }
    fx->DoMove(from, std::move(done));
}
