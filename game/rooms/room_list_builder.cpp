/*
 * Builds the room list page and the treasure panel in code and hands both to Main. A list entry is
 * a registered prefab whose build function lays out the card and fills in the references of its
 * RoomItem. Build registers that prefab before it looks it up for the scroll list. Some numbers
 * and orders here are relied on by RoomItem and RewardPanel, so they have to change together.
 */
#include "rooms/room_list_builder.h"

#include "engine/core/prefab.h"
#include "engine/render/animator.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "home/main.h"
#include "home/main_ui.h"
#include "home/page_swipe.h"
#include "profile/room_one.h"
#include "rooms/reward_panel.h"
#include "rooms/room_item.h"
#include "rooms/room_panel.h"
#include "rooms/room_scroll.h"
#include "ui/ui_kit.h"

namespace {

using eng::Color;
using eng::RectTransform;
using K = UiKit;

constexpr eng::Vector2 kEntry{900, 680};

// The boxes of an entry all lie in the same place because RoomItem shows one at a time. The push
// order gives each its index in roomStateList.
RectTransform* StateBox(RectTransform* line, const char* name, RoomItem& item) {
    RectTransform* rt = K::Box(name, line, {0.5f, 0.5f}, {0, -250}, {700, 120});
    item.roomStateList.push_back(rt->gameObject);
    return rt;
}

void States(RectTransform* line, RoomItem& item) {
    // The boxes must be made in the numeric order of the states in RoomOne, since RoomItem uses
    // the state as index; swapping two would show the wrong box.
    RectTransform* locked = StateBox(line, "Locked", item);
    K::Picture(K::Box("Lock", locked, {0.5f, 0.5f}, {-150, 0}, {90, 90}), "lock");
    K::Label(K::Box("Text", locked, {0.5f, 0.5f}, {60, 0}, {360, 90}), "Locked", 52, K::kInk, Color::clear());
    RectTransform* progress = StateBox(line, "InProgress", item);
    RectTransform* bar = K::Box("Bar", progress, {0.5f, 0.5f}, {0, 0}, {600, 56});
    K::Picture(bar, "progress_bg", true);
    eng::Image* fill = K::Picture(K::Stretch("Fill", bar, 6), "progress_fill");
    // A filled image is cut off by its fill amount instead of being resized: 3 of 12 pieces give
    // 0.25, which shows the left or right quarter of the bar.
    fill->type = eng::Image::Type::Filled;
    fill->fillMethod = eng::Image::FillMethod::Horizontal;
    fill->preserveAspect = false;
    item.scrollbar = fill;
    item.ScrollbarProgress = K::Label(K::Stretch("Percent", bar), "0%", 40);
    RectTransform* open = StateBox(line, "Open", item);
    item.enterBtn = K::CaptionButton("Enter", open, {0, 0}, {320, 110}, "btn_green", "Enter",
                                     {.outline = Color::Bytes(30, 94, 12)});
    RectTransform* done = StateBox(line, "Finished", item);
    item.viewBtn = K::CaptionButton("View", done, {0, 0}, {320, 110}, "btn_yellow", "View",
                                    {.icon = "tick", .outline = Color::Bytes(138, 82, 0)});
}

eng::GameObject* BuildLine() {
    auto* go = eng::GameObject::Create("RoomLine", nullptr, true);
    RectTransform* line = go->rectTransform();
    // Anchor and pivot both sit at the bottom centre, so an entry's y is the distance of its lower
    // edge from the bottom of the content.
    line->anchorMin = line->anchorMax = {0.5f, 0};
    line->pivot = {0.5f, 0};
    line->sizeDelta = kEntry;
    auto* item = go->AddComponent<RoomItem>();
    item->roomFrame = K::Picture(line, "card_bg", true);
    // Index 0 is the frame of a locked room and index 1 that of the other states, as
    // ShowStateObjects picks them.
    item->roomFrames = {"panel_inner", "card_bg"};
    // The first room's picture is only a start value; RoomItem::Init replaces it with that of the
    // room shown.
    item->roomImage = K::Picture(K::Box("Picture", line, {0.5f, 0.5f}, {0, 20}, {640, 480}), "room1_thumb");
    RectTransform* ribbon = K::Box("Ribbon", line, {0.5f, 1}, {0, 10}, {640, 140});
    K::Picture(ribbon, "panel_ribbon", true);
    item->nameText.push_back(K::Label(K::Box("Name", ribbon, {0.5f, 0.5f}, {0, 10}, {560, 90}), "", 54));
    States(line, *item);
    return go;
}

}  // namespace

