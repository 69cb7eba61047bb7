// The whole alphabet of each letter writing scene, uppercase and lowercase, in the real scene on
// the built art: the auto-tracer's touches of a careful child, of a wobbly one and of the usual
// mistakes are played into the scene through the director, and the scene's own verdict is read
// from its sounds.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "CharacterTables.h"
#include "CustomVar.h"
#include "LetterWritingScene.h"
#include "ScenePlay02DialogPilihHuruf.h"
#include "ScenePlay02MenulisHurufBesar.h"
#include "ScenePlay03DialogPilihHuruf.h"
#include "ScenePlay03MenulisHurufKecil.h"
#include "auto_tracer.h"
#include "kapur/assets.h"
#include "kapur/menu.h"
#include "kapur/sprite.h"
#include "scene_harness.h"

namespace {

using canvas_test::SceneTest;
using kapur::Vec2;

struct VariantCase {
    tracer::TraceVariant variant;
    const char* expected;
};

// One scene's letters: the scene, its chooser, its table, its built art and the tracer's idea of
// where its letter image lies.
struct Letters {
    const char* name;
    kapur::Scene* (*writing)();
    kapur::Scene* (*chooser)();
    const LetterChooserLayout& (*chooserLayout)();
    const CharacterRecord& (*record)(int number);
    const char* firstBlank;  // built art is there when it is
    const char* strokeFile;
    const WritingSetup& (*setup)();  // the scene's setup, for the tracer's layout
    int strokesOfTheFirst;  // A and a: what comes after the last letter
    std::vector<VariantCase> verdicts;
};

// Names the scene in gtest's messages, in place of the bytes of the whole table.
void PrintTo(const Letters& letters, std::ostream* out) { *out << letters.name; }

const Letters kUppercase{
    "Uppercase",
    ScenePlay02MenulisHurufBesar::scene,
    ScenePlay02DialogPilihHuruf::scene,
    ScenePlay02DialogPilihHuruf::uppercaseLayout,
    hurufBesarRecord,
    "gfx/HurufBesarBlank1.png",
    "strokes/uppercase.strokes",
    uppercaseWriting,
    3,
    {{tracer::TraceVariant::CheckpointCentres, "right"},
     {tracer::TraceVariant::WrongOrder, "wrong"},
     {tracer::TraceVariant::Backwards, "wrong"},
     {tracer::TraceVariant::Displaced, "wrong"},
     {tracer::TraceVariant::OffPanel, "wrong"}},
};

const Letters kLowercase{
    "Lowercase",
    ScenePlay03MenulisHurufKecil::scene,
    ScenePlay03DialogPilihHuruf::scene,
    ScenePlay03DialogPilihHuruf::lowercaseLayout,
    hurufKecilRecord,
    "gfx/HurufKecilBlank1.png",
    "strokes/lowercase.strokes",
    lowercaseWriting,
    2,
    {{tracer::TraceVariant::CheckpointCentres, "right"},
     {tracer::TraceVariant::NearMiss, "right"},
     {tracer::TraceVariant::WrongOrder, "wrong"},
     {tracer::TraceVariant::Backwards, "wrong"},
     {tracer::TraceVariant::Displaced, "wrong"},
     {tracer::TraceVariant::OffPanel, "wrong"}},
};

class Alphabet : public SceneTest, public ::testing::WithParamInterface<Letters> {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        kapur::setAssetRoot(MENULIS_ASSET_DIR);
        std::string error;
        if (!kapur::assetExists(GetParam().firstBlank) ||
            !tracer::loadStrokeFile(kapur::assetPath(GetParam().strokeFile), strokes, error)) {
            GTEST_SKIP() << "no built art in " << MENULIS_ASSET_DIR << " " << error;
        }
    }

    LetterWritingScene* scene() const { return runningLayer<LetterWritingScene>(); }

    // Opens the writing scene at the first letter and waits out its opening.
    void openWriting() {
        CustomVar::abjad = 1;
        run(GetParam().writing());
        seconds(1.1);
    }

    // Next from the letter before: a clean start at `letter`.
    void stepTo(int letter) {
        CustomVar::abjad = letter == 1 ? 26 : letter - 1;
        tap(scene()->nextButton()->getPosition());
        ASSERT_EQ(CustomVar::abjad, letter);
    }

    // The touches of `variant` for the letter the scene shows now.
    tracer::TouchPath touchesFor(tracer::TraceVariant variant) const {
        const int letter = CustomVar::abjad;
        const tracer::SourceCharacter* source = strokes.find(letter);
        if (!source) return {};
        return tracer::traceCharacter(*source, GetParam().record(letter), strokes.origin,
                                      tracer::sceneLayout(GetParam().setup()),
                                      scene()->writingPanel()->boundingBox(), variant);
    }

    // Plays the touches at their frames: began with the first sample, one move a frame, ended
    // on the frame after the last sample.
    void play(const tracer::TouchPath& touches) {
        int frame = 0;
        for (const tracer::Touch& touch : touches) {
            for (; frame < touch.firstFrame; ++frame) frames(1);
            press(touch.samples.front());
            for (size_t i = 1; i < touch.samples.size(); ++i) drag(touch.samples[i]);
            lift(touch.samples.back());
            frame += int(touch.samples.size()) + 1;
        }
    }

    // "right", "wrong" or "none" for `letter` from the sounds since the trace was last cleared.
    std::string verdict(int letter) const {
        if (trace.has("effect sfx/salah.ogg")) return "wrong";
        if (trace.has("effect sfx/huruf" + std::to_string(letter) + ".ogg") && scene()->isFrozen()) return "right";
        return "none";
    }

