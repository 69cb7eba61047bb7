#include "frame_damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kapur {
namespace {

// The box round a quad's corners: their positions, or (`texture`) their texture coordinates.
struct CornerBox {
    double left, right, bottom, top;
};

CornerBox cornersBox(const Vertex v[4], bool texture) {
    CornerBox box{0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        const double x = texture ? v[i].u : v[i].x, y = texture ? v[i].v : v[i].y;
        box.left = i == 0 ? x : std::min(box.left, x);
        box.right = i == 0 ? x : std::max(box.right, x);
        box.bottom = i == 0 ? y : std::min(box.bottom, y);
        box.top = i == 0 ? y : std::max(box.top, y);
    }
    return box;
}

// Two drawn quads give the same pixels over the same pixels (their textures' contents apart).
bool sameQuad(const DrawnQuad& a, const DrawnQuad& b) {
    return a.texture == b.texture && a.textureWidth == b.textureWidth && a.textureHeight == b.textureHeight &&
           a.opaque == b.opaque && a.scissored == b.scissored && (!a.scissored || sameBox(a.scissor, b.scissor)) &&
           std::memcmp(a.v, b.v, sizeof a.v) == 0;
}

PixelBox wholeFramebuffer(int width, int height) { return PixelBox{0, 0, width, height}; }

// The pixels from x0 to x1, y0 to y1 (any order, framebuffer pixels), rounded out.
PixelBox boxAround(double x0, double x1, double y0, double y1) {
    const double left = std::floor(std::min(x0, x1)), right = std::ceil(std::max(x0, x1));
    const double bottom = std::floor(std::min(y0, y1)), top = std::ceil(std::max(y0, y1));
    // Corners far off the framebuffer (or not numbers) must not overflow an int.
    constexpr double kLimit = 1 << 24;
    if (!(left > -kLimit && right < kLimit && bottom > -kLimit && top < kLimit)) return PixelBox{};
    return PixelBox{int(left), int(bottom), int(right - left), int(top - bottom)};
}

// The quad is a rectangle along the axes whose texture coordinates run along the same axes:
// texels map to pixels by a scale and a shift on each axis (an ink canvas, most sprites).
bool mapsAlongAxes(const Vertex v[4]) {
    return v[0].y == v[1].y && v[2].y == v[3].y && v[0].x == v[3].x && v[1].x == v[2].x && v[0].u == v[3].u &&
           v[1].u == v[2].u && v[0].v == v[1].v && v[2].v == v[3].v && v[0].u != v[1].u && v[0].v != v[3].v;
}

}  // namespace

bool sameBox(const PixelBox& a, const PixelBox& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

PixelBox unite(const PixelBox& a, const PixelBox& b) {
    if (isEmpty(a)) return b;
    if (isEmpty(b)) return a;
    const int left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
    const int right = std::max(a.x + a.width, b.x + b.width), top = std::max(a.y + a.height, b.y + b.height);
    return PixelBox{left, bottom, right - left, top - bottom};
}

PixelBox intersect(const PixelBox& a, const PixelBox& b) {
    const int left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width), top = std::min(a.y + a.height, b.y + b.height);
    if (right <= left || top <= bottom) return PixelBox{};
    return PixelBox{left, bottom, right - left, top - bottom};
}

namespace {

long long areaOf(const PixelBox& box) { return isEmpty(box) ? 0 : (long long)box.width * box.height; }

// Pixels the box holding both adds to what the two cover.
long long mergeWaste(const PixelBox& a, const PixelBox& b) {
    return areaOf(unite(a, b)) - areaOf(a) - areaOf(b) + areaOf(intersect(a, b));
}

}  // namespace

