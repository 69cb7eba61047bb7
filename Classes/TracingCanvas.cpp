/*
 * Runs one character at a time through a cycle: generateHuruf loads its record, images and mask,
 * touch samples are drawn as ink and passed to the judge, and the verdict starts a timed feedback
 * that ends in generateHuruf again. The frozen flag, shared with the scene, closes input during
 * that feedback. The teacher is told of each new character, touch and verdict, so that
 * demonstrations and hints fit the tracing. Letter nodes, ink and a character number must be in
 * place before the first generateHuruf.
 */
#include "TracingCanvas.h"

#include <cstdio>
#include <string>
#include <vector>

#include "GlobalVar.h"
#include "RunnerHooks.h"
#include "WritingSetups.h"
#include "kapur/actions.h"
#include "kapur/assets.h"
#include "kapur/dot_node.h"
#include "kapur/log.h"
#include "kapur/sprite.h"
#include "kapur/touch.h"

namespace {

constexpr int kLetterImageTag = 10;
constexpr int kFeedbackZOrder = 5;
const kapur::Colour4B kInkColour{0, 0, 0, 255};


}  // namespace

TracingCanvas::TracingCanvas(const TracingCanvasSetup& setup, bool& frozen)
    : setup_(setup), frozen_(frozen), teacher_(setup.record) {}

TracingCanvas::~TracingCanvas() = default;

void TracingCanvas::addLetterNodes(kapur::Node* layer) {
    letterImage_ = kapur::Sprite::create();
    letterImage_->setPosition(setup_.letterPosition);
    letterImage_->setScale(setup_.letterScale);
    layer->addChild(letterImage_, 0, kLetterImageTag);
    // Guides start without an image because theirs depends on the character; generateHuruf loads
    // it. The numbered markers below look the same for every character, so they are loaded once,
    // here.
    for (kapur::Sprite*& guide : guides_) {
        guide = kapur::Sprite::create();
        guide->setVisible(false);
        layer->addChild(guide, 0);
    }
    for (int i = 0; i < kMaxStrokes; ++i) {
        markers_[i] = kapur::Sprite::create(numberedName("gfx/Point%d.png", i + 1));
        markers_[i]->setVisible(false);
        layer->addChild(markers_[i], 0);
    }
}

void TracingCanvas::addFeedbackCharacters(kapur::Node* layer, kapur::Vec2 position) {
    right_ = kapur::Sprite::create("gfx/CharaBenar.png");
    wrong_ = kapur::Sprite::create("gfx/CharaSalah.png");
    for (kapur::Sprite* character : {right_, wrong_}) {
        character->setPosition(position);
        character->setOpacity(0);
        layer->addChild(character, kFeedbackZOrder);
    }
}

// The teacher gets the layer only after the ink has been added: its demonstration node shares
// z-order 0 and has to come later to be drawn over the ink.
void TracingCanvas::addInk(kapur::Node* layer) {
    ink_ = kapur::DotNode::create();
    layer->addChild(ink_, 0);
    teacher_.setLayer(layer);
}

void TracingCanvas::generateHuruf() {
    clearCanvas();
    // Every slot is hidden first, because the previous character may have used more guides or
    // strokes than the next one will.
    for (int i = 0; i < kMaxStrokes; ++i) {
        markers_[i]->setVisible(false);
        guides_[i]->setVisible(false);
        markers_[i]->setScale(setup_.letterScale);
        guides_[i]->setScale(setup_.letterScale);
    }

    const int number = *setup_.characterNumber;
    // Has to come before the record is read back below, since start() copies the record and clamps
    // its counts to the fixed storage. The loops run on that copy, not on the table's own record.
    judge_.start(setup_.record(number));
    sHuruf();

    const CharacterRecord& record = judge_.record();
    for (int j = 0; j < record.guideCount; ++j) {
        guides_[j]->initWithFile(guideImageName(setup_.guideImageUpToNine, setup_.guideImageFromTen, number, j + 1));
        guides_[j]->setPosition(record.guidePositions[j]);
        guides_[j]->setVisible(true);
    }
    for (int i = 0; i < record.strokeCount; ++i) {
        markers_[i]->setPosition(record.startMarkers[i]);
        markers_[i]->setVisible(true);
    }

    const std::string blank = numberedName(setup_.blankImage, number);
    letterImage_->initWithFile(blank);
    letterImage_->setVisible(true);
    // Decoded once per character; the samples only look pixels up.
    mask_ = kapur::decodePngFile(kapur::assetPath(blank));
    characterShown_ = true;
    shownNumber_ = number;
    // Input opens only now, with judge, guides and mask all belonging to the new character.
    frozen_ = false;
    teacher_.characterSetUp(number, letterImage_->getPosition(), letterImage_->getScale());
}

