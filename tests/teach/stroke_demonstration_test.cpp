// The stroke demonstration and the hint in the real uppercase writing scene on the built art:
// the pencil follows the stroke sources in order at its pace, a touch ends it with nothing
// left, it plays for what is not yet right, and it never changes a verdict or its timing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "CharacterTables.h"
#include "CustomVar.h"
#include "LetterWritingScene.h"
#include "ScenePlay02MenulisHurufBesar.h"
#include "StrokeDemonstration.h"
#include "StrokeSources.h"
#include "TeachingSwitches.h"
#include "WritingSetups.h"
#include "auto_tracer.h"
#include "kapur/assets.h"
#include "kapur/dot_node.h"
#include "kapur/menu.h"
#include "kapur/sprite.h"
#include "scene_fixture.h"

namespace {

using kapur::Vec2;

float distanceToLine(Vec2 p, const std::vector<Vec2>& line) {
    float best = 1e9f;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        const Vec2 a = line[i], b = line[i + 1];
        const float dx = b.x - a.x, dy = b.y - a.y;
        const float length2 = dx * dx + dy * dy;
        float t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
        t = std::fmax(0, std::fmin(1, t));
        best = std::fmin(best, std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy)));
    }
    if (line.size() == 1) best = std::hypot(p.x - line[0].x, p.y - line[0].y);
    return best;
}

float lengthOf(const std::vector<Vec2>& line) {
    float total = 0;
    for (size_t i = 0; i + 1 < line.size(); ++i) total += std::hypot(line[i + 1].x - line[i].x, line[i + 1].y - line[i].y);
    return total;
}

class Demonstration : public test_support::SceneFixture {
protected:
    std::string assetRoot() const override { return MENULIS_ASSET_DIR; }

    void SetUp() override {
        SceneFixture::SetUp();
        TeachingSwitches::clearOverrides();
        if (!kapur::assetExists("gfx/HurufBesarBlank1.png") || !kapur::assetExists("strokes/uppercase.strokes")) {
            GTEST_SKIP() << "no built art in " << MENULIS_ASSET_DIR;
        }
    }
    void TearDown() override {
        TeachingSwitches::clearOverrides();
        SceneFixture::TearDown();
    }

    LetterWritingScene* scene() const { return runningLayer<LetterWritingScene>(); }
    StrokeDemonstration* demonstration() const { return scene()->canvas().teacher().demonstration(); }

    // Uppercase writing at `letter`, through its 1 s opening: the letter is set up.
    void openAt(int letter) {
        CustomVar::abjad = letter;
        run(ScenePlay02MenulisHurufBesar::scene());
        seconds(1.0);
    }

    CharacterStrokes strokesOf(int letter) const {
        CharacterStrokes strokes;
        const TracingCanvas& canvas = scene()->canvas();
        StrokeSources::find(hurufBesarRecord, letter, canvas.letterImage()->getPosition(),
                            canvas.letterImage()->getScale(), strokes);
        return strokes;
    }

    // The careful child's (or a scribbler's) touches for the letter set up now.
    tracer::TouchPath touchesFor(tracer::TraceVariant variant) const {
        tracer::StrokeSet set;
        std::string error;
        tracer::loadStrokeFile(kapur::assetPath("strokes/uppercase.strokes"), set, error);
        const int letter = CustomVar::abjad;
        tracer::SceneLayout layout = tracer::sceneLayout(uppercaseWriting());
        tracer::TracePace pace;
        pace.displaceEveryStroke = variant == tracer::TraceVariant::Displaced;
        return tracer::traceCharacter(*set.find(letter), hurufBesarRecord(letter), set.origin, layout,
                                      scene()->writingPanel()->boundingBox(), variant, pace);
    }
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
    std::vector<std::string> demoLines() const { return trace.starting("log demo"); }
};

