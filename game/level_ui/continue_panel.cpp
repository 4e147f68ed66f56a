/*
 * Offers more moves for coins or a rewarded ad, and fails the game when the offer is declined.
 * Show resets the flags, fills the goal summary, wires the buttons and reveals the two offers
 * late. The flag acted lets one of Close, Buy and WatchAd through per showing, and adSettled lets
 * one of AdReward and AdMissed decide how the ad ended. The outcome reaches the game as AddMove or
 * GameFail.
 */
#include "level_ui/continue_panel.h"

#include "ads/base_ads_manager.h"
#include "analytics/economy_ga.h"
#include "analytics/pelk_ga.h"
#include "engine/tween/tweens.h"
#include "engine/tween/tween_shortcuts.h"
#include "ui/ami.h"
#include "profile/user_data.h"
#include "level/game_manager.h"
#include "ui/mask.h"
#include "level_ui/static_ui_inside.h"
#include "runtime/global.h"
#include "runtime/haptics.h"
#include "runtime/music_mgr.h"

namespace {

void Click() {
    if (MusicMgr* music = MusicMgr::Instance()) music->PlaySoundOneShot("Click");
}

void Press(eng::Button* button) {
    if (Ami* ami = Global::Object::ami.get()) ami->ButtonClick(button);
}

// Shows a summary icon for a goal counter: -1 no such goal, 0 met, else what is left.
void ShowGoal(BallShowItem* item, int counter, bool withNumber) {
    if (!item) return;
    item->gameObject->SetActive(counter != -1);
    if (item->getImage) item->getImage->SetActive(counter == 0);
    // Connect summaries stop here and show just the picture and the tick.
    if (!withNumber || !item->uiBallNum) return;
    // A counter of 3 shows "3" without a tick; 0 shows the tick without a number. At -1 the whole
    // item is already hidden.
    item->uiBallNum->gameObject->SetActive(counter != 0);
    if (counter > 0) item->uiBallNum->text = std::to_string(counter);
}

// Gives null past the end of the list, which ShowGoal skips, so a panel with fewer icons still
// works.
BallShowItem* At(const std::vector<eng::Ref<BallShowItem>>& list, size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}

}  // namespace

void ContinuePanel::Show() {
    acted = false;
    adSettled = false;
    Init();
    DropIn();
    ButtonEvent();
    // The buttons that Init hid come back 0.2 seconds before dua has passed.
    Invoke("ButtonAmp", dua - 0.2f, [this] { ButtonAmp(); });
}

void ContinuePanel::Init() {
    for (eng::Button* b : {buyBtn.get(), adsBtn.get()})
        if (b) b->gameObject->SetActive(false);
    // Hide leaves the frame at endPos, so each showing has to start by moving it back.
    if (frame && startPos) frame->SetPosition(startPos->position());
    GameManager* gm = GameManager::Instance();
    // Without a game manager this is false, and the link part is shown.
    bool connect = gm && gm->type == Game_Type::Connect;
    if (part1) part1->SetActive(!connect);
    if (part2) part2->SetActive(connect);
    // InitLink and InitConnect use the manager and its player unchecked, so both must exist beyond
    // this point.
    if (!gm || !gm->player) return;
    if (connect)
        InitConnect();
    else
        InitLink();
}

void ContinuePanel::InitLink() {
    const Player& p = *GameManager::Instance()->player;
    // The order must match the icons in balls1List, since counters and icons are paired by index
    // alone.
    const int counters[] = {p.currentRedBall, p.currentGreenBall, p.currentBlueBall, p.currentOrangeBall,
                            p.currentPurpleBall, p.currentAnyBall, p.pearl, p.water, p.ice};
    for (size_t i = 0; i < 9; ++i) ShowGoal(At(balls1List, i), counters[i], true);
}

void ContinuePanel::InitConnect() {
    const Player& p = *GameManager::Instance()->player;
    // Paired by index with balls2List. Blue comes first here, while the link counters start with
    // red.
    const int lines[] = {p.currentBlueLine, p.currentRedLine, p.currentGreenLine,
                         p.currentOrangeLine, p.currentPurpleLine, p.currentPinkLine};
    for (size_t i = 0; i < 6; ++i) ShowGoal(At(balls2List, i), lines[i], false);
}

