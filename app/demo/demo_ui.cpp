/*
 * Puts the demo's overlay together on one canvas, with each builder hanging its boxes under the
 * parent it is given. The title and the sound button are placed from the top edge, the list panel
 * from the bottom. The button's click handler plays a sound and punches the button's scale. The
 * list nests panel, viewport and content; the layout group and the size fitter work out the
 * content's height, and the scroll rect moves it behind the viewport's mask.
 */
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
#include "ui/ui_kit.h"

namespace demo {
namespace {

using namespace eng;

const Color kInk = Color::Bytes(70, 40, 110);

// A band across the width of its parent, hanging from its top edge.
RectTransform* TopBand(const char* name, Transform* parent, float y, float height) {
    // The box starts anchored to the top left corner; moving anchorMax to the right corner
    // stretches it, so the width of 0 means no difference from the parent's. With the pivot on the
    // top edge, y is where the band begins: the title runs from -60 to -230 and the subtitle
    // starts at -235.
    RectTransform* rt = UiKit::Box(name, parent, {0, 1}, {0, y}, {0, height});
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    return rt;
}

Text* Label(RectTransform* rt, const std::string& s, int size, TextAnchor align, Color color,
            Color outline = Color::clear()) {
    return UiKit::Label(rt, s, size, color, outline, align);
}

void Title(Transform* canvas) {
    RectTransform* band = TopBand("Title", canvas, -60, 170);
    Label(band, "Link Home", 110, TextAnchor::MiddleCenter, Color::white(), kInk);
    RectTransform* sub = TopBand("Subtitle", canvas, -235, 70);
    Label(sub, "engine demo: drag anywhere to draw", 40, TextAnchor::MiddleCenter, kInk);
}

void SoundButton(Transform* canvas) {
    RectTransform* rt = UiKit::Box("SoundButton", canvas, {0.5f, 1}, {0, -880}, {480, 150});
    UiKit::Picture(rt, "btn_green", true, true);
    Label(rt, "Play sound", 58, TextAnchor::MiddleCenter, Color::white(), Color::Bytes(30, 100, 40));
    auto* source = rt->gameObject->AddComponent<AudioSource>();
    source->playOnAwake = false;
    auto clip = AudioClip::Load("Music/Sound/Click");
    auto* button = rt->gameObject->AddComponent<Button>();
    Transform* t = rt;
    // The source and the transform sit on the button's own object. The clip is checked on each
    // click, so without one the button still punches.
    button->onClick.AddListener([source, clip, t] {
        if (clip) source->PlayOneShot(clip);
        DOPunchScale(t, {0.12f, 0.12f, 0}, 0.25f, 6);
    });
}

void Row(Transform* content, int index) {
    static const char* kBalls[] = {"Ball_Bule", "Ball_Green", "Ball_Orange", "Ball_Pink", "Ball_Purple", "Ball_Red"};
    RectTransform* row = UiKit::Box("Row", content, {0, 1}, {0, 0}, {0, 110});
    row->anchorMax = {1, 1};
    UiKit::Picture(row, index % 2 ? "row_bg" : "row_bg_self", true);
    // Repeats the box's height for the layout group, which asks the layout element for it.
    row->gameObject->AddComponent<LayoutElement>()->preferredHeight = 110;
    UiKit::Stretched(UiKit::Box("Icon", row, {0, 0.5f}, {70, 0}, {76, 76}), kBalls[index % 6]);
    RectTransform* text = UiKit::Stretch("Text", row);
    // With a centred pivot this leaves 90 + 70 = 160 free on the left for the icon and 90 - 70 =
    // 20 on the right.
    text->anchoredPosition = {70, 0};
    text->sizeDelta = {-180, 0};
    Label(text, "Row " + std::to_string(index + 1), 46, TextAnchor::MiddleLeft, kInk);
}

void ScrollList(Transform* canvas) {
    RectTransform* panel = UiKit::Box("ListPanel", canvas, {0.5f, 0}, {0, 90}, {940, 760});
    panel->pivot = {0.5f, 0};
    UiKit::Picture(panel, "panel_bg", true, true);
    RectTransform* viewport = UiKit::Stretch("Viewport", panel, 44);
    viewport->gameObject->AddComponent<RectMask2D>();
    UiKit::Shade(viewport, Color::clear());  // catches the drags between rows
    // Starts with no height; the fitter below grows it to the rows' total: 20 rows of 110 and 19
    // gaps of 12 make 2428, before any padding.
    RectTransform* content = TopBand("Content", viewport, 0, 0);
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
    Transform* canvas = UiKit::Canvas("Canvas", nullptr, 0);
    Title(canvas);
    SoundButton(canvas);
    ScrollList(canvas);
}

}  // namespace demo
