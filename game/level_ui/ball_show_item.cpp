/*
 * Updates a goal icon's number and, once the goal is met, hides the number, fades the picture and
 * shows the tick. The label's text is itself the stored count: InitText writes it and UpdateText
 * parses it back.
 */
#include "level_ui/ball_show_item.h"

#include <charconv>
#include <string>

#include "engine/tween/tweens.h"
#include "engine/tween/tween_shortcuts.h"

void BallShowItem::InitText(int value) {
    if (uiBallNum) uiBallNum->text = std::to_string(value);
}

// The value is added to the number shown, so -1 turns "12" into "11". Calls after Competle change
// nothing.
void BallShowItem::UpdateText(int value) {
    if (isFinished || !uiBallNum) return;
    const std::string& s = uiBallNum->text;
    int shown = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), shown);
    if (ec != std::errc() || end != s.data() + s.size()) return;  // not a number: leave it
    uiBallNum->text = std::to_string(shown + value);
    eng::Transform* t = transform();
    // A pulse still running is stopped first, so quick updates do not fight over the scale; the
    // new one ends at 1 again.
    eng::Tweens::Kill(t);
    eng::Tweens::Sequence()
        .Append(eng::DOScale(t, 1.2f, 0.03f))
        .Append(eng::DOScale(t, 1.0f, 0.03f))
        .SetTarget(t);
}

void BallShowItem::Competle() {
    if (uiBallNum) uiBallNum->gameObject->SetActive(false);
    if (eng::Image* img = ball.get()) {
        eng::Ref<eng::Image> ref = img;
        // Fades the picture to half opacity over half a second rather than removing it.
        eng::Tweens::ToAlpha([ref] { return ref ? ref->color : eng::Color{}; },
                              [ref](eng::Color c) {
                                  if (ref) ref->color = c;
                              },
                              0.5f, 0.5f)
            .SetTarget(img);
    }
    if (getImage) {
        eng::Transform* tick = getImage->transform();
        getImage->SetActive(true);
        eng::Tweens::Kill(tick);
        // The tick appears at double size and shrinks into place.
        tick->SetLocalScale({2, 2, 2});
        eng::DOScale(tick, 1.0f, 0.5f);
    }
    isFinished = true;
}
