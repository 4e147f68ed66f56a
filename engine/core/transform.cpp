/*
 * Maintains the parent and child tree and converts between local and world space. World values are
 * not stored: they are worked out by climbing the parents, or through an Affine2D built from a
 * transform. Setters work backwards from a world value to the local one. Changes to the tree are
 * reported through ChangeMarks.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <string>

#include "engine/core/affine2d.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"

namespace eng {

Transform::~Transform() = default;

Vector3 Transform::TransformPointFromParent(Vector3 local) const {
    return parent_ ? Affine2D::Of(*parent_).Apply3(local) : local;
}

void Transform::SetPosition(Vector3 world) {
    // Goes through the virtual SetLocalPosition, so a RectTransform turns the result into its
    // anchoredPosition.
    SetLocalPosition(parent_ ? Affine2D::Of(*parent_).InverseApply3(world) : world);
}

Vector3 Transform::eulerAngles() const {
    Vector3 e = localEuler_;
    // Angles are summed without wrapping: 30 under a parent at 350 reads as 380.
    for (const Transform* p = parent_; p; p = p->parent_) e += p->localEuler_;
    return e;
}

void Transform::SetEulerAngles(Vector3 world) {
    Vector3 parentEuler = parent_ ? parent_->eulerAngles() : Vector3{};
    Set(localEuler_, world - parentEuler);
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    // Multiplies component by component, so a zero scale on any ancestor makes that axis zero
    // here.
    for (const Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(s, p->localScale_);
    return s;
}

Vector3 Transform::TransformPoint(Vector3 local) const { return Affine2D::Of(*this).Apply3(local); }
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    return Affine2D::Of(*this).InverseApply3(world);
}
Vector3 Transform::TransformVector(Vector3 local) const { return Affine2D::Of(*this).ApplyVector3(local); }

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // A cycle would make every loop that climbs parent_ run forever.
    if (newParent && (newParent == this || newParent->IsChildOf(this))) {
        ENG_ASSERT(false, "Transform::SetParent: a transform cannot become a child of its own subtree");
        return;
    }
    // World values must be read before parent_ changes, since they are computed through the old
    // parents.
    Vector3 worldPos = position();
    Vector3 worldEuler = eulerAngles();
    Vector3 worldScale = lossyScale();
    // Both the subtree it leaves and the one it joins are drawn differently.
    if (parent_) ChangeMarks::Mark(parent_);
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    // Marked after the switch, while the old parent was marked before the child left it.
    ChangeMarks::Mark(this);
    if (parent_) parent_->children_.push_back(this);
    // When false, the local values stay as they are, so the object may jump in world space.
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetEulerAngles(worldEuler);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        // Dividing by the new parent's scale keeps the world scale: 2 under a parent of 4 becomes
        // 0.5. Where the parent's scale is 0 no local value could do that, so the world value is
        // kept undivided.
        auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
        Set(localScale_, {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)});
    }
    gameObject->OnParentChanged();
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        ENG_ASSERT(false, "GetChild(" + std::to_string(index) + ") out of range on " + name() +
                              "; check childCount");
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

// Follows a slash-separated path one level at a time through direct children. An empty path
// returns this transform, and a missing part returns null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->name() == part) {
                // The first child with the name is taken and there is no backtracking, so of two
                // children named "A" only the first one's subtree is searched.
                next = c;
                break;
            }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

int Transform::GetSiblingIndex() const {
    // A root reports 0, whatever other roots exist.
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    std::erase(sib, this);
    // Clamped after the removal, so the limit counts only the other siblings: among 3 children the
    // highest index is 2.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
    ChangeMarks::Mark(this);
}

void Transform::SetAsLastSibling() {
    // The count is one past the last valid index once this child is removed, and SetSiblingIndex
    // clamps it to the end.
    if (parent_) SetSiblingIndex(parent_->childCount());
}

// A transform counts as its own child here, and a null argument gives false.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

}  // namespace eng
