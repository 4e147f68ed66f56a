/*
 * Builds the shop page from the outside in: title, clipped view, scrolling content, then the rows.
 * The daily row hangs directly in the content, while the five other offers share one block, so
 * that ShopPanel can slide them together when the pack leaves. Rows are added to panel.items in
 * index order, with the pack first, because ShopPanel takes the front item for the daily row.
 * Positions run downwards from the top edge, so y values are negative.
 */
#include "features/shop/shop_page_builder.h"

#include <string>

#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "features/shop/shop.h"
#include "features/shop/shop_item.h"
#include "features/shop/shop_panel.h"
#include "features/shop/shop_scroll.h"
#include "home/main.h"
#include "ui/ui_kit.h"

using eng::Color;
using eng::RectTransform;
using eng::Transform;
using eng::Vector2;
using K = UiKit;

namespace {

// The view is 1000 wide, which leaves 30 on either side of a row.
constexpr float kRowWidth = 940;
constexpr float kTop = 30;  // the list's margin above the first row

// Display data only. The ad flag picks the button's look and caption, while ShopItem decides by
// index whether a tap asks for an ad; likewise "+50" is plain text that has to be kept equal to
// Shop::AD_COINS.
struct Offer {
    const char* name;
    const char* icon;
    const char* gives;
    bool ad;
};

// By Shop's row index, from 1 (the daily pack has its own row).
const Offer kOffers[] = {
    {},
    {"Brush", "brush", "x1", false},
    {"Coins", "coin", "+50", true},
    {"Bomb", "booster_bomb", "x1", false},
    {"Rocket", "booster_rocket", "x1", false},
    {"Color Change", "booster_change", "x1", false},
};

eng::Text* Left(RectTransform* rt, const std::string& s, int size, Color color = K::kInk) {
    eng::Text* t = K::Label(rt, s, size, color, Color::clear());
    t->alignment = eng::TextAnchor::MiddleLeft;
    return t;
}

// Here y is the row's top edge, and half the height is taken off to get the centre: the pack row,
// at -30 and 330 high, is centred at -195. The caller adds the item to the panel once it is
// filled.
ShopItem* Row(Transform* parent, const char* name, int index, float y, float height, ShopPanel& panel) {
    RectTransform* rt = K::Box(name, parent, {0.5f, 1}, {0, y - height / 2}, {kRowWidth, height});
    K::Picture(rt, "card_bg", true);
    auto* item = rt->gameObject->AddComponent<ShopItem>();
    item->index = index;
    item->panel = &panel;
    return item;
}

eng::Button* GetButton(Transform* row, bool ad, const std::string& caption) {
    if (ad)
        return K::CaptionButton("BtnGet", row, {300, 0}, {270, 120}, "btn_yellow", caption,
                                {.icon = "icon_ad", .outline = Color::Bytes(138, 82, 0)});
    return K::CaptionButton("BtnGet", row, {300, 0}, {270, 120}, "btn_green", caption,
                            {.icon = "coin", .outline = Color::Bytes(30, 94, 12)});
}

void OfferRow(Transform* block, int index, ShopPanel& panel) {
    const Offer& o = kOffers[index];
    // Measured inside the block: index 1 sits at 0, index 2 at -196 and index 5 at -784.
    const float y =
        -static_cast<float>(index - 1) * (ShopPageBuilder::ROW_HEIGHT + ShopPageBuilder::ROW_SPACING);
    ShopItem* item = Row(block, ("ShopItem" + std::to_string(index)).c_str(), index, y,
                         ShopPageBuilder::ROW_HEIGHT, panel);
    Transform* row = item->transform();
    RectTransform* icon = K::Box("Icon", row, {0.5f, 0.5f}, {-370, 0}, {130, 130});
    item->icon = K::Picture(icon, o.icon);
    // The icon is the offer's single start point, read as FxFrom(0).
    item->fxTrans.push_back(icon);
    Left(K::Box("Name", row, {0.5f, 0.5f}, {-80, 26}, {380, 70}), o.name, 50);
    Left(K::Box("Gives", row, {0.5f, 0.5f}, {-80, -36}, {380, 56}), o.gives, 42, Color::Bytes(200, 120, 40));
    item->btnGet = GetButton(row, o.ad, o.ad ? "Free" : std::to_string(Shop::PRICE));
    panel.items.push_back(item);
}

// The icon order is shared with ShopItem::PackPaid, which sends off the bomb, rocket, change and
// brush from start points 0 to 3. Changing it here alone would launch prizes from the wrong slots.
// The slots are centred at x -225, -125, -25 and 75.
void PackContents(Transform* row, ShopItem& item) {
    const char* icons[] = {"booster_bomb", "booster_rocket", "booster_change", "brush"};
    for (int i = 0; i < 4; ++i) {
        RectTransform* slot = K::Box(("Gift" + std::to_string(i)).c_str(), row, {0.5f, 0.5f},
                                     {-225 + static_cast<float>(i) * 100, -50}, {88, 88});
        K::Picture(slot, icons[i]);
        K::Label(K::Box("Num", slot, {1, 0}, {-6, 10}, {60, 40}), "x1", 30);
        item.fxTrans.push_back(slot);
    }
}

void DailyRow(Transform* content, ShopPanel& panel) {
    ShopItem* item = Row(content, "ShopItem0", Shop::DAILY_PACK, -kTop, ShopPageBuilder::PACK_HEIGHT, panel);
    Transform* row = item->transform();
    RectTransform* glow = K::Box("Glow", row, {0.5f, 0.5f}, {-375, 10}, {240, 240});
    K::Picture(glow, "glow_rays")->color = Color(1, 0.9f, 0.5f, 0.5f);
    item->icon = K::Picture(K::Box("Icon", row, {0.5f, 0.5f}, {-375, 10}, {170, 170}), "gift");
    panel.iconList = {"chest_open", "gift", "gift"};
    Left(K::Box("Name", row, {0.5f, 0.5f}, {-50, 95}, {460, 70}), "Daily Free Pack", 46);
    PackContents(row, *item);
    RectTransform* clock = K::Box("Clock", row, {0.5f, 0.5f}, {300, 95}, {230, 64});
    K::Picture(clock, "counter_pill", true);
    // This text stands until the first UpdateTimeText and equals the full DAILY_WINDOW of 1800
    // seconds.
    panel.txtTime = K::Label(K::Stretch("Time", clock, 4), "30:00", 40);
    item->btnGet = K::CaptionButton("BtnGet", row, {300, -50}, {270, 120}, "btn_yellow", "Free",
                                    {.icon = "icon_ad", .outline = Color::Bytes(138, 82, 0)});
    // ShopItem::Init picks from this list by position, so the order matters: blue for no packs,
    // yellow while some are left.
    panel.btnImage = {"btn_blue", "btn_yellow"};
    // The number has to stay a direct child of the badge: ShopItem::Init switches the text's
    // parent off, which hides both together.
    RectTransform* badge = K::Box("Left", item->btnGet->transform(), {1, 1}, {-10, -10}, {60, 60});
    K::Picture(badge, "badge_count");
    item->txtCanGetNum = K::Label(K::Stretch("Num", badge, 4), "1", 36);
    panel.items.push_back(item);
}

RectTransform* List(RectTransform* page) {
    RectTransform* view = K::Box("Scroll", page, {0.5f, 1}, {0, -470}, {1000, 0});
    view->pivot = {0.5f, 1};
    view->anchorMin = {0.5f, 0};
    view->anchorMax = {0.5f, 1};
    // With the anchors stretched from bottom to top, the negative height is an inset: the view
    // starts 470 below the page's top and ends 270 above its bottom. A page 1920 high gets a list
    // 1180 high.
    view->sizeDelta = {1000, -(470 + 270)};
    view->anchoredPosition = {0, -470};
    view->gameObject->AddComponent<eng::RectMask2D>();
    K::Shade(view, Color::clear());  // the gaps between rows take drags too
    return view;
}

}  // namespace

