#pragma once
// A transform's world matrix in 2D (plus a Z scale and offset), computed straight from the
// hierarchy. Transforms, hit tests and drawing all map points with it, hundreds of objects a
// frame; skipping the trigonometry for unrotated levels keeps that cheap.
#include "engine/core/math.h"

namespace eng {

class Transform;

struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, sz = 1, tz = 0;

    static Affine2D Of(const Transform& t);
    static Affine2D Local(const Transform& t);

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector3 Apply3(Vector3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, sz * p.z + tz}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Vector3 ApplyVector3(Vector3 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y, sz * v.z}; }
    // A degenerate matrix maps everything to the origin rather than to infinities.
    Vector3 InverseApply3(Vector3 p) const;
    float z() const { return tz; }
    // Length of the images of the unit axes, which is what scales a circle's radius.
    float ScaleX() const;
    float ScaleY() const;
    Affine2D operator*(const Affine2D& o) const {
        Affine2D r;
        r.a = a * o.a + c * o.b;
        r.b = b * o.a + d * o.b;
        r.c = a * o.c + c * o.d;
        r.d = b * o.c + d * o.d;
        r.tx = a * o.tx + c * o.ty + tx;
        r.ty = b * o.tx + d * o.ty + ty;
        r.sz = sz * o.sz;
        r.tz = sz * o.tz + tz;
        return r;
    }
};

}  // namespace eng
