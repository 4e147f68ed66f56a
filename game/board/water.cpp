/*
 * Grows the object from nothing to kRestScale in 0.3 seconds.
 */
#include "board/water.h"

#include "engine/core/transform.h"
#include "engine/tween/tween_shortcuts.h"

void Water::Start() {
    transform()->SetLocalScale({0, 0, 0});
    eng::DOScale(transform(), kRestScale, 0.3f);
}
