// What the tracing canvas adds to its judging to teach: it shows a character's strokes before
// the child tries (StrokeDemonstration), shows the stroke that went wrong after a wrong verdict,
// and counts every verdict for the parents (ProgressRecord). Each of the three follows its
// parents' switch (TeachingSwitches); with all of them off it does nothing at all.
//
// It never decides, delays or freezes anything: the canvas tells it what happened and goes on
// exactly as it would without it. One teacher per canvas, so its memory is one visit of a
// writing scene: which characters were right already, which were judged at all, how many wrong
// verdicts in a row the current one has had.
//
// Ownership: a member of the canvas. The demonstration node it adds to the scene's layer (only
// with its switches on, so that a scene with the aids off has not one node more) belongs to
// that layer; the teacher keeps a non-owning pointer and never outlives the layer.
#pragma once
#include <bitset>

#include "CharacterRecord.h"
#include "kapur/types.h"

namespace kapur {
class Node;
}  // namespace kapur

class StrokeDemonstration;

class TracingTeacher {
public:
    // Character numbers 0-26 of every table.
    static constexpr int kCharacterNumbers = 27;

    explicit TracingTeacher(const CharacterRecord& (*record)(int)) : record_(record) {}

    // The layer the demonstration is drawn on (the canvas's layer), at the scene's build: with
    // the demonstration or the hint switched on, its node is added now (its pencil goes to the
    // device with the first character's images).
    void setLayer(kapur::Node* layer);

    // The canvas set up `number` with its letter image there: the demonstration, a hint after a
    // wrong verdict, or nothing.
    void characterSetUp(int number, kapur::Vec2 letterPosition, float letterScale);
    // A touch reached the canvas: the demonstration stops, nothing of it stays.
    void touchBegan();
    // A verdict on the character set up; `firstWrongStroke` is the judge's (-1 when right).
    void verdict(bool right, int firstWrongStroke);
    // The character is hidden (the scene closes): the demonstration stops.
    void characterHidden();
    // Word writing: the letters traced are those of the word of `module` (4-6), `item`; their
    // wrong verdicts count for the word, and wordWritten() counts the word right.
    void setWord(int module, int item) {
        wordModule_ = module;
        wordNumber_ = item;
    }
    void wordWritten();

    // Null while the demonstration and the hint are switched off.
    StrokeDemonstration* demonstration() const { return demonstration_; }
    int wrongInARow() const { return wrongInARow_; }

private:
    bool known(int number) const { return number >= 0 && number < kCharacterNumbers; }
    // Creates the demonstration node on the layer if there is none; false when it cannot.
    bool ensureDemonstration();

    const CharacterRecord& (*record_)(int);
    kapur::Node* layer_ = nullptr;
    StrokeDemonstration* demonstration_ = nullptr;

    int number_ = -1;                  // the character set up, or -1
    std::bitset<kCharacterNumbers> rightThisVisit_;
    std::bitset<kCharacterNumbers> judgedThisVisit_;
    int wrongInARow_ = 0;              // on number_
    int hintStroke_ = -1;              // from the last wrong verdict, for the next set-up
    int wordModule_ = 0;               // word writing only
    int wordNumber_ = 0;
    bool wordHadWrong_ = false;        // a letter of this word was wrong in this visit
};
