/*
 * Cuts boxes out of square pages and takes them back, working only on each page's free list and
 * box count. A placement removes one free rectangle, puts the box in its x, y corner and hands up
 * to two leftovers to addFree, where released boxes also return, so merging happens in one place.
 * Free rectangles overlap neither each other nor placed boxes as long as callers release each box
 * once, unchanged, and not after emptyPage forgot it. Placing does not add pages: on page -1 the
 * caller may use addPage and try again.
 */
#include "atlas_packer.h"

#include <algorithm>
#include <climits>

namespace kapur {

// With no pages the range is 0 to -1, the search loop does not run and the result has page -1.
AtlasBox AtlasPacker::place(int width, int height) { return placeAmong(0, pageCount() - 1, width, height); }

AtlasBox AtlasPacker::placeOn(int page, int width, int height) {
    if (page < 0 || page >= pageCount()) return {};
    return placeAmong(page, page, width, height);
}

AtlasBox AtlasPacker::placeAmong(int firstPage, int lastPage, int width, int height) {
    AtlasBox best;
    if (width <= 0 || height <= 0 || width > side_ || height > side_) return best;
    int bestPage = -1;
    size_t bestRect = 0;
    long long bestWaste = LLONG_MAX;
    for (size_t p = size_t(firstPage); int(p) <= lastPage; ++p) {
        const std::vector<Rect>& free = pages_[p].free;
        for (size_t r = 0; r < free.size(); ++r) {
            if (free[r].width < width || free[r].height < height) continue;
            // The areas are multiplied as 64-bit values. A 60 x 40 box in a 100 x 50 rectangle
            // wastes 5000 - 2400 = 2600; on a tie the strict comparison keeps the earlier page and
            // rectangle.
            const long long waste = (long long)free[r].width * free[r].height - (long long)width * height;
            if (waste < bestWaste) {
                bestWaste = waste;
                bestPage = int(p);
                bestRect = r;
            }
        }
    }
    if (bestPage < 0) return best;
    Page& page = pages_[size_t(bestPage)];
    // A copy, because the erase below invalidates references into the list.
    const Rect chosen = page.free[bestRect];
    page.free.erase(page.free.begin() + long(bestRect));
    // Split what is left along the shorter leftover, keeping the larger piece whole.
    const int right = chosen.width - width, below = chosen.height - height;
    // For 60 x 40 cut from 100 x 50, right is 40 and below is 10: the right piece keeps the full
    // height (40 x 50) and the lower one is 60 x 10. An exact fit adds no piece.
    if (right > below) {
        if (right > 0) addFree(page, {chosen.x + width, chosen.y, right, chosen.height});
        if (below > 0) addFree(page, {chosen.x, chosen.y + height, width, below});
    } else {
        if (below > 0) addFree(page, {chosen.x, chosen.y + height, chosen.width, below});
        if (right > 0) addFree(page, {chosen.x + width, chosen.y, right, height});
    }
    ++page.boxes;
    best.page = bestPage;
    best.x = chosen.x;
    best.y = chosen.y;
    best.width = width;
    best.height = height;
    return best;
}

int AtlasPacker::addPage() {
    Page page;
    page.free.push_back({0, 0, side_, side_});
    pages_.push_back(page);
    return int(pages_.size()) - 1;
}

void AtlasPacker::release(const AtlasBox& box) {
    if (box.page < 0 || box.page >= int(pages_.size())) return;
    Page& page = pages_[size_t(box.page)];
    if (page.boxes > 0) --page.boxes;
    if (page.boxes == 0) {
        // Starting afresh also drops fragments that share no whole edge and so could not be
        // merged.
        page.free.assign(1, Rect{0, 0, side_, side_});
        return;
    }
    addFree(page, {box.x, box.y, box.width, box.height});
}

void AtlasPacker::emptyPage(int page) {
    if (page < 0 || page >= int(pages_.size())) return;
    pages_[size_t(page)].free.assign(1, Rect{0, 0, side_, side_});
    pages_[size_t(page)].boxes = 0;
}

void AtlasPacker::addFree(Page& page, Rect rect) {
    // Merge with free neighbours sharing a whole edge until none is left; keeps the list short
    // and gives back the large rectangles that big images need.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < page.free.size(); ++i) {
            const Rect& other = page.free[i];
            const bool sameColumn = other.x == rect.x && other.width == rect.width;
            const bool sameRow = other.y == rect.y && other.height == rect.height;
            // A rect at y 40, height 10, under a free one at y 0, height 40, in the same column
            // becomes y 0, height 50.
            if (sameColumn && (other.y + other.height == rect.y || rect.y + rect.height == other.y)) {
                rect = {rect.x, std::min(rect.y, other.y), rect.width, rect.height + other.height};
            } else if (sameRow && (other.x + other.width == rect.x || rect.x + rect.width == other.x)) {
                rect = {std::min(rect.x, other.x), rect.y, rect.width + other.width, rect.height};
            } else {
                continue;
            }
            // `other` refers into this list, so rect is computed before the erase. The scan then
            // restarts, since the grown rect may fit a neighbour already passed over; each merge
            // removes one entry, so the loop ends.
            page.free.erase(page.free.begin() + long(i));
            merged = true;
            break;
        }
    }
    page.free.push_back(rect);
}

}  // namespace kapur
