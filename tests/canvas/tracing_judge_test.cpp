// The tracing rules on plain data: the mask test on tiny synthetic masks, and whole characters
// traced sample by sample through TracingJudge.
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "ImageHandle.h"
#include "TracingJudge.h"

namespace {

using kapur::Image;
using kapur::Rect;
using kapur::Vec2;

// A mask of `width` x `height` pixels; `opaque` lists "row,column" pairs (row 0 = top row).
Image makeMask(int width, int height, std::vector<std::pair<int, int>> opaque) {
    Image mask;
    mask.width = width;
    mask.height = height;
    // Four bytes per pixel, all zero, so a pixel missing from the list stays fully transparent.
    mask.pixels.assign(size_t(width) * height * 4, 0);
    for (auto [row, column] : opaque) {
        // The pairs are not checked against the size, so each must lie inside the mask. In a mask
        // 4 wide, {1, 0} gives (1 * 4 + 0) * 4 = byte 16.
        uint8_t* p = &mask.pixels[(size_t(row) * width + column) * 4];
        p[0] = p[1] = p[2] = 0;  // black, premultiplied
        p[3] = 255;
    }
    return mask;
}

// 4 x 3 mask: the top row is opaque in column 1 only, column 0 is opaque in the middle row only.
//   row 0 (top)    . X . .
//   row 1          X . . .
//   row 2 (bottom) . . . .
Image cornerMask() { return makeMask(4, 3, {{0, 1}, {1, 0}}); }

// The point is in the mask's own space, where y grows upward from the bottom edge, while image
// rows count downward from the top.
struct MaskCase {
    const char* what;
    Vec2 point;
    bool onInk;
};

TEST(MaskTest, ReadsTheFlippedRowAndWrapsTheFarBorders) {
    const Image mask = cornerMask();
    // Comparisons such as x < 0 or x > width are false for NaN, so a check that merely rejects
    // those would let it through to the pixel index.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const MaskCase cases[] = {
        {"top row, column 1", {1.5f, 2.5f}, true},
        {"top border reads the top row", {1.5f, 3.0f}, true},
        {"bottom border reads the top row", {1.5f, 0.0f}, true},
        {"just above the bottom border reads the bottom row", {1.5f, 0.01f}, false},
        {"middle row, column 0", {0.5f, 1.5f}, true},
        {"left border is column 0", {0.0f, 1.5f}, true},
        {"right border reads column 0", {4.0f, 1.5f}, true},
        {"just left of the right border reads column 3", {3.99f, 1.5f}, false},
        {"bottom-right corner reads the top row, column 0", {4.0f, 0.0f}, false},
        {"left of the mask", {-0.01f, 1.5f}, false},
        {"right of the mask", {4.01f, 1.5f}, false},
        {"above the mask", {1.5f, 3.01f}, false},
        {"below the mask", {1.5f, -0.01f}, false},
        {"not a number", {nan, 1.5f}, false},
    };
    for (const MaskCase& c : cases) {
        EXPECT_EQ(tapsOnNonTransparent(mask, c.point), c.onInk) << c.what;
    }
}

TEST(MaskTest, BrokenMasksAreNeverRead) {
    // Each of these stands for a blank image that was missing or came out short; with ASan on,
    // any read past the pixel data fails the test.
    Image none;  // 0 x 0
    Image noPixels;
    noPixels.width = 4;
    noPixels.height = 3;
    // The one opaque pixel sits at byte (2 * 4 + 3) * 4 = 44 of 48. After the cut the mask still
    // claims 4 x 3, so width and height no longer tell which reads are allowed.
    Image shortPixels = makeMask(4, 3, {{2, 3}});
    shortPixels.pixels.resize(8);  // two (transparent) pixels of the twelve
    // Here the pixel data is complete but the width is 0, which a column wrap by remainder would
    // divide by.
    Image zeroWidth = cornerMask();
    zeroWidth.width = 0;

    for (const Image* mask : {&none, &noPixels, &shortPixels, &zeroWidth}) {
        // On the short mask (1.5, 2.5) means byte 4, still inside the 8 bytes left, while (3.5,
        // 0.5) means byte 44, past the end. The other two points are corners, where the wrapping
        // applies.
        for (Vec2 p : {Vec2{0, 0}, Vec2{1.5f, 2.5f}, Vec2{3.5f, 0.5f}, Vec2{4, 3}}) {
            EXPECT_FALSE(tapsOnNonTransparent(*mask, p)) << p.x << "," << p.y;
        }
    }
}

