/*
 * Draws one station of the level map and plays the crown that flies to it after a win. Show gives
 * the station its number, and UpdateState dresses it by comparing that number with the current
 * level. UpdateCrown also records where the crown rests, which ShowCrown needs as its target, so a
 * station must have been shown before the event arrives. The event is not aimed at one station:
 * each listener decides for itself whether it is the one just won.
 */
#include "home/level_item.h"

#include "board/static_def.h"
#include "engine/core/engine.h"
#include "engine/core/prefab.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "home/home_panel.h"
#include "home/main.h"
#include "level/level_manager.h"
#include "profile/user_data.h"
#include "runtime/event_center.h"
#include "runtime/global.h"

namespace {

const UserData* Profile() { return Global::Config::userdata.get(); }

// A level whose index lies beyond the list counts as not set.
bool Flag(const std::vector<bool>& flags, int level) {
    size_t s = static_cast<size_t>(UserData::FlagIndex(level));
    return s < flags.size() && flags[s];
}

void SetSprite(eng::Image* image, const std::vector<std::string>& list, int i) {
    if (image && i >= 0 && static_cast<size_t>(i) < list.size()) image->sprite = list[static_cast<size_t>(i)];
}

}  // namespace

void LevelItem::Start() {
    if (EventCenter* events = EventCenter::Instance()) events->AddEventListener("ShowCrown", this, &LevelItem::ShowCrown);
}

void LevelItem::OnDestroy() {
    if (EventCenter* events = EventCenter::Instance())
        events->RemoveEventListener("ShowCrown", this, &LevelItem::ShowCrown);
}

void LevelItem::Show(int i) {
    id = i;
    if (levelidText) {
        // Read once, while the label still has its own size; later it may hold SMALL_FONT from a
        // big number, and a station reused for a small number would stay small.
        if (normalFont_ == 0) normalFont_ = levelidText->fontSize;
        levelidText->text = std::to_string(i);
        levelidText->fontSize = i >= BIG_NUMBER ? SMALL_FONT : normalFont_;
    }
    // Numbers of 0 or below hide the station and leave its pictures as they were.
    gameObject->SetActive(i > 0);
    if (i <= 0) return;
    if (const UserData* user = Profile()) UpdateState(user->curLevel);
}

void LevelItem::UpdateState(int c) {
    // Picks 1 for the current level, 0 for those ahead and 2 for those passed: at level 12,
    // station 12 gets 1, station 13 gets 0 and station 11 gets 2.
    const int look = id == c ? 1 : (id > c ? 0 : 2);
    SetSprite(backImage.get(), backImagelist, look);
    SetSprite(line.get(), lineImageList, id < c ? 1 : 0);
    if (line) {
        eng::RectTransform* rt = line->gameObject->rectTransform();
        rt->sizeDelta = {id < c ? 36.0f : 28.0f, rt->sizeDelta.y};
    }
    UpdateKuang(c);
    UpdateDifficulty();
    UpdateCrown(c);
}

void LevelItem::UpdateKuang(int c) {
    // Wanted only on the station of KUANG_LEVEL, until that level is passed. A station given
    // another number drops it again.
    const bool wanted = id == KUANG_LEVEL && c <= KUANG_LEVEL;
    if (wanted && !kuang_) {
        if (const eng::Prefab* prefab = eng::PrefabRegistry::Find("kuang")) kuang_ = eng::Instantiate(prefab, transform());
    } else if (!wanted && kuang_) {
        eng::Engine::Get().DestroyImmediate(kuang_.get());
        kuang_ = nullptr;
    }
}

void LevelItem::UpdateDifficulty() {
    LevelManager* levels = LevelManager::Instance();
    const int d = levels ? levels->GetLevelInfo(id).levelDiff : 0;
    // Clamped to 0..2, so an unexpected difficulty still gets a frame.
    SetSprite(framImage.get(), frameImageList, d < 0 ? 0 : (d > 2 ? 2 : d));
    if (iconImage) iconImage->gameObject->SetActive(d > 0);
    if (fx_Orange) fx_Orange->SetActive(d == 1);
    if (fx_Red) fx_Red->SetActive(d >= 2);
    if (d > 0) SetSprite(iconImage.get(), iconList, d == 1 ? 0 : 1);
}

// After a win the crowns of the level just won and above wait for the crown show.
void LevelItem::UpdateCrown(int c) {
    if (!crownImage) return;
    eng::RectTransform* rt = crownImage->gameObject->rectTransform();
    // Must be read before the first flight, because ShowCrown moves the crown away from this
    // place.
    if (!crownPosKnown_) {
        crownPos_ = rt->anchoredPosition;
        crownPosKnown_ = true;
    }
    // At level 12 this leaves the crowns of station 11 and above as they are, while station 10 and
    // below are set from the profile.
    if (StaticDef::LOAD_FROM_GAME && id >= c - 1) return;
    const UserData* user = Profile();
    crownImage->gameObject->SetActive(user && Flag(user->hascrown, id));
}

// Only the station of the level just won, and only when that win earned its crown.
void LevelItem::ShowCrown() {
    const UserData* user = Profile();
    if (!user || id + 1 != user->curLevel || !crownImage || !crownPosKnown_) return;
    const int won = id;
    if (won <= 7 || !Flag(user->isFirstEnterLevel, won) || !Flag(user->hascrown, won)) return;
    Main* main = Global::Object::main.get();
    HomePanel* home = main ? main->homePanel.get() : nullptr;
    eng::RectTransform* rt = crownImage->gameObject->rectTransform();
    crownImage->gameObject->SetActive(true);
    // Set by position, not by anchor, because the marker hangs under another parent; the tween
    // below then works in the crown's own anchored coordinates.
    if (home && home->crownGeneratePos) rt->SetPosition(home->crownGeneratePos->position());
    rt->SetLocalScale({0, 0, 0});
    eng::Vector2 rest = crownPos_;
    // The crown grows to 1.5 in the first 0.5 seconds, waits until 0.7, then flies to its place
    // until 1.7 while shrinking to 1 by 0.9. CrownShowDone runs at the end, which lets play and
    // decorate work again.
    eng::Tweens::Sequence()
        .Append(eng::DOScale(rt, 1.5f, 0.5f).SetEase(eng::Ease::OutBack))
        .Insert(0.7f, eng::DOAnchorPos(rt, rest, 1.0f))
        .Insert(0.7f, eng::DOScale(rt, 1.0f, 0.2f))
        .SetTarget(rt)
        .OnComplete([] { HomePanel::CrownShowDone(); });
}
