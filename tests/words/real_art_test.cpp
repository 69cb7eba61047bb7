// Every word of the table written in the real scene on the built art, with the auto-tracer's
// touches of a careful child: each letter is judged right, lights its slot, and the finished
// word brings out its pictures. Skipped when the art is not built.
#include <string>

#include "CharacterTables.h"
#include "auto_tracer.h"
#include "words_fixture.h"

namespace {

using words_test::WordsTest;

// The lowercase centre lines and the scene's panel box on the built art.
struct WordTracer {
    tracer::StrokeSet strokes;
    tracer::TracingScene scene;

    bool load(const std::string& assetDir, std::string& error) {
        if (!tracer::loadStrokeFile(assetDir + "/strokes/lowercase.strokes", strokes, error)) return false;
        scene = tracer::makeTracingScene(tracer::sceneLayout(wordWriting()), assetDir, nullptr);
        return true;
    }

    // A child's touches for letter 1-26; empty when the stroke file lacks it.
    tracer::TouchPath touches(int letter, tracer::TraceVariant variant = tracer::TraceVariant::CentreLine) const {
        const tracer::SourceCharacter* source = strokes.find(letter);
        if (!source) return {};
        return tracer::traceCharacter(*source, menulisKataRecord(letter), strokes.origin,
                                      tracer::sceneLayout(wordWriting()), scene.panelBox, variant);
    }
};

class RealArt : public WordsTest {
protected:
    void SetUp() override {
        WordsTest::SetUp();
        kapur::setAssetRoot(MENULIS_ASSET_DIR);
        std::string error;
        if (!kapur::assetExists("gfx/HurufKecilBlank1.png") || !tracer_.load(MENULIS_ASSET_DIR, error)) {
            GTEST_SKIP() << "no built art in " << MENULIS_ASSET_DIR << " " << error;
        }
    }

    // Plays the touches at their frames: began with the first sample, one move a frame.
    void play(const tracer::TouchPath& touches) {
        int frame = 0;
        for (const tracer::Touch& touch : touches) {
            for (; frame < touch.firstFrame; ++frame) frames(1);
            stroke(touch.samples);
            frame += int(touch.samples.size()) + 1;
        }
    }

    WordTracer tracer_;
};

TEST_F(RealArt, EveryWordIsWrittenLetterByLetterAndBringsOutItsPictures) {
    for (int category : {CustomVar::VAR_MENULIS_WARNA, CustomVar::VAR_MENULIS_BUAH, CustomVar::VAR_MENULIS_HEWAN}) {
        for (int item = 1; item <= wordCount(category); ++item) {
            kapur::Director::get().purge();
            openWord(category, item);
            const std::string word = words()->entry()->word;
            for (int i = 0; i < words()->wordLength(); ++i) {
                const int letter = words()->currentLetter();
                ASSERT_EQ(letter, words()->entry()->letter(i)) << word;
                const tracer::TouchPath touches = tracer_.touches(letter);
                ASSERT_FALSE(touches.empty()) << word << ": no strokes for letter " << letter;
                trace.lines.clear();
                play(touches);
                EXPECT_FALSE(trace.has("effect sfx/salah.ogg")) << word << ": letter " << i + 1 << " judged wrong";
                EXPECT_EQ(words()->wordLetter(i)->getOpacity(), 255) << word << " letter " << i + 1;
                seconds(i + 1 < words()->wordLength() ? ScenePlayMenulis::kNextLetterSeconds
                                                      : kEndOfWordSeconds + 2);
                if (HasFailure()) break;
            }
            EXPECT_TRUE(words()->wordFinished()) << word;
            const float grown = words()->entry()->isColour() ? 1 : 0.8f;
            EXPECT_FLOAT_EQ(words()->object(ScenePlayMenulis::kMiddleObject)->getScale(), grown) << word;
        }
    }
}

// The usual mistakes are judged wrong in the word scene as in the letter scenes.
TEST_F(RealArt, AMistracedLetterIsRepeated) {
    const tracer::TraceVariant mistakes[] = {tracer::TraceVariant::Backwards, tracer::TraceVariant::Displaced,
                                             tracer::TraceVariant::OffPanel};
    openWord(CustomVar::VAR_MENULIS_BUAH, 1);  // grape: g first
    for (tracer::TraceVariant mistake : mistakes) {
        ASSERT_EQ(words()->currentLetter(), 7);
        const tracer::TouchPath touches = tracer_.touches(7, mistake);
        if (touches.empty()) continue;
        trace.lines.clear();
        play(touches);
        EXPECT_TRUE(trace.has("effect sfx/salah.ogg")) << tracer::variantName(mistake);
        seconds(1.2);
        EXPECT_EQ(words()->letterIndex(), 0) << tracer::variantName(mistake);
    }
}

}  // namespace
