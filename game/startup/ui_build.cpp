/*
 * Builds UI objects in layers: Canvas makes a scaled root, Rect and Stretch make placed children,
 * and Picture and Label add graphics. CaptionButton combines them into a tappable button. Each
 * call creates its objects or components anew and returns a raw pointer for the caller to adjust
 * further; nothing is stored here.
 */
#include "startup/ui_build.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"

using eng::Color;
using eng::GameObject;
using eng::RectTransform;
using eng::Transform;
using eng::Vector2;

RectTransform* UiBuild::Canvas(const char* name, Transform* parent, int sortingOrder) {
    GameObject* go = GameObject::Create(name, parent, true);
    go->AddComponent<eng::Canvas>()->sortingOrder = sortingOrder;
    auto* scaler = go->AddComponent<eng::CanvasScaler>();
    scaler->uiScaleMode = eng::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = kReference;
    scaler->matchWidthOrHeight = 0;  // a phone held upright: the width decides
    return go->rectTransform();
}

RectTransform* UiBuild::Rect(const char* name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
    RectTransform* rt = GameObject::Create(name, parent, true)->rectTransform();
    // With both anchors on one point the parent's size adds nothing, so sizeDelta is the
    // rectangle's actual size.
    rt->anchorMin = rt->anchorMax = anchor;
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return rt;
}

RectTransform* UiBuild::Stretch(const char* name, Transform* parent, float inset) {
    RectTransform* rt = GameObject::Create(name, parent, true)->rectTransform();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    // With the anchors at opposite corners sizeDelta is added to the parent's size. An inset of 20
    // gives -40, so a parent 1080 wide leaves 1040, 20 free on each side.
    rt->sizeDelta = {-2 * inset, -2 * inset};
    return rt;
}

eng::Image* UiBuild::Picture(RectTransform* rt, const std::string& sprite, bool sliced) {
    auto* img = rt->gameObject->AddComponent<eng::Image>();
    img->sprite = sprite;
    if (sliced) img->type = eng::Image::Type::Sliced;
    return img;
}

eng::Text* UiBuild::Label(Transform* parent, const std::string& text, int size, Color color, Color outline,
                          eng::TextAnchor align) {
    auto* t = Stretch("Text", parent)->gameObject->AddComponent<eng::Text>();
    t->text = text;
    t->fontSize = size;
    t->color = color;
    t->outline = outline;
    t->alignment = align;
    t->bold = true;
    // Text covers its whole parent, so as a raycast target it would lie over a button's picture
    // and take the hit in its place.
    t->raycastTarget = false;
    return t;
}

eng::Button* UiBuild::CaptionButton(const char* name, Transform* parent, Vector2 pos, Vector2 size,
                                    const std::string& sprite, const std::string& caption, Color rim) {
    RectTransform* rt = Rect(name, parent, {0.5f, 0.5f}, pos, size);
    Picture(rt, sprite, true);
    Label(rt, caption, 62, Color::white(), rim);
    // The button shares the object of its picture, the graphic left to receive taps once the label
    // has opted out.
    return rt->gameObject->AddComponent<eng::Button>();
}
