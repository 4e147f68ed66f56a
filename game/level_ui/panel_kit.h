#pragma once
// Small builders the level panels and the leaderboard share: anchored rectangles, pictures,
// outlined labels, buttons with a caption, and the dimmed full-screen panel with its frame.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level_ui/ball_show_item.h"

class PanelKit {
public:
    static inline const eng::Color kInk = eng::Color::Bytes(86, 44, 120);
    static inline const eng::Color kDeep = eng::Color::Bytes(40, 24, 70);

    static eng::RectTransform* Box(const char* name, eng::Transform* parent, eng::Vector2 anchor, eng::Vector2 pos,
                                   eng::Vector2 size);
    static eng::RectTransform* Stretch(const char* name, eng::Transform* parent);
    static eng::Image* Picture(eng::RectTransform* rt, const std::string& sprite, bool sliced = false,
                               bool hits = false);
    static eng::Text* Label(eng::RectTransform* rt, const std::string& s, int size,
                            eng::Color color = eng::Color::white(), eng::Color outline = kDeep);
    // A glossy button picture with a centred caption (and an icon left of it when given).
    static eng::Button* CaptionButton(const char* name, eng::Transform* parent, eng::Vector2 pos, eng::Vector2 size,
                                      const std::string& sprite, const std::string& caption,
                                      const std::string& icon = "");
    static eng::Button* CloseButton(eng::Transform* frame);
    // A goal icon: its picture, the number still to do and the tick that replaces it; in a row.
    static BallShowItem* GoalIcon(eng::Transform* row, const std::string& sprite, bool withNumber, float size = 120);
    // A centred row that lays out its active children.
    static eng::RectTransform* Row(const char* name, eng::Transform* parent, eng::Vector2 pos, eng::Vector2 size,
                                   float spacing = 6);
    // A full-screen dimmed holder with a framed card and its ribbon title; starts inactive.
    // Returns the holder; the card is its child "Frame".
    static eng::RectTransform* DimmedPanel(const char* name, eng::Transform* root, eng::Vector2 frameSize,
                                           const std::string& title, float frameY = 60);
    static eng::RectTransform* FrameOf(eng::RectTransform* panel);
};