void ShopPageBuilder::Build(RectTransform* page, Main& main) {
    K::Shade(page, Color(0.1f, 0.05f, 0.2f, 0.35f));
    auto* panel = page->gameObject->AddComponent<ShopPanel>();
    RectTransform* ribbon = K::Box("Ribbon", page, {0.5f, 1}, {0, -395}, {700, 150});
    K::Picture(ribbon, "panel_ribbon", true);
    K::Label(K::Box("Title", ribbon, {0.5f, 0.5f}, {0, 12}, {600, 100}), "Shop", 64);

    RectTransform* view = List(page);
    // 30 + 330 + 16 puts the block at -376, one gap below the pack row.
    const float blockTop = -(kTop + PACK_HEIGHT + ROW_SPACING);
    // Five rows and the four gaps between them: 900 + 64 = 964.
    const float blockHeight = 5 * ROW_HEIGHT + 4 * ROW_SPACING;
    // The content is 376 + 964 + 30 = 1370 high, with the same margin below the last row as above
    // the first.
    RectTransform* content =
        K::Box("Items", view, {0.5f, 1}, {0, 0}, {kRowWidth, -blockTop + blockHeight + kTop});
    content->pivot = {0.5f, 1};
    // Has to run before the offer loop, so that the pack becomes item 0.
    DailyRow(content, *panel);
    RectTransform* block = K::Box("Normal", content, {0.5f, 1}, {0, blockTop}, {kRowWidth, blockHeight});
    block->pivot = {0.5f, 1};
    panel->normalTrans = block;
    // Kept because HideDailyItem moves the block to NORMAL_UP_Y, 346 higher, and ShowDailyItem
    // needs the way back.
    panel->normalRestY = blockTop;
    for (int i = Shop::BRUSH; i <= Shop::CHANGE; ++i) OfferRow(block, i, *panel);

    auto* scroll = view->gameObject->AddComponent<eng::ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    auto* swipe = view->gameObject->AddComponent<ShopScroll>();
    swipe->scrollView = scroll;
    // The title above the list turns the page too.
    page->gameObject->AddComponent<PageSwipe>()->pageIndex = ShopPanel::PAGE;
    // ShopRefresh finds the page through this pointer; while it is null, a refresh changes only
    // the profile and the preference.
    main.shopPanel = panel;
}
