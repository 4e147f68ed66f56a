/*
 * Sends a set of coins along curves to the coin counter, then counts the label up and reports
 * back. DoMove places the effect and gives each coin a sequence that grows it, flies it and calls
 * Landed; the last index leads to Finish, which destroys the effect. LateUpdate keeps the stars on
 * their coins through the pairs in trails. midPos, path and followstar hold just the latest coin's
 * values.
 */
#include "level_ui/coin_collect.h"

#include <charconv>
#include <string>

#include "board/static_def.h"
#include "engine/core/engine.h"
#include "engine/core/prefab.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "engine/tween/tween_shortcuts.h"
#include "profile/user_data.h"
#include "runtime/global.h"
#include "runtime/music_mgr.h"

namespace {

void Sound(const char* name) {
    if (MusicMgr* music = MusicMgr::Instance()) music->PlaySoundOneShot(name);
}

// The counter counts from what it shows to the profile's coins.
void CountUp(float dua) {
    eng::Text* label = CoinCollect::coinText.get();
    UserData* user = Global::Config::userdata.get();
    if (!label || !user) return;
    // Text that does not start with a number leaves this at 0, and the count then starts from
    // there.
    int shown = 0;
    std::from_chars(label->text.data(), label->text.data() + label->text.size(), shown);
    // The tween holds the label alone, because the effect is destroyed while the count is still
    // running.
    eng::Ref<eng::Text> ref = label;
    eng::Tweens::To([shown] { return shown; }, [ref](int v) {
        if (ref) ref->text = std::to_string(v);
    }, user->coin, dua).SetTarget(label);
}

}  // namespace

void CoinCollect::DoMove(eng::Vector3 startPos, std::function<void()> callBack) {
    // With no counter set, each coin's target is its own start, so the sequences and the callback
    // still run.
    endTrans = coinTrans;
    done = std::move(callBack);
    gameObject->SetActive(true);
    if (endTrans) transform()->SetParent(endTrans->root(), true);
    transform()->SetPosition(startPos);
    trails.clear();
    for (size_t i = 0; i < coins.size(); ++i) MoveCoin(i);
}

void CoinCollect::MoveCoin(size_t i) {
    eng::GameObject* coin = coins[i].get();
    if (!coin) return;
    eng::Transform* t = coin->transform();
    eng::Vector3 from = t->position();
    eng::Vector3 to = endTrans ? endTrans->position() : from;
    // The first three coins swing out one way, the others the other way.
    int r = i < 3 ? eng::Random::Range(-2, 0) : eng::Random::Range(0, 2);
    // Turns design units into world units: at a world scale of 0.01 one unit is 1, and r = -2
    // moves the control point 2 to the left.
    float unit = UNIT * transform()->lossyScale().x;
    midPos = {(from.x + to.x) / 2 + static_cast<float>(r) * unit, (from.y + to.y) / 2, to.z};
    path = StaticDef::GetBeizerPointList(from, midPos, to, PATH_POINTS);
    followstar = nullptr;
    // The star is optional; without its template the coin flies alone.
    if (const eng::Prefab* star = eng::PrefabRegistry::Find("FX_Star")) {
        followstar = eng::Instantiate(star, transform());
        followstar->transform()->SetPosition(from);
    }
    Sound("CollectBrush");
    trails.push_back({t, followstar});
    // The full size must be read before the scale is zeroed, as the sequence grows the coin back
    // to it.
    eng::Vector3 size = t->localScale();
    t->SetLocalScale({0, 0, 0});
    eng::Ref<CoinCollect> self = this;
    eng::Tweens::Sequence()
        .Append(eng::DOScale(t, size, 0.3f))
        .Append(eng::DOPath(t, path, 1.0f).SetEase(eng::Ease::InCubic))
        .AppendCallback([self, i] {
            if (self) self->Landed(i);
        })
        .SetTarget(t);
}

void CoinCollect::LateUpdate() {
    for (Trail& tr : trails)
        if (tr.coin && tr.star) tr.star->transform()->SetPosition(tr.coin->position());
}

void CoinCollect::Landed(size_t i) {
    if (i < trails.size() && trails[i].star) {
        eng::Destroy(trails[i].star.get());
        trails[i].star = nullptr;
    }
    // Each sequence lasts the same 0.3 + 1.0 seconds, so the last index stands for the whole set.
    if (i + 1 == coins.size()) Finish();
}

void CoinCollect::Finish() {
    // The target is read from the profile here, before the callback, so coins the callback adds
    // are not in this count.
    CountUp(0.5f);
    std::function<void()> callBack = std::move(done);
    done = nullptr;  // once, whatever the callback does
    if (callBack) callBack();
    Sound("CoinCollect");
    eng::Destroy(gameObject);
}
