// The canvas as the other writing scenes configure it, on a bare layer: a letter image shown at
// another place and scale (word writing), a right feedback of the scene's own (digits, words),
// the checkpoint log line of the lowercase scene, and a missing blank image.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CharacterTables.h"
#include "TracingCanvas.h"
#include "kapur/dot_node.h"
#include "kapur/layer.h"
#include "kapur/sprite.h"
#include "scene_harness.h"

namespace {

using canvas_test::SceneTest;
using kapur::Vec2;

Vec2 centre(const kapur::Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

// Letter A of the uppercase table, whatever a test's setup says about the images.
const CharacterRecord& letterA(int) { return hurufBesarRecord(1); }
int stays(int number) { return number; }

class BareCanvas : public SceneTest {
protected:
    // Builds a running scene whose layer holds a writing panel and the canvas.
    void build(const TracingCanvasSetup& setup) {
        canvas = std::make_unique<TracingCanvas>(setup, frozen);
        kapur::Scene* scene = kapur::Scene::create();
        layer = kapur::Layer::create();
        scene->addChild(layer);
        panel = kapur::Sprite::create("gfx/PanelDrop.png");
        panel->setPosition(512, 384);
        layer->addChild(panel);
        canvas->setWritingPanel(panel);
        canvas->addLetterNodes(layer);
        canvas->addFeedbackCharacters(layer);
        canvas->addInk(layer);
        run(scene);
    }
    void TearDown() override {
        kapur::Director::get().purge();  // frees the nodes before the canvas that points at them
        canvas.reset();
        SceneTest::TearDown();
    }
    TracingCanvasSetup setupFor(int* characterNumber) {
        TracingCanvasSetup setup;
        setup.record = letterA;
        setup.nextCharacter = stays;
        setup.characterNumber = characterNumber;
        return setup;
    }
    void traceThroughCheckpoints() {
        const CharacterRecord& record = canvas->judge().record();
        for (int s = 0; s < record.strokeCount; ++s) {
            canvas->touchBegan(record.startMarkers[s]);
            for (int c = 0; c < record.checkpointCounts[s]; ++c) canvas->touchMoved(centre(record.checkpoints[s][c]));
            canvas->touchEnded();
        }
    }

    bool frozen = true;
    int number = 1;
    std::unique_ptr<TracingCanvas> canvas;
    kapur::Layer* layer = nullptr;
    kapur::Sprite* panel = nullptr;
};

TEST_F(BareCanvas, TheInkCoversTheLetterAndTheFeedbackCoversTheInk) {
    build(setupFor(&number));
    const std::vector<kapur::Node*>& children = layer->getChildren();
    auto at = [&](kapur::Node* node) { return std::find(children.begin(), children.end(), node) - children.begin(); };
    EXPECT_LT(at(canvas->letterImage()), at(canvas->guide(0)));
    EXPECT_LT(at(canvas->guide(3)), at(canvas->startMarker(0)));
    EXPECT_LT(at(canvas->startMarker(3)), at(canvas->ink()));
    EXPECT_LT(at(canvas->ink()), at(canvas->rightCharacter()));
    EXPECT_EQ(canvas->rightCharacter()->getZOrder(), 5);
    EXPECT_EQ(canvas->rightCharacter()->getOpacity(), 0);
    EXPECT_EQ(canvas->letterImage()->getTag(), 10);
}

TEST_F(BareCanvas, AScaledLetterIsJudgedInItsOwnNodeSpace) {
    // Word writing: the letter at (512, 315), scale 0.75, so its 400 x 400 image covers
    // (362, 165)-(662, 465) and one mask pixel is 0.75 design points.
    TracingCanvasSetup setup = setupFor(&number);
    setup.letterPosition = {512, 315};
    setup.letterScale = 0.75f;
    build(setup);
    canvas->generateHuruf();
    EXPECT_FLOAT_EQ(canvas->startMarker(0)->getScale(), 0.75f);
    EXPECT_FLOAT_EQ(canvas->guide(0)->getScale(), 0.75f);

    // The stand-in's transparent hole is at pixels x 198-202 of the bottom row: design x 510.5-513.5.
    const Vec2 onHole{512, 166};
    EXPECT_FALSE(canvas->tapsOnNonTransparent(canvas->letterImage()->convertToNodeSpace(onHole)));
    EXPECT_TRUE(canvas->tapsOnNonTransparent(canvas->letterImage()->convertToNodeSpace({515, 166})));

    canvas->touchBegan({400, 300});
    canvas->touchMoved({512, 520});  // above the scaled letter's box: never judged
    EXPECT_FALSE(canvas->judge().wrong());
    canvas->touchMoved(onHole);
    EXPECT_TRUE(canvas->judge().wrong());
}

TEST_F(BareCanvas, AReplacedRightFeedbackRunsInsteadOfTheCanvasOwn) {
    build(setupFor(&number));
    int rightVerdicts = 0;
    canvas->setRightFeedback([&] { ++rightVerdicts; });
    canvas->generateHuruf();
    traceThroughCheckpoints();
    EXPECT_EQ(rightVerdicts, 1);
    EXPECT_FALSE(frozen) << "freezing is the replacement's business";
    seconds(0.6);
    EXPECT_FALSE(trace.has("effect sfx/star.ogg"));
    EXPECT_EQ(canvas->rightCharacter()->getOpacity(), 0);

    // A wrong verdict still gets the canvas's own feedback.
    canvas->generateHuruf();
    canvas->touchEnded();
    canvas->touchEnded();
    canvas->touchEnded();
    EXPECT_TRUE(frozen);
    EXPECT_TRUE(trace.has("effect sfx/salah.ogg"));
    EXPECT_EQ(rightVerdicts, 1);
}

TEST_F(BareCanvas, TheCheckpointLogLineComesOnlyFromATouchBeginning) {
    TracingCanvasSetup setup = setupFor(&number);
    setup.logCheckpointOnTouchBegin = true;
    build(setup);
    canvas->generateHuruf();
    const CharacterRecord& a = canvas->judge().record();
    canvas->touchBegan(centre(a.checkpoints[0][0]));
    canvas->touchMoved(centre(a.checkpoints[0][1]));
    canvas->touchEnded();
    canvas->touchBegan(centre(a.checkpoints[1][0]));
    EXPECT_TRUE(trace.has("log Kena Rect: 0,0"));
    EXPECT_TRUE(trace.has("log Kena Rect: 1,0"));
    EXPECT_FALSE(trace.has("log Kena Rect: 0,1")) << "a move passes its checkpoint silently";
}

TEST_F(BareCanvas, NamesAndImagesFollowTheScenesPatterns) {
    // Digits: one guide pattern for every number, and the name pattern of the digits.
    TracingCanvasSetup setup = setupFor(&number);
    setup.blankImage = "gfx/AngkaBlank%d.png";
    setup.guideImageUpToNine = "gfx/AngkaArah%d%d.png";
    setup.guideImageFromTen = "gfx/AngkaArah%d%d.png";
    setup.nameSound = "sfx/angka%d";
    build(setup);
    number = 4;
    canvas->generateHuruf();
    EXPECT_TRUE(trace.has("effect sfx/angka4.ogg"));
    EXPECT_NE(canvas->guide(2)->describeName().find("gfx/AngkaArah43.png"), std::string::npos)
        << canvas->guide(2)->describeName();
}

TEST_F(BareCanvas, UppercaseGuideNamesTakeTwoDigitsForTheLetter) {
    struct GuideCase {
        int letter;
        int guide;
        const char* file;
    };
    const GuideCase cases[] = {{1, 1, "gfx/HurufBesarPola011.png"}, {9, 3, "gfx/HurufBesarPola093.png"},
                               {10, 1, "gfx/HurufBesarPola101.png"}, {26, 3, "gfx/HurufBesarPola263.png"}};
    build(setupFor(&number));
    for (const GuideCase& c : cases) {
        number = c.letter;
        canvas->generateHuruf();
        EXPECT_NE(canvas->guide(c.guide - 1)->describeName().find(c.file), std::string::npos)
            << canvas->guide(c.guide - 1)->describeName();
    }
}

TEST_F(BareCanvas, AMissingBlankImageShowsNothingAndJudgesNothing) {
    TracingCanvasSetup setup = setupFor(&number);
    setup.blankImage = "gfx/NoSuchBlank%d.png";
    build(setup);
    canvas->generateHuruf();
    EXPECT_TRUE(canvas->mask()->empty());
    canvas->touchBegan({512, 384});  // the empty letter image's box is the single point here
    canvas->touchMoved({512, 384});
    EXPECT_FALSE(canvas->judge().wrong());
    canvas->touchCancelled();
    traceThroughCheckpoints();
    seconds(0.6);
    EXPECT_TRUE(trace.has("effect sfx/star.ogg")) << "the checkpoints alone decide";
}

}  // namespace
