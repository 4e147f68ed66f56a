#pragma once
// Small builders for the start-up and temporary home screens: canvases on the 1080×1920
// reference, anchored rectangles, labels, images and buttons with a caption.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class UiBuild {
public:
    static constexpr eng::Vector2 kReference{1080, 1920};

    // An overlay canvas that follows the screen width.
    static eng::RectTransform* Canvas(const char* name, eng::Transform* parent, int sortingOrder);
    static eng::RectTransform* Rect(const char* name, eng::Transform* parent, eng::Vector2 anchor, eng::Vector2 pos,
                                    eng::Vector2 size);
    // Fills the parent, less inset on every side.
    static eng::RectTransform* Stretch(const char* name, eng::Transform* parent, float inset = 0);
    static eng::Image* Picture(eng::RectTransform* rt, const std::string& sprite, bool sliced = false);
    static eng::Text* Label(eng::Transform* parent, const std::string& text, int size, eng::Color color,
                            eng::Color outline = eng::Color::clear(), eng::TextAnchor align = eng::TextAnchor::MiddleCenter);
    // A sliced button picture with a centred caption.
    static eng::Button* CaptionButton(const char* name, eng::Transform* parent, eng::Vector2 pos, eng::Vector2 size,
                                      const std::string& sprite, const std::string& caption, eng::Color rim);
};
