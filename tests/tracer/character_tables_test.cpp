// Every record of every character table, traced against the built blank images: a careful child
// is judged right, a child who goes wrong is judged wrong. Also checks that each record sits on
// its art: start markers and checkpoint centres on the letter body, the body inside the panel.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

#include "TracingJudge.h"
#include "autotrace_table.h"
#include "kapur/image.h"

namespace {


// Runs the writing tables through the tracer and compares their records with the pixels of the
// blank and guide images. The fixture turns the table name it is given into a WritingSetup and
// then into a StrokeSet, and the tests start from those two. Where a test needs the art, it builds
// a TracingScene from the table's layout and maps scene points back to image pixels through
// onBody. Images and stroke files are read from the asset directory fixed at build time, so the
// tests depend on the assets being there.
const std::string kAssets = MENULIS_ASSET_DIR;

// Bounds are inclusive and found by table name, so a new table needs a row here or
// RecordsSitOnTheirArtAndInsideThePanel stops at its null check.
struct Limits {
    const char* table;
    float minWidth, maxWidth, minHeight, maxHeight;  // checkpoint rectangles, design points
};
// The sizes each writing scene's rectangles are made in.
const Limits kLimits[] = {
    {"uppercase", 60, 150, 60, 150},
    {"lowercase", 60, 152, 60, 140},
    {"word", 60, 90, 60, 90},
    {"digits", 60, 140, 60, 120},
};

class CharacterTable : public ::testing::TestWithParam<const char*> {
protected:
    // The setup has to come first because it names the stroke file. A fatal failure here keeps
    // gtest from running the test body, so the tests use table_ without checking it again.
    void SetUp() override {
        table_ = findWritingSetup(GetParam());
        ASSERT_NE(table_, nullptr);
        std::string error;
        ASSERT_TRUE(tracer::loadStrokeFile(kAssets + "/strokes/" + table_->strokeFile, strokes_, error))
            << error;
    }

    kapur::Image mask(int n) const { return kapur::decodePngFile(kAssets + "/" + blankImageOf(*table_, n)); }

    // A scene point on the letter body?
    static bool onBody(const tracer::TracingScene& scene, const kapur::Image& m, kapur::Vec2 p) {
        const float s = scene.letterScale;
        // Undoes the scene's placement: take off the letter position, divide by the scale, then
        // move the origin from the image's centre to its corner. At scale 0.75 with a
        // 600-pixel-wide mask, a point 75 to the right of the letter position becomes 75 / 0.75 +
        // 300 = 400.
        const kapur::Vec2 node{(p.x - scene.letterPosition.x) / s + m.width / 2.0f,
                               (p.y - scene.letterPosition.y) / s + m.height / 2.0f};
        return tapsOnNonTransparent(m, node);
    }

