#include "frame_quads.h"

#include <algorithm>
#include <cmath>

namespace kapur {
namespace {

struct Point {
    double x, y;
};

// A convex polygon on the stack: a quad clipped by four half-planes has at most eight corners,
// so counting a frame's filled area allocates nothing.
struct Polygon {
    Point points[8];
    int count = 0;
    void add(Point p) {
        if (count < 8) points[count++] = p;
    }
};

// One step of clipping a convex polygon to a half-plane: keeps the points where
// inside(p) >= 0, with `inside` linear along every edge.
template <class Inside>
Polygon clipTo(const Polygon& polygon, Inside inside) {
    Polygon out;
    for (int i = 0; i < polygon.count; ++i) {
        const Point a = polygon.points[i], b = polygon.points[(i + 1) % polygon.count];
        const double da = inside(a), db = inside(b);
        if (da >= 0) out.add(a);
        if ((da >= 0) != (db >= 0)) {
            const double t = da / (da - db);
            out.add({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        }
    }
    return out;
}

double area(const Polygon& polygon) {
    double twice = 0;
    for (int i = 0; i < polygon.count; ++i) {
        const Point a = polygon.points[i], b = polygon.points[(i + 1) % polygon.count];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) / 2;
}

}  // namespace

bool showsNothing(const Vertex v[4]) {
    for (int i = 0; i < 4; ++i) {
        if (v[i].r || v[i].g || v[i].b || v[i].a) return false;
    }
    return true;
}

bool coversDesignArea(const Vertex v[4], Size design) {
    // Corners in order round the rectangle: either the first edge is horizontal or vertical.
    const bool alongX = v[0].y == v[1].y && v[1].x == v[2].x && v[2].y == v[3].y && v[3].x == v[0].x;
    const bool alongY = v[0].x == v[1].x && v[1].y == v[2].y && v[2].x == v[3].x && v[3].y == v[0].y;
    if (!alongX && !alongY) return false;
    const float left = std::min(v[0].x, v[2].x), right = std::max(v[0].x, v[2].x);
    const float bottom = std::min(v[0].y, v[2].y), top = std::max(v[0].y, v[2].y);
    return left <= 0 && bottom <= 0 && right >= design.width && top >= design.height;
}

namespace {

// True when texel = sign x pixel + k for the four given pairs, with one whole number k.
bool onWholeTexels(const double texel[4], const double pixel[4], double sign) {
    // Interpolated coordinates carry float rounding: a thousandth of a texel is far below
    // what moves a filtered colour by a step of 255.
    constexpr double kTolerance = 1e-3;
    const double shift = std::round(texel[0] - sign * pixel[0]);
    for (int i = 0; i < 4; ++i) {
        if (!(std::fabs(texel[i] - sign * pixel[i] - shift) <= kTolerance)) return false;
    }
    return true;
}

}  // namespace

bool texelsOnPixels(const Vertex v[4], int textureWidth, int textureHeight, float toPixelX, float toPixelY) {
    double tx[4], ty[4], px[4], py[4];
    for (int i = 0; i < 4; ++i) {
        tx[i] = double(v[i].u) * textureWidth;
        ty[i] = double(v[i].v) * textureHeight;
        px[i] = double(v[i].x) * toPixelX;
        py[i] = double(v[i].y) * toPixelY;
    }
    return (onWholeTexels(tx, px, 1) || onWholeTexels(tx, px, -1)) &&
           (onWholeTexels(ty, py, 1) || onWholeTexels(ty, py, -1));
}

double coveredPixels(const Vertex v[4], float toPixelX, float toPixelY, int pixelWidth, int pixelHeight,
                     const PixelBox* scissor) {
    double left = 0, bottom = 0, right = pixelWidth, top = pixelHeight;
    if (scissor) {
        left = std::max(left, double(scissor->x));
        bottom = std::max(bottom, double(scissor->y));
        right = std::min(right, double(scissor->x + scissor->width));
        top = std::min(top, double(scissor->y + scissor->height));
    }
    if (!(left < right && bottom < top)) return 0;
    Polygon polygon;
    for (int i = 0; i < 4; ++i) polygon.add({double(v[i].x) * toPixelX, double(v[i].y) * toPixelY});
    polygon = clipTo(polygon, [&](Point p) { return p.x - left; });
    polygon = clipTo(polygon, [&](Point p) { return right - p.x; });
    polygon = clipTo(polygon, [&](Point p) { return p.y - bottom; });
    polygon = clipTo(polygon, [&](Point p) { return top - p.y; });
    return polygon.count < 3 ? 0 : area(polygon);
}

void FrameQuads::clear() {
    quads_.clear();
    scissors_.clear();
    scissor_ = -1;
}

void FrameQuads::add(GLuint texture, const Vertex v[4], bool opaque, bool solid, bool unfiltered, int textureWidth,
                     int textureHeight) {
    if (showsNothing(v)) return;
    FrameQuad quad;
    quad.texture = texture;
    std::copy(v, v + 4, quad.v);
    quad.scissor = scissor_;
    quad.opaque = opaque;
    quad.solid = solid;
    quad.unfiltered = solid || unfiltered;
    quad.textureWidth = textureWidth;
    quad.textureHeight = textureHeight;
    quads_.push_back(quad);
}

void FrameQuads::setScissor(const PixelBox* box) {
    if (!box) {
        scissor_ = -1;
        return;
    }
    // The same box again (clipping nodes one after another) keeps the quads in one batch.
    const bool same = !scissors_.empty() && scissors_.back().x == box->x && scissors_.back().y == box->y &&
                      scissors_.back().width == box->width && scissors_.back().height == box->height;
    if (!same) scissors_.push_back(*box);
    scissor_ = int(scissors_.size()) - 1;
}

bool FrameQuads::uses(GLuint texture) const {
    return std::any_of(quads_.begin(), quads_.end(), [&](const FrameQuad& q) { return q.texture == texture; });
}

size_t FrameQuads::firstShown(Size design) const {
    for (size_t i = quads_.size(); i-- > 0;) {
        const FrameQuad& quad = quads_[i];
        if (quad.opaque && quad.scissor < 0 && coversDesignArea(quad.v, design)) return i;
    }
    return 0;
}

namespace {

// Alpha of a colour layer that only darkens (black, the same at every corner); 0 otherwise.
int shadeAlpha(const FrameQuad& quad) {
    const Vertex& first = quad.v[0];
    if (!quad.solid || first.r || first.g || first.b || first.a == 255) return 0;
    for (int i = 1; i < 4; ++i) {
        if (quad.v[i].r || quad.v[i].g || quad.v[i].b || quad.v[i].a != first.a) return 0;
    }
    return first.a;
}

}  // namespace

void FrameQuads::foldShadesIntoCover(Size design) {
    if (!coversEverything(design)) return;
    const size_t cover = firstShown(design);
    size_t next = cover + 1;
    for (; next < quads_.size(); ++next) {
        const FrameQuad& shade = quads_[next];
        const int alpha = shadeAlpha(shade);
        if (!alpha || shade.scissor >= 0 || !coversDesignArea(shade.v, design)) break;
        // Over an opaque pixel p the layer gives p * (255 - alpha) / 255: the cover's colour.
        for (Vertex& corner : quads_[cover].v) {
            corner.r = uint8_t((corner.r * (255 - alpha) + 127) / 255);
            corner.g = uint8_t((corner.g * (255 - alpha) + 127) / 255);
            corner.b = uint8_t((corner.b * (255 - alpha) + 127) / 255);
        }
    }
    quads_.erase(quads_.begin() + long(cover) + 1, quads_.begin() + long(next));
}

bool FrameQuads::coversEverything(Size design) const {
    if (quads_.empty()) return false;
    const FrameQuad& first = quads_[firstShown(design)];
    return first.opaque && first.scissor < 0 && coversDesignArea(first.v, design);
}

}  // namespace kapur
