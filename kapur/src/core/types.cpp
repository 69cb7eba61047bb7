#include "kapur/types.h"

namespace kapur {

Affine invert(const Affine& m) {
    float det = m.a * m.d - m.b * m.c;
    if (det == 0) return Affine{};  // a collapsed transform has no inverse; identity is harmless
    float inv = 1.0f / det;
    Affine r;
    r.a = m.d * inv;
    r.b = -m.b * inv;
    r.c = -m.c * inv;
    r.d = m.a * inv;
    r.tx = (m.c * m.ty - m.d * m.tx) * inv;
    r.ty = (m.b * m.tx - m.a * m.ty) * inv;
    return r;
}

}  // namespace kapur
