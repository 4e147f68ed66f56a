/*
 * Makes the basic pieces of a panel, each built on the one below it. Box creates the object and
 * places it, Picture and Label add one visible component to such a box, and the buttons, icons and
 * the dimmed panel combine these. Nothing is kept between calls: each returns a pointer to what it
 * added, and the new object hangs under the parent it was given.
 */
#include "level_ui/panel_kit.h"

#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/layout_element.h"

using eng::Color;
using eng::RectTransform;
using eng::Transform;
using eng::Vector2;

RectTransform* PanelKit::Box(const char* name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
    RectTransform* rt = eng::GameObject::Create(name, parent, true)->rectTransform();
    // With both anchors on one point the rectangle doesn't follow the parent's size, so sizeDelta
    // is its real width and height.
    rt->anchorMin = rt->anchorMax = anchor;
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return rt;
}

RectTransform* PanelKit::Stretch(const char* name, Transform* parent) {
    RectTransform* rt = Box(name, parent, {0, 0}, {0, 0}, {0, 0});
    // The anchors now span the parent, and the zero sizeDelta from Box means no difference from
    // it, so the rectangle fills the parent at any size.
    rt->anchorMax = {1, 1};
    return rt;
}

eng::Image* PanelKit::Picture(RectTransform* rt, const std::string& sprite, bool sliced, bool hits) {
    auto* img = rt->gameObject->AddComponent<eng::Image>();
    img->sprite = sprite;
    img->type = sliced ? eng::Image::Type::Sliced : eng::Image::Type::Simple;
    // A sliced picture is meant to stretch to its box; a simple one keeps its proportions inside
    // it.
    img->preserveAspect = !sliced;
    img->raycastTarget = hits;
    return img;
}

eng::Text* PanelKit::Label(RectTransform* rt, const std::string& s, int size, Color color, Color outline) {
    auto* t = rt->gameObject->AddComponent<eng::Text>();
    t->text = s;
    t->fontSize = size;
    t->alignment = eng::TextAnchor::MiddleCenter;
    t->color = color;
    t->outline = outline;
    t->bold = true;
    // Text takes no hits, so a tap on a caption reaches the button picture under it.
    t->raycastTarget = false;
    return t;
}

eng::Button* PanelKit::CaptionButton(const char* name, Transform* parent, Vector2 pos, Vector2 size,
                                     const std::string& sprite, const std::string& caption, const std::string& icon) {
    RectTransform* rt = Box(name, parent, {0.5f, 0.5f}, pos, size);
    Picture(rt, sprite, true, true);
    float textX = 0;
    if (!icon.empty()) {
        // Icon and shift depend on the button's height alone. At 150 the icon is 93 square, its
        // centre 82.5 from the left edge, and the caption moves 45 to the right; without an icon
        // the caption stays centred.
        Picture(Box("Icon", rt, {0, 0.5f}, {size.y * 0.55f, 4}, {size.y * 0.62f, size.y * 0.62f}), icon);
        textX = size.y * 0.3f;
    }
    Label(Box("Caption", rt, {0.5f, 0.5f}, {textX, 4}, {size.x - 40, size.y - 20}), caption,
          static_cast<int>(size.y * 0.42f), Color::white(), Color::Bytes(30, 30, 60));
    return rt->gameObject->AddComponent<eng::Button>();
}

eng::Button* PanelKit::CloseButton(Transform* frame) {
    RectTransform* rt = Box("Close", frame, {1, 1}, {-46, -46}, {110, 110});
    Picture(rt, "btn_close", false, true);
    return rt->gameObject->AddComponent<eng::Button>();
}

RectTransform* PanelKit::DimmedPanel(const char* name, Transform* root, Vector2 frameSize, const std::string& title,
                                     float frameY) {
    RectTransform* rt = Stretch(name, root);
    Picture(rt, "", false, true)->color = Color(0, 0, 0, 0.6f);  // dims and blocks the board
    RectTransform* frame = Box("Frame", rt, {0.5f, 0.5f}, {0, frameY}, frameSize);
    Picture(frame, "panel_bg", true);
    RectTransform* ribbon = Box("Ribbon", frame, {0.5f, 1}, {0, 6}, {frameSize.x * 0.86f, 170});
    Picture(ribbon, "panel_ribbon", true);
    Label(Box("Title", ribbon, {0.5f, 0.5f}, {0, 14}, {frameSize.x * 0.75f, 110}), title, 64);
    // Hidden last, once the whole tree is built; the caller fills it and shows it later.
    rt->gameObject->SetActive(false);
    return rt;
}

RectTransform* PanelKit::FrameOf(RectTransform* panel) {
    // Relies on the name DimmedPanel gives its card. The result is null for a null panel or one
    // without such a child.
    Transform* t = panel ? panel->Find("Frame") : nullptr;
    return t ? t->gameObject->rectTransform() : nullptr;
}

BallShowItem* PanelKit::GoalIcon(Transform* row, const std::string& sprite, bool withNumber, float size) {
    RectTransform* rt = Box("Goal", row, {0.5f, 0.5f}, {0, 0}, {size, size * 1.2f});
    // Gives the row the icon's own size to lay out by: 120 by 144 at the default size.
    auto* layout = rt->gameObject->AddComponent<eng::LayoutElement>();
    layout->preferredWidth = size;
    layout->preferredHeight = size * 1.2f;
    auto* item = rt->gameObject->AddComponent<BallShowItem>();
    item->ball = Picture(Box("Ball", rt, {0.5f, 0.5f}, {0, size * 0.14f}, {size * 0.84f, size * 0.84f}), sprite);
    if (withNumber)
        item->uiBallNum = Label(Box("Num", rt, {0.5f, 0}, {0, size * 0.2f}, {size, size * 0.44f}), "0",
                                static_cast<int>(size * 0.37f));
    RectTransform* tick = Box("Tick", rt, {0.5f, 0}, {size * 0.24f, size * 0.28f}, {size * 0.56f, size * 0.56f});
    Picture(tick, "tick");
    tick->gameObject->SetActive(false);
    item->getImage = tick->gameObject;
    return item;
}

RectTransform* PanelKit::Row(const char* name, Transform* parent, Vector2 pos, Vector2 size, float spacing) {
    RectTransform* rt = Box(name, parent, {0.5f, 0.5f}, pos, size);
    auto* row = rt->gameObject->AddComponent<eng::HorizontalLayoutGroup>();
    row->spacing = spacing;
    row->childAlignment = eng::TextAnchor::MiddleCenter;
    // Without forced expansion the children stay packed round the centre instead of spreading over
    // the row. Three icons of 120 with gaps of 6 take 372.
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    return rt;
}
