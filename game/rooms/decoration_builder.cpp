/*
 * Builds the decoration screens in code and wires their parts to the panel classes that drive
 * them. Build registers the card template first, then makes three panels under the canvas; each
 * step fills its panel's public fields and leaves the panel in Main, where other code finds it.
 * The panels work through those fields at run time, so a box that is nested elsewhere or left
 * unassigned changes their behaviour and not just their look.
 */
#include "rooms/decoration_builder.h"

#include <string>

#include "engine/core/prefab.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "home/home_panel.h"
#include "home/lack_brush_panel.h"
#include "home/main.h"
#include "rooms/dining_room_panel.h"
#include "rooms/furniture_panel.h"
#include "rooms/window_item.h"
#include "ui/ui_kit.h"

namespace {

using eng::Color;
using eng::RectTransform;
using K = UiKit;

// BuildCard sizes the card with these and CardPosition spaces the grid by them, so the gaps of 30
// across and 20 down survive a change of size.
constexpr float kCardW = 400, kCardH = 370;

eng::Text* Ink(RectTransform* rt, const std::string& s, int size) { return K::Label(rt, s, size, K::kInk, Color::clear()); }

eng::GameObject* BuildCard() {
    auto* go = eng::GameObject::Create("WindowItem", nullptr, true);
    RectTransform* card = go->rectTransform();
    card->sizeDelta = {kCardW, kCardH};
    K::Picture(card, "card_bg", true);
    auto* item = go->AddComponent<WindowItem>();
    RectTransform* holder = K::Box("Picture", card, {0.5f, 0.5f}, {0, 60}, {100, 100});
    holder->SetLocalScale({2, 2, 1});  // the picture fits a 100-unit square, shown twice as large
    item->goodsImag = K::Picture(K::Box("Image", holder, {0.5f, 0.5f}, {0, 0}, {100, 100}), "");
    item->goodsName = Ink(K::Box("Name", card, {0.5f, 0.5f}, {0, -70}, {370, 60}), "", 42);
    item->btn = K::CaptionButton("Buy", card, {0, -132}, {250, 92}, "btn_green", "0",
                                 {.icon = "brush", .outline = Color::Bytes(30, 94, 12)});
    // The caption CaptionButton made inside the button is the very text kept as goodsBrushCount,
    // so this lookup has to come after the button is built.
    item->goodsBrushCount = item->btn->gameObject->GetComponentInChildren<eng::Text>(true);
    item->brushImageEndPos = item->btn->transform();
    RectTransform* got = K::Box("Got", card, {0.5f, 0.5f}, {0, -132}, {90, 90});
    K::Picture(got, "tick");
    got->gameObject->SetActive(false);
    item->getImage = got->gameObject;
    return go;
}

// Makes choice k (0 to 2) at x = -340, 0 or 340 and adds its picture to p.sprites. The caller adds
// the returned toggle to p.toggles in the same loop, so one index serves both lists and stands for
// look k + 1.
eng::Toggle* Choice(RectTransform* frame, int k, eng::ToggleGroup* group, FurniturePanel& p) {
    const std::string name = "Choice" + std::to_string(k + 1);
    RectTransform* rt = K::Box(name.c_str(), frame, {0.5f, 0.5f}, {-340.0f + 340.0f * static_cast<float>(k), 50}, {300, 260});
    K::Picture(rt, "card_bg", true, true);
    RectTransform* on = K::Stretch("On", rt, -10);
    eng::Image* ring = K::Picture(on, "panel_inner", true);
    ring->color = Color::Bytes(255, 214, 64, 200);
    // First among the children, the ring is drawn behind the picture instead of over it.
    on->SetAsFirstSibling();
    p.sprites.push_back(K::Picture(K::Box("Image", rt, {0.5f, 0.5f}, {0, 8}, {160, 160}), ""));
    auto* toggle = rt->gameObject->AddComponent<eng::Toggle>();
    toggle->graphic = ring;
    toggle->SetGroup(group);
    toggle->SetIsOnWithoutNotify(k == 0);
    return toggle;
}

}  // namespace

// Lays the cards in rows centred on the container: one column for a single card, otherwise two.
// With n = 3 there are 2 rows, so card 0 stands at (-215, 195), card 1 at (215, 195) and card 2 at
// (-215, -195), in the left column. Two rows take 760 of the 800 units Dining gives the container,
// so a fifth card would make the grid run past it.
eng::Vector2 DecorationBuilder::CardPosition(int j, int n) {
    const int columns = n <= 1 ? 1 : 2;
    const int rows = (n + columns - 1) / columns;
    const int col = j % columns, row = j / columns;
    const float x = columns == 1 ? 0 : (static_cast<float>(col) - 0.5f) * (kCardW + 30);
    const float y = (static_cast<float>(rows - 1) * 0.5f - static_cast<float>(row)) * (kCardH + 20);
    return {x, y};
}

void DecorationBuilder::Build(eng::Transform* canvas, Main& main) {
    DefineCard();
    Dining(canvas, main);
    Furniture(canvas, main);
    LackBrush(canvas, main);
}

void DecorationBuilder::DefineCard() {
    // The path must match DiningRoomPanel::windowItemPrefabs, by which CardRoutine looks the
    // template up. The check keeps a second Build from registering it again.
    if (!eng::PrefabRegistry::Find("UI/WindowItem")) eng::PrefabRegistry::Register("UI/WindowItem", BuildCard);
}

