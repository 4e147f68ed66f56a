/*
 * Lays out the leaderboard and connects its parts to the RankPopUp that runs it. BuildRow makes
 * each kind of row: the three fixed ones, the template for the listed ones and the floating player
 * row. Build registers the template but creates no listed rows; those appear when RankPopUp's Init
 * clones it. The fixed rows already get their places here, so Init only has to redraw their names
 * and flags.
 */
#include "features/rank/rank_pop_up_builder.h"

#include <string>

#include "engine/core/prefab.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/vertical_layout_group.h"
#include "features/rank/rank_pop_up.h"
#include "ui/ui_kit.h"

namespace {

using eng::Color;
using eng::RectTransform;
using eng::Transform;
using eng::Vector2;
using K = UiKit;

constexpr float kRowWidth = 700;

RankItem* BuildRow(Transform* parent) {
    RectTransform* rt = K::Box("RankItem", parent, {0.5f, 1}, {0, 0}, {kRowWidth, RankPopUpBuilder::ROW_HEIGHT});
    auto* layout = rt->gameObject->AddComponent<eng::LayoutElement>();
    // The list's fitter takes its height from the rows' preferred sizes. For 102 rows that is 102
    // * 92 plus 101 gaps of 8, or 10192, and the top padding of 4.
    layout->preferredWidth = kRowWidth;
    layout->preferredHeight = RankPopUpBuilder::ROW_HEIGHT;
    auto* item = rt->gameObject->AddComponent<RankItem>();
    RectTransform* content = K::Stretch("Content", rt);
    item->content = content->gameObject;
    item->back = K::Picture(content, "row_bg", true);
    // Needs five entries, because RankItem picks by index: 0 for the player, 1 to 4 for opponents.
    item->backImages = {"row_bg_self", "row_bg", "row_bg", "row_bg", "row_bg"};
    item->rankCount = K::Label(K::Box("Rank", content, {0, 0.5f}, {70, 0}, {110, 70}), "0", 40, K::kInk, Color::clear());
    // Shares its spot with the number, as RankItem shows just one of the two.
    item->medal = K::Picture(K::Box("Medal", content, {0, 0.5f}, {70, 0}, {76, 76}), "medal_1");
    item->medal->gameObject->SetActive(false);
    item->headImage = K::Picture(K::Box("Flag", content, {0, 0.5f}, {180, 0}, {70, 70}), "avatar_default");
    // PLAYER_FLAG + 1 makes 16 entries, so index 15 is valid. They share one picture, and the tint
    // tells the flags apart.
    item->nationImages.assign(RankItem::PLAYER_FLAG + 1, "avatar_default");
    eng::Text* name = K::Label(K::Box("Name", content, {0, 0.5f}, {420, 0}, {380, 70}), "", 38, K::kInk, Color::clear());
    name->alignment = eng::TextAnchor::MiddleLeft;
    item->name = name;
    return item;
}

void TopRow(RankPopUp* pop, Transform* parent, float y) {
    RankItem* row = BuildRow(parent);
    auto* rt = row->gameObject->rectTransform();
    rt->anchorMin = rt->anchorMax = {0.5f, 1};
    rt->anchoredPosition = {0, y};
    // The place comes from the rows already added, so this must stay before push_back. Place 1
    // lands at index 0, as MarkTopThree expects.
    row->Initialize(2, static_cast<int>(pop->topThree.size()) + 1);
    pop->topThree.push_back(row);
}

}  // namespace

void RankPopUpBuilder::RegisterRowTemplate() {
    // Every Build comes through here, so the check keeps the template from being registered again.
    // The path has to match RankPopUp's ItemPrefab, or Init finds no template and the list stays
    // empty.
    if (eng::PrefabRegistry::Find("Rank/RankItem")) return;
    eng::PrefabRegistry::Register("Rank/RankItem", [] { return BuildRow(nullptr)->gameObject; });
}

