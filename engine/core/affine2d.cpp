/*
 * Builds a transform's world matrix by starting from its local one and multiplying each ancestor's
 * in from the left, and maps points back through the inverse. Of the rotation only the z angle is
 * read, so a turn about x or y has no effect here.
 */
#include "engine/core/affine2d.h"

#include <cmath>

#include "engine/core/transform.h"

namespace eng {

Affine2D Affine2D::Local(const Transform& t) {
    Vector3 s = t.localScale();
    Vector3 p = t.localPosition();
    float angle = t.localEulerAngles().z;
    Affine2D m;
    if (angle == 0) {
        m.a = s.x;
        m.d = s.y;
    } else {
        float rad = angle * Math::Deg2Rad;
        float cs = std::cos(rad), sn = std::sin(rad);
        // At 90 degrees with scale (2, 3) this gives about a = 0, b = 2, c = -3, d = 0: the x axis
        // now points along y and keeps its length of 2.
        m.a = cs * s.x;
        m.b = sn * s.x;
        m.c = -sn * s.y;
        m.d = cs * s.y;
    }
    m.tx = p.x;
    m.ty = p.y;
    m.sz = s.z;
    m.tz = p.z;
    return m;
}

// Local(t) * m, without the full product for the common unrotated level.
static Affine2D ParentTimes(const Transform& t, const Affine2D& m) {
    if (t.localEulerAngles().z != 0) return Affine2D::Local(t) * m;
    Vector3 s = t.localScale();
    Vector3 p = t.localPosition();
    Affine2D r;
    r.a = s.x * m.a;
    r.c = s.x * m.c;
    r.tx = s.x * m.tx + p.x;
    r.b = s.y * m.b;
    r.d = s.y * m.d;
    r.ty = s.y * m.ty + p.y;
    r.sz = s.z * m.sz;
    r.tz = s.z * m.tz + p.z;
    return r;
}

Affine2D Affine2D::Of(const Transform& t) {
    Affine2D m = Local(t);
    for (const Transform* p = t.parent(); p; p = p->parent()) m = ParentTimes(*p, m);
    return m;
}

Vector3 Affine2D::InverseApply3(Vector3 p) const {
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return {};
    float x = p.x - tx, y = p.y - ty;
    // A zero z scale cannot be undone, so z comes back as 0 while x and y are still solved.
    float z = sz != 0 ? (p.z - tz) / sz : 0;
    return {(d * x - c * y) / det, (-b * x + a * y) / det, z};
}

float Affine2D::ScaleX() const { return std::sqrt(a * a + b * b); }
float Affine2D::ScaleY() const { return std::sqrt(c * c + d * d); }

}  // namespace eng
