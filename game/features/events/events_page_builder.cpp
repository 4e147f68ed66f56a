/*
 * Assembles the events page from UiKit boxes: first the masked list of task rows, then the header
 * card with its clock, bar and chests. The helpers store whatever has to change later in the refs
 * and lists of EventsPanel. Those lists are filled in order, so a row's or chest's position is the
 * index the panel uses to find it. Build puts the panel in Main at the end but does not call its
 * Init, so texts and sprites hold starting values until then.
 */
#include "features/events/events_page_builder.h"

#include <string>

#include "ads/rewarded_ads_button_self_check.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/vertical_layout_group.h"
#include "features/events/event_scroll.h"
#include "features/events/events_panel.h"
#include "features/tasks/task_item.h"
#include "features/tasks/task_manager.h"
#include "features/tasks/task_time_refresh.h"
#include "home/main.h"
#include "home/page_swipe.h"
#include "ui/ui_kit.h"

namespace {

using eng::Color;
using eng::RectTransform;
using eng::Vector2;
using K = UiKit;
using B = EventsPageBuilder;

constexpr float kBarWidth = 780;
const Color kBarText = Color::white();

// A bar that fills from the left, with its count written over it.
eng::Image* Bar(RectTransform* parent, Vector2 pos, Vector2 size) {
    RectTransform* back = K::Box("Bar", parent, {0.5f, 0.5f}, pos, size);
    K::Picture(back, "progress_bg", true);
    eng::Image* fill = K::Stretched(K::Stretch("Fill", back, 5), "progress_fill");
    fill->type = eng::Image::Type::Filled;
    fill->fillMethod = eng::Image::FillMethod::Horizontal;
    fill->fillOrigin = 0;
    // Starts empty; the caller keeps the returned image and sets its share later.
    fill->SetFillAmount(0);
    return fill;
}

TaskItem* Row(eng::Transform* items) {
    RectTransform* rt = K::Box("TaskItem", items, {0.5f, 1}, {0, 0}, {B::ROW_WIDTH, B::ROW_HEIGHT});
    // The row gives its size as a preferred size, because the group that stacks the rows has
    // forced expansion turned off.
    auto* layout = rt->gameObject->AddComponent<eng::LayoutElement>();
    layout->preferredWidth = B::ROW_WIDTH;
    layout->preferredHeight = B::ROW_HEIGHT;
    K::Picture(rt, "row_bg", true);
    auto* item = rt->gameObject->AddComponent<TaskItem>();
    item->txtName = K::Label(K::Box("Name", rt, {0, 0.5f}, {350, 32}, {630, 60}), "", 34, K::kInk,
                             Color::clear(), eng::TextAnchor::MiddleLeft);
    item->imageProcess = Bar(rt, {-135, -30}, {600, 46});
    item->txtProcess =
        K::Label(K::Box("Count", rt, {0.5f, 0.5f}, {-135, -28}, {560, 44}), "0/1", 30, kBarText);
    item->btnAds = K::CaptionButton("Ads", rt, {320, 0}, {240, 104}, "btn_yellow", "Finish",
                                    {.icon = "icon_ad", .fontSize = 34});
    // The self check sits on the button's own object and is handed that same button.
    item->btnAds->gameObject->AddComponent<RewardedAdsButtonSelfCheck>()->_adButton = item->btnAds;
    item->imagedui = K::Box("Done", rt, {0.5f, 0.5f}, {320, 0}, {96, 96});
    K::Picture(item->imagedui.get(), "tick");
    // The tick stands in the same place as the ad button, at x 320, so it starts hidden.
    item->imagedui->gameObject->SetActive(false);
    return item;
}

// The scrolling rows, their height fitted to the screen by the panel.
void TaskList(RectTransform* page, EventsPanel& panel) {
    RectTransform* view = K::Box("TaskScroll", page, {0.5f, 1}, {0, -B::LIST_TOP}, {B::LIST_WIDTH, 900});
    // With the pivot on the top edge, the height the panel sets later grows downwards and the top
    // stays at LIST_TOP. The 900 holds only until EventsPanel::Init replaces it.
    view->pivot = {0.5f, 1};
    view->gameObject->AddComponent<eng::RectMask2D>();
    K::Shade(view, Color(1, 1, 1, 0.35f));
    RectTransform* items = K::Box("Items", view, {0.5f, 1}, {0, 0}, {B::ROW_WIDTH, 0});
    items->pivot = {0.5f, 1};
    auto* group = items->gameObject->AddComponent<eng::VerticalLayoutGroup>();
    group->spacing = B::ROW_SPACING;
    group->childAlignment = eng::TextAnchor::UpperCenter;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    group->padding = eng::RectOffset{.top = 10, .bottom = 10};
    // The container is made 0 high and takes its height from the rows. Three rows would need 3 *
    // 150 + 2 * 12 + 20 of padding = 494 units.
    items->gameObject->AddComponent<eng::ContentSizeFitter>()->verticalFit =
        eng::ContentSizeFitter::FitMode::PreferredSize;
    // Row i later shows the task at index i, so rows must be added in task order.
    for (int i = 0; i < TaskManager::TASK_COUNT; ++i) panel.taskList.emplace_back(Row(items));
    auto* scroll = view->gameObject->AddComponent<eng::ScrollRect>();
    scroll->content = items;
    scroll->horizontal = false;
    auto* swipe = view->gameObject->AddComponent<EventScroll>();
    swipe->scrollView = scroll;
    panel.taskScroll = view;
}

// What a closed chest holds, in a bubble under it.
RectTransform* Preview(RectTransform* chest, int k) {
    // The last chest stands near the card's edge: its bubble opens towards the middle.
    const float x = k == EventsPanel::CHESTS ? -130.f : 0.f;
    // Chest 1 shows coins alone and gets the narrow bubble; the others hold three cells of 120
    // units, 360 before any gaps.
    RectTransform* bubble = K::Box("Preview", chest, {0.5f, 0}, {x, -170}, {k == 1 ? 220.f : 460.f, 180});
    K::Picture(bubble, "panel_bg", true);
    RectTransform* row = K::Row("Items", bubble, {0, 0}, {440, 150}, 20);
    auto item = [row](const char* sprite, const std::string& text) {
        RectTransform* cell = K::Box(sprite, row, {0.5f, 0.5f}, {0, 0}, {120, 150});
        auto* layout = cell->gameObject->AddComponent<eng::LayoutElement>();
        layout->preferredWidth = 120;
        layout->preferredHeight = 150;
        K::Picture(K::Box("Icon", cell, {0.5f, 1}, {0, -45}, {84, 84}), sprite);
        K::Label(K::Box("Text", cell, {0.5f, 0}, {0, 24}, {130, 44}), text, 34);
    };
    // Chest 1 shows 100 coins, chest 2 shows 100 coins and one of each booster, chest 3 shows 300
    // coins and three of each. Here these numbers only feed the labels.
    const int coins = k == 3 ? 300 : 100, props = k == 1 ? 0 : (k == 2 ? 1 : 3);
    item("coin", std::to_string(coins));
    if (props > 0) {
        item("booster_bomb", "x" + std::to_string(props));
        item("booster_rocket", "x" + std::to_string(props));
    }
    bubble->gameObject->SetActive(false);
    return bubble;
}

void Chest(RectTransform* card, EventsPanel& panel, int k) {
    // The chests stand at the thirds of the bar, measured from the card's middle: -390 + 260k
    // gives -130 for k = 1 and 130 for k = 2. The third would land on the bar's end at 390 and is
    // pulled in by 50 to 340.
    const float x =
        -kBarWidth / 2 + kBarWidth * static_cast<float>(k) / EventsPanel::CHESTS - (k == 3 ? 50.f : 0.f);
    // Later chests are larger: 150, 170 and 190 units.
    const float size = 130 + 20 * static_cast<float>(k);
    // Made before the chest, so the rays lie behind it.
    RectTransform* shine = K::Box("Shine", card, {0.5f, 0.5f}, {x, 40}, {size * 1.8f, size * 1.8f});
    K::Picture(shine, "glow_rays");
    shine->gameObject->SetActive(false);
    panel.shineCircles.emplace_back(shine);
    RectTransform* rt =
        K::Box(("Chest" + std::to_string(k)).c_str(), card, {0.5f, 0.5f}, {x, 40}, {size, size});
    panel.btnImages.emplace_back(K::Picture(rt, "chest_closed", false, true));
    panel.btnRewards.emplace_back(rt->gameObject->AddComponent<eng::Button>());
    K::Label(K::Box("Need", rt, {0.5f, 0}, {0, -8}, {120, 44}), std::to_string(EventsPanel::THRESHOLD[k - 1]),
             34);
    panel.rewardTrans.emplace_back(Preview(rt, k));
}

void Header(RectTransform* page, EventsPanel& panel) {
    RectTransform* card = K::Box("Header", page, {0.5f, 1}, {0, -538}, {B::LIST_WIDTH, 400});
    K::Picture(card, "panel_inner", true);
    K::Label(K::Box("Title", card, {0.5f, 0.5f}, {-190, 150}, {560, 70}), "Weekly Tasks", 50, Color::white(),
             K::kDeep, eng::TextAnchor::MiddleLeft);
    RectTransform* clock = K::Box("Clock", card, {0.5f, 0.5f}, {330, 150}, {240, 64});
    K::Picture(clock, "counter_pill", true);
    panel.txtTime = K::Label(K::Box("Time", clock, {0.5f, 0.5f}, {0, 0}, {220, 56}), "7d 00h", 36);
    panel.taskProcess = Bar(card, {0, -130}, {kBarWidth, 46});
    // Counting up from 1 puts chest k at index k - 1 in each of the panel's chest lists;
    // EventsPanel relies on that match.
    for (int k = 1; k <= EventsPanel::CHESTS; ++k) Chest(card, panel, k);
    // Two sprites per chest, untaken then taken. The third chest looks like a gift until it is
    // taken, though it is built with the closed chest's picture.
    panel.rewardSprites = {"chest_closed", "chest_open", "chest_closed", "chest_open", "gift", "chest_open"};
}

}  // namespace

void EventsPageBuilder::Build(RectTransform* page, Main& main) {
    K::Shade(page, Color(0.1f, 0.05f, 0.2f, 0.35f));  // takes the taps that close a chest's preview
    auto* panel = page->gameObject->AddComponent<EventsPanel>();
    // The panel is added first because its page index is read here. The list has a swipe of its
    // own, so this one serves the rest of the page.
    page->gameObject->AddComponent<PageSwipe>()->pageIndex = panel->mainUIPanelIndex;
    page->gameObject->AddComponent<TaskTimeRefresh>();
    TaskList(page, *panel);
    Header(page, *panel);  // after the list, so a chest's preview lies over the rows
    main.eventsPanel = panel;
}
