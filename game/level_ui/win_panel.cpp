/*
 * Runs the card of a won level: it shows the brushes and stars, counts the stars into the piggy
 * bank coin by coin and brings its parts in by tweens. The next button and the doubling ad both
 * end in Reward, which acts once, settles the payment, saves the profile and loads the Main scene.
 * The number on the bank is display only: tempCoin climbs as coins land, while the profile is paid
 * through WinReward. Button, tween and loading callbacks hold a Ref to the panel and test it,
 * since they may outlive it.
 */
#include "level_ui/win_panel.h"

#include <algorithm>
#include <string>

#include "ads/base_ads_manager.h"
#include "analytics/economy_ga.h"
#include "analytics/level_progress_ga.h"
#include "analytics/pelk_ga.h"
#include "board/static_def.h"
#include "engine/core/engine.h"
#include "engine/core/prefab.h"
#include "engine/tween/tweens.h"
#include "engine/tween/tween_shortcuts.h"
#include "ui/ami.h"
#include "home/main.h"
#include "profile/saturating.h"
#include "profile/user_data.h"
#include "level/game_manager.h"
#include "level/level_manager.h"
#include "runtime/global.h"
#include "runtime/haptics.h"
#include "runtime/music_mgr.h"
#include "runtime/res_mgr.h"
#include "startup/scenes_mgr.h"

namespace {

void Sound(const char* name) {
    if (MusicMgr* music = MusicMgr::Instance()) music->PlaySoundOneShot(name);
}

int StarsWon() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->starNum : 0;
}

// What the win has paid; the game flow saves it when the win is decided.
WinReward* Paid() {
    GameManager* gm = GameManager::Instance();
    return gm && gm->winReward.decided() ? &gm->winReward : nullptr;
}

// Rises (or drops) a transform to where it stands now from `offset` away.
eng::Tween ComeIn(eng::Transform* t, float offset, float dua) {
    // The resting place is read before the shift, so the transform must already stand where it
    // should end up.
    eng::Vector3 at = t->localPosition();
    t->SetLocalPosition({at.x, at.y + offset, at.z});
    return eng::DOLocalMoveY(t, at.y, dua).SetEase(eng::Ease::OutBack);
}

}  // namespace

void WinPanel::Show() {
    if (BaseAdsManager* ads = BaseAdsManager::INSTANCE.get()) ads->HideBanner();
    MarkShown();
    gameObject->SetActive(true);
    // Kept hidden until PlayIn brings it in, after the rank popup has arrived if there is one.
    if (down) down->SetActive(false);
    Init();
    PlayIn();
    ButtonEvent();
    UserData* user = Global::Config::userdata.get();
    if (rankPopUp && user) rankPopUp->Show(user->rank, user->showRank);
}

void WinPanel::Init() {
    count = LevelManager::Instance()->currentlevelData.brush;
    int stars = StarsWon();
    if (brushCount) brushCount->text = std::to_string(count);
    if (starCount) starCount->text = std::to_string(stars);
    UserData* user = Global::Config::userdata.get();
    WinReward* paid = Paid();
    // The level stored with the reward goes before the profile's curLevel, which serves only when
    // no reward is decided. Without a profile the bank shows as locked.
    int level = paid ? paid->level : user ? user->curLevel : 0;
    bool piggy = user && level >= PIGGY_FROM_LEVEL;
    if (piggyCoin) piggyCoin->SetActive(piggy);
    if (piggyLocked) piggyLocked->SetActive(!piggy);
    if (piggy) {
        // The stars are in the bank already; the card counts them in from what it held before.
        tempCoin = paid ? paid->piggyBefore : user->piggyCoin;
        if (piggyCoinCount) piggyCoinCount->text = std::to_string(tempCoin);
        // Reaching the cap exactly counts as full. The result is settled once for the whole win,
        // so its coins either all land and are counted or all bounce off.
        bool full = tempCoin + stars >= PIGGY_CAP;
        if (piggyFull) piggyFull->SetActive(full);
        if (piggyNotFull) piggyNotFull->SetActive(!full);
        StartCoroutine(CoinRoutine(stars, full));
    }
    if (rankPopUp) rankPopUp->Init();
}

