/*
 * Assembles the home page's level map in code: a masked scroll view whose content grows upward,
 * with the page swipe and the level list as components on the same object. The station line and
 * the highlight frame are registered as builder functions under prefab names, and Build hands the
 * line template to LevelScroll. Build only wires references: the content's height stays zero until
 * LevelScroll::Init sizes it, and the lines come with LevelScroll::Show.
 */
#include "home/level_map_builder.h"

#include "engine/core/prefab.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "home/home_panel.h"
#include "home/level_item.h"
#include "home/level_scroll.h"
#include "home/page_swipe.h"
#include "home/main_ui.h"
#include "ui/ui_kit.h"

namespace {

using eng::Color;
using eng::RectTransform;
using K = UiKit;

constexpr float kWidth = 300;

eng::GameObject* BuildLine() {
    auto* go = eng::GameObject::Create("LevelLine", nullptr, true);
    RectTransform* rt = go->rectTransform();
    rt->anchorMin = rt->anchorMax = {0.5f, 0};
    rt->sizeDelta = {kWidth, 200};
    auto* item = go->AddComponent<LevelItem>();
    // The path up to the next station, behind everything else.
    RectTransform* line = K::Box("Line", rt, {0.5f, 0.5f}, {0, 200}, {28, 400});
    // Centred 200 units up and 400 tall, the path runs from this station's centre to 400 above it,
    // one line height further.
    item->line = K::Stretched(line, "map_line_off");
    item->lineImageList = {"map_line_off", "map_line_on"};
    RectTransform* orange = K::Box("FxOrange", rt, {0.5f, 0.5f}, {0, 0}, {220, 220});
    K::Picture(orange, "station_fx_orange");
    item->fx_Orange = orange->gameObject;
    RectTransform* red = K::Box("FxRed", rt, {0.5f, 0.5f}, {0, 0}, {220, 220});
    K::Picture(red, "station_fx_red");
    item->fx_Red = red->gameObject;
    item->framImage = K::Picture(K::Box("Frame", rt, {0.5f, 0.5f}, {0, 0}, {170, 170}), "station_frame_0");
    item->frameImageList = {"station_frame_0", "station_frame_1", "station_frame_2"};
    item->backImage = K::Picture(K::Box("Back", rt, {0.5f, 0.5f}, {0, 0}, {136, 136}), "station_locked");
    item->backImagelist = {"station_locked", "station_current", "station_done"};
    item->levelidText = K::Label(K::Box("Number", rt, {0.5f, 0.5f}, {0, 2}, {150, 110}), "1", 64);
    item->iconImage = K::Picture(K::Box("Icon", rt, {0.5f, 0.5f}, {62, -56}, {64, 64}), "diff_icon_hard");
    item->iconList = {"diff_icon_hard", "diff_icon_superhard"};
    RectTransform* crown = K::Box("Crown", rt, {0.5f, 0.5f}, {0, 86}, {96, 80});
    item->crownImage = K::Picture(crown, "crown");
    // The crown starts inactive, so a fresh line shows none until something turns it on.
    crown->gameObject->SetActive(false);
    return go;
}

eng::GameObject* BuildKuang() {
    auto* go = eng::GameObject::Create("kuang", nullptr, true);
    go->rectTransform()->sizeDelta = {200, 200};
    go->AddComponent<eng::Image>()->sprite = "kuang";
    // Otherwise the 200 by 200 frame would catch pointer events meant for the map.
    go->GetComponent<eng::Image>()->raycastTarget = false;
    go->rectTransform()->SetAsFirstSibling();
    return go;
}

}  // namespace

// Registers a template only when its name is not found yet, so Build can run again without
// registering twice.
void LevelMapBuilder::DefineTemplates() {
    if (!eng::PrefabRegistry::Find("UI/LevelLine")) eng::PrefabRegistry::Register("UI/LevelLine", BuildLine);
    if (!eng::PrefabRegistry::Find("kuang")) eng::PrefabRegistry::Register("kuang", BuildKuang);
}

LevelScroll* LevelMapBuilder::Build(RectTransform* page, HomePanel& home) {
    DefineTemplates();
    RectTransform* view = K::Box("LevelMap", page, {0.5f, 1}, {0, VIEW_TOP}, {kWidth + 60, VIEW_HEIGHT});
    // With the pivot on the top edge, the view reaches from -230 down to -230 - 860 = -1090,
    // measured from the page's top.
    view->pivot = {0.5f, 1};
    view->gameObject->AddComponent<eng::RectMask2D>();
    K::Shade(view, Color::clear());  // takes the drags that scroll it
    RectTransform* content = K::Box("Content", view, {0.5f, 0}, {0, 0}, {kWidth, 0});
    // Anchor and pivot at the bottom keep the content's foot in place as it gets taller, so
    // lowering its y brings higher levels into view. LevelScroll::Init relies on this.
    content->pivot = {0.5f, 0};
    auto* scroll = view->gameObject->AddComponent<eng::ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    auto* swipe = view->gameObject->AddComponent<PageSwipe>();
    // A finished swipe is measured from this page's rest position, and its neighbours are the
    // pages it can lead to.
    swipe->pageIndex = MainUI::HOME_PAGE;
    swipe->scrollView = scroll;
    auto* map = view->gameObject->AddComponent<LevelScroll>();
    map->lines.levelLinePrefab = eng::PrefabRegistry::Find("UI/LevelLine");
    map->lines.content = content;
    map->scrollRect = scroll;
    map->swipe = swipe;
    home.levelScroll = view->gameObject;
    return map;
}
