// The whole uppercase alphabet in the real writing scene, on the built art: the auto-tracer's
// touches of a careful child (and of the usual mistakes) are played into the scene through the
// director, and the scene's own verdict is read from its sounds.
#include <string>
#include <vector>

#include "CharacterTables.h"
#include "CustomVar.h"
#include "ScenePlay02DialogPilihHuruf.h"
#include "ScenePlay02MenulisHurufBesar.h"
#include "auto_tracer.h"
#include "kapur/assets.h"
#include "kapur/sprite.h"
#include "scene_harness.h"

namespace {

using canvas_test::SceneTest;
using kapur::Vec2;

class Alphabet : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        kapur::setAssetRoot(MENULIS_ASSET_DIR);
        std::string error;
        if (!kapur::assetExists("gfx/HurufBesarBlank1.png") ||
            !tracer::loadStrokeFile(kapur::assetPath("strokes/uppercase.strokes"), strokes, error)) {
            GTEST_SKIP() << "no built art in " << MENULIS_ASSET_DIR << " " << error;
        }
    }

    ScenePlay02MenulisHurufBesar* scene() const { return runningLayer<ScenePlay02MenulisHurufBesar>(); }

    // The touches of `variant` for the letter the scene shows now.
    tracer::TouchPath touchesFor(tracer::TraceVariant variant) const {
        const int letter = CustomVar::abjad;
        const tracer::SourceCharacter* source = strokes.find(letter);
        if (!source) return {};
        return tracer::traceCharacter(*source, hurufBesarRecord(letter), strokes.origin,
                                      tracer::uppercaseLayout(), scene()->writingPanel()->boundingBox(), variant);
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
    std::string verdict() const {
        if (trace.has("effect sfx/salah.ogg")) return "wrong";
        const std::string name = "effect sfx/huruf" + std::to_string(traced) + ".ogg";
        if (trace.has(name) && scene()->isFrozen()) return "right";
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
    int traced = 0;
};

TEST_F(Alphabet, FromTheChooserEveryLetterTracedRightLeadsToTheNext) {
    run(ScenePlay02DialogPilihHuruf::scene());
    seconds(1.0);
    tap(ScenePlay02DialogPilihHuruf::letterPosition(ScenePlay02DialogPilihHuruf::uppercaseLayout(), 1));
    ASSERT_GT(framesUntil([&] { return scene() != nullptr; }), 0);
    seconds(1.1);

    for (int letter = 1; letter <= 26; ++letter) {
        ASSERT_EQ(CustomVar::abjad, letter);
        ASSERT_FALSE(scene()->isFrozen()) << "letter " << letter;
        const tracer::TouchPath touches = touchesFor(tracer::TraceVariant::CentreLine);
        ASSERT_FALSE(touches.empty()) << "letter " << letter;
        trace.lines.clear();
        traced = letter;
        play(touches);
        EXPECT_EQ(verdict(), "right") << "letter " << letter;
        seconds(2.8);
    }
    EXPECT_EQ(CustomVar::abjad, 1) << "after Z comes A";
    EXPECT_EQ(scene()->canvas().judge().record().strokeCount, 3);
}

struct VariantCase {
    tracer::TraceVariant variant;
    const char* expected;
};

TEST_F(Alphabet, TheScenesVerdictOnEveryLetterMatchesTheTracersIntent) {
    const VariantCase cases[] = {
        {tracer::TraceVariant::CheckpointCentres, "right"}, {tracer::TraceVariant::WrongOrder, "wrong"},
        {tracer::TraceVariant::Backwards, "wrong"},         {tracer::TraceVariant::Displaced, "wrong"},
        {tracer::TraceVariant::OffPanel, "wrong"},
    };
    CustomVar::abjad = 1;
    run(ScenePlay02MenulisHurufBesar::scene());
    seconds(1.1);
    for (const VariantCase& c : cases) {
        for (int letter = 1; letter <= 26; ++letter) {
            CustomVar::abjad = letter == 1 ? 26 : letter - 1;
            tap({949, 384});  // Next: a clean start at `letter`
            ASSERT_EQ(CustomVar::abjad, letter);
            if (!tracer::variantApplies(hurufBesarRecord(letter), c.variant)) continue;
            trace.lines.clear();
            traced = letter;
            play(touchesFor(c.variant));
            EXPECT_EQ(verdict(), c.expected) << tracer::variantName(c.variant) << ", letter " << letter;
            seconds(2.8);  // whichever feedback it was has ended
        }
    }
}

TEST_F(Alphabet, OneSampleOffTheLetterBodyMakesEveryLetterWrong) {
    CustomVar::abjad = 1;
    run(ScenePlay02MenulisHurufBesar::scene());
    seconds(1.1);
    for (int letter = 1; letter <= 26; ++letter) {
        CustomVar::abjad = letter == 1 ? 26 : letter - 1;
        tap({949, 384});
        ASSERT_EQ(CustomVar::abjad, letter);
        const tracer::TouchPath touches = withOneSampleOffTheBody();
        ASSERT_FALSE(touches.empty()) << "letter " << letter << " has no transparent pixel near its first stroke";
        trace.lines.clear();
        traced = letter;
        play(touches);
        EXPECT_EQ(verdict(), "wrong") << "letter " << letter;
        seconds(1.2);
    }
}

}  // namespace
