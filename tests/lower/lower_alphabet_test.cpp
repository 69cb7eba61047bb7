// Every lowercase letter in the real writing scene, on the built art: the auto-tracer's touches
// of a careful child, of a wobbly one and of the usual mistakes are played into the scene
// through the director, and the scene's own verdict is read from its sounds.
#include <algorithm>
#include <string>
#include <vector>

#include "CharacterTables.h"
#include "CustomVar.h"
#include "ScenePlay03DialogPilihHuruf.h"
#include "ScenePlay03MenulisHurufKecil.h"
#include "auto_tracer.h"
#include "kapur/assets.h"
#include "kapur/sprite.h"
#include "scene_harness.h"

namespace {

using canvas_test::SceneTest;
using kapur::Vec2;

const Vec2 kNext{950, 384};

class LowercaseAlphabet : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        kapur::setAssetRoot(MENULIS_ASSET_DIR);
        std::string error;
        if (!kapur::assetExists("gfx/HurufKecilBlank1.png") ||
            !tracer::loadStrokeFile(kapur::assetPath("strokes/lowercase.strokes"), strokes, error)) {
            GTEST_SKIP() << "no built art in " << MENULIS_ASSET_DIR << " " << error;
        }
    }

    ScenePlay03MenulisHurufKecil* scene() const { return runningLayer<ScenePlay03MenulisHurufKecil>(); }

    // The touches of `variant` for the letter the scene shows now.
    tracer::TouchPath touchesFor(tracer::TraceVariant variant) const {
        const int letter = CustomVar::abjad;
        const tracer::SourceCharacter* source = strokes.find(letter);
        if (!source) return {};
        return tracer::traceCharacter(*source, hurufKecilRecord(letter), strokes.origin, tracer::lowercaseLayout(),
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

    // "right", "wrong" or "none" from the sounds since the trace was last cleared.
    std::string verdict(int letter) const {
        if (trace.has("effect sfx/salah.ogg")) return "wrong";
        if (trace.has("effect sfx/huruf" + std::to_string(letter) + ".ogg") && scene()->isFrozen()) return "right";
        return "none";
    }

    // Next from the letter before: a clean start at `letter`.
    void stepTo(int letter) {
        CustomVar::abjad = letter == 1 ? 26 : letter - 1;
        tap(kNext);
        ASSERT_EQ(CustomVar::abjad, letter);
    }

    tracer::StrokeSet strokes;
};

TEST_F(LowercaseAlphabet, FromTheChooserEveryLetterTracedRightLeadsToTheNext) {
    run(ScenePlay03DialogPilihHuruf::scene());
    seconds(1.0);
    tap(ScenePlay03DialogPilihHuruf::letterPosition(ScenePlay03DialogPilihHuruf::lowercaseLayout(), 1));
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
    EXPECT_EQ(CustomVar::abjad, 1) << "after z comes a";
    EXPECT_EQ(scene()->canvas().judge().record().strokeCount, 2);
}

struct VariantCase {
    tracer::TraceVariant variant;
    const char* expected;
};

TEST_F(LowercaseAlphabet, TheScenesVerdictOnEveryLetterMatchesTheTracersIntent) {
    const VariantCase cases[] = {
        {tracer::TraceVariant::CheckpointCentres, "right"}, {tracer::TraceVariant::NearMiss, "right"},
        {tracer::TraceVariant::WrongOrder, "wrong"},        {tracer::TraceVariant::Backwards, "wrong"},
        {tracer::TraceVariant::Displaced, "wrong"},         {tracer::TraceVariant::OffPanel, "wrong"},
    };
    CustomVar::abjad = 1;
    run(ScenePlay03MenulisHurufKecil::scene());
    seconds(1.1);
    for (const VariantCase& c : cases) {
        for (int letter = 1; letter <= 26; ++letter) {
            stepTo(letter);
            if (!tracer::variantApplies(hurufKecilRecord(letter), c.variant)) continue;
            trace.lines.clear();
            play(touchesFor(c.variant));
            EXPECT_EQ(verdict(letter), c.expected) << tracer::variantName(c.variant) << ", letter " << letter;
            seconds(2.8);  // whichever feedback it was has ended
        }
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
TEST_F(LowercaseAlphabet, EveryLetterLiesOnThePanel) {
    CustomVar::abjad = 1;
    run(ScenePlay03MenulisHurufKecil::scene());
    seconds(1.1);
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

}  // namespace
