#pragma once

#include "engine/math/Rect.h"

namespace rill {

struct Mat4;

/// A transform of the plane: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct AffineTransform {
    float a, b, c, d, tx, ty;
};

/// What `matrix` does in the x-y plane; depth and projection are dropped.
void AffineTransformFromMat4(const Mat4& matrix, AffineTransform* transform);

/// `first`, then `second`.
AffineTransform AffineTransformConcat(const AffineTransform& first, const AffineTransform& second);

/// A singular transform gives infinities or NaN.
AffineTransform AffineTransformInvert(const AffineTransform& transform);

/// The upright box around the transformed rectangle.
Rect RectApplyAffineTransform(const Rect& rect, const AffineTransform& transform);
Rect RectApplyTransform(const Rect& rect, const Mat4& transform);

} // namespace rill