void ContinuePanel::ButtonAmp() {
    Ami* ami = Global::Object::ami.get();
    for (eng::Button* b : {buyBtn.get(), adsBtn.get()}) {
        if (!b) continue;
        b->gameObject->SetActive(true);
        if (ami) ami->ButtonAmp(b);
    }
}

void ContinuePanel::ButtonEvent() {
    if (closeBtn) {
        // Show wires the buttons every time; without the removal a second showing would run each
        // handler twice per press.
        closeBtn->onClick.RemoveAllListeners();
        closeBtn->onClick.AddListener([this] { Close(); });
    }
    if (buyBtn) {
        buyBtn->onClick.RemoveAllListeners();
        buyBtn->onClick.AddListener([this] { Buy(); });
    }
    if (adsBtn) {
        adsBtn->onClick.RemoveAllListeners();
        adsBtn->onClick.AddListener([this] { WatchAd(); });
    }
}

void ContinuePanel::Close() {
    if (acted) return;
    acted = true;
    UserData* user = Global::Config::userdata.get();
    BaseAdsManager* ads = BaseAdsManager::INSTANCE.get();
    // The interstitial is shown just from the ads manager's start level on, and needs a loaded
    // profile to know the level.
    if (ads && user && user->curLevel >= ads->ReturnADStartLvl()) ads->ShowNormalInterstitial();
    Click();
    Haptics::LightTap();
    if (GameManager* gm = GameManager::Instance()) gm->GameFail();
    Press(closeBtn.get());
    Hide();
}

void ContinuePanel::Buy() {
    UserData* user = Global::Config::userdata.get();
    // Too few coins returns before acted is set: with 80 coins and a cost of 100, the player can
    // still pick the ad or close.
    if (acted || !user || user->coin < costNum) return;
    acted = true;
    Haptics::LightTap();
    Click();
    user->coin -= costNum;
    // The lowered balance is written before the moves are granted.
    user->WriteData();
    Pelk::PelkGA::CurrencyDecrease(EconomyGA::kCoin, costNum, Pelk::Reason::BuyItem, "AddMove");
    if (StaticUI_Inside* hud = StaticUI_Inside::Current()) hud->UpdateCoinText();
    if (GameManager* gm = GameManager::Instance()) gm->AddMove(MOVES);
    Press(buyBtn.get());
    Hide();
}

void ContinuePanel::WatchAd() {
    if (acted) return;
    acted = true;
    BaseAdsManager* ads = BaseAdsManager::INSTANCE.get();
    // The panel starts to leave before the ad is tried, so it closes whether or not one is ready.
    Hide();
    if (!ads || !ads->RewardedAdsIsReady()) {
        AdMissed();  // no ad to show: the same as declining
        return;
    }
    // The ad's callback may outlive the panel, so it holds a reference it can test.
    eng::Ref<ContinuePanel> self = this;
    ads->ShowRewardAds(BaseAdsManager::RewardType::GetMove, [self] {
        if (self) self->AdReward();
    });
    // The reward, when it comes, comes through the main-thread queue within a frame or two of the
    // ad closing; an ad closed early never calls back, so the attempt must not wait for ever.
    Invoke("AdMissed", REWARD_WAIT, [this] { AdMissed(); });
}

void ContinuePanel::AdReward() {
    // A reward that arrives after AdMissed is dropped, so one attempt cannot both fail and gain
    // moves.
    if (adSettled) return;
    adSettled = true;
    CancelInvoke("AdMissed");
    if (GameManager* gm = GameManager::Instance()) gm->AddMove(MOVES);
}

void ContinuePanel::AdMissed() {
    if (adSettled) return;
    adSettled = true;
    if (GameManager* gm = GameManager::Instance()) gm->GameFail();
}

void ContinuePanel::Hide() {
    if (frame && endPos) eng::DOMove(frame.get(), endPos->position(), HideDua).SetEase(eng::Ease::InOutBack);
    // Waits as long as the slide takes, so the panel stays up until the frame is out. With no
    // frame or endPos it still closes after the same delay.
    Invoke("BaseHide", HideDua, [this] { BaseHide(); });
}

// The qualified call reaches the base class; a plain Hide would start the slide and this timer
// again.
void ContinuePanel::BaseHide() { Panel::Hide(); }
