#pragma once
// The animated leaderboard list: three fixed top rows, cloned rows for places 4 to 105, and the
// climb animation from the old place to the new one with the place counting along.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/ref.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "features/rank/rank_item.h"
#include "features/rank/rank_refresh.h"

class RankPopUp : public eng::Component {
public:
    static constexpr int FIRST_LISTED = 4;  // places 1 to 3 have fixed rows

    eng::Ref<eng::Text> title;
    eng::Ref<RankItem> playerItem;
    eng::Ref<eng::GameObject> playerItemContainer;
    std::vector<eng::Ref<RankItem>> allLeaders;
    eng::Ref<eng::Transform> popup;
    eng::Ref<eng::ScrollRect> scrollView;
    eng::Ref<eng::RectTransform> contentRect;
    std::vector<eng::Ref<RankItem>> topThree;
    bool IsSrollered = false;
    float scrollerDua = 3;
    float startScrollerDua = 1;
    float containerAmpDua = 1;
    int MaxPlayerCounnt = 105;
    std::string ItemPrefab = "Rank/RankItem";  // template path of a row
    eng::Ref<eng::RectTransform> Items;
    eng::Ref<eng::Text> txtTime;
    eng::Ref<RankRefresh> rankRefresh;
    int oldRankPosition = 0;
    int newRankPosition = 0;

    void Init();
    void Show(int oldRankPosition, int newRankPosition);
    void Update() override;
    void Reset();
    void TextAmp(eng::Text* text, int endCount);
    void ScrollerRank();

    // The scroll and count-up length of a climb: 3 s per whole 30 places, from 1 to 3 s.
    static float ScrollDuration(int oldRank, int newRank);
    // The listed row of a place, or null for places without one.
    RankItem* RowOf(int rank) const;

private:
    // Moves Items vertically so that the row of `rank` stands level with the player row.
    float ItemsYFor(int rank) const;
    void EndClimb();
    void SetListLayout(bool on);
    // A player in the top three takes over that fixed row.
    void MarkTopThree(int rank);
    void SetScrollEnabled(bool on);
};