void TracingCanvas::clearCanvas() {
    if (ink_) ink_->clear();
}

// Telling the teacher first stops a demonstration that is still playing. The judge still holds the
// record of the character shown, so its counts name exactly the guides and markers that
// generateHuruf made visible.
void TracingCanvas::hideCharacter() {
    teacher_.characterHidden();
    characterShown_ = false;
    clearCanvas();
    letterImage_->setVisible(false);
    const CharacterRecord& record = judge_.record();
    for (int j = 0; j < record.guideCount; ++j) guides_[j]->setVisible(false);
    for (int i = 0; i < record.strokeCount; ++i) markers_[i]->setVisible(false);
}

bool TracingCanvas::tapsOnNonTransparent(kapur::Vec2 point) const {
    const kapur::Image* mask = mask_.get();
    // The leading :: reaches the free function of the judge's header; inside the class the plain
    // name would find this method instead.
    return mask && ::tapsOnNonTransparent(*mask, point);
}

// The name is played before the number advances, because sHuruf reads the same number and would
// otherwise speak the next character. The steps add up to the star at 0.5 s, the praise at 1.25 s
// (0.5 + 0.5 + 0.25) and the next character at 2.75 s. The callbacks capture this, so the canvas
// has to live until the sequence has run or been stopped.
void TracingCanvas::showBenar() {
    frozen_ = true;
    sHuruf();
    *setup_.characterNumber = setup_.nextCharacter(*setup_.characterNumber);
    right_->runAction(kapur::Sequence::create({
        kapur::FadeIn::create(0.5f),
        kapur::CallFunc::create([this] { sStar(); }),
        kapur::DelayTime::create(0.5f),
        kapur::FadeOut::create(0.25f),
        kapur::CallFunc::create([this] { sApresiasi(); }),
        kapur::DelayTime::create(1.5f),
        kapur::CallFunc::create([this] { generateHuruf(); }),
    }));
}

// The character number stays as it is, so the closing generateHuruf sets up the same character
// after 0.5 + 0.5 + 0.1 = 1.1 s, and the teacher can then show the hint it kept from the verdict.
void TracingCanvas::showSalah() {
    frozen_ = true;
    GlobalVar::playEffect("sfx/salah");
    wrong_->runAction(kapur::Sequence::create({
        kapur::FadeIn::create(0.5f),
        kapur::DelayTime::create(0.5f),
        kapur::FadeOut::create(0.1f),
        kapur::CallFunc::create([this] { generateHuruf(); }),
    }));
}

void TracingCanvas::sHuruf() { GlobalVar::playEffect(numberedName(setup_.nameSound, *setup_.characterNumber)); }

void TracingCanvas::sStar() { GlobalVar::playEffect("sfx/star"); }

void TracingCanvas::sApresiasi() { GlobalVar::playEffect(numberedName("sfx/apresiasi%d", GlobalVar::getRandom(1, 4))); }

void TracingCanvas::touchBegan(kapur::Vec2 location) {
    // Comes before the checks, so a touch anywhere stops the demonstration, even one off the panel
    // or made while frozen.
    teacher_.touchBegan();
    if (frozen_ || !panel_) return;
    if (!judge_.touchBegan(location, panel_->boundingBox())) return;
    processSample(location, true);
}

void TracingCanvas::touchMoved(kapur::Vec2 location) {
    // The ink follows the finger off the panel. Frozen only matters while the scene closes
    // (during the feedback no stroke is open): the finger left over then draws nothing.
    if (!judge_.touching() || frozen_) return;
    processSample(location, false);
}

