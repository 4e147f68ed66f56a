#pragma once
// Tween shortcuts on transforms and UI rectangles. Each targets the transform it was called on,
// so Tweens::Kill(transform) stops it and it dies quietly when the transform is destroyed.
// Single-axis moves write one axis and re-read the others every update, so tweens on different
// axes of one transform coexist.
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

namespace eng {

class Transform;
class RectTransform;

Tween DOMove(Transform* t, Vector3 end, float duration, bool snapping = false);
Tween DOMoveX(Transform* t, float end, float duration, bool snapping = false);
Tween DOMoveY(Transform* t, float end, float duration, bool snapping = false);
Tween DOMoveZ(Transform* t, float end, float duration, bool snapping = false);
Tween DOLocalMove(Transform* t, Vector3 end, float duration, bool snapping = false);
Tween DOLocalMoveX(Transform* t, float end, float duration, bool snapping = false);
Tween DOLocalMoveY(Transform* t, float end, float duration, bool snapping = false);
Tween DOLocalMoveZ(Transform* t, float end, float duration, bool snapping = false);

// Local scale.
Tween DOScale(Transform* t, float end, float duration);
Tween DOScale(Transform* t, Vector3 end, float duration);
Tween DOScaleX(Transform* t, float end, float duration);
Tween DOScaleY(Transform* t, float end, float duration);
Tween DOScaleZ(Transform* t, float end, float duration);

// Euler angles in degrees, interpolated per axis.
Tween DORotate(Transform* t, Vector3 endEuler, float duration);
Tween DOLocalRotate(Transform* t, Vector3 endEuler, float duration);

// numJumps hops of height power landing on end; a sequence with the OutQuad ease.
Sequence DOJump(Transform* t, Vector3 end, float power, int numJumps, float duration, bool snapping = false);
Sequence DOLocalJump(Transform* t, Vector3 end, float power, int numJumps, float duration, bool snapping = false);

// Shakes return to where they started; a duration of 0 or less makes no tween. Random
// directions come from eng::Random. Position shakes move the local position.
Tween DOShakePosition(Transform* t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                      bool snapping = false, bool fadeOut = true);
Tween DOShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                      bool snapping = false, bool fadeOut = true);
Tween DOShakeScale(Transform* t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                   bool fadeOut = true);
Tween DOShakeScale(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                   bool fadeOut = true);
Tween DOShakeRotation(Transform* t, float duration, float strength = 90, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);

// Swings towards start + punch and back, shrinking, ending on the start value.
Tween DOPunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1,
                      bool snapping = false);
Tween DOPunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween DOPunchRotation(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

// Straight segments at constant speed over the whole length; the current position is
// prepended unless it already is the first waypoint.
Tween DOPath(Transform* t, std::vector<Vector3> waypoints, float duration);
Tween DOLocalPath(Transform* t, std::vector<Vector3> waypoints, float duration);

// UI rectangles.
Tween DOAnchorPos(RectTransform* t, Vector2 end, float duration, bool snapping = false);
Tween DOAnchorPosX(RectTransform* t, float end, float duration, bool snapping = false);
Tween DOAnchorPosY(RectTransform* t, float end, float duration, bool snapping = false);
Tween DOSizeDelta(RectTransform* t, Vector2 end, float duration, bool snapping = false);

}  // namespace eng
