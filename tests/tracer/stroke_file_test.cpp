// The stroke-file reader: each drawing command lands where the generator draws it, guides are
// numbered as the file says, and broken files are refused with the line that broke them.
#include <gtest/gtest.h>

#include <cmath>

#include "StrokeFile.h"

namespace {

using tracer::StrokeSet;

// Feeds short stroke-file texts to tracer::parseStrokes and checks the points, guide numbers and
// errors that come back. The tests of good input go through this helper, which turns a refusal
// into a test failure showing the parser's message and still returns the set. The tests of bad
// input call the parser or the loader directly, because there the false result and the error text
// are what is checked.
StrokeSet parseOk(const std::string& text) {
    StrokeSet set;
    std::string error;
    EXPECT_TRUE(tracer::parseStrokes(text, set, error)) << error;
    return set;
}

void expectNear(kapur::Vec2 actual, float x, float y) {
    EXPECT_NEAR(actual.x, x, 1e-3) << "x";
    EXPECT_NEAR(actual.y, y, 1e-3) << "y";
}

TEST(StrokeFile, EachCommandStartsAndEndsWhereItSays) {
    struct Case {
        const char* commands;
        float startX, startY, endX, endY;
    };
    // An arc gives its centre, its two radii and its start and end angles in degrees. For centre
    // 100 100 and radii 10 20, angle 0 is (110, 100) and angle 90 is (100, 120); a falling angle
    // runs clockwise.
    const Case cases[] = {
        {"from 1 2\nline 10 20", 1, 2, 10, 20},
        {"from 0 0\ncurve 0 10 10 10 10 0", 0, 0, 10, 0},
        {"from 0 0\nthrough 5 5 10 0 15 5", 0, 0, 15, 5},
        {"arc 100 100 10 20 0 90", 110, 100, 100, 120},     // anticlockwise quarter
        {"arc 100 100 10 20 90 -90", 100, 120, 100, 80},    // clockwise half
        {"from 5 5", 5, 5, 5, 5},                           // a dot
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commands);
        const StrokeSet set = parseOk(std::string("char 1 X\nstroke\n") + c.commands + "\n");
        ASSERT_EQ(set.characters.size(), 1u);
        const auto& points = set.characters[0].strokes.at(0).points;
        ASSERT_FALSE(points.empty());
        expectNear(points.front(), c.startX, c.startY);
        expectNear(points.back(), c.endX, c.endY);
    }
}

TEST(StrokeFile, SmoothCurvePassesThroughItsPoints) {
    const StrokeSet set = parseOk("char 1 S\nstroke\nfrom 0 0\nthrough 30 40 60 0 90 40\n");
    const auto& points = set.characters[0].strokes[0].points;
    // The curve is stored as sampled points, so passing through a given point means that one
    // sample lands on it within the tolerance.
    for (kapur::Vec2 wanted : {kapur::Vec2{30, 40}, kapur::Vec2{60, 0}}) {
        bool found = false;
        for (kapur::Vec2 p : points) found = found || (std::fabs(p.x - wanted.x) < 1e-3 && std::fabs(p.y - wanted.y) < 1e-3);
        EXPECT_TRUE(found) << wanted.x << "," << wanted.y;
    }
}

TEST(StrokeFile, ArcAfterALineDoesNotRepeatTheJoint) {
    // The line ends at (5, 10), and the arc starts there too: centre (5, 0), radius 10, angle 90.
    // A second copy would leave a segment of no length.
    const StrokeSet set = parseOk("char 1 D\nstroke\nfrom 0 10\nline 5 10\narc 5 0 10 10 90 -90\n");
    const auto& points = set.characters[0].strokes[0].points;
    for (size_t i = 1; i < points.size(); ++i) {
        EXPECT_FALSE(points[i] == points[i - 1]) << "point " << i;
    }
}

TEST(StrokeFile, GuidesAreNumberedByStrokeUnlessTheFileSaysOtherwise) {
    const StrokeSet set = parseOk(
        "origin 722 384\n"
        "char 9 i\n"
        "stroke\nfrom 0 0\nline 0 10\n"
        "stroke noguide\nfrom 0 20\n"
        "char 23 w\n"
        "stroke guide 2 at 560 360\nfrom 0 0\nline 1 1\n"
        "stroke guide 1\nfrom 0 0\nline 1 1\n");
    expectNear(set.origin, 722, 384);
    const auto* i = set.find(9);
    const auto* w = set.find(23);
    ASSERT_TRUE(i && w);
    // Guide 0 means that the stroke has none. File order need not be guide order: the first stroke
    // of w has guide 2.
    EXPECT_EQ(i->strokes[0].guide, 1);
    EXPECT_EQ(i->strokes[1].guide, 0);
    EXPECT_EQ(w->strokes[0].guide, 2);
    EXPECT_TRUE(w->strokes[0].guidePlaced);
    expectNear(w->strokes[0].guidePosition, 560, 360);
    EXPECT_EQ(w->strokes[1].guide, 1);
    EXPECT_FALSE(w->strokes[1].guidePlaced);
    EXPECT_EQ(set.find(1), nullptr);
}

TEST(StrokeFile, BrokenFilesAreRefusedWithTheirLine) {
    struct Case {
        const char* text;
        const char* errorStart;
    };
    const Case cases[] = {
        {"stroke\n", "line 1:"},                             // stroke outside a char
        {"char 1 A\nline 1 2\n", "line 2:"},                 // drawing outside a stroke
        {"char 1 A\nstroke\nline 1 2\n", "line 3:"},         // line before from
        {"char 1 A\nstroke\nfrom 1\n", "line 3:"},           // too few numbers
        {"char 1 A\nstroke\nfrom 1 x\n", "line 3:"},         // not a number
        {"char 1 A\nstroke\nfrom 0 0\nthrough 1 2 3\n", "line 4:"},
        {"char 1 A\nstroke\nfrom 0 0\nwiggle 1 2\n", "line 4:"},
        {"char 1 A\nstroke guide\n", "line 2:"},
        {"char A\n", "line 1:"},
        {"char 1 A\nstroke\n", "line 0:"},                   // a stroke with no points
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        StrokeSet set;
        // Filled beforehand so that the last check shows a refused file clears what the set held,
        // not just that nothing was added.
        set.characters.resize(3);
        std::string error;
        EXPECT_FALSE(tracer::parseStrokes(c.text, set, error));
        EXPECT_EQ(error.rfind(c.errorStart, 0), 0u) << error;
        EXPECT_TRUE(set.characters.empty());
    }
}

TEST(StrokeFile, CommentsAndBlankLinesAreIgnored) {
    const StrokeSet set = parseOk("# letters\n\nchar 1 A   # the first\n  stroke\n  from 1 2 # start\n");
    ASSERT_EQ(set.characters.size(), 1u);
    // The blanks before the trailing # are dropped with the comment, so the name is exactly A.
    EXPECT_EQ(set.characters[0].name, "A");
    EXPECT_EQ(set.characters[0].strokes[0].points.size(), 1u);
}

TEST(StrokeFile, MissingFileIsAnError) {
    StrokeSet set;
    std::string error;
    EXPECT_FALSE(tracer::loadStrokeFile("/nonexistent/none.strokes", set, error));
    EXPECT_NE(error.find("cannot open"), std::string::npos);
}

}  // namespace