void TracingCanvas::touchEnded() {
    // While frozen, a lifted finger only clears the touching flag. Passing it to the judge as an
    // end would close a stroke and could start a second feedback.
    if (frozen_) {
        judge_.touchCancelled();
        return;
    }
    const StrokeEnd end = judge_.touchEnded();
    // The teacher hears the verdict before any feedback starts, because the generateHuruf that
    // ends the feedback uses up the hint stroke stored here.
    if (end == StrokeEnd::Right || end == StrokeEnd::Wrong) {
        teacher_.verdict(end == StrokeEnd::Right, judge_.firstWrongStroke());
    }
    switch (end) {
        case StrokeEnd::Right:
            // A feedback set by the scene replaces showBenar entirely, so freezing input,
            // advancing the number and calling generateHuruf are then left to it.
            if (showRight_) {
                showRight_();
            } else {
                showBenar();
            }
            break;
        case StrokeEnd::Wrong:
            showSalah();
            break;
        case StrokeEnd::Ignored:
        case StrokeEnd::NextStroke:
            break;
    }
}

void TracingCanvas::touchCancelled() { judge_.touchCancelled(); }

void TracingCanvas::touchesBegan(const std::vector<kapur::Touch*>& touches) {
    if (!touches.empty()) touchBegan(touches.front()->location());
}

void TracingCanvas::touchesMoved(const std::vector<kapur::Touch*>& touches) {
    if (!touches.empty()) touchMoved(touches.front()->location());
}

void TracingCanvas::touchesEnded(const std::vector<kapur::Touch*>& touches) {
    if (!touches.empty()) touchEnded();
}

void TracingCanvas::touchesCancelled(const std::vector<kapur::Touch*>& touches) {
    if (!touches.empty()) touchCancelled();
}

// Ink is drawn whatever the judge answers. The judge needs the sample twice: in design points for
// the letter box and checkpoints, and in the letter's node space for the mask pixel. If the mask
// failed to load, an empty image stands in and the mask test is skipped.
void TracingCanvas::processSample(kapur::Vec2 location, bool touchBegins) {
    ink_->addDot(location, kInkRadius, kInkColour);
    static const kapur::Image noMask;
    const kapur::Image* mask = mask_.get();
    const bool passed = judge_.sample(location, letterImage_->boundingBox(),
                                      letterImage_->convertToNodeSpace(location), mask ? *mask : noMask);
    // The judge has already stepped past the checkpoint, hence the minus 1: passing the first
    // checkpoint of the first stroke logs "0,0".
    if (passed && touchBegins && setup_.logCheckpointOnTouchBegin) {
        kapur::log("Kena Rect: %d,%d", judge_.strokeIndex(), judge_.checkpointIndex() - 1);
    }
}

// characterNumber and nextCharacter are still null in the result. The caller sets them before
// generateHuruf dereferences the first and showBenar calls the second.
TracingCanvasSetup canvasSetupFor(const WritingSetup& writing) {
    TracingCanvasSetup setup;
    setup.record = writing.record;
    setup.blankImage = writing.blankImage;
    setup.guideImageUpToNine = writing.guideImageUpToNine;
    setup.guideImageFromTen = writing.guideImageFromTen;
    setup.nameSound = writing.nameSound;
    setup.letterPosition = writing.letterPosition;
    setup.letterScale = writing.letterScale;
    return setup;
}

// Reports shownNumber_ rather than the scene's number, which showBenar advances while the old
// character is still on screen. On false, `out` is left untouched.
bool TracingCanvas::currentCharacter(TracingCharacter& out) const {
    if (!characterShown_ || !letterImage_) return false;
    out.table = setup_.record;
    out.number = shownNumber_;
    out.position = letterImage_->getPosition();
    out.scale = letterImage_->getScale();
    out.panelBox = panel_ ? panel_->boundingBox() : kapur::Rect{};
    out.strokeCount = judge_.record().strokeCount;
    out.nextStroke = judge_.strokeIndex();
    // After the last stroke of a three-stroke character nextStroke is 3, equal to strokeCount, so
    // it is not ready until it is set up again.
    out.ready = !frozen_ && !judge_.touching() && out.nextStroke < out.strokeCount;
    return true;
}