// One byte that is set makes a pixel count as ink, so alpha alone does not decide: redOnly has
// alpha 0 and is still not transparent.
TEST(MaskTest, OnlyFourZeroBytesAreTransparent) {
    const uint8_t clear[4] = {0, 0, 0, 0};
    const uint8_t faintAlpha[4] = {0, 0, 0, 1};
    const uint8_t redOnly[4] = {1, 0, 0, 0};
    EXPECT_TRUE(isZeroPixel(clear));
    EXPECT_FALSE(isZeroPixel(faintAlpha));
    EXPECT_FALSE(isZeroPixel(redOnly));
}

TEST(ImageHandleTest, KeepsTheNewImageAndReleasesTheOld) {
    ImageHandle handle;
    EXPECT_FALSE(handle);
    EXPECT_TRUE((*handle).empty()) << "an empty handle yields no image";

    handle = cornerMask();
    // Copying a handle shares the image instead of duplicating it, hence the count of 2.
    ImageHandle sharer = handle;
    EXPECT_EQ(handle.useCount(), 2);
    EXPECT_EQ(handle->width, 4);

    // Assigning a new image gives up this handle's share alone. The 4 x 3 mask lives on through
    // sharer.
    handle = makeMask(2, 2, {});
    EXPECT_EQ(handle->width, 2);
    EXPECT_EQ(sharer.useCount(), 1) << "the old image is now held by its other handle only";
    EXPECT_EQ(sharer->width, 4);
}

// The letter A as the uppercase scene lays it out.
CharacterRecord letterA() {
    CharacterRecord a{};
    a.strokeCount = 3;
    a.checkpointCounts[0] = 3;
    a.checkpointCounts[1] = 3;
    a.checkpointCounts[2] = 1;
    // Rectangles are x, y, width, height, so this one spans (412, 522)-(502, 582) and already
    // holds the start marker (453, 551). The third stroke differs: its marker at x = 450 lies left
    // of its checkpoint, which begins at x = 467.
    a.checkpoints[0][0] = {412, 522, 90, 60};
    a.checkpoints[0][1] = {379, 373, 90, 60};
    a.checkpoints[0][2] = {356, 192, 90, 60};
    a.checkpoints[1][0] = {495, 525, 90, 60};
    a.checkpoints[1][1] = {539, 381, 90, 60};
    a.checkpoints[1][2] = {592, 186, 90, 60};
    a.checkpoints[2][0] = {467, 308, 70, 90};
    a.startMarkers[0] = {453, 551};
    a.startMarkers[1] = {523, 547};
    a.startMarkers[2] = {450, 342};
    a.guideCount = 3;
    return a;
}

