// The tracing canvas every writing scene carries: the letter image with its stroke guides and
// numbered start markers, the black ink under the finger, the judging of each stroke, and the
// right and wrong feedback. The scene owns one as a member, configures it with its character
// table and file names, lays out its own panel and buttons around it, and forwards its touch
// handlers to it.
//
// Ownership: the canvas creates its nodes and hands them to the scene's layer, which owns them;
// the canvas keeps non-owning pointers and must not outlive that layer (it is a member of it).
//
// In a scene (see LetterWritingScene for the whole of it):
//   fields:       bool frozen = false; ... TracingCanvas tracing;   // declared after frozen
//   constructor:  tracing(setupOfThisScene(), frozen)
//   init():       tracing.setWritingPanel(panel); tracing.addLetterNodes(this);
//                 tracing.addFeedbackCharacters(this); ...buttons...; tracing.addInk(this);
//   afterOpening: frozen = false; tracing.generateHuruf();
//   touches:      tracing.touchesBegan(touches), touchesMoved, touchesEnded, touchesCancelled
//   playClosing:  frozen = true; tracing.hideCharacter(); ...
// Digits and word writing give their own right feedback with setRightFeedback and build it
// from rightCharacter(), sStar() and generateHuruf().
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "CharacterRecord.h"
#include "ImageHandle.h"
#include "TracingJudge.h"
#include "TracingTeacher.h"
#include "kapur/types.h"

namespace kapur {
class DotNode;
class Node;
class Sprite;
class Touch;
}  // namespace kapur

struct TracingCharacter;  // RunnerHooks.h
struct WritingSetup;      // WritingSetups.h

// What differs between the writing scenes. The patterns are printf formats.
// canvasSetupFor fills the first part from the scene's WritingSetup.
struct TracingCanvasSetup {
    // The character table: the record of a character number.
    const CharacterRecord& (*record)(int number) = nullptr;
    // The letter image, which is also the mask, with the character number.
    const char* blankImage = "gfx/HurufBesarBlank%d.png";
    // Stroke guide images with (character number, guide number 1-4): one pattern for numbers up
    // to 9 and one from 10 on, so that the number always takes two digits.
    const char* guideImageUpToNine = "gfx/HurufBesarPola0%d%d.png";
    const char* guideImageFromTen = "gfx/HurufBesarPola%d%d.png";
    // The character's name, with the character number.
    const char* nameSound = "sfx/huruf%d";
    // The character after a right verdict (only used by the canvas's own right feedback).
    int (*nextCharacter)(int number) = nullptr;
    // Where the character number lives (CustomVar::abjad for letters and digits). Not owned.
    int* characterNumber = nullptr;
    // Centre and scale of the letter image; the guides and start markers take the same scale.
    kapur::Vec2 letterPosition{512, 384};
    float letterScale = 1;
    // Logs "Kena Rect: stroke,checkpoint" when the first sample of a touch passes a checkpoint.
    bool logCheckpointOnTouchBegin = false;
};

// The character table, file patterns and letter place of a writing scene's setup; the scene
// adds where its character number lives and what comes after a right character.
TracingCanvasSetup canvasSetupFor(const WritingSetup& writing);

class TracingCanvas {
public:
    // Ink: one disc per touch sample.
    static constexpr float kInkRadius = 36;  // design points
    static constexpr int kMaxStrokes = CharacterRecord::kMaxStrokes;  // start markers and guides

    // `frozen` is the scene's frozen flag: the canvas reads it for input and sets and clears it
    // around the feedback.
    TracingCanvas(const TracingCanvasSetup& setup, bool& frozen);
    ~TracingCanvas();
    TracingCanvas(const TracingCanvas&) = delete;
    TracingCanvas& operator=(const TracingCanvas&) = delete;