    // The careful child's touches with one sample, half way through the first stroke, jumped
    // sideways onto a transparent pixel inside the letter image's box; empty if there is none.
    tracer::TouchPath withOneSampleOffTheBody() const {
        tracer::TouchPath touches = touchesFor(tracer::TraceVariant::CentreLine);
        if (touches.empty()) return {};
        std::vector<Vec2>& samples = touches.front().samples;
        const Vec2 middle = samples[samples.size() / 2];
        const TracingCanvas& canvas = scene()->canvas();
        const kapur::Rect box = canvas.letterImage()->boundingBox();
        for (float d = 40; d <= 200; d += 10) {
            for (Vec2 off : {Vec2{middle.x + d, middle.y}, Vec2{middle.x - d, middle.y}}) {
                if (box.contains(off) && !canvas.tapsOnNonTransparent(canvas.letterImage()->convertToNodeSpace(off))) {
                    samples.insert(samples.begin() + long(samples.size() / 2) + 1, off);
                    return touches;
                }
            }
        }
        return {};
    }

    tracer::StrokeSet strokes;
};

TEST_P(Alphabet, FromTheChooserEveryLetterTracedRightLeadsToTheNext) {
    run(GetParam().chooser());
    seconds(1.0);
    tap(ScenePlay02DialogPilihHuruf::letterPosition(GetParam().chooserLayout(), 1));
    ASSERT_GT(framesUntil([&] { return scene() != nullptr; }, 200), 0);
    seconds(1.1);

    for (int letter = 1; letter <= 26; ++letter) {
        ASSERT_EQ(CustomVar::abjad, letter);
        ASSERT_FALSE(scene()->isFrozen()) << "letter " << letter;
        const tracer::TouchPath touches = touchesFor(tracer::TraceVariant::CentreLine);
        ASSERT_FALSE(touches.empty()) << "letter " << letter;
        trace.lines.clear();
        play(touches);
        EXPECT_EQ(verdict(letter), "right") << "letter " << letter;
        seconds(2.8);
    }
    EXPECT_EQ(CustomVar::abjad, 1) << "after the last letter comes the first";
    EXPECT_EQ(scene()->canvas().judge().record().strokeCount, GetParam().strokesOfTheFirst);
}

TEST_P(Alphabet, TheScenesVerdictOnEveryLetterMatchesTheTracersIntent) {
    openWriting();
    for (const VariantCase& c : GetParam().verdicts) {
        for (int letter = 1; letter <= 26; ++letter) {
            stepTo(letter);
            if (!tracer::variantApplies(GetParam().record(letter), c.variant)) continue;
            trace.lines.clear();
            play(touchesFor(c.variant));
            EXPECT_EQ(verdict(letter), c.expected) << tracer::variantName(c.variant) << ", letter " << letter;
            seconds(2.8);  // whichever feedback it was has ended
        }
    }
}

TEST_P(Alphabet, OneSampleOffTheLetterBodyMakesEveryLetterWrong) {
    openWriting();
    for (int letter = 1; letter <= 26; ++letter) {
        stepTo(letter);
        const tracer::TouchPath touches = withOneSampleOffTheBody();
        ASSERT_FALSE(touches.empty()) << "letter " << letter << " has no transparent pixel near its first stroke";
        trace.lines.clear();
        play(touches);
        EXPECT_EQ(verdict(letter), "wrong") << "letter " << letter;
        seconds(1.2);
    }
}

// The opaque part of the letter image, in design points, found from its mask.
kapur::Rect inkedBox(const TracingCanvas& canvas) {
    const kapur::Image* mask = canvas.mask().get();
    if (!mask) return {};
    int left = mask->width, right = -1, top = mask->height, bottom = -1;
    for (int row = 0; row < mask->height; ++row) {
        for (int column = 0; column < mask->width; ++column) {
            if (mask->pixels[(size_t(row) * mask->width + column) * 4 + 3] == 0) continue;
            left = std::min(left, column);
            right = std::max(right, column);
            top = std::min(top, row);
            bottom = std::max(bottom, row);
        }
    }
    const kapur::Rect image = canvas.letterImage()->boundingBox();
    return {image.x + left, image.y + float(mask->height - 1 - bottom), float(right - left + 1),
            float(bottom - top + 1)};
}

bool inside(const kapur::Rect& inner, const kapur::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// Every letter's body and its start markers lie on the writing panel, so no part of a letter is
// off it or under a button. (The guide images have clear margins and lie on the body anyway.)
TEST_P(Alphabet, EveryLetterLiesOnThePanel) {
    openWriting();
    const kapur::Rect panel = scene()->writingPanel()->boundingBox();
    for (int letter = 1; letter <= 26; ++letter) {
        stepTo(letter);
        const TracingCanvas& canvas = scene()->canvas();
        const kapur::Rect body = inkedBox(canvas);
        EXPECT_GT(body.width, 0) << "letter " << letter << " has an empty blank";
        EXPECT_TRUE(inside(body, panel)) << "letter " << letter << " body " << body.x << "," << body.y << " "
                                         << body.width << "x" << body.height;
        for (int i = 0; i < 4; ++i) {
            const kapur::Sprite* marker = canvas.startMarker(i);
            if (!marker->isVisible()) continue;
            EXPECT_TRUE(inside(marker->boundingBox(), panel)) << "letter " << letter << " marker " << i + 1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(LetterScenes, Alphabet, ::testing::Values(kUppercase, kLowercase),
                         [](const ::testing::TestParamInfo<Letters>& scenes) { return std::string(scenes.param.name); });

}  // namespace