    const WritingSetup* table_ = nullptr;
    tracer::StrokeSet strokes_;
};

TEST_P(CharacterTable, EveryCharacterIsJudgedAsAFairTeacherWould) {
    const auto results = tracer::autotraceTable(*table_, strokes_, kAssets);
    // Printed before the assertions, so the whole summary is in the log even when a fatal check
    // ends the loop early.
    const int unfair = tracer::printSummary(std::cout, *table_, results);
    for (const tracer::CharacterResult& r : results) {
        SCOPED_TRACE(std::string(table_->name) + " " + std::to_string(r.number) + " " + r.name);
        ASSERT_EQ(r.problem, "");
        for (int v = 0; v < tracer::kVariantCount; ++v) {
            if (!r.applies[v]) continue;
            EXPECT_EQ(r.verdicts[v].right, tracer::variantShouldBeRight(tracer::kAllVariants[v]))
                << tracer::variantName(tracer::kAllVariants[v]);
        }
        // Every record but a one-stroke letter's can be traced in the wrong order.
        for (int v = 0; v < tracer::kVariantCount; ++v) {
            if (tracer::kAllVariants[v] != tracer::TraceVariant::WrongOrder) continue;
            EXPECT_EQ(r.applies[v], table_->record(r.number).strokeCount > 1);
        }
    }
    EXPECT_EQ(unfair, 0);
}

TEST_P(CharacterTable, RecordsSitOnTheirArtAndInsideThePanel) {
    const Limits* limits = nullptr;
    // Compares text through std::string, since == on the two char pointers would compare
    // addresses. No match leaves limits null.
    for (const Limits& l : kLimits) limits = std::string(l.table) == table_->name ? &l : limits;
    ASSERT_NE(limits, nullptr);
    const tracer::SceneLayout layout = tracer::sceneLayout(*table_);
    for (int n = table_->first; n <= table_->last; ++n) {
        SCOPED_TRACE(std::string(table_->name) + " " + std::to_string(n));
        const CharacterRecord& record = table_->record(n);
        const kapur::Image m = mask(n);
        ASSERT_FALSE(m.empty());
        const tracer::TracingScene scene = tracer::makeTracingScene(layout, kAssets, &m);
        // The counts are fatal checks because the loops below use them as bounds into the record's
        // arrays. There may be fewer guides than strokes, since a stroke can go without one.
        ASSERT_GE(record.strokeCount, 1);
        ASSERT_LE(record.strokeCount, CharacterRecord::kMaxStrokes);
        ASSERT_GE(record.guideCount, 1);
        ASSERT_LE(record.guideCount, record.strokeCount);
        for (int s = 0; s < record.strokeCount; ++s) {
            EXPECT_TRUE(onBody(scene, m, record.startMarkers[s])) << "start marker " << s + 1;
            ASSERT_GE(record.checkpointCounts[s], 1);
            ASSERT_LE(record.checkpointCounts[s], CharacterRecord::kMaxCheckpoints);
            for (int c = 0; c < record.checkpointCounts[s]; ++c) {
                const kapur::Rect& r = record.checkpoints[s][c];
                EXPECT_TRUE(onBody(scene, m, {r.x + r.width / 2, r.y + r.height / 2}))
                    << "checkpoint " << s + 1 << "." << c + 1;
                EXPECT_TRUE(r.width >= limits->minWidth && r.width <= limits->maxWidth &&
                            r.height >= limits->minHeight && r.height <= limits->maxHeight)
                    << "checkpoint " << s + 1 << "." << c + 1 << " is " << r.width << " x " << r.height;
            }
        }
        // The body's extent in scene points: every opaque pixel inside the panel.
        int left = m.width, right = -1, top = m.height, bottom = -1;
        // The bounds start inside out, so the first opaque pixel sets all four, and a right still
        // at -1 means that none was found.
        for (int row = 0; row < m.height; ++row) {
            for (int col = 0; col < m.width; ++col) {
                if (m.pixels[(static_cast<size_t>(row) * m.width + col) * 4 + 3] == 0) continue;
                left = std::min(left, col);
                right = std::max(right, col);
                top = std::min(top, row);
                bottom = std::max(bottom, row);
            }
        }
        ASSERT_GE(right, 0) << "blank image has no body";
        const float s = layout.letterScale;
        const float x0 = layout.letterPosition.x + (left - m.width / 2.0f) * s;
        // A pixel covers the span from its column to the next, hence right + 1. With a
        // 600-pixel-wide image, columns 100 to 499 and scale 0.75, the body runs from 150 left of
        // the letter position to 150 right of it.
        const float x1 = layout.letterPosition.x + (right + 1 - m.width / 2.0f) * s;
        // Rows count downwards and scene y upwards, so the bottom row gives the lower edge y0 and
        // the top row gives y1.
        const float y0 = layout.letterPosition.y + (m.height / 2.0f - bottom - 1) * s;
        const float y1 = layout.letterPosition.y + (m.height / 2.0f - top) * s;
        const kapur::Rect& panel = scene.panelBox;
        EXPECT_TRUE(x0 >= panel.x && x1 <= panel.x + panel.width && y0 >= panel.y &&
                    y1 <= panel.y + panel.height)
            << "body " << x0 << ".." << x1 << " x " << y0 << ".." << y1 << " outside the panel "
            << panel.x << ".." << panel.x + panel.width << " x " << panel.y << ".." << panel.y + panel.height;
    }
}

TEST_P(CharacterTable, GuidesLieOnTheLetterWhereTheSceneShowsThem) {
    const tracer::SceneLayout layout = tracer::sceneLayout(*table_);
    const float s = layout.letterScale;  // the scenes show guides at the letter's scale
    for (int n = table_->first; n <= table_->last; ++n) {
        const CharacterRecord& record = table_->record(n);
        const kapur::Image blank = mask(n);
        const tracer::TracingScene scene = tracer::makeTracingScene(layout, kAssets, &blank);
        for (int g = 1; g <= record.guideCount; ++g) {
            const std::string name = guideImageOf(*table_, n, g);
            SCOPED_TRACE(name);
            const kapur::Image guide = kapur::decodePngFile(kAssets + "/" + name);
            ASSERT_FALSE(guide.empty());
            const kapur::Vec2 centre = record.guidePositions[g - 1];
            int painted = 0, off = 0;
            for (int row = 0; row < guide.height; ++row) {
                for (int col = 0; col < guide.width; ++col) {
                    // Edge pixels with an alpha below 128 are left out, so the soft rim of a guide
                    // does not count as a miss.
                    if (guide.pixels[(static_cast<size_t>(row) * guide.width + col) * 4 + 3] < 128) continue;
                    ++painted;
                    // The 0.5 samples the middle of a pixel: in a 100-pixel-wide guide, column 0
                    // lies 49.5 pixels left of the centre, times the scale.
                    const kapur::Vec2 p{centre.x + (col + 0.5f - guide.width / 2.0f) * s,
                                        centre.y + (guide.height / 2.0f - row - 0.5f) * s};
                    if (!onBody(scene, blank, p)) ++off;
                }
            }
            // Without this a fully transparent guide would pass, as it would have no pixel to miss
            // with.
            EXPECT_GT(painted, 0);
            EXPECT_EQ(off, 0) << off << " of " << painted << " painted guide pixels miss the letter";
        }
    }
}

TEST_P(CharacterTable, FittedStartMarkersSitOnTheirStrokesStart) {
    const tracer::SceneLayout layout = tracer::sceneLayout(*table_);
    for (int n = table_->first; n <= table_->last; ++n) {
        const CharacterRecord& record = table_->record(n);
        const tracer::SourceCharacter* c = strokes_.find(n);
        ASSERT_NE(c, nullptr) << n;
        ASSERT_EQ(static_cast<int>(c->strokes.size()), record.strokeCount) << n;
        for (int s = 0; s < record.strokeCount; ++s) {
            const kapur::Vec2 start = tracer::strokeInScene(c->strokes[s], strokes_.origin, layout).front();
            const kapur::Vec2 marker = record.startMarkers[s];
            // Fixed records were laid out for art of their own: within a finger's width.
            EXPECT_LT(std::hypot(start.x - marker.x, start.y - marker.y), 40 * layout.letterScale)
                << table_->name << " " << n << " stroke " << s + 1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllTables, CharacterTable,
                         ::testing::Values("uppercase", "lowercase", "word", "digits"),
                         [](const ::testing::TestParamInfo<const char*>& param) { return std::string(param.param); });

}  // namespace