void WinPanel::PlayIn() {
    if (backImage) backImage->SetActive(true);
    if (frame) ComeIn(frame.get(), 5 * UNIT, dua);
    eng::Ref<WinPanel> self = this;
    // Held back as a callback so that the lower part rises only when the popup's tween completes;
    // without a popup it runs at once.
    auto showDown = [self] {
        if (!self || !self->down) return;
        self->down->SetActive(true);
        ComeIn(self->down->transform(), -4 * UNIT, self->dua);
    };
    if (rankPopUp)
        ComeIn(rankPopUp->transform(), -10 * UNIT, dua).OnComplete(showDown);
    else
        showDown();
}

void WinPanel::ButtonEvent() {
    eng::Ref<WinPanel> self = this;
    if (nextBtn) {
        nextBtn->onClick.RemoveAllListeners();
        nextBtn->onClick.AddListener([self] {
            // Tested before the interstitial, so a press after the reward shows no further ad.
            if (!self || self->isRewarded) return;
            if (BaseAdsManager* ads = BaseAdsManager::INSTANCE.get()) ads->ShowNormalInterstitial();
            Haptics::LightTap();
            if (Ami* ami = Global::Object::ami.get()) ami->ButtonClick(self->nextBtn.get());
            self->Reward(1);
        });
    }
    if (adsBtn) {
        adsBtn->onClick.RemoveAllListeners();
        adsBtn->onClick.AddListener([self] {
            if (!self || self->isRewarded) return;
            // The doubled reward is paid only from the ad's callback. isRewarded is still false
            // while the ad runs, so Reward tests it again in case the next button got there first.
            if (BaseAdsManager* ads = BaseAdsManager::INSTANCE.get())
                ads->ShowRewardAds(BaseAdsManager::RewardType::DoubleBrush, [self] {
                    if (self) self->Reward(2);  // a late reward after the scene is gone finds nothing
                });
        });
    }
}

void WinPanel::AddProp(int level) {
    UserData* user = Global::Config::userdata.get();
    if (!user) return;
    switch (level) {
        case 10: user->propBomb = Saturating::Add(user->propBomb, PROP_GIFT); break;
        case 20: user->propRocket = Saturating::Add(user->propRocket, PROP_GIFT); break;
        case 30: user->propChange = Saturating::Add(user->propChange, PROP_GIFT); break;
        default: return;
    }
    // The gift levels map to booster indexes 0 to 2: level 20 gives 20 / 10 - 1 = 1, the rocket.
    Pelk::PelkGA::ItemIncrease(EconomyGA::Booster(level / 10 - 1), PROP_GIFT, Pelk::Reason::LevelPassReward,
                               std::to_string(level));
}

void WinPanel::Reward(int factor) {
    // Either button ends the level; a second one would pay the doubling on top of a plain exit.
    if (isRewarded) return;
    // Set even when the profile or the GameManager is missing: the payment is then skipped, but
    // the scene still changes.
    isRewarded = true;
    UserData* user = Global::Config::userdata.get();
    GameManager* gm = GameManager::Instance();
    if (user && gm) {
        // The base reward was saved with the win; a card opened without one pays it now.
        WinReward& paid = gm->winReward;
        // Must come before the calls below, which build on a decided reward.
        if (!paid.decided()) paid.Decide(*user, count, StarsWon());
        paid.BankStars(*user, StarsWon());
        if (factor == 2) paid.Double(*user);
        // Written after banking and doubling, so one save covers them both, and before the scene
        // change begins.
        user->WriteData();
        LevelProgressGA::Complete(paid.level);
    }
    // Set before the load starts, so it is already in place when Main comes up.
    StaticDef::LOAD_FROM_GAME = true;
    if (ScenesMgr* loader = ScenesMgr::Instance())
        loader->LoadSceneAsyn("Main", [] {
            if (Main* home = Global::Object::main.get()) home->Show();
        });
}

