// Member shortcuts of Transform and RectTransform, forwarding to the free tween functions.
#include "engine/core/rect_transform.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "engine/tween/tween_shortcuts.h"

namespace eng {

// The ::eng:: prefix is required: inside a member, a plain DOMove would find the member of that
// name first and never reach the free function. The returned handle holds just an id and the
// manager owns the core, so a caller may drop the handle without ending the tween.
Tween Transform::DOMove(Vector3 end, float d, bool snap) { return ::eng::DOMove(this, end, d, snap); }
Tween Transform::DOMoveX(float end, float d, bool snap) { return ::eng::DOMoveX(this, end, d, snap); }
Tween Transform::DOMoveY(float end, float d, bool snap) { return ::eng::DOMoveY(this, end, d, snap); }
Tween Transform::DOMoveZ(float end, float d, bool snap) { return ::eng::DOMoveZ(this, end, d, snap); }
Tween Transform::DOLocalMove(Vector3 end, float d, bool snap) { return ::eng::DOLocalMove(this, end, d, snap); }
Tween Transform::DOLocalMoveX(float end, float d, bool snap) { return ::eng::DOLocalMoveX(this, end, d, snap); }
Tween Transform::DOLocalMoveY(float end, float d, bool snap) { return ::eng::DOLocalMoveY(this, end, d, snap); }
Tween Transform::DOLocalMoveZ(float end, float d, bool snap) { return ::eng::DOLocalMoveZ(this, end, d, snap); }
// The type of end alone chooses between this overload and the Vector3 one; both forward to a free
// function overloaded in the same way.
Tween Transform::DOScale(float end, float d) { return ::eng::DOScale(this, end, d); }
Tween Transform::DOScale(Vector3 end, float d) { return ::eng::DOScale(this, end, d); }
Tween Transform::DOScaleX(float end, float d) { return ::eng::DOScaleX(this, end, d); }
Tween Transform::DOScaleY(float end, float d) { return ::eng::DOScaleY(this, end, d); }
Tween Transform::DOScaleZ(float end, float d) { return ::eng::DOScaleZ(this, end, d); }
Tween Transform::DORotate(Vector3 e, float d) { return ::eng::DORotate(this, e, d); }
Tween Transform::DOLocalRotate(Vector3 e, float d) { return ::eng::DOLocalRotate(this, e, d); }
// Returns a Sequence rather than a Tween, so settings and control calls on the handle act on the
// jump as a whole.
Sequence Transform::DOJump(Vector3 end, float power, int n, float d, bool snap) {
    return ::eng::DOJump(this, end, power, n, d, snap);
}
Sequence Transform::DOLocalJump(Vector3 end, float power, int n, float d, bool snap) {
    return ::eng::DOLocalJump(this, end, power, n, d, snap);
}
// Each argument is passed on explicitly, so defaults for a member call have to come from the
// member's own declaration, not from the free function's.
Tween Transform::DOShakePosition(float d, float s, int v, float r, bool snap, bool fade) {
    return ::eng::DOShakePosition(this, d, s, v, r, snap, fade);
}
Tween Transform::DOShakePosition(float d, Vector3 s, int v, float r, bool snap, bool fade) {
    return ::eng::DOShakePosition(this, d, s, v, r, snap, fade);
}
Tween Transform::DOShakeScale(float d, float s, int v, float r, bool fade) { return ::eng::DOShakeScale(this, d, s, v, r, fade); }
Tween Transform::DOShakeScale(float d, Vector3 s, int v, float r, bool fade) { return ::eng::DOShakeScale(this, d, s, v, r, fade); }
Tween Transform::DOShakeRotation(float d, float s, int v, float r, bool fade) {
    return ::eng::DOShakeRotation(this, d, s, v, r, fade);
}
// Punches take the vector first and the duration second, while the shakes above start with the
// duration. Keep the two orders apart when adding a variant.
Tween Transform::DOPunchPosition(Vector3 p, float d, int v, float e, bool snap) {
    return ::eng::DOPunchPosition(this, p, d, v, e, snap);
}
Tween Transform::DOPunchScale(Vector3 p, float d, int v, float e) { return ::eng::DOPunchScale(this, p, d, v, e); }
Tween Transform::DOPunchRotation(Vector3 p, float d, int v, float e) { return ::eng::DOPunchRotation(this, p, d, v, e); }
// The waypoints arrive by value and are moved on, so a caller that passes a temporary or moves its
// own vector in avoids a copy of the points here.
Tween Transform::DOPath(std::vector<Vector3> w, float d) { return ::eng::DOPath(this, std::move(w), d); }
Tween Transform::DOLocalPath(std::vector<Vector3> w, float d) { return ::eng::DOLocalPath(this, std::move(w), d); }
// Passes this object as the key and returns the int result unchanged. Unlike a handle's Kill, it
// needs no stored handle.
int Transform::DOKill(bool complete) { return Tweens::Kill(this, complete); }
int Transform::DOComplete() { return Tweens::Complete(this); }

// Here this is a RectTransform pointer, so the free functions receive the derived type without a
// cast.
Tween RectTransform::DOAnchorPos(Vector2 end, float d, bool snap) { return ::eng::DOAnchorPos(this, end, d, snap); }
Tween RectTransform::DOAnchorPosX(float end, float d, bool snap) { return ::eng::DOAnchorPosX(this, end, d, snap); }
Tween RectTransform::DOAnchorPosY(float end, float d, bool snap) { return ::eng::DOAnchorPosY(this, end, d, snap); }
Tween RectTransform::DOSizeDelta(Vector2 end, float d, bool snap) { return ::eng::DOSizeDelta(this, end, d, snap); }

}  // namespace eng
