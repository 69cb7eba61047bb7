// What a frame drawn over an earlier one must redraw: boxes of damage merged and kept apart,
// frames compared quad by quad and texel by texel, and quads cut to a box.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "frame_damage.h"

namespace kapur::testing {
namespace {

// True only when one box alone contains the whole of `inner`; an area covered by two boxes
// together does not count.
bool someBoxHolds(const DamageBoxes& boxes, const PixelBox& inner) {
    for (int i = 0; i < boxes.count; ++i) {
        if (holds(boxes.boxes[i], inner)) return true;
    }
    return false;
}

TEST(DamageBoxes, NeighboursMergeAndFarApartStayApart) {
    struct Case {
        const char* what;
        std::vector<PixelBox> added;
        int count;
        // Checked next to the count, because the right number of boxes could still cover too much
        // or too little.
        long long area;
    };
    // In the joining case the third box spans x 40 to 310 and overlaps both others by 10. The
    // three areas sum to 18500, but the merged box from 0 to 350 holds 17500. The cross keeps
    // 50000 pixels in three boxes, where one box round it would take 300 x 300 = 90000.
    const Case cases[] = {
        {"empty boxes add nothing", {{5, 5, 0, 10}, {5, 5, 10, -1}}, 0, 0},
        {"a box inside another", {{0, 0, 100, 100}, {10, 10, 5, 5}}, 1, 10000},
        {"side by side", {{0, 0, 100, 100}, {100, 0, 100, 100}}, 1, 20000},
        {"two corners of the screen", {{0, 0, 50, 50}, {900, 700, 50, 50}}, 2, 5000},
        {"a third box joining two apart", {{0, 0, 50, 50}, {300, 0, 50, 50}, {40, 0, 270, 50}}, 1, 350 * 50},
        // A cross: the box round both wastes four corners, so the second is cut round the first.
        {"a cross", {{0, 100, 300, 100}, {100, 0, 100, 300}}, 3, 300 * 100 + 2 * 100 * 100},
    };
    for (const Case& c : cases) {
        DamageBoxes boxes;
        for (const PixelBox& box : c.added) boxes.add(box);
        EXPECT_EQ(boxes.count, c.count) << c.what;
        EXPECT_EQ(boxes.area(), c.area) << c.what;
    }
}

void expectNoOverlap(const DamageBoxes& boxes) {
    for (int a = 0; a < boxes.count; ++a) {
        // Starting at a + 1 visits each pair once and never sets a box against itself, which would
        // count as an overlap.
        for (int b = a + 1; b < boxes.count; ++b) {
            EXPECT_TRUE(isEmpty(intersect(boxes.boxes[a], boxes.boxes[b]))) << "boxes " << a << " and " << b;
        }
    }
}

TEST(DamageBoxes, ConfettiBeyondTheMostBoxesIsMergedAndNothingIsLost) {
    DamageBoxes boxes;
    std::vector<PixelBox> confetti;
    // The steps scatter the pieces without a random source, so each run adds the same ones: piece
    // 3 lands at x = 1011 % 1000 = 11, y = 633.
    for (int i = 0; i < 60; ++i) confetti.push_back(PixelBox{(i * 337) % 1000, (i * 211) % 740, 12, 8});
    for (const PixelBox& piece : confetti) boxes.add(piece);
    EXPECT_LE(boxes.count, DamageBoxes::kMostBoxes);
    // Each piece has to lie whole inside a single box, so merging may enlarge boxes but not split
    // a piece between them.
    for (const PixelBox& piece : confetti) EXPECT_TRUE(someBoxHolds(boxes, piece)) << piece.x << ", " << piece.y;
    expectNoOverlap(boxes);
}

// A ring of icons turning: each frame's boxes overlap the last's, none is drawn twice.
TEST(DamageBoxes, OverlappingChangesAreCutApartAndCoverEveryPixel) {
    DamageBoxes boxes;
    std::vector<PixelBox> icons;
    // Forty steps of 0.45 radians go round the ring almost three times, so later icons land on
    // earlier ones. Icon 14, at 6.3 radians, sits at (599, 303), nearly on top of icon 0 at (600,
    // 300).
    for (int i = 0; i < 40; ++i) {
        const double turn = i * 0.45;
        icons.push_back(PixelBox{int(400 + 200 * std::cos(turn)), int(300 + 200 * std::sin(turn)), 90 + i % 7, 80});
    }
    for (const PixelBox& icon : icons) boxes.add(icon);
    EXPECT_LE(boxes.count, DamageBoxes::kMostBoxes);
    expectNoOverlap(boxes);
    // Every pixel of every icon lies in some box.
    for (const PixelBox& icon : icons) {
        for (int y = icon.y; y < icon.y + icon.height; y += 7) {
            for (int x = icon.x; x < icon.x + icon.width; x += 7) {
                // Asks for single pixels because an icon may be cut between several boxes, and
                // then no one box holds all of it. The grid takes a pixel every 7 each way, so
                // rows 0, 7 and on to 77 of an icon 80 high.
                EXPECT_TRUE(someBoxHolds(boxes, PixelBox{x, y, 1, 1})) << x << ", " << y;
            }
        }
    }
}

// Alpha fills all four colour channels, which gives premultiplied white at that opacity.
Vertex at(float x, float y, float u, float v, uint8_t alpha = 255) { return {x, y, u, v, alpha, alpha, alpha, alpha}; }

// A quad from (x, y), w x h design points, its whole texture of tw x th texels, upright.
DrawnQuad sprite(GLuint texture, float x, float y, float w, float h, int tw, int th) {
    DrawnQuad quad;
    quad.texture = texture;
    quad.textureWidth = tw;
    quad.textureHeight = th;
    // Corners run from the lowest x and y along x first, then up, so v[0] and v[2] are opposite.
    // The cutting test below lists its corners in the same order.
    quad.v[0] = at(x, y, 0, 0);
    quad.v[1] = at(x + w, y, 1, 0);
    quad.v[2] = at(x + w, y + h, 1, 1);
    quad.v[3] = at(x, y + h, 0, 1);
    return quad;
}

// Plain numbers serve as texture names, since these tests create no GL textures.
constexpr GLuint kBackground = 1, kBall = 2, kInk = 3;
// The framebuffer has the design's size, so a design point is one pixel and expected boxes can
// repeat the sprites' own coordinates.
constexpr int kWidth = 1024, kHeight = 768;
const Size kDesign{1024, 768};

// The order matters to the tests: they replace or erase the ball by its index 1, and the ink
// covers the whole screen above it.
std::vector<DrawnQuad> firstFrame() {
    DrawnQuad background = sprite(kBackground, 0, 0, 1024, 768, 1024, 768);
    background.opaque = true;
    return {background, sprite(kBall, 100, 100, 50, 50, 50, 50), sprite(kInk, 0, 0, 1024, 768, 1024, 768)};
}

// Compares `next` with the first frame after it was drawn and kept.
Redraw afterFirst(std::vector<DrawnQuad> next, int targetAge = 1, void (*between)(FrameDamage&) = nullptr) {
    FrameDamage damage;
    std::vector<DrawnQuad> first = firstFrame();
    // Only sets up the history, so its result is ignored; the frame counts as drawn once `keep`
    // has recorded it.
    damage.compare(first, false, kWidth, kHeight, kDesign, 0, 0);
    damage.keep(first);
    // Runs after `keep`, so a texture change or a `forget` falls between the two frames being
    // compared.
    if (between) between(damage);
    return damage.compare(next, false, kWidth, kHeight, kDesign, 0, targetAge);
}

TEST(FrameDamage, RedrawsWhatMovedCameOrChanged) {
    struct Case {
        const char* what;
        std::vector<DrawnQuad> next;
        // How many frames ago the target was drawn: 1 means it holds the frame just before, 0 that
        // its content is unknown.
        int targetAge;
        void (*between)(FrameDamage&);
        Redraw::Kind kind;
        std::vector<PixelBox> held;  // boxes the redraw must cover
        long long mostPixels;        // and at most this many pixels
    };
    std::vector<DrawnQuad> moved = firstFrame();
    moved[1] = sprite(kBall, 600, 400, 50, 50, 50, 50);
    std::vector<DrawnQuad> added = firstFrame();
    // Goes in below the ink, which moves from index 2 to 3. The ink must not count as changed for
    // that, or the redraw would be the whole screen instead of at most 22 x 22 pixels.
    added.insert(added.begin() + 2, sprite(kBall, 300, 300, 20, 20, 50, 50));
    std::vector<DrawnQuad> removed = firstFrame();
    removed.erase(removed.begin() + 1);
    // The limits leave a small margin round each change: 52 x 52 is a 50-pixel ball with one pixel
    // more on each side, and 16 x 16 gives the 10-pixel dots three.
    const Case cases[] = {
        {"the same frame", firstFrame(), 1, nullptr, Redraw::Nothing, {}, 0},
        {"the ball moved far", moved, 1, nullptr, Redraw::Boxes, {{100, 100, 50, 50}, {600, 400, 50, 50}}, 2 * 52 * 52},
        {"a ball came", added, 1, nullptr, Redraw::Boxes, {{300, 300, 20, 20}}, 22 * 22},
        {"the ball went", removed, 1, nullptr, Redraw::Boxes, {{100, 100, 50, 50}}, 52 * 52},
        {"new dots in the ink", firstFrame(), 1,
         [](FrameDamage& d) {
             // This box is in texels. The ink's 1024 x 768 texels cover as many pixels, so it
             // lands on the screen at the same place.
             const PixelBox dots{500, 300, 10, 10};
             d.textureChanged(kInk, &dots);
         },
         Redraw::Boxes, {{500, 300, 10, 10}}, 16 * 16},
        {"the ball's image uploaded again", firstFrame(), 1, [](FrameDamage& d) { d.textureChanged(kBall, nullptr); },
         Redraw::Boxes, {{100, 100, 50, 50}}, 52 * 52},
        {"a texture no quad samples", firstFrame(), 1, [](FrameDamage& d) { d.textureChanged(99, nullptr); },
         Redraw::Nothing, {}, 0},
        {"a target of unknown age", firstFrame(), 0, nullptr, Redraw::Whole, {}, kWidth * kHeight},
        {"a target older than the frames known", firstFrame(), 3, nullptr, Redraw::Whole, {}, kWidth * kHeight},
        {"forgotten", firstFrame(), 1, [](FrameDamage& d) { d.forget(); }, Redraw::Whole, {}, kWidth * kHeight},
    };
    for (const Case& c : cases) {
        const Redraw redraw = afterFirst(c.next, c.targetAge, c.between);
        EXPECT_EQ(redraw.kind, c.kind) << c.what;
        for (const PixelBox& box : c.held) EXPECT_TRUE(someBoxHolds(redraw.boxes, box)) << c.what;
        // The upper limit is what fails a redraw that covers the held boxes by simply drawing
        // everything.
        EXPECT_LE(redraw.pixels(kWidth, kHeight), c.mostPixels) << c.what;
    }
}

TEST(FrameDamage, AnOlderTargetGetsEveryChangeSinceItsFrame) {
    FrameDamage damage;
    std::vector<DrawnQuad> frame = firstFrame();
    damage.compare(frame, false, kWidth, kHeight, kDesign, 0, 0);
    damage.keep(frame);
    // Built afresh, so the test does not depend on what `keep` leaves in the list it was given.
    frame = firstFrame();
    frame[1] = sprite(kBall, 600, 400, 50, 50, 50, 50);
    damage.compare(frame, false, kWidth, kHeight, kDesign, 0, 1);
    damage.keep(frame);
    // The ball stays where it went: a target two frames old still shows it where it was.
    frame = firstFrame();
    frame[1] = sprite(kBall, 600, 400, 50, 50, 50, 50);
    EXPECT_EQ(damage.compare(frame, false, kWidth, kHeight, kDesign, 0, 1).kind, Redraw::Nothing);
    std::vector<DrawnQuad> same = frame;
    // Asks again about the same new frame, which has not been kept. Two frames back is the first
    // one, so both the ball's old place and its new one need drawing.
    const Redraw twoOld = damage.compare(same, false, kWidth, kHeight, kDesign, 0, 2);
    ASSERT_EQ(twoOld.kind, Redraw::Boxes);
    EXPECT_TRUE(someBoxHolds(twoOld.boxes, {100, 100, 50, 50}));
    EXPECT_TRUE(someBoxHolds(twoOld.boxes, {600, 400, 50, 50}));
}

TEST(FrameDamage, ANewSizeOrTargetOrClearIsDrawnWhole) {
    struct Case {
        const char* what;
        int width, height;
        GLint framebuffer;
        bool cleared;
    };
    // Each case changes one thing while the quads stay the same and the target is one frame old,
    // which would otherwise give `Nothing`.
    const Case cases[] = {
        {"a wider framebuffer", 1280, 768, 0, false},
        {"another framebuffer", kWidth, kHeight, 7, false},
        {"the clear shows now", kWidth, kHeight, 0, true},
    };
    for (const Case& c : cases) {
        FrameDamage damage;
        std::vector<DrawnQuad> frame = firstFrame();
        damage.compare(frame, false, kWidth, kHeight, kDesign, 0, 0);
        damage.keep(frame);
        frame = firstFrame();
        EXPECT_EQ(damage.compare(frame, c.cleared, c.width, c.height, kDesign, c.framebuffer, 1).kind, Redraw::Whole)
            << c.what;
    }
}

TEST(CutToBox, OnlyRectanglesThatCutExactly) {
    const PixelBox box{10, 20, 30, 40};
    Vertex cut[4];
    // A 100 x 100 sprite at (0, 0), its texture mirrored left to right: u runs from 1 to 0.
    const Vertex mirrored[4] = {at(0, 0, 1, 0), at(100, 0, 0, 0), at(100, 100, 0, 1), at(0, 100, 1, 1)};
    // Asserted rather than expected, because the corners read below are only filled in when the
    // cut succeeds.
    ASSERT_TRUE(cutToBox(mirrored, box, 1, 1, cut));
    EXPECT_FLOAT_EQ(cut[0].x, 10);
    EXPECT_FLOAT_EQ(cut[0].y, 20);
    EXPECT_FLOAT_EQ(cut[2].x, 40);
    EXPECT_FLOAT_EQ(cut[2].y, 60);
    // With the mirrored texture u is 1 - x / 100, so the box's edges at x = 10 and x = 40 give 0.9
    // and 0.6.
    EXPECT_FLOAT_EQ(cut[0].u, 0.9f);
    EXPECT_FLOAT_EQ(cut[1].u, 0.6f);
    EXPECT_FLOAT_EQ(cut[0].v, 0.2f);
    EXPECT_FLOAT_EQ(cut[2].v, 0.6f);
    // Twice the pixels a design point: the box is half as many points.
    ASSERT_TRUE(cutToBox(mirrored, box, 2, 2, cut));
    // The box's right edge at pixel 40 is design point 20.
    EXPECT_FLOAT_EQ(cut[2].x, 20);

    struct Case {
        const char* what;
        Vertex v[4];
    };
    // In the quarter turn u follows y and v follows x, though the outline is an upright rectangle.
    // In the fading one a corner cut at x = 10 would need a colour between 255 and 0. The last
    // quad starts at 500, far past the box's end at 40.
    const Case refused[] = {
        {"turned", {at(0, 0, 0, 0), at(100, 10, 1, 0), at(90, 110, 1, 1), at(-10, 100, 0, 1)}},
        {"texture turned a quarter", {at(0, 0, 0, 0), at(100, 0, 0, 1), at(100, 100, 1, 1), at(0, 100, 1, 0)}},
        {"fading from corner to corner", {at(0, 0, 0, 0, 255), at(100, 0, 1, 0, 0), at(100, 100, 1, 1, 0),
                                          at(0, 100, 0, 1, 255)}},
        {"away from the box", {at(500, 500, 0, 0), at(600, 500, 1, 0), at(600, 600, 1, 1), at(500, 600, 0, 1)}},
    };
    for (const Case& c : refused) EXPECT_FALSE(cutToBox(c.v, box, 1, 1, cut)) << c.what;
}

}  // namespace
}  // namespace kapur::testing
