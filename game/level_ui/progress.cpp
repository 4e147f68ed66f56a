/*
 * Starts an endless colour tween on the image of its own object and does nothing if there is none.
 */
#include "level_ui/progress.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

void Progress::Init(eng::Color color) {
    nowColor = color;
    eng::Image* image = GetComponent<eng::Image>();
    if (!image) return;
    // The lambdas hold a Ref and test it, because the tween has no end and may outlive the image.
    eng::Ref<eng::Image> ref = image;
    image->color = color;
    eng::Tweens::To([ref] { return ref ? ref->color : eng::Color{}; },
                     [ref](eng::Color c) {
                         if (ref) ref->color = c;
                     },
                     eng::Color::white(), 0.1f)
        .SetLoops(-1, eng::LoopType::Yoyo)
        .SetTarget(image);
}
