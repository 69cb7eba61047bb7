// Where images go in the renderer's atlas pages: square pages of one side, each with a list of
// free rectangles (guillotine packing). Pure bookkeeping in pixels, no GL. A freed box goes back
// to its page's free list (merged with a free neighbour that shares a whole edge), and a page
// with nothing left on it is whole again.
#pragma once
#include <cstddef>
#include <vector>

namespace kapur {

struct AtlasBox {
    int page = -1;  // index into the packer's pages
    int x = 0, y = 0, width = 0, height = 0;  // pixels, origin at the page's top-left
};

class AtlasPacker {
public:
    explicit AtlasPacker(int pageSide) : side_(pageSide) {}

    int pageSide() const { return side_; }
    int pageCount() const { return int(pages_.size()); }
    // Boxes placed on the page and not freed yet.
    int boxesOn(int page) const { return pages_[size_t(page)].boxes; }

    // A box of width x height on an existing page (the tightest free rectangle of all pages);
    // page -1 when none has room.
    AtlasBox place(int width, int height);
    // The same on one page only (the tightest of its free rectangles).
    AtlasBox placeOn(int page, int width, int height);
    // Adds an empty page; returns its index.
    int addPage();
    // The box is free again. A page left with no boxes becomes one free rectangle.
    void release(const AtlasBox& box);
    // The page is one free rectangle again (its boxes are forgotten).
    void emptyPage(int page);
    // Forgets every page.
    void clear() { pages_.clear(); }

private:
    struct Rect {
        int x, y, width, height;
    };
    struct Page {
        std::vector<Rect> free;
        int boxes = 0;
    };
    void addFree(Page& page, Rect rect);
    AtlasBox placeAmong(int firstPage, int lastPage, int width, int height);

    int side_;
    std::vector<Page> pages_;
};

}  // namespace kapur
