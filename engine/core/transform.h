#pragma once
// Position, rotation and scale in a parent hierarchy. Rotation is kept as Euler angles in
// degrees; the world matrix composes the rotation about Z with scale, as a 2D game needs.
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {

class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    virtual Vector3 localPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 v) { localPosition_ = v; }
    Vector3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 v) { localEuler_ = v; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 v) { localScale_ = v; }

    Vector3 position() const { return TransformPointFromParent(localPosition()); }
    void SetPosition(Vector3 world);
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 world);
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformVector(Vector3 local) const;
    void Translate(Vector3 delta) { SetPosition(position() + delta); }

    Transform* parent() const { return parent_; }
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;  // null (and an error) when out of range
    const std::vector<Transform*>& children() const { return children_; }
    // "a/b/c" walks children by name.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;

protected:
    Vector3 TransformPointFromParent(Vector3 local) const;
    Vector3 localPosition_{};

private:
    friend class GameObject;
    friend class Engine;
    Vector3 localEuler_{};
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace eng
