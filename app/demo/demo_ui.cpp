#include "demo_ui.h"

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"

namespace demo {
namespace {

using namespace eng;

// Canvas units are reference pixels of a 1080×1920 portrait screen.
constexpr Vector2 kReference{1080, 1920};
const Color kInk = Color::Bytes(70, 40, 110);

RectTransform* Rect(const char* name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pos, Vector2 size,
                    Vector2 pivot = {0.5f, 0.5f}) {
    RectTransform* rt = GameObject::Create(name, parent, true)->rectTransform();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->pivot = pivot;
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return rt;
}

RectTransform* Stretch(const char* name, Transform* parent, float inset = 0) {
    return Rect(name, parent, {0, 0}, {1, 1}, {0, 0}, {-2 * inset, -2 * inset});
}

Text* Label(Transform* parent, const std::string& s, int size, TextAnchor align, Color color, Color outline = Color::clear()) {
    Text* t = Stretch("Label", parent)->gameObject->AddComponent<Text>();
    t->text = s;
    t->fontSize = size;
    t->alignment = align;
    t->color = color;
    t->bold = true;
    t->outline = outline;
    t->raycastTarget = false;
    return t;
}

Image* Sliced(RectTransform* rt, const char* sprite) {
    Image* img = rt->gameObject->AddComponent<Image>();
    img->sprite = sprite;
    img->type = Image::Type::Sliced;
    return img;
}

Transform* Canvas() {
    GameObject* go = GameObject::Create("Canvas", nullptr, true);
    go->AddComponent<eng::Canvas>();
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = kReference;
    scaler->matchWidthOrHeight = 0;  // follow the width, as a phone held upright does
    return go->transform();
}

void Title(Transform* canvas) {
    RectTransform* band = Rect("Title", canvas, {0, 1}, {1, 1}, {0, -60}, {0, 170}, {0.5f, 1});
    Label(band, "Link Home", 110, TextAnchor::MiddleCenter, Color::white(), kInk);
    RectTransform* sub = Rect("Subtitle", canvas, {0, 1}, {1, 1}, {0, -235}, {0, 70}, {0.5f, 1});
    Label(sub, "engine demo: drag anywhere to draw", 40, TextAnchor::MiddleCenter, kInk);
}

void SoundButton(Transform* canvas) {
    RectTransform* rt = Rect("SoundButton", canvas, {0.5f, 1}, {0.5f, 1}, {0, -880}, {480, 150});
    Sliced(rt, "btn_green");
    Label(rt, "Play sound", 58, TextAnchor::MiddleCenter, Color::white(), Color::Bytes(30, 100, 40));
    auto* source = rt->gameObject->AddComponent<AudioSource>();
    source->playOnAwake = false;
    auto clip = AudioClip::Load("Music/Sound/Click");
    auto* button = rt->gameObject->AddComponent<Button>();
    Transform* t = rt;
    button->onClick.AddListener([source, clip, t] {
        if (clip) source->PlayOneShot(clip);
        DOPunchScale(t, {0.12f, 0.12f, 0}, 0.25f, 6);
    });
}

void Row(Transform* content, int index) {
    static const char* kBalls[] = {"Ball_Bule", "Ball_Green", "Ball_Orange", "Ball_Pink", "Ball_Purple", "Ball_Red"};
    RectTransform* row = Rect("Row", content, {0, 1}, {1, 1}, {0, 0}, {0, 110});
    Sliced(row, index % 2 ? "row_bg" : "row_bg_self")->raycastTarget = false;
    row->gameObject->AddComponent<LayoutElement>()->preferredHeight = 110;
    RectTransform* icon = Rect("Icon", row, {0, 0.5f}, {0, 0.5f}, {70, 0}, {76, 76});
    auto* img = icon->gameObject->AddComponent<Image>();
    img->sprite = kBalls[index % 6];
    img->raycastTarget = false;
    RectTransform* text = Rect("Text", row, {0, 0}, {1, 1}, {70, 0}, {-180, 0});
    Label(text, "Row " + std::to_string(index + 1), 46, TextAnchor::MiddleLeft, kInk);
}

void ScrollList(Transform* canvas) {
    RectTransform* panel = Rect("ListPanel", canvas, {0.5f, 0}, {0.5f, 0}, {0, 90}, {940, 760}, {0.5f, 0});
    Sliced(panel, "panel_bg");
    RectTransform* viewport = Stretch("Viewport", panel, 44);
    viewport->gameObject->AddComponent<RectMask2D>();
    auto* hit = viewport->gameObject->AddComponent<Image>();  // catches the drags between rows
    hit->color = Color::clear();
    RectTransform* content = Rect("Content", viewport, {0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1});
    auto* layout = content->gameObject->AddComponent<VerticalLayoutGroup>();
    layout->spacing = 12;
    layout->childForceExpandHeight = false;
    content->gameObject->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 20; ++i) Row(content, i);
    auto* scroll = panel->gameObject->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->viewport = viewport;
    scroll->horizontal = false;
}

}  // namespace

void BuildDemoUi() {
    Transform* canvas = Canvas();
    Title(canvas);
    SoundButton(canvas);
    ScrollList(canvas);
}

}  // namespace demo
