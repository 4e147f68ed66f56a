/*
 * Assembles screens from a few primitives. Box creates a placed rectangle, Stretch derives from
 * it, Picture and Label add one graphic to a rectangle they are given, and the button and panel
 * builders combine these. Whether a graphic takes taps is decided as it is added, and that keeps
 * captions and icons from covering the button beneath them. Callers get raw pointers and nothing
 * is kept between calls.
 */
#include "ui/ui_kit.h"

#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/horizontal_layout_group.h"

using eng::Color;
using eng::RectTransform;
using eng::Transform;
using eng::Vector2;

RectTransform* UiKit::Canvas(const char* name, Transform* parent, int sortingOrder) {
    eng::GameObject* go = eng::GameObject::Create(name, parent, true);
    go->AddComponent<eng::Canvas>()->sortingOrder = sortingOrder;
    auto* scaler = go->AddComponent<eng::CanvasScaler>();
    scaler->uiScaleMode = eng::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = kReference;
    scaler->matchWidthOrHeight = 0;  // the width decides
    return go->rectTransform();
}

RectTransform* UiKit::Box(const char* name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
    RectTransform* rt = eng::GameObject::Create(name, parent, true)->rectTransform();
    rt->anchorMin = rt->anchorMax = anchor;
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return rt;
}

RectTransform* UiKit::Stretch(const char* name, Transform* parent, float inset) {
    RectTransform* rt = Box(name, parent, {0, 0}, {0, 0}, {-2 * inset, -2 * inset});
    // Box put both anchors at the parent's lower corner; moving the upper one to the far corner
    // turns the negative size into a margin. An inset of 30 leaves a 1080 wide parent 1020.
    rt->anchorMax = {1, 1};
    return rt;
}

eng::Image* UiKit::Picture(RectTransform* rt, const std::string& sprite, bool sliced, bool hits) {
    auto* img = rt->gameObject->AddComponent<eng::Image>();
    img->sprite = sprite;
    img->type = sliced ? eng::Image::Type::Sliced : eng::Image::Type::Simple;
    // A sliced sprite stretches its middle and keeps its borders, so it can fill a box of another
    // shape; a simple one would be distorted.
    img->preserveAspect = !sliced;
    img->raycastTarget = hits;
    return img;
}

eng::Image* UiKit::Stretched(RectTransform* rt, const std::string& sprite, bool hits) {
    eng::Image* img = Picture(rt, sprite, false, hits);
    // Undoes the aspect rule Picture has just set for simple sprites, so this has to follow that
    // call.
    img->preserveAspect = false;
    return img;
}

eng::Image* UiKit::Shade(RectTransform* rt, Color color) {
    eng::Image* img = Stretched(rt, "", true);
    img->color = color;
    return img;
}

eng::Text* UiKit::Label(RectTransform* rt, const std::string& s, int size, Color color, Color outline,
                        eng::TextAnchor align) {
    auto* t = rt->gameObject->AddComponent<eng::Text>();
    t->text = s;
    t->fontSize = size;
    t->alignment = align;
    t->color = color;
    t->outline = outline;
    t->bold = true;
    t->raycastTarget = false;
    return t;
}

eng::Button* UiKit::CaptionButton(const char* name, Transform* parent, Vector2 pos, Vector2 size,
                                  const std::string& sprite, const std::string& caption, const ButtonText& text) {
    RectTransform* rt = Box(name, parent, {0.5f, 0.5f}, pos, size);
    Picture(rt, sprite, true, true);
    float textX = 0;
    if (!text.icon.empty()) {
        // Positions scale with the button's height. At 110 high the icon is a 68.2 square centred
        // 60.5 from the left edge, and the caption moves 33 right to make room. The icon keeps the
        // default of no hits, so taps on it reach the button picture.
        Picture(Box("Icon", rt, {0, 0.5f}, {size.y * 0.55f, 4}, {size.y * 0.62f, size.y * 0.62f}), text.icon);
        textX = size.y * 0.3f;
    }
    // The cast drops the fraction: a height of 110 gives 46.2, so 46. A negative fontSize falls
    // back to this default just as 0 does.
    int fontSize = text.fontSize > 0 ? text.fontSize : static_cast<int>(size.y * 0.42f);
    Label(Box("Caption", rt, {0.5f, 0.5f}, {textX, 4}, {size.x - 40, size.y - 20}), caption, fontSize,
          Color::white(), text.outline);
    return rt->gameObject->AddComponent<eng::Button>();
}

eng::Button* UiKit::CloseButton(Transform* frame) {
    // The centre lies 46 in from the frame's top right corner while half the size is 55, so the
    // button overhangs both edges by 9.
    RectTransform* rt = Box("Close", frame, {1, 1}, {-46, -46}, {110, 110});
    Picture(rt, "btn_close", false, true);
    return rt->gameObject->AddComponent<eng::Button>();
}

RectTransform* UiKit::DimmedPanel(const char* name, Transform* root, Vector2 frameSize, const std::string& title,
                                  float frameY) {
    RectTransform* rt = Stretch(name, root);
    Shade(rt, Color(0, 0, 0, 0.6f));  // dims and blocks the board
    RectTransform* frame = Box("Frame", rt, {0.5f, 0.5f}, {0, frameY}, frameSize);
    Picture(frame, "panel_bg", true);
    // Centred 6 above the card's top edge, so the ribbon straddles it. A card 900 wide gets a
    // ribbon of 774 and a title box of 675.
    RectTransform* ribbon = Box("Ribbon", frame, {0.5f, 1}, {0, 6}, {frameSize.x * 0.86f, 170});
    Picture(ribbon, "panel_ribbon", true);
    Label(Box("Title", ribbon, {0.5f, 0.5f}, {0, 14}, {frameSize.x * 0.75f, 110}), title, 64);
    rt->gameObject->SetActive(false);
    return rt;
}

RectTransform* UiKit::FrameOf(RectTransform* panel) {
    // Finds the card by the name DimmedPanel gives it, so the two strings must stay the same. A
    // null panel or one without such a child yields null.
    Transform* t = panel ? panel->Find("Frame") : nullptr;
    return t ? t->gameObject->rectTransform() : nullptr;
}

RectTransform* UiKit::Row(const char* name, Transform* parent, Vector2 pos, Vector2 size, float spacing) {
    RectTransform* rt = Box(name, parent, {0.5f, 0.5f}, pos, size);
    auto* row = rt->gameObject->AddComponent<eng::HorizontalLayoutGroup>();
    row->spacing = spacing;
    row->childAlignment = eng::TextAnchor::MiddleCenter;
    // Leaves spare width unshared, so the children stay together in the middle of the row.
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    return rt;
}

void UiKit::FitSprite(eng::Image* image, const std::string& sprite, float box) {
    if (!image) return;
    image->sprite = sprite;
    const eng::Sprite* s = eng::Sprite::Find(sprite);
    // An unknown sprite counts as a square of the box size, which gives aspect 1 and fills the
    // box.
    float w = s ? s->size.x : box, h = s ? s->size.y : box;
    float aspect = h > 0 ? w / h : 1;
    // The longer side takes the full box. For a box of 80, a 200x100 sprite has aspect 2 and
    // becomes 80x40, and a 50x100 one has 0.5 and becomes 40x80.
    image->gameObject->rectTransform()->sizeDelta = aspect > 1 ? Vector2{box, box / aspect} : Vector2{box * aspect, box};
}