void DecorationBuilder::Dining(eng::Transform* canvas, Main& main) {
    RectTransform* rt = K::DimmedPanel("DiningRoomPanel", canvas, {960, 1260}, "Decorate", 20);
    auto* p = rt->gameObject->AddComponent<DiningRoomPanel>();
    RectTransform* frame = K::FrameOf(rt);
    p->frame = frame;
    RectTransform* bar = K::Box("Progress", frame, {0.5f, 0.5f}, {-60, 420}, {620, 56});
    K::Picture(bar, "progress_bg", true);
    eng::Image* fill = K::Picture(K::Stretch("Fill", bar, 6), "progress_fill");
    fill->type = eng::Image::Type::Filled;
    fill->fillMethod = eng::Image::FillMethod::Horizontal;
    fill->preserveAspect = false;
    fill->SetFillAmount(0);
    p->scrollbar = fill;
    p->progress = K::Label(K::Stretch("Text", bar), "0/0", 40);
    RectTransform* box = K::Box("Box", frame, {0.5f, 0.5f}, {350, 425}, {150, 135});
    K::Picture(box, "chest_closed", false, true);
    p->boxBtn = box->gameObject->AddComponent<eng::Button>();
    RectTransform* brushes = K::Box("Brushes", frame, {0.5f, 0.5f}, {0, 320}, {280, 84});
    K::Picture(brushes, "counter_pill", true);
    RectTransform* icon = K::Box("Icon", brushes, {0, 0.5f}, {40, 0}, {84, 84});
    K::Picture(icon, "brush");
    p->brushImageStartPos = icon;
    p->brushCount = K::Label(K::Box("Count", brushes, {0.5f, 0.5f}, {24, 0}, {200, 70}), "0", 46);
    // Nothing but cards may go in this container, since ClearCards destroys all its children.
    p->windowShow = K::Box("Cards", frame, {0.5f, 0.5f}, {0, -150}, {900, 800});
    p->cloaseBtn = K::CloseButton(frame);
    p->backButton = p->cloaseBtn;
    main.diningRoomRanel = p;
}

void DecorationBuilder::Furniture(eng::Transform* canvas, Main& main) {
    RectTransform* rt = K::Stretch("FurniturePanel", canvas);
    K::Shade(rt, Color::clear());  // the room shows; taps stay with the panel
    auto* p = rt->gameObject->AddComponent<FurniturePanel>();
    RectTransform* frame = K::Box("Frame", rt, {0.5f, 0}, {0, FurniturePanel::FRAME_Y}, {1060, FurniturePanel::FRAME_HEIGHT});
    K::Picture(frame, "panel_bg", true);
    p->frame = frame;
    auto* group = frame->gameObject->AddComponent<eng::ToggleGroup>();
    for (int k = 0; k < 3; ++k) p->toggles.push_back(Choice(frame, k, group, *p));
    p->selectBtn = K::CaptionButton("Select", frame, {-60, -150}, {360, 104}, "btn_green", "Select",
                                    {.outline = Color::Bytes(30, 94, 12)});
    // SetUnlockShown hides this whole box by taking the parent of AdsBtn, so the ad button has to
    // stay its direct child. The padlock goes with it: (100, 300) from this box's centre is (440,
    // 150) in the frame, near the upper right corner of the third choice.
    RectTransform* unlock = K::Box("Unlock", frame, {0.5f, 0.5f}, {340, -150}, {280, 104});
    p->AdsBtn = K::CaptionButton("Ads", unlock, {0, 0}, {280, 104}, "btn_yellow", "Unlock",
                                 {.icon = "icon_ad", .outline = Color::Bytes(138, 82, 0)});
    // The padlock on the third choice goes with the unlock area.
    K::Picture(K::Box("Lock", unlock, {0.5f, 0.5f}, {100, 300}, {70, 70}), "lock");
    p->backButton = p->selectBtn;  // there is no leaving without a choice
    // The star flies to this button, so the home panel has to exist before this runs. Otherwise
    // starTrans stays empty, and StarTarget returns the origin.
    if (main.homePanel && main.homePanel->diningBtn) p->starTrans = main.homePanel->diningBtn->transform();
    rt->gameObject->SetActive(false);
    main.furniturePanel = p;
}

void DecorationBuilder::LackBrush(eng::Transform* canvas, Main& main) {
    RectTransform* rt = K::DimmedPanel("LackBrushPanel", canvas, {860, 820}, "Need Brushes");
    auto* p = rt->gameObject->AddComponent<LackBrushPanel>();
    RectTransform* frame = K::FrameOf(rt);
    p->frame = frame;
    K::Picture(K::Box("Brush", frame, {0.5f, 0.5f}, {0, 170}, {190, 190}), "brush");
    Ink(K::Box("Text", frame, {0.5f, 0.5f}, {0, 10}, {760, 130}), "Win levels to earn brushes!", 46);
    p->LevelIdText = K::Label(K::Box("Level", frame, {0.5f, 0.5f}, {0, -100}, {600, 90}), "Level 1", 64,
                              eng::Color::Bytes(255, 210, 60));
    p->buyBtn = K::CaptionButton("Play", frame, {0, -250}, {420, 140}, "btn_green", "Play",
                                 {.icon = "icon_play", .outline = Color::Bytes(30, 94, 12)});
    p->closeBtn = K::CloseButton(frame);
    // Here going back means closing, unlike on the furniture panel, where it is tied to the select
    // button.
    p->backButton = p->closeBtn;
    main.lackBrushPanel = p;
}