Vec2 centre(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

// A judge with letter A set up over a letter image whose box is (312, 184)-(712, 584); its
// mask is opaque everywhere except one transparent pixel column at x = 500 (letter-space
// x = 188), which lies between the checkpoints of A.
struct TracedA : ::testing::Test {
    const Rect panel{112, 84, 800, 600};
    const Rect letterBox{312, 184, 400, 400};
    Image mask = makeMask(400, 400, {});
    TracingJudge judge;

    void SetUp() override {
        for (int row = 0; row < 400; ++row) {
            for (int column = 0; column < 400; ++column) {
                // Column 188 covers design x from 312 + 188 = 500 up to 501.
                if (column == 188) continue;
                mask.pixels[(size_t(row) * 400 + column) * 4 + 3] = 255;
            }
        }
        judge.start(letterA());
    }

    // One touch: begins at the first point, moves through the rest, ends.
    StrokeEnd stroke(const std::vector<Vec2>& points) {
        // A refused touch gets no samples but still reaches touchEnded(), because the judge counts
        // touch ends, not accepted touches.
        if (judge.touchBegan(points.front(), panel)) {
            for (Vec2 p : points) {
                // The sample goes in twice: as a design point for the box and the checkpoints, and
                // relative to the box's corner for the mask.
                if (judge.touching()) judge.sample(p, letterBox, p - Vec2{letterBox.x, letterBox.y}, mask);
            }
        }
        return judge.touchEnded();
    }
    // Reads the judge's current record, so judge.start() must have run before.
    std::vector<Vec2> throughCheckpoints(int s) {
        std::vector<Vec2> points{judge.record().startMarkers[s]};
        for (int c = 0; c < judge.record().checkpointCounts[s]; ++c) {
            points.push_back(centre(judge.record().checkpoints[s][c]));
        }
        return points;
    }
    std::vector<Vec2> reversed(std::vector<Vec2> points) { return {points.rbegin(), points.rend()}; }
};

TEST_F(TracedA, CheckpointsInOrderOnInkAreRight) {
    EXPECT_EQ(stroke(throughCheckpoints(0)), StrokeEnd::NextStroke);
    EXPECT_EQ(stroke(throughCheckpoints(1)), StrokeEnd::NextStroke);
    // This stroke jumps from x = 450 to x = 502, right over the transparent column, and is still
    // right: the judge tests the sampled points, not the line between them.
    EXPECT_EQ(stroke(throughCheckpoints(2)), StrokeEnd::Right);
}

struct CharacterCase {
    const char* what;
    int wrongStroke;  // which stroke (0-based) is traced badly; the others are traced right
    std::vector<Vec2> (*bad)(TracedA&, int stroke);
    int checkpointsPassed;  // by the bad stroke
};

TEST_F(TracedA, ABadStrokeWaitsForTheLastStrokeAndMakesItWrong) {
    const CharacterCase cases[] = {
        {"reversed checkpoints pass only the first",
         0, [](TracedA& t, int s) { return t.reversed(t.throughCheckpoints(s)); }, 1},
        {"a later checkpoint touched first does not count",
         1, [](TracedA& t, int s) {
             const CharacterRecord& r = t.judge.record();
             // Checkpoint 0 is due first, so the sample on 1 does nothing, 0 counts, and the
             // sample on 2 comes while 1 is still due.
             return std::vector<Vec2>{centre(r.checkpoints[s][1]), centre(r.checkpoints[s][0]),
                                      centre(r.checkpoints[s][2])};
         }, 1},
        {"a touch beginning off the panel draws nothing but counts as a stroke",
         0, [](TracedA& t, int s) {
             std::vector<Vec2> points = t.throughCheckpoints(s);
             // The panel begins at (112, 84), so touchBegan() refuses this point and the good
             // points after it are not sampled.
             points.insert(points.begin(), Vec2{50, 50});
             return points;
         }, 0},
        {"all checkpoints but one sample on a transparent pixel",
         1, [](TracedA& t, int s) {
             std::vector<Vec2> points = t.throughCheckpoints(s);
             // Goes in after the marker and the first centre. In letter space it is (188.5, 216),
             // on the transparent column; the checkpoints after it still count, so the stroke
             // reaches 3 and is wrong all the same.
             points.insert(points.begin() + 2, Vec2{500.5f, 400});
             return points;
         }, 3},
        {"the last checkpoint missed", 2, [](TracedA&, int) { return std::vector<Vec2>{{450, 342}, {440, 342}}; }, 0},
    };
    for (const CharacterCase& c : cases) {
        judge.start(letterA());
        for (int s = 0; s < 3; ++s) {
            const bool last = s == 2;
            if (s != c.wrongStroke) {
                // With an earlier stroke spoiled, even a well traced last stroke returns Wrong,
                // while strokes before the last give no hint of the verdict.
                EXPECT_EQ(stroke(throughCheckpoints(s)), last ? StrokeEnd::Wrong : StrokeEnd::NextStroke) << c.what;
                continue;
            }
            const std::vector<Vec2> points = c.bad(*this, s);
            // The touch is written out instead of calling stroke(), because the checkpoint count
            // has to be read before touchEnded() closes the stroke.
            if (judge.touchBegan(points.front(), panel)) {
                for (Vec2 p : points) judge.sample(p, letterBox, p - Vec2{letterBox.x, letterBox.y}, mask);
            }
            EXPECT_EQ(judge.checkpointIndex(), c.checkpointsPassed) << c.what;
            EXPECT_EQ(judge.touchEnded(), last ? StrokeEnd::Wrong : StrokeEnd::NextStroke) << c.what;
        }
        EXPECT_TRUE(judge.wrong()) << c.what;
    }
}

TEST_F(TracedA, SamplesOutsideTheLetterBoxAreNeverJudged) {
    // Off the letter box, over the transparent column and beyond the mask's own size.
    EXPECT_TRUE(judge.touchBegan({453, 551}, panel));
    // Relative to the box the first point is (188.5, 416), above a mask 400 high.
    // tapsOnNonTransparent() answers false there, just as on a transparent pixel, so it is the box
    // that must keep such samples from counting as wrong.
    for (Vec2 p : {Vec2{500.5f, 600}, Vec2{800, 300}, Vec2{1000, 700}, Vec2{-20, 10}}) {
        judge.sample(p, letterBox, p - Vec2{letterBox.x, letterBox.y}, mask);
    }
    EXPECT_FALSE(judge.wrong());
}

TEST_F(TracedA, AMissingMaskJudgesNothingButCheckpointsStillCount) {
    // The mask test answers false for an empty image too, so the judge has to tell "no mask" from
    // "off the ink".
    mask = Image{};
    EXPECT_EQ(stroke(throughCheckpoints(0)), StrokeEnd::NextStroke);
    EXPECT_EQ(stroke(throughCheckpoints(1)), StrokeEnd::NextStroke);
    EXPECT_EQ(stroke(throughCheckpoints(2)), StrokeEnd::Right);
}

TEST_F(TracedA, CheckpointBordersCountAsInside) {
    const Rect first = judge.record().checkpoints[0][0];
    const Rect second = judge.record().checkpoints[0][1];
    const Rect third = judge.record().checkpoints[0][2];
    ASSERT_TRUE(judge.touchBegan({first.x, first.y}, panel));
    // The letter-space point stays at {0, 0}, an opaque corner of the mask, so the design point
    // alone decides these results. The return value says whether the sample passed a checkpoint.
    EXPECT_TRUE(judge.sample({first.x, first.y}, letterBox, {0, 0}, mask)) << "lower-left corner";
    EXPECT_TRUE(judge.sample({second.x + second.width, second.y + second.height}, letterBox, {0, 0}, mask))
        << "upper-right corner";
    EXPECT_FALSE(judge.sample({third.x - 0.01f, third.y}, letterBox, {0, 0}, mask)) << "just outside";
}

TEST_F(TracedA, OneSamplePassesOneCheckpointEvenWhereTheyOverlap) {
    CharacterRecord overlapping = letterA();
    overlapping.checkpoints[0][1] = overlapping.checkpoints[0][0];
    judge.start(overlapping);
    ASSERT_TRUE(judge.touchBegan(centre(overlapping.checkpoints[0][0]), panel));
    // touchBegan() at this very point has passed nothing yet; the first sample takes the index to
    // 1, and the next due checkpoint needs a sample of its own.
    judge.sample(centre(overlapping.checkpoints[0][0]), letterBox, {0, 0}, mask);
    EXPECT_EQ(judge.checkpointIndex(), 1);
    judge.sample(centre(overlapping.checkpoints[0][0]), letterBox, {0, 0}, mask);
    EXPECT_EQ(judge.checkpointIndex(), 2);
}

TEST_F(TracedA, ExactlyOneTouchEndPerStrokeThenNothing) {
    // Three touch ends give the verdict whatever the strokes were; the ones after it (the
    // feedback is playing) change nothing.
    EXPECT_EQ(judge.touchEnded(), StrokeEnd::NextStroke);
    EXPECT_EQ(judge.touchEnded(), StrokeEnd::NextStroke);
    EXPECT_EQ(judge.touchEnded(), StrokeEnd::Wrong);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(judge.touchEnded(), StrokeEnd::Ignored);
    EXPECT_EQ(judge.strokeIndex(), 3);
}

TEST_F(TracedA, StartingAgainMidCharacterResetsTheState) {
    std::vector<Vec2> bad = reversed(throughCheckpoints(0));
    stroke(bad);
    // Leaves every value checked below away from its start: one stroke is done, one checkpoint of
    // the next is passed, and the reversed stroke has already set wrong.
    ASSERT_TRUE(judge.touchBegan(centre(judge.record().checkpoints[1][0]), panel));
    judge.sample(centre(judge.record().checkpoints[1][0]), letterBox, {0, 0}, mask);
    ASSERT_TRUE(judge.wrong());

    judge.start(letterA());
    EXPECT_FALSE(judge.wrong());
    EXPECT_EQ(judge.strokeIndex(), 0);
    EXPECT_EQ(judge.checkpointIndex(), 0);
}

TEST(TracingJudgeTest, NoCharacterYetIgnoresTouchEnds) {
    TracingJudge judge;
    // With no record the stroke count is 0, so there is no last stroke to give a verdict on.
    EXPECT_EQ(judge.touchEnded(), StrokeEnd::Ignored);
    EXPECT_EQ(judge.strokeIndex(), 0);
}

TEST(TracingJudgeTest, OversizedCountsAreCutToTheStorage) {
    // A broken table entry must not make the judge read past the record's fixed arrays.
    CharacterRecord broken{};
    broken.strokeCount = 40;
    broken.guideCount = -3;
    for (int& count : broken.checkpointCounts) count = 99;
    TracingJudge judge;
    judge.start(broken);
    EXPECT_EQ(judge.record().strokeCount, 4);
    EXPECT_EQ(judge.record().guideCount, 0);
    // Entry 5 lies beyond the four strokes kept, so this shows that the counts of unused strokes
    // are cut as well.
    EXPECT_EQ(judge.record().checkpointCounts[5], 6);
    judge.touchBegan({0, 0}, {0, 0, 10, 10});
    // The zeroed checkpoints are single points at (0, 0), and borders count as inside, so each
    // sample passes one. After six the other four samples must leave the index alone.
    for (int i = 0; i < 10; ++i) judge.sample({0, 0}, {}, {}, Image{});
    EXPECT_EQ(judge.checkpointIndex(), 6);
}

}  // namespace