// Scaled by the panel's world scale so that the arc keeps its proportion to the card: a lossyScale
// of 0.5 gives a jump of 0.4 * UNIT.
float WinPanel::Jump() const { return 0.8f * UNIT * transform()->lossyScale().y; }

// Sends one coin for each star, COIN_INTERVAL apart; with no stars it ends without a coin. The
// prefab registry serves only when there is no ResMgr.
eng::Routine WinPanel::CoinRoutine(int coins, bool full) {
    eng::Ref<WinPanel> self = this;
    for (int i = 0; i < coins; ++i) {
        auto fly = [self, full](eng::GameObject* coin) {
            if (self && coin) self->FlyCoin(coin, full);
        };
        if (ResMgr* res = ResMgr::Instance())
            res->LoadAsync("CoinItem", fly);
        else if (const eng::Prefab* prefab = eng::PrefabRegistry::Find("CoinItem"))
            fly(eng::Instantiate(prefab));
        co_await eng::WaitForSeconds(COIN_INTERVAL);
    }
}

void WinPanel::FlyCoin(eng::GameObject* coin, bool full) {
    eng::Transform* t = coin->transform();
    t->SetParent(transform(), false);
    if (generatePos) t->SetPosition(generatePos->position());
    t->SetLocalScale({0, 0, 0});
    // Without an endPos the coin jumps on the spot.
    eng::Vector3 land = endPos ? endPos->position() : t->position();
    eng::Ref<WinPanel> self = this;
    eng::Ref<eng::GameObject> ref = coin;
    eng::Sequence s = eng::Tweens::Sequence();
    s.Append(eng::DOScale(t, 1.0f, 0.3f)).Append(eng::DOJump(t, land, Jump(), 1, 0.3f));
    if (!full) {
        s.AppendCallback([self, ref] {
            if (self && ref) self->CoinLanded(ref.get());
        });
    } else {
        // The bank is full: the coin bounces off it and is gone, and the count stays.
        constexpr float at = 0.6f;  // after the pop-in and the jump
        if (pos1) s.Append(eng::DOMove(t, pos1->position(), 0.2f));
        if (pos2) s.Append(eng::DOMove(t, pos2->position(), 0.2f));
        // Inserted at a fixed time, not appended, so the shrinking runs alongside the two moves.
        // With both points set, the moves fill 0.6 to 1.0 s and the shrink covers the same 0.4 s.
        s.Insert(at, eng::DOScale(t, 0.0f, 0.4f));
        s.AppendCallback([ref] {
            Sound("CoinCollect");
            if (ref) eng::Destroy(ref.get());
        });
    }
    // Ties the sequence to the coin's transform, so killing the tweens of that transform ends it
    // too.
    s.SetTarget(t);
}

void WinPanel::CoinLanded(eng::GameObject* coin) {
    // Each landing adds one: a bank that held 12 shows 15 after three stars.
    tempCoin += 1;
    if (piggyCoinCount) piggyCoinCount->text = std::to_string(tempCoin);
    coin->SetActive(false);
    eng::Destroy(coin);
    Sound("CoinCollect");
    if (eng::Transform* bank = endPos.get()) {
        // The next coin can land during the previous pulse. Killing that pulse keeps two sequences
        // from driving one scale, and the new one still ends at exactly 1.
        eng::Tweens::Kill(bank);
        eng::Tweens::Sequence()
            .Append(eng::DOScale(bank, 1.1f, 0.05f))
            .Append(eng::DOScale(bank, 1.0f, 0.05f))
            .SetTarget(bank);
    }
}
