/*
 * Fills the list with opponents and plays the player's climb through it. Init has to run before a
 * climb, because the climb finds its rows in allLeaders and measures their laid-out positions.
 * Show stores the two places and, after a delay, starts ScrollerRank, which lines the list up with
 * the old place. For a better place, the floating row then pops in, the list moves while the
 * number counts, and EndClimb removes the row and gives scrolling back.
 */
#include "features/rank/rank_pop_up.h"

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/vertical_layout_group.h"

#include <algorithm>
#include <charconv>

#include "engine/core/engine.h"
#include "engine/core/prefab.h"
#include "engine/tween/tweens.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/layout_rebuilder.h"
#include "ui/mask.h"

// Can run again: the old rows go first, then places 4 to 105 are made as 102 new ones. They are
// added in order of place, which RowOf relies on to turn a place into an index.
void RankPopUp::Init() {
    for (auto& item : topThree)
        if (item) item->InitTopThree();
    for (auto& row : allLeaders)
        if (row) {
            row->gameObject->SetActive(false);  // out of the layout before it is gone
            eng::Destroy(row->gameObject);
        }
    allLeaders.clear();
    const eng::Prefab* prefab = eng::PrefabRegistry::Find(ItemPrefab);
    if (!prefab || !Items) return;
    for (int rank = FIRST_LISTED; rank <= MaxPlayerCounnt; ++rank) {
        eng::GameObject* go = eng::Instantiate(prefab, Items.get());
        auto* row = go->GetComponent<RankItem>();
        if (!row) continue;
        row->Initialize(2, rank);
        allLeaders.push_back(row);
    }
    // An earlier Init left the layout parts disabled, so they have to be on again before the
    // forced rebuild. The rebuild gives the rows their positions at once, ready for ItemsYFor.
    SetListLayout(true);
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(Items.get());
    // The rows never change after this, so the list is not laid out again every frame.
    SetListLayout(false);
}

void RankPopUp::SetListLayout(bool on) {
    if (!Items) return;
    if (auto* group = Items->gameObject->GetComponent<eng::VerticalLayoutGroup>()) group->SetEnabled(on);
    if (auto* fitter = Items->gameObject->GetComponent<eng::ContentSizeFitter>()) fitter->SetEnabled(on);
}

float RankPopUp::ScrollDuration(int oldRank, int newRank) {
    // The division is between integers, so only whole steps of 30 count: 40 to 20 gives 0 and is
    // raised to 1 s, 50 to 10 gives 3 s, and 100 to 10 gives 9 and is cut to 3 s.
    return std::clamp(static_cast<float>((oldRank - newRank) / 30 * 3), 1.0f, 3.0f);
}

void RankPopUp::Show(int oldRank, int newRank) {
    // While the flag is set, further calls do nothing, so a second climb can't start over the
    // first. Reset does not clear it.
    if (IsSrollered) return;
    oldRankPosition = oldRank;
    newRankPosition = newRank;
    scrollerDua = ScrollDuration(oldRank, newRank);
    IsSrollered = true;
    Invoke("ScrollerRank", startScrollerDua, [this] { ScrollerRank(); });
}

void RankPopUp::Update() {
    if (rankRefresh) rankRefresh->UpdateText(txtTime.get());
}

void RankPopUp::Reset() {
    gameObject->SetActive(true);
    if (popup) popup->SetLocalScale({0, 0, 0});
    if (scrollView) scrollView->SetHorizontalNormalizedPosition(0.5f);
    SetScrollEnabled(false);
    if (contentRect) contentRect->anchoredPosition = {0, 0};
}

void RankPopUp::TextAmp(eng::Text* text, int endCount) {
    if (!text) return;
    int shown = 0;
    const std::string& s = text->text;
    // Counting starts from the number now on the label. Empty or non-numeric text leaves shown at
    // 0.
    std::from_chars(s.data(), s.data() + s.size(), shown);
    eng::Ref<eng::Text> label = text;
    eng::Tweens::To([shown] { return shown; }, [label](int v) {
        if (label) label->text = std::to_string(v);
    }, endCount, scrollerDua).SetTarget(text);
}

RankItem* RankPopUp::RowOf(int rank) const {
    int i = rank - FIRST_LISTED;
    if (i < 0 || static_cast<size_t>(i) >= allLeaders.size()) return nullptr;
    return allLeaders[static_cast<size_t>(i)].get();
}

float RankPopUp::ItemsYFor(int rank) const {
    RankItem* row = RowOf(rank);
    if (!row || !playerItem || !Items) return Items ? Items->position().y : 0;
    // Shifts Items by the gap between the player row and the wanted row. With Items at 100, the
    // player at 0 and the row at -300, the result is 400. Rows move along with Items, so the
    // answer is the same wherever the list stands now.
    return Items->position().y + playerItem->transform()->position().y - row->transform()->position().y;
}

void RankPopUp::SetScrollEnabled(bool on) {
    if (scrollView) scrollView->SetEnabled(on);
}

void RankPopUp::MarkTopThree(int rank) {
    if (rank < 1 || static_cast<size_t>(rank) > topThree.size()) return;
    if (RankItem* row = topThree[static_cast<size_t>(rank - 1)].get()) row->Initialize(1, rank);
}

void RankPopUp::ScrollerRank() {
    // Comes before the row check, since places 1 to 3 have no listed row and leave the method
    // there.
    MarkTopThree(newRankPosition);
    RankItem* oldRow = RowOf(oldRankPosition);
    RankItem* newRow = RowOf(newRankPosition);
    if (!oldRow || !newRow || !Items) {
        SetScrollEnabled(true);  // the top three have fixed rows: nothing to climb along
        return;
    }
    eng::Vector3 p = Items->position();
    Items->SetPosition({p.x, ItemsYFor(oldRankPosition), p.z});
    newRow->Initialize(1, newRankPosition);
    if (newRankPosition >= oldRankPosition || !playerItemContainer || !playerItem) {
        SetScrollEnabled(true);
        return;
    }
    // Dragging moves the same Items that the climb tweens, so it stays off until EndClimb.
    SetScrollEnabled(false);
    playerItemContainer->SetActive(true);
    // Writes the old place into the floating row, which is the number TextAmp later reads as its
    // start.
    playerItem->Initialize(1, oldRankPosition);
    if (Mask* mask = Mask::instance.get()) mask->Create();
    eng::Transform* box = playerItemContainer->transform();
    eng::Tweens::Kill(box);
    box->SetLocalScale({0, 0, 0});
    eng::DOScale(box, 1.0f, containerAmpDua).SetEase(eng::Ease::OutBack).OnComplete([this] {
        TextAmp(playerItem ? playerItem->rankCount.get() : nullptr, newRankPosition);
        // Starts together with the count and lasts as long, so the list and the number arrive at
        // the same time.
        eng::DOMoveY(Items.get(), ItemsYFor(newRankPosition), scrollerDua)
            .SetEase(eng::Ease::OutQuart)
            .OnComplete([this] { EndClimb(); });
    });
}

void RankPopUp::EndClimb() {
    if (!playerItemContainer) return;
    eng::Transform* box = playerItemContainer->transform();
    // The floating row pops out again over the row that is now the player's.
    eng::DOScale(box, 0.0f, containerAmpDua).SetEase(eng::Ease::InBack).OnComplete([this] {
        if (Mask* mask = Mask::instance.get()) mask->Hide();
        if (playerItemContainer) playerItemContainer->SetActive(false);
        SetScrollEnabled(true);
    });
}