RankPopUp* RankPopUpBuilder::Build(Transform* parent, Vector2 pos, Vector2 size, bool dailyDrop) {
    RegisterRowTemplate();
    RectTransform* root = K::Box("RankPopUp", parent, {0.5f, 0.5f}, pos, size);
    auto* pop = root->gameObject->AddComponent<RankPopUp>();
    RectTransform* frame = K::Stretch("Popup", root);
    K::Picture(frame, "panel_inner", true);
    pop->popup = frame;
    pop->title = K::Label(K::Box("Title", frame, {0.5f, 1}, {-90, -44}, {420, 64}), "Leaderboard", 46, Color::white(),
                          K::kDeep);
    RectTransform* clock = K::Box("Clock", frame, {1, 1}, {-130, -44}, {220, 56});
    K::Picture(clock, "counter_pill", true);
    pop->txtTime = K::Label(K::Box("Time", clock, {0.5f, 0.5f}, {0, 0}, {200, 50}), "00:00:00", 32);
    pop->rankRefresh = root->gameObject->AddComponent<RankRefresh>();
    // Has to be set before RankRefresh's Start runs, which copies it into dropPending.
    pop->rankRefresh->dailyDrop = dailyDrop;

    float top = -90;
    // The y is a row's centre, so half a height comes off first: the rows sit at -136, -236 and
    // -336.
    for (int i = 0; i < 3; ++i) TopRow(pop, frame, top - (ROW_HEIGHT / 2) - static_cast<float>(i) * (ROW_HEIGHT + ROW_SPACING));
    float listTop = top - 3 * (ROW_HEIGHT + ROW_SPACING) - 6;
    RectTransform* view = K::Box("Scroll", frame, {0.5f, 1}, {0, 0}, {kRowWidth + 20, 0});
    // With the pivot on the top edge, the position below sets where the list begins and the height
    // extends downwards.
    view->pivot = {0.5f, 1};
    view->anchoredPosition = {0, listTop};
    // listTop is negative, -396, so adding it takes the header and top rows off the height, and 20
    // stays free at the bottom. A size.y of 1310 leaves 894.
    view->sizeDelta = {kRowWidth + 20, size.y + listTop - 20};
    view->gameObject->AddComponent<eng::RectMask2D>();
    K::Shade(view, Color(0, 0, 0, 0.06f));
    RectTransform* items = K::Box("Items", view, {0.5f, 1}, {0, 0}, {kRowWidth, 0});
    // Pinned at the top, so the list grows downwards as the fitter raises its height.
    items->pivot = {0.5f, 1};
    auto* group = items->gameObject->AddComponent<eng::VerticalLayoutGroup>();
    group->spacing = ROW_SPACING;
    group->childAlignment = eng::TextAnchor::UpperCenter;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    group->padding = eng::RectOffset{.top = 4};
    items->gameObject->AddComponent<eng::ContentSizeFitter>()->verticalFit = eng::ContentSizeFitter::FitMode::PreferredSize;
    pop->Items = items;
    pop->contentRect = items;
    auto* scroll = view->gameObject->AddComponent<eng::ScrollRect>();
    scroll->content = items;
    scroll->horizontal = false;
    pop->scrollView = scroll;

    // The floating player row sits in the middle of the list while the list climbs under it.
    RectTransform* holder = K::Box("PlayerItemContainer", view, {0.5f, 0.5f}, {0, 0}, {kRowWidth + 30, ROW_HEIGHT + 16});
    RankItem* player = BuildRow(holder);
    // BuildRow anchors a row to the top of its parent, so the floating row is moved to the
    // holder's centre. Its holder is a child of the view and not of Items, which keeps it still
    // during a climb.
    player->gameObject->rectTransform()->anchorMin = player->gameObject->rectTransform()->anchorMax = {0.5f, 0.5f};
    player->gameObject->rectTransform()->anchoredPosition = {0, 0};
    // Slightly larger than the listed rows: 700 becomes 728, which still fits the holder's 730.
    player->gameObject->rectTransform()->SetLocalScale({1.04f, 1.04f, 1});
    pop->playerItem = player;
    pop->playerItemContainer = holder->gameObject;
    holder->gameObject->SetActive(false);
    return pop;
}
