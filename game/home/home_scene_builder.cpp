/*
 * Puts the home scene together in code: a root with the services and Main, a camera for the room,
 * and a canvas with the page strip, the bars and the panels. Main is passed down to the builders,
 * and the home page, MainUI and the bars are stored in it as they are made. The order of the calls
 * matters, because later steps read what earlier ones left in Main; ListSwipe, for one, looks for
 * the leaderboard's list there.
 */
#include "home/home_scene_builder.h"

#include "engine/core/game_object.h"
#include "features/events/events_page_builder.h"
#include "features/rank/rank_panel.h"
#include "features/rank/rank_panel_builder.h"
#include "features/rank/rank_pop_up.h"
#include "features/settings/settings_builder.h"
#include "features/piggy/piggy_builder.h"
#include "features/shop/shop.h"
#include "features/shop/shop_page_builder.h"
#include "features/tasks/tasks_builder.h"
#include "engine/core/layer_mask.h"
#include "engine/render/camera.h"
#include "home/home_bars_builder.h"
#include "home/width_camera.h"
#include "rooms/decoration_builder.h"
#include "rooms/room_list_builder.h"
#include "home/home_page_builder.h"
#include "home/home_panel.h"
#include "home/live_refresh.h"
#include "home/lives_builder.h"
#include "home/main.h"
#include "home/main_ui.h"
#include "home/page_swipe.h"
#include "home/static_ui.h"
#include "runtime/event_center.h"
#include "runtime/music_mgr.h"
#include "runtime/pool_mgr.h"
#include "runtime/res_mgr.h"
#include "ui/ami.h"
#include "ui/ui_kit.h"

using eng::Color;
using eng::RectTransform;
using eng::Transform;
using K = UiKit;

namespace {

constexpr float kPageWidth = 1080;

// A full-height page of the strip; page i sits at i·w − w/2 from the strip's centre.
RectTransform* Page(const char* name, RectTransform* strip, int index) {
    // Neighbouring pages are one width apart, so their edges meet: page 0 is centred at -540, page
    // 1 at 540 and page 2 at 1620.
    RectTransform* page = K::Box(name, strip, {0.5f, 0.5f}, {kPageWidth * (static_cast<float>(index) - 0.5f), 0},
                                 {kPageWidth, 0});
    // The anchors span the strip's full height, so the height of 0 given above means no difference
    // from the strip, not an empty page.
    page->anchorMin = {0.5f, 0};
    page->anchorMax = {0.5f, 1};
    return page;
}

// Used for the rooms, home and rank pages; the shop and events pages get no swipe from this code.
void AddSwipe(RectTransform* page, int index) {
    page->gameObject->AddComponent<PageSwipe>()->pageIndex = index;
}

// The leaderboard's list takes the drags over it: it scrolls vertically and swipes sideways.
void ListSwipe(Main& main, int index) {
    // Works only after RankPanelBuilder::Build has filled in main.rankPanel. If the panel, its
    // list or the scroll view is missing, no swipe is added.
    RankPopUp* list = main.rankPanel ? main.rankPanel->rankPopUp.get() : nullptr;
    eng::ScrollRect* view = list ? list->scrollView.get() : nullptr;
    if (!view) return;
    auto* swipe = view->gameObject->AddComponent<PageSwipe>();
    swipe->pageIndex = index;
    swipe->scrollView = view;
}

MainUI* Strip(RectTransform* canvas, Main& main) {
    RectTransform* strip = K::Box("Pages", canvas, {0, 0.5f}, {0, 0}, {kPageWidth, 0});
    // Fixed to the canvas's left edge and stretched to its height. The strip's anchored x tells
    // which page is in view, and HomePanel::StripAtHome compares it with the home page's resting
    // place.
    strip->anchorMin = {0, 0};
    strip->anchorMax = {0, 1};
    auto* ui = canvas->gameObject->AddComponent<MainUI>();
    ui->canvas = canvas;
    ui->contant = strip;
    ShopPageBuilder::Build(Page("ShopPage", strip, 0), main);
    RectTransform* rooms = Page("RoomsPage", strip, 1);
    RoomListBuilder::Build(rooms, main);
    AddSwipe(rooms, 1);
    RectTransform* home = Page("HomePage", strip, MainUI::HOME_PAGE);
    // LevelItem and HomePanel's static methods reach the page through this field.
    main.homePanel = HomePageBuilder::Build(home);
    AddSwipe(home, MainUI::HOME_PAGE);
    RectTransform* rank = Page("RankPage", strip, MainUI::RANK_PAGE);
    RankPanelBuilder::Build(rank, main);
    AddSwipe(rank, MainUI::RANK_PAGE);
    ListSwipe(main, MainUI::RANK_PAGE);
    EventsPageBuilder::Build(Page("EventsPage", strip, MainUI::EVENTS_PAGE), main);
    ui->homePanel = home;
    ui->rankPanel = rank;
    ui->roomPanel = rooms;
    return ui;
}

// The world camera the room is drawn with, ten point eight units across like the canvas.
void RoomCamera() {
    auto* go = eng::GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->transform()->SetPosition({0, 0, -10});
    auto* cam = go->AddComponent<eng::Camera>();
    // Every layer except UI: the shift makes that layer's bit and the inversion clears it, so this
    // camera leaves the interface out.
    cam->cullingMask = ~(1 << eng::LayerMask::UI);
    cam->clearFlags = eng::Camera::ClearFlags::SolidColor;
    cam->backgroundColor = Color::Bytes(250, 236, 214);
    go->AddComponent<WidthCamera>();
}

void Screen(Main& main) {
    RoomCamera();
    RectTransform* canvas = K::Canvas("Canvas", nullptr, 0);
    // main.mainUI is set only when Strip returns, so page builders called inside it can't use that
    // field yet. In the same way, main.staticUI is still unset while the bars are built.
    main.mainUI = Strip(canvas, main);
    auto* bars = canvas->gameObject->AddComponent<StaticUI>();
    HomeBarsBuilder::Build(canvas, *bars);
    main.staticUI = bars;
    LivesBuilder::Build(canvas, main);
    SettingsBuilder::Build(canvas, main);
    DecorationBuilder::Build(canvas, main);
    RoomListBuilder::Treasure(canvas, main);
    TasksBuilder::Build(canvas, main);
    PiggyBuilder::Build(canvas, main);
}

}  // namespace

// Main is added last and Screen runs after it, so the services are already on the root when the
// pages and panels are built.
void HomeSceneBuilder::Build() {
    auto* root = eng::GameObject::Create("HomeRoot");
    root->AddComponent<PoolMgr>();
    root->AddComponent<ResMgr>();
    root->AddComponent<EventCenter>();
    root->AddComponent<MusicMgr>();
    root->AddComponent<Ami>();
    root->AddComponent<Shop>();
    root->AddComponent<LiveRefresh>();
    Screen(*root->AddComponent<Main>());
}
