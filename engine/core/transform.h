/*
 * Places an object in a tree of transforms. Position, angles and scale are stored relative to the
 * parent, and world values are worked out on request from the parent link. The inline local
 * setters go through Set, which drops writes of an equal value and reports the others to
 * ChangeMarks, so results kept elsewhere, such as collider shapes, can be reused while nothing
 * moves. World position is read through the virtual localPosition(), so a subclass that overrides
 * it also changes position() and Translate.
 */
#pragma once
// Position, rotation and scale in a parent hierarchy. Rotation is kept as Euler angles in
// degrees; the world matrix composes the rotation about Z with scale, as a 2D game needs.
#include <string_view>
#include <vector>

#include "engine/core/change_marks.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

namespace eng {

// A forward declaration is enough for the pointer AsRect returns and keeps the UI header out of
// this one.
class RectTransform;

class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    // The UI transform this is, without a dynamic cast on the hot layout paths.
    virtual RectTransform* AsRect() { return nullptr; }
    virtual Vector3 localPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 v) { Set(localPosition_, v); }
    Vector3 localEulerAngles() const { return localEuler_; }
    // Angles are stored as given, without wrapping: 370 stays 370, and going from 0 to 360 counts
    // as a change although the object looks the same.
    void SetLocalEulerAngles(Vector3 v) { Set(localEuler_, v); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 v) { Set(localScale_, v); }

    // The local position is expressed in the parent's space, so this transform's own rotation and
    // scale play no part in it.
    Vector3 position() const { return TransformPointFromParent(localPosition()); }
    void SetPosition(Vector3 world);
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 world);
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformVector(Vector3 local) const;
    // The delta is added in world space, so a parent's rotation or scale doesn't bend it: from (2,
    // 0, 0), a delta of (1, 0, 0) asks SetPosition for (3, 0, 0).
    void Translate(Vector3 delta) { SetPosition(position() + delta); }

    Transform* parent() const { return parent_; }
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root();
    // Signed, so childCount() - 1 gives -1 for a childless transform instead of wrapping to a huge
    // number.
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;  // asserts in range (null in release)
    // This is the live list, not a copy; adding or removing children while looping over it can
    // invalidate the iterators.
    const std::vector<Transform*>& children() const { return children_; }
    // "a/b/c" walks children by name.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;

    // Tween shortcuts; each targets this transform (defined with the tween library).
    Tween DOMove(Vector3 end, float duration, bool snapping = false);
    Tween DOMoveX(float end, float duration, bool snapping = false);
    Tween DOMoveY(float end, float duration, bool snapping = false);
    Tween DOMoveZ(float end, float duration, bool snapping = false);
    Tween DOLocalMove(Vector3 end, float duration, bool snapping = false);
    Tween DOLocalMoveX(float end, float duration, bool snapping = false);
    Tween DOLocalMoveY(float end, float duration, bool snapping = false);
    Tween DOLocalMoveZ(float end, float duration, bool snapping = false);
    Tween DOScale(float end, float duration);
    Tween DOScale(Vector3 end, float duration);
    Tween DOScaleX(float end, float duration);
    Tween DOScaleY(float end, float duration);
    Tween DOScaleZ(float end, float duration);
    Tween DORotate(Vector3 endEuler, float duration);
    Tween DOLocalRotate(Vector3 endEuler, float duration);
    Sequence DOJump(Vector3 end, float power, int numJumps, float duration, bool snapping = false);
    Sequence DOLocalJump(Vector3 end, float power, int numJumps, float duration, bool snapping = false);
    Tween DOShakePosition(float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                          bool snapping = false, bool fadeOut = true);
    // Strength has no default here, so a call that passes just the duration picks the float
    // overload above instead of being ambiguous.
    Tween DOShakePosition(float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                          bool snapping = false, bool fadeOut = true);
    Tween DOShakeScale(float duration, float strength = 1, int vibrato = 10, float randomness = 90, bool fadeOut = true);
    Tween DOShakeScale(float duration, Vector3 strength, int vibrato = 10, float randomness = 90, bool fadeOut = true);
    Tween DOShakeRotation(float duration, float strength = 90, int vibrato = 10, float randomness = 90, bool fadeOut = true);
    Tween DOPunchPosition(Vector3 punch, float duration, int vibrato = 10, float elasticity = 1, bool snapping = false);
    Tween DOPunchScale(Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
    Tween DOPunchRotation(Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
    // The waypoints are taken by value, so the caller may change or destroy its own vector after
    // the call.
    Tween DOPath(std::vector<Vector3> waypoints, float duration);
    Tween DOLocalPath(std::vector<Vector3> waypoints, float duration);
    int DOKill(bool complete = false);
    int DOComplete();

    // A child's world placement builds on its parent's, so a change here has to count for the
    // objects below too.
    bool ChangesReachChildren() const override { return true; }

protected:
    Vector3 TransformPointFromParent(Vector3 local) const;
    // Every write goes through here, so a moved transform marks the screen as changed.
    static void Set(Vector3& field, Vector3 v) {
        // Code that assigns the same resting value every frame therefore leaves no mark and forces
        // no rebuilding.
        if (field == v) return;
        field = v;
        // Being static, Set has no object to name, so the field's address tells what changed.
        ChangeMarks::Mark(&field);
    }
    // Open to subclasses, but assigning it directly bypasses Set and leaves no change mark.
    Vector3 localPosition_{};

private:
    friend class GameObject;
    friend class Engine;
    Vector3 localEuler_{};
    // Starts at one, since a zero scale would collapse the object to a point.
    Vector3 localScale_{1, 1, 1};
    // The two links mirror each other: a transform's parent_ and that parent's children_ must
    // change together, or walks up and down the tree disagree.
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace eng
