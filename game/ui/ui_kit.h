#pragma once
// The one set of builders every screen is made with: canvases on the 1080×1920 reference,
// anchored boxes, pictures, labels, captioned buttons and the dimmed panel with its card.
//
// Defaults, the same for every screen:
// - A box is anchored at one point (its pivot in the middle); Stretch fills its parent.
// - Picture keeps a simple sprite's aspect and lets a sliced one fill its box. It takes no taps
//   unless `hits` is set; Stretched fills the box whatever the sprite's shape; Shade is a flat
//   colour over the box that takes the taps meant for what is under it.
// - Label writes on the box it is given, centred, bold, outlined in kDeep, and takes no taps.
// - CaptionButton takes taps on its picture; its caption is 0.42 of its height unless told.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// How a button's caption looks: an icon left of the text, its outline, and its size in reference
// pixels (0 keeps the default of 0.42 of the button's height).
struct ButtonText {
    std::string icon{};
    eng::Color outline = eng::Color::Bytes(30, 30, 60);
    int fontSize = 0;
};

class UiKit {
public:
    static constexpr eng::Vector2 kReference{1080, 1920};
    static inline const eng::Color kInk = eng::Color::Bytes(86, 44, 120);
    static inline const eng::Color kDeep = eng::Color::Bytes(40, 24, 70);

    // An overlay canvas that follows the screen width, as a phone held upright does.
    static eng::RectTransform* Canvas(const char* name, eng::Transform* parent, int sortingOrder);
    static eng::RectTransform* Box(const char* name, eng::Transform* parent, eng::Vector2 anchor, eng::Vector2 pos,
                                   eng::Vector2 size);
    // Fills the parent, less inset on every side.
    static eng::RectTransform* Stretch(const char* name, eng::Transform* parent, float inset = 0);
    static eng::Image* Picture(eng::RectTransform* rt, const std::string& sprite, bool sliced = false,
                               bool hits = false);
    // Shows sprite at its own aspect, as large as fits a box x box square.
    static void FitSprite(eng::Image* image, const std::string& sprite, float box);
    static eng::Image* Stretched(eng::RectTransform* rt, const std::string& sprite, bool hits = false);
    static eng::Image* Shade(eng::RectTransform* rt, eng::Color color);
    static eng::Text* Label(eng::RectTransform* rt, const std::string& s, int size,
                            eng::Color color = eng::Color::white(), eng::Color outline = kDeep,
                            eng::TextAnchor align = eng::TextAnchor::MiddleCenter);
    // A glossy sliced button picture with a centred caption.
    static eng::Button* CaptionButton(const char* name, eng::Transform* parent, eng::Vector2 pos, eng::Vector2 size,
                                      const std::string& sprite, const std::string& caption,
                                      const ButtonText& text = {});
    static eng::Button* CloseButton(eng::Transform* frame);
    // A centred row that lays out its active children.
    static eng::RectTransform* Row(const char* name, eng::Transform* parent, eng::Vector2 pos, eng::Vector2 size,
                                   float spacing = 6);
    // A full-screen dimmed holder with a framed card and its ribbon title; starts inactive.
    // Returns the holder; the card is its child "Frame".
    static eng::RectTransform* DimmedPanel(const char* name, eng::Transform* root, eng::Vector2 frameSize,
                                           const std::string& title, float frameY = 60);
    static eng::RectTransform* FrameOf(eng::RectTransform* panel);
};