TEST_F(Demonstration, ThePencilFollowsEveryStrokeInOrderAtAChildsPace) {
    openAt(2);  // B: stem, upper bowl, lower bowl
    const CharacterStrokes b = strokesOf(2);
    ASSERT_EQ(b.strokes.size(), 3u);
    ASSERT_NE(demonstration(), nullptr);
    EXPECT_EQ(demonstration()->phase(), StrokeDemonstration::Phase::Waiting) << "the name first";

    // Frame by frame until it is over: where the pencil is and which stroke it draws.
    std::vector<int> strokeOfFrame;
    std::vector<int> framesDrawing(3, 0);
    int waited = 0;
    for (int frame = 0; frame < 60 * 12 && demonstration()->isPlaying(); ++frame) {
        frames(1);
        const StrokeDemonstration::Phase phase = demonstration()->phase();
        if (phase == StrokeDemonstration::Phase::Waiting) ++waited;
        if (phase != StrokeDemonstration::Phase::Drawing) continue;
        const int s = demonstration()->stroke();
        ASSERT_LE(distanceToLine(demonstration()->pencilTip(), b.strokes[size_t(s)]), 0.5f)
            << "stroke " << s + 1 << ", frame " << frame;
        if (strokeOfFrame.empty() || strokeOfFrame.back() != s) strokeOfFrame.push_back(s);
        ++framesDrawing[size_t(s)];
    }
    EXPECT_FALSE(demonstration()->isPlaying()) << "over, trail faded";
    EXPECT_EQ(strokeOfFrame, (std::vector<int>{0, 1, 2})) << "each stroke once, in order";
    EXPECT_NEAR(waited, 60 * StrokeDemonstration::kStartDelay, 1);
    for (int s = 0; s < 3; ++s) {
        const float seconds = lengthOf(b.strokes[size_t(s)]) / StrokeDemonstration::kPointsPerSecond;
        EXPECT_NEAR(framesDrawing[size_t(s)], seconds * 60, 2) << "stroke " << s + 1;
    }
    EXPECT_EQ(demoLines(), (std::vector<std::string>{"log demo start uppercase 2 B strokes 3 pace 200",
                                                     "log demo stroke 1", "log demo stroke 2", "log demo stroke 3",
                                                     "log demo end"}));
    EXPECT_EQ(demonstration()->trail()->dotCount(), 0u);
    EXPECT_FALSE(demonstration()->pencil()->isVisible());
}

TEST_F(Demonstration, TheFirstTouchStopsItAndLeavesNothingOnTheScreen) {
    openAt(2);
    seconds(1.5);
    ASSERT_EQ(demonstration()->phase(), StrokeDemonstration::Phase::Drawing);
    ASSERT_GT(demonstration()->trail()->dotCount(), 0u);
    press({300, 300});  // on the panel, off the letter
    EXPECT_FALSE(demonstration()->isPlaying());
    EXPECT_EQ(demonstration()->trail()->dotCount(), 0u);
    EXPECT_FALSE(demonstration()->pencil()->isVisible());
    EXPECT_EQ(trace.count("log demo stop"), 1);
    lift({300, 300});
    seconds(3);
    EXPECT_FALSE(demonstration()->isPlaying()) << "it does not come back for the same set-up";
}

// The same touches, begun in the middle of the demonstration, give the same sounds at the same
// frames as with the aids switched off.
TEST_F(Demonstration, NeverChangesAVerdictOrItsTiming) {
    auto session = [this](bool aidsOn) {
        for (TeachingSwitch s : {TeachingSwitch::Demonstration, TeachingSwitch::Hint, TeachingSwitch::Progress}) {
            TeachingSwitches::setOverride(s, aidsOn);
        }
        // Each session from a fresh start: a new store, no music, the praise voices' random
        // numbers from the start of their sequence (the one lrand48 has before any seeding).
        kapur::Director::get().purge();
        kapur::MemoryPreferences fresh;
        kapur::setPreferences(&fresh);
        sound.stopAllEffects();
        sound.stopBackgroundMusic();
        srand48(0x1234ABCD);
        trace.clear();
        openAt(2);
        seconds(1.4);
        play(touchesFor(tracer::TraceVariant::CentreLine));  // B right
        seconds(2.75 + 1.3);
        play(touchesFor(tracer::TraceVariant::Displaced));  // C wrong
        seconds(1.1 + 1.6);
        play(touchesFor(tracer::TraceVariant::CentreLine));  // C right
        seconds(3);
        std::vector<std::string> game;
        for (size_t i = 0; i < trace.lines.size(); ++i) {
            const std::string& line = trace.lines[i];
            if (line.rfind("log demo", 0) == 0 || line.rfind("prefs progress.", 0) == 0) continue;
            game.push_back(std::to_string(trace.frames[i]) + " " + line);
        }
        kapur::Director::get().purge();
        kapur::setPreferences(&store);
        return game;
    };
    const std::vector<std::string> off = session(false);
    const std::vector<std::string> on = session(true);
    EXPECT_EQ(on, off);
    EXPECT_GE(trace.count("log demo stop"), 2) << "the touches did come while it drew";
    EXPECT_EQ(trace.count("effect sfx/salah.ogg"), 1);
    EXPECT_EQ(trace.count("effect sfx/star.ogg"), 2);
}

