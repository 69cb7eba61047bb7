// The tracing rules of one character, on plain data: which stroke is being traced, which
// checkpoint of it comes next, and whether anything has gone wrong. It knows no nodes and
// plays no sounds; TracingCanvas feeds it touch locations and acts on what it answers.
// Every call costs constant time (at most two rectangle tests and one mask pixel).
#pragma once
#include <cstdint>

#include "CharacterRecord.h"
#include "kapur/image.h"
#include "kapur/types.h"

// What a touch end meant for the character being traced.
enum class StrokeEnd {
    Ignored,     // no stroke was open: every stroke has ended already, or no character is set up
    NextStroke,  // a stroke ended and more remain
    Right,       // the last stroke ended and the whole character was traced right
    Wrong,       // the last stroke ended and something went wrong on the way
};

// True when the 4 bytes at `pixel` (red, green, blue, alpha) are all 0. With premultiplied
// colour that is exactly a fully transparent pixel.
bool isZeroPixel(const uint8_t* pixel);

// True when `point` (in the letter image's node space, origin at its lower-left corner, one
// unit per mask pixel) lies on a mask pixel that is not fully transparent. Borders count as
// inside; the bottom border reads the top row and the right border column 0, because row and
// column wrap around the mask's size. Never reads outside the pixels; an empty mask or a
// point outside it gives false.
bool tapsOnNonTransparent(const kapur::Image& mask, kapur::Vec2 point);

class TracingJudge {
public:
    // Sets up a character: its record is copied (counts beyond what the fixed storage holds are
    // cut down to it), stroke 1 is next, nothing is wrong. The touching flag is left alone.
    void start(const CharacterRecord& record);

    // A touch began at `location` (design points). A stroke begins only inside `panelBox`;
    // returns whether it did (then the caller draws and judges the sample).
    bool touchBegan(kapur::Vec2 location, const kapur::Rect& panelBox);

    // Judges one sample of the open stroke. `letterBox` is the letter image's bounding box and
    // `inLetter` the same sample in the letter image's node space; samples outside the box are
    // never judged, and an empty mask (its file was missing) judges nothing either. Returns
    // true when the sample passed the next checkpoint of the stroke.
    bool sample(kapur::Vec2 location, const kapur::Rect& letterBox, kapur::Vec2 inLetter,
                const kapur::Image& mask);

    // Every touch end closes the current stroke, also one whose touch began off the panel.
    StrokeEnd touchEnded();
    // A cancelled touch closes no stroke; later moves of it are simply not judged.
    void touchCancelled() { touching_ = false; }

    bool touching() const { return touching_; }
    bool wrong() const { return wrong_; }
    // The 0-based stroke in which the character first went wrong: the first stroke whose
    // checkpoints were not all passed in order, or in which a sample fell off the letter,
    // whichever came first; -1 while nothing is wrong. It only reports; the verdict is wrong_.
    int firstWrongStroke() const { return firstWrongStroke_; }
    int strokeIndex() const { return strokeIndex_; }        // 0-based stroke being traced
    int checkpointIndex() const { return checkpointIndex_; }  // checkpoints of it passed so far
    const CharacterRecord& record() const { return record_; }

private:
    CharacterRecord record_{};  // all zero until the first character: stroke count 0
    bool touching_ = false;
    bool wrong_ = false;
    int firstWrongStroke_ = -1;
    int strokeIndex_ = 0;
    int checkpointIndex_ = 0;
};