    // --- building, in the scene's build order -------------------------------------------------
    // Creates the empty letter image (tag 10), the four empty stroke guides and the four hidden
    // start markers, and adds them to `layer` at z-order 0 in that order.
    void addLetterNodes(kapur::Node* layer);
    // Creates the right and wrong characters (opacity 0) and adds them at z-order 5.
    void addFeedbackCharacters(kapur::Node* layer, kapur::Vec2 position = {512, 384});
    // Creates the ink node and adds it at z-order 0; call it after every other z-order 0 child
    // so that the ink covers the letter, guides and markers.
    void addInk(kapur::Node* layer);
    // The writing panel a stroke must begin on (a child of the layer; not owned).
    void setWritingPanel(kapur::Node* panel) { panel_ = panel; }
    // Replaces the right feedback (digits, words); by default the canvas's own showBenar runs.
    void setRightFeedback(std::function<void()> showRight) { showRight_ = std::move(showRight); }

    // --- the character ------------------------------------------------------------------------
    // Sets up the character named by the character number: clean ink, its guides and start
    // markers, the letter image and its mask, its name spoken; clears the frozen flag.
    void generateHuruf();
    // Removes all ink.
    void clearCanvas();
    // For closing: clears the ink and hides the letter image and the guides and markers shown.
    void hideCharacter();

    // `point` in the letter image's node space; false when no mask is loaded.
    bool tapsOnNonTransparent(kapur::Vec2 point) const;
    static bool isZeroPixel(const uint8_t* pixel) { return ::isZeroPixel(pixel); }

    // Right feedback: name, advance the character number, star, praise, next character after
    // 2.75 s. Wrong feedback: "sfx/salah", the same character again after 1.1 s.
    void showBenar();
    void showSalah();
    void sHuruf();      // the current character's name
    void sStar();       // "sfx/star"
    void sApresiasi();  // one of the four praise clips, at random

    // --- touches (design points; the scene passes one touch of each delivered set) -----------
    void touchBegan(kapur::Vec2 location);
    void touchMoved(kapur::Vec2 location);
    void touchEnded();
    // A cancelled touch counts no stroke; it only stops the ink following that finger.
    void touchCancelled();
    // A scene's touch handlers, as they are: the first touch of the set, nothing for an empty set.
    void touchesBegan(const std::vector<kapur::Touch*>& touches);
    void touchesMoved(const std::vector<kapur::Touch*>& touches);
    void touchesEnded(const std::vector<kapur::Touch*>& touches);
    void touchesCancelled(const std::vector<kapur::Touch*>& touches);

    // --- for the scene and its tests ------------------------------------------------------------
    const TracingJudge& judge() const { return judge_; }
    // The demonstrations, hints and progress counting around the judging (TracingTeacher.h).
    TracingTeacher& teacher() { return teacher_; }
    const TracingTeacher& teacher() const { return teacher_; }
    bool isFrozen() const { return frozen_; }
    int characterNumber() const { return *setup_.characterNumber; }
    const ImageHandle& mask() const { return mask_; }
    kapur::Sprite* letterImage() const { return letterImage_; }
    kapur::Sprite* guide(int index) const { return guides_[index]; }        // 0-3
    kapur::Sprite* startMarker(int index) const { return markers_[index]; }  // 0-3
    kapur::Sprite* rightCharacter() const { return right_; }
    kapur::Sprite* wrongCharacter() const { return wrong_; }
    kapur::DotNode* ink() const { return ink_; }

    // --- for tools that trace like a child ----------------------------------------------------
    // False when no character is set up: before the first generateHuruf and after hideCharacter.
    bool currentCharacter(TracingCharacter& out) const;

private:
    void processSample(kapur::Vec2 location, bool touchBegins);

    TracingCanvasSetup setup_;
    bool& frozen_;
    TracingJudge judge_;
    TracingTeacher teacher_;
    ImageHandle mask_;
    std::function<void()> showRight_;

    kapur::Node* panel_ = nullptr;
    kapur::Sprite* letterImage_ = nullptr;
    kapur::Sprite* guides_[kMaxStrokes] = {};
    kapur::Sprite* markers_[kMaxStrokes] = {};
    kapur::Sprite* right_ = nullptr;
    kapur::Sprite* wrong_ = nullptr;
    kapur::DotNode* ink_ = nullptr;
    bool characterShown_ = false;  // from generateHuruf to hideCharacter
    int shownNumber_ = 0;          // the character number generateHuruf set up; the feedback
                                   // advances the scene's number before the next one is shown
};