void RoomListBuilder::DefineLine() {
    // The lookup guards against registering the name again when the page is built more than once.
    if (!eng::PrefabRegistry::Find("UI/RoomLine")) eng::PrefabRegistry::Register("UI/RoomLine", BuildLine);
}

void RoomListBuilder::Build(RectTransform* page, Main& main) {
    DefineLine();
    auto* panel = page->gameObject->AddComponent<RoomPanel>();
    K::Shade(page, Color(0.1f, 0.05f, 0.2f, 0.35f));
    RectTransform* view = K::Stretch("RoomList", page);
    // On a stretched box a negative size delta is a margin, and half the difference of the insets
    // shifts it into place. Insets of 200 at the top and 100 at the bottom make the view 300
    // shorter and move it down by 50.
    view->sizeDelta = {0, -(VIEW_INSET_TOP + VIEW_INSET_BOTTOM)};
    view->anchoredPosition = {0, (VIEW_INSET_BOTTOM - VIEW_INSET_TOP) / 2};
    view->gameObject->AddComponent<eng::RectMask2D>();
    K::Shade(view, Color::clear());
    // Pinned to the bottom of the view with its pivot there too, so whatever height it is given
    // extends upwards.
    RectTransform* content = K::Box("Content", view, {0.5f, 0}, {0, 0}, {kEntry.x, 0});
    content->pivot = {0.5f, 0};
    auto* scroll = view->gameObject->AddComponent<eng::ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    auto* swipe = view->gameObject->AddComponent<PageSwipe>();
    swipe->pageIndex = 1;
    swipe->scrollView = scroll;
    auto* list = view->gameObject->AddComponent<RoomScroll>();
    list->lines.levelLinePrefab = eng::PrefabRegistry::Find("UI/RoomLine");
    list->lines.content = content;
    list->scrollRect = scroll;
    list->swipe = swipe;
    panel->roomScroll = list;
    main.roomPanel = panel;
}

void RoomListBuilder::Treasure(eng::Transform* canvas, Main& main) {
    RectTransform* rt = K::Stretch("RewardPanel", canvas);
    K::Shade(rt, Color(0.05f, 0.02f, 0.12f, 0.72f));
    auto* p = rt->gameObject->AddComponent<RewardPanel>();
    RectTransform* open = K::Box("OpenTreasure", rt, {0.5f, 0.5f}, {0, -60}, {420, 378});
    K::Picture(open, "chest_open");
    // One object fills both roles: DelayCoin switches it on as opentreasure and enlarges it as
    // openCover. The coin is its child, so it stays invisible until then and grows along with it.
    p->opentreasure = open;
    p->openCover = open;
    // Starts out of sight: 378 high and placed 400 below the bottom edge, its top stays under the
    // screen wherever its pivot is. Show takes this place as the start of the jump.
    RectTransform* closed = K::Box("Treasure", rt, {0.5f, 0}, {0, -400}, {420, 378});
    K::Picture(closed, "chest_closed");
    p->treasure = closed;
    auto* animator = closed->gameObject->AddComponent<eng::Animator>();
    eng::Transform* t = closed;
    // Answers the SetBool call in OpenTreasure. The callback holds a bare pointer, but the
    // animator it is given to sits on the same object. A shake longer than the 0.5 seconds before
    // DelayCoin would be cut short.
    animator->OnBool("Open", [t](bool on) {
        if (on) eng::DOShakeRotation(t, 0.45f, 12, 14, 90, true);
    });
    p->treasureAnimator = animator;
    // The height 174.8 is repeated in RewardPanel::Init, which puts the coin back there for each
    // showing; change both together.
    RectTransform* coin = K::Box("Coin", open, {0.5f, 0.5f}, {0, 174.8f}, {150, 150});
    K::Picture(coin, "coin_pile");
    p->coin = coin;
    p->txtOpen = K::Label(K::Box("TxtOpen", rt, {0.5f, 0.5f}, {0, -420}, {800, 120}), "Tap to open", 72,
                          Color::Bytes(255, 226, 92));
    // Switched off only after everything is wired up, so the panel waits unseen until it is shown
    // through main.rewardPanel.
    rt->gameObject->SetActive(false);
    main.rewardPanel = p;
}