bool holds(const PixelBox& outer, const PixelBox& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

void DamageBoxes::add(const PixelBox& added) {
    if (isEmpty(added)) return;
    PixelBox box = added;
    for (;;) {
        // Merge with a box it sits in, over or next to while that wastes few pixels and the
        // merged box overlaps no third one (so that merging and cutting never undo each other).
        bool merged = false;
        for (int i = 0; i < count; ++i) {
            if (holds(boxes[i], box)) return;
            if (mergeWaste(boxes[i], box) <= kMergeSlack && !overlapsAnyBut(unite(boxes[i], box), i)) {
                box = unite(box, boxes[i]);
                boxes[i] = boxes[--count];
                merged = true;
                break;
            }
        }
        if (merged) continue;
        // Overlapping a box that is not worth merging with: what lies outside it, in up to
        // four strips, is added instead (while there is room for them; else the two merge).
        int overlapped = -1;
        for (int i = 0; i < count && overlapped < 0; ++i) {
            if (!isEmpty(intersect(boxes[i], box))) overlapped = i;
        }
        if (overlapped < 0) break;
        const PixelBox other = boxes[overlapped];
        if (count + 4 > kMostBoxes) {
            box = unite(box, other);
            boxes[overlapped] = boxes[--count];
            continue;
        }
        const int left = box.x, right = box.x + box.width, bottom = box.y, top = box.y + box.height;
        const int otherLeft = std::max(left, other.x), otherRight = std::min(right, other.x + other.width);
        const int otherBottom = std::max(bottom, other.y), otherTop = std::min(top, other.y + other.height);
        add(PixelBox{left, bottom, right - left, otherBottom - bottom});                  // below
        add(PixelBox{left, otherTop, right - left, top - otherTop});                      // above
        add(PixelBox{left, otherBottom, otherLeft - left, otherTop - otherBottom});       // left
        add(PixelBox{otherRight, otherBottom, right - otherRight, otherTop - otherBottom});  // right
        return;
    }
    if (count < kMostBoxes) {
        boxes[count++] = box;
        return;
    }
    // Full: the two boxes (the new one among them) that waste the least together become one.
    int bestA = -1, bestB = 0;
    long long best = mergeWaste(boxes[0], box);
    for (int a = 0; a < count; ++a) {
        if (mergeWaste(boxes[a], box) < best) {
            best = mergeWaste(boxes[a], box);
            bestA = -1;
            bestB = a;
        }
        for (int b = a + 1; b < count; ++b) {
            if (mergeWaste(boxes[a], boxes[b]) < best) {
                best = mergeWaste(boxes[a], boxes[b]);
                bestA = a;
                bestB = b;
            }
        }
    }
    if (bestA < 0) {
        const PixelBox merged = unite(boxes[bestB], box);
        boxes[bestB] = boxes[--count];
        add(merged);
        return;
    }
    const PixelBox merged = unite(boxes[bestA], boxes[bestB]);
    boxes[bestB] = boxes[--count];
    boxes[bestA] = boxes[--count];
    add(merged);
    add(box);
}

bool DamageBoxes::overlapsAnyBut(const PixelBox& box, int except) const {
    for (int i = 0; i < count; ++i) {
        if (i != except && !isEmpty(intersect(boxes[i], box))) return true;
    }
    return false;
}

void DamageBoxes::add(const DamageBoxes& other) {
    for (int i = 0; i < other.count; ++i) add(other.boxes[i]);
}

long long DamageBoxes::area() const {
    long long total = 0;
    for (int i = 0; i < count; ++i) total += areaOf(boxes[i]);
    return total;
}

PixelBox touchedPixels(const DrawnQuad& quad, float toPixelX, float toPixelY, int pixelWidth, int pixelHeight) {
    const CornerBox corners = cornersBox(quad.v, false);
    PixelBox box = intersect(boxAround(corners.left * toPixelX, corners.right * toPixelX, corners.bottom * toPixelY,
                                       corners.top * toPixelY),
                             wholeFramebuffer(pixelWidth, pixelHeight));
    if (quad.scissored) box = intersect(box, quad.scissor);
    return box;
}

bool cutToBox(const Vertex v[4], const PixelBox& box, float toPixelX, float toPixelY, Vertex out[4]) {
    const bool rectangle = v[0].y == v[1].y && v[2].y == v[3].y && v[0].x == v[3].x && v[1].x == v[2].x &&
                           v[0].x != v[1].x && v[0].y != v[3].y;
    if (!rectangle || isEmpty(box)) return false;
    bool oneTint = true, oneTexel = true;
    for (int i = 1; i < 4; ++i) {
        oneTint = oneTint && v[i].r == v[0].r && v[i].g == v[0].g && v[i].b == v[0].b && v[i].a == v[0].a;
        oneTexel = oneTexel && v[i].u == v[0].u && v[i].v == v[0].v;
    }
    if (!oneTint || (!oneTexel && !mapsAlongAxes(v))) return false;
    const float boxLeft = float(box.x) / toPixelX, boxRight = float(box.x + box.width) / toPixelX;
    const float boxBottom = float(box.y) / toPixelY, boxTop = float(box.y + box.height) / toPixelY;
    const float left = std::min(v[0].x, v[1].x), right = std::max(v[0].x, v[1].x);
    const float bottom = std::min(v[0].y, v[3].y), top = std::max(v[0].y, v[3].y);
    const float cutLeft = std::max(left, boxLeft), cutRight = std::min(right, boxRight);
    const float cutBottom = std::max(bottom, boxBottom), cutTop = std::min(top, boxTop);
    if (!(cutLeft < cutRight && cutBottom < cutTop)) return false;
    // Texture coordinates run linearly along each axis: u with x (corners 0 and 1), v with y
    // (corners 0 and 3), whichever way the texture is turned.
    const auto uAt = [&](float x) { return v[0].u + (x - v[0].x) / (v[1].x - v[0].x) * (v[1].u - v[0].u); };
    const auto vAt = [&](float y) { return v[0].v + (y - v[0].y) / (v[3].y - v[0].y) * (v[3].v - v[0].v); };
    for (int i = 0; i < 4; ++i) {
        out[i] = v[i];
        out[i].x = v[i].x == left ? cutLeft : cutRight;
        out[i].y = v[i].y == bottom ? cutBottom : cutTop;
        if (!oneTexel) {
            out[i].u = uAt(out[i].x);
            out[i].v = vAt(out[i].y);
        }
    }
    return true;
}

void FrameDamage::forget() {
    known_ = false;
    kept_.clear();
    changes_.clear();
    historyCount_ = 0;
}

void FrameDamage::textureChanged(GLuint texture, const PixelBox* texels) {
    if (!texture || !known_) return;
    Change& change = changes_[texture];
    if (change.whole) return;
    if (!texels) {
        change.whole = true;
        return;
    }
    change.texels = unite(change.texels, *texels);
}

void FrameDamage::damageChangedTexels(const DrawnQuad& quad, DamageBoxes& damage) const {
    const auto found = changes_.find(quad.texture);
    if (found == changes_.end()) return;
    const PixelBox touched = touchedPixels(quad, toPixelX_, toPixelY_, pixelWidth_, pixelHeight_);
    if (found->second.whole || quad.textureWidth <= 0 || quad.textureHeight <= 0) {
        damage.add(touched);
        return;
    }
    // Linear filtering reads the texels next to the one a pixel centre falls in.
    const PixelBox& changed = found->second.texels;
    const double changedLeft = changed.x - 1, changedRight = changed.x + changed.width + 1;
    const double changedBottom = changed.y - 1, changedTop = changed.y + changed.height + 1;
    const CornerBox sampled = cornersBox(quad.v, true);
    const double w = quad.textureWidth, h = quad.textureHeight;
    if (sampled.right * w < changedLeft || sampled.left * w > changedRight || sampled.top * h < changedBottom ||
        sampled.bottom * h > changedTop)
        return;
    if (!mapsAlongAxes(quad.v)) {
        damage.add(touched);
        return;
    }
    const Vertex* v = quad.v;
    const auto xAt = [&](double texel) { return v[0].x + (texel / w - v[0].u) * (v[1].x - v[0].x) / (v[1].u - v[0].u); };
    const auto yAt = [&](double texel) { return v[0].y + (texel / h - v[0].v) * (v[3].y - v[0].y) / (v[3].v - v[0].v); };
    PixelBox mapped = boxAround(xAt(changedLeft) * toPixelX_, xAt(changedRight) * toPixelX_,
                                yAt(changedBottom) * toPixelY_, yAt(changedTop) * toPixelY_);
    // A pixel of slack for the rounding of the mapping.
    mapped = PixelBox{mapped.x - 1, mapped.y - 1, mapped.width + 2, mapped.height + 2};
    damage.add(intersect(mapped, touched));
}

Redraw FrameDamage::compare(const std::vector<DrawnQuad>& frame, bool cleared, int pixelWidth, int pixelHeight,
                            Size design, GLint framebuffer, int targetAge) {
    const PixelBox whole = wholeFramebuffer(pixelWidth, pixelHeight);
    const bool sameTarget = known_ && pixelWidth == pixelWidth_ && pixelHeight == pixelHeight_ &&
                            design.width == design_.width && design.height == design_.height &&
                            framebuffer == framebuffer_;
    if (!sameTarget) historyCount_ = 0;
    const float toPixelX = float(pixelWidth) / design.width, toPixelY = float(pixelHeight) / design.height;
    DamageBoxes damage;
    if (!sameTarget || cleared != keptCleared_) {
        damage.add(whole);
    } else {
        const auto touched = [&](const DrawnQuad& quad) {
            return touchedPixels(quad, toPixelX, toPixelY, pixelWidth, pixelHeight);
        };
        toPixelX_ = toPixelX;
        toPixelY_ = toPixelY;
        if (frame.size() == kept_.size()) {
            // The usual frame: the same quads, some moved or changed.
            for (size_t i = 0; i < frame.size(); ++i) {
                if (sameQuad(frame[i], kept_[i])) {
                    damageChangedTexels(frame[i], damage);
                } else {
                    damage.add(touched(frame[i]));
                    damage.add(touched(kept_[i]));
                }
            }
        } else {
            // Quads came or went: what lies between the same first and the same last ones changed.
            const size_t shorter = std::min(frame.size(), kept_.size());
            size_t same = 0;
            while (same < shorter && sameQuad(frame[same], kept_[same])) ++same;
            size_t sameAtEnd = 0;
            while (sameAtEnd < shorter - same &&
                   sameQuad(frame[frame.size() - 1 - sameAtEnd], kept_[kept_.size() - 1 - sameAtEnd]))
                ++sameAtEnd;
            for (size_t i = 0; i < frame.size(); ++i) {
                if (i < same || i >= frame.size() - sameAtEnd) damageChangedTexels(frame[i], damage);
                else damage.add(touched(frame[i]));
            }
            for (size_t i = same; i < kept_.size() - sameAtEnd; ++i) damage.add(touched(kept_[i]));
        }
    }
    pending_ = damage;
    pendingCleared_ = cleared;
    pixelWidth_ = pixelWidth;
    pixelHeight_ = pixelHeight;
    design_ = design;
    framebuffer_ = framebuffer;
    toPixelX_ = toPixelX;
    toPixelY_ = toPixelY;

    // The target holds the frame targetAge frames back: everything that changed since.
    Redraw redraw;
    if (!sameTarget || targetAge <= 0 || targetAge - 1 > historyCount_) return redraw;
    redraw.boxes = pending_;
    for (int i = 0; i < targetAge - 1; ++i) redraw.boxes.add(history_[i]);
    if (redraw.boxes.empty()) {
        redraw.kind = Redraw::Nothing;
    } else if (redraw.boxes.area() < areaOf(whole)) {
        redraw.kind = Redraw::Boxes;
    } else {
        redraw.boxes.clear();
    }
    return redraw;
}

void FrameDamage::keep(std::vector<DrawnQuad>& frame) {
    kept_.swap(frame);
    keptCleared_ = pendingCleared_;
    known_ = true;
    changes_.clear();
    for (int i = kFramesKept - 1; i > 0; --i) history_[i] = history_[i - 1];
    history_[0] = pending_;
    historyCount_ = std::min(historyCount_ + 1, kFramesKept);
}

}  // namespace kapur
