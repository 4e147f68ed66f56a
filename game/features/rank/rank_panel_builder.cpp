#include "features/rank/rank_panel_builder.h"

#include "features/rank/rank_panel.h"
#include "features/rank/rank_pop_up.h"
#include "features/rank/rank_pop_up_builder.h"
#include "home/main.h"

void RankPanelBuilder::Build(eng::RectTransform* page, Main& main) {
    constexpr float kWidth = 940;
    constexpr float kHeight = 1920 - TOP_BAR - BOTTOM_BAR - 20;
    auto* panel = page->gameObject->AddComponent<RankPanel>();
    // Centred in the space the bars leave, which sits lower since the top bar is the taller.
    eng::Vector2 centre{0, (BOTTOM_BAR - TOP_BAR) / 2};
    panel->rankPopUp = RankPopUpBuilder::Build(page, centre, {kWidth, kHeight}, true);
    main.rankPanel = panel;
}