TEST_F(Demonstration, PlaysForWhatIsNotYetRightInThisVisit) {
    openAt(2);
    seconds(0.2);
    play(touchesFor(tracer::TraceVariant::CentreLine));  // B right
    seconds(2.75 + 1.1);
    EXPECT_EQ(trace.count("log demo start uppercase 3 C strokes 1 pace 200"), 1) << "C is new";
    trace.clear();
    tap(scene()->previousButton()->getPosition());  // back to B, right already
    seconds(2);
    EXPECT_TRUE(demoLines().empty());
    tap(scene()->nextButton()->getPosition());  // C again, not yet right
    seconds(1.1);
    EXPECT_EQ(trace.count("log demo start uppercase 3 C strokes 1 pace 200"), 1);
}

TEST_F(Demonstration, AfterAWrongVerdictTheHintShowsTheStrokeThatWentWrongAndSlowsDownNextTime) {
    openAt(4);  // D: stem, bowl
    seconds(0.2);
    const Vec2 stemTop{425, 568}, stemFoot{425, 212};
    // The stem right, the bowl far off the letter.
    std::vector<Vec2> stem;
    for (int i = 0; i <= 40; ++i) stem.push_back(stemTop + (stemFoot - stemTop) * (float(i) / 40));
    stroke(stem);
    stroke({{700, 560}, {760, 480}, {800, 400}, {700, 390}});
    ASSERT_EQ(trace.count("effect sfx/salah.ogg"), 1);
    seconds(1.1 + 1.0);
    EXPECT_EQ(trace.count("log demo hint uppercase 4 D stroke 2 pace 110"), 1);
    ASSERT_EQ(demonstration()->phase(), StrokeDemonstration::Phase::Drawing);
    EXPECT_EQ(demonstration()->stroke(), 1);
    EXPECT_LE(distanceToLine(demonstration()->pencilTip(), strokesOf(4).strokes[1]), 0.5f);

    play(touchesFor(tracer::TraceVariant::Displaced));  // wrong from the first stroke on
    seconds(1.1 + 1.1);
    EXPECT_EQ(trace.count("log demo hint uppercase 4 D stroke 1 pace 66"), 1) << "two in a row: slower";
}

struct SwitchCase {
    bool demonstration, hint;
    const char* afterTheSetUp;    // the first demo line after the first set-up, or ""
    const char* afterTheVerdict;  // the same after a wrong verdict
};

class DemonstrationSwitches : public Demonstration, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(DemonstrationSwitches, EachSwitchGovernsItsOwnPart) {
    store.setBool(TeachingSwitches::key(TeachingSwitch::Demonstration), GetParam().demonstration);
    store.setBool(TeachingSwitches::key(TeachingSwitch::Hint), GetParam().hint);
    openAt(8);  // H
    seconds(1.1);
    // The first line of a demonstration that begins.
    auto firstDemoLine = [this] {
        for (const std::string& line : demoLines()) {
            if (line.rfind("log demo start", 0) == 0 || line.rfind("log demo hint", 0) == 0) return line;
        }
        return std::string();
    };
    // The line begins with what is expected; nothing at all is expected as nothing.
    auto begins = [](const std::string& line, const std::string& expected) {
        return expected.empty() ? line.empty() : line.rfind(expected, 0) == 0;
    };
    EXPECT_TRUE(begins(firstDemoLine(), GetParam().afterTheSetUp)) << firstDemoLine();
    trace.clear();
    play(touchesFor(tracer::TraceVariant::Displaced));
    seconds(1.1 + 1.1);
    EXPECT_TRUE(begins(firstDemoLine(), GetParam().afterTheVerdict)) << firstDemoLine();
    EXPECT_EQ(demonstration() != nullptr, GetParam().demonstration || GetParam().hint)
        << "no node at all with both off";
}

INSTANTIATE_TEST_SUITE_P(
    OnAndOff, DemonstrationSwitches,
    ::testing::Values(SwitchCase{true, true, "log demo start uppercase 8 H", "log demo hint uppercase 8 H stroke 1"},
                      SwitchCase{true, false, "log demo start uppercase 8 H", "log demo start uppercase 8 H"},
                      SwitchCase{false, true, "", "log demo hint uppercase 8 H stroke 1"},
                      SwitchCase{false, false, "", ""}));

}  // namespace
