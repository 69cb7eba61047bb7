// The auto-tracer: turns a character's centre lines into the touches of a careful child, and into
// the mistakes a child makes, for tests and for the headless runner's solve/scribble commands.
//
//   StrokeSet set;  loadStrokeFile(".../strokes/uppercase.strokes", set, error);
//   TouchPath path = traceCharacter(*set.find(1), hurufBesarRecord(1), set.origin,
//                                   sceneLayout(uppercaseWriting()), scene.panelBox,
//                                   TraceVariant::CentreLine);
//
// Samples are in design points of the scene, one per frame (60 per second); between two strokes
// the finger is lifted for a few frames.
#pragma once
#include <string>

#include "StrokeFile.h"
#include "WritingSetups.h"
#include "trace_judge.h"

namespace tracer {

enum class TraceVariant {
    CentreLine,         // every stroke along its centre line, in order, from its start
    CheckpointCentres,  // from each start marker straight through the checkpoint centres in order
    NearMiss,           // every centre line shifted sideways by TracePace::nearMiss: a wobbly child
    WrongOrder,         // the centre lines with the strokes in reverse order
    Backwards,          // the centre lines, the longest multi-checkpoint stroke drawn end to start
    Displaced,          // the centre lines, the longest stroke shifted sideways off the body
    OffPanel,           // the centre lines, the first stroke's touch begun outside the panel
};
const char* variantName(TraceVariant variant);
// Whether the variant can tell a wrong trace from a right one for this record: wrong order needs
// two strokes, backwards a stroke with two checkpoints or more.
bool variantApplies(const CharacterRecord& record, TraceVariant variant);

struct TracePace {
    float secondsPerCharacter = 2.5f;  // drawing time of all strokes together
    float minSpeed = 150;              // design points per second
    float maxSpeed = 700;
    int liftFrames = 12;               // finger up between two strokes
    int tapFrames = 3;                 // a dot is a touch held this long
    // Sideways shift of the displaced variant, in source points (times the letter's scale):
    // 1.5 times the letters' half body width of 40 points (digits' is 45).
    float displacement = 60;
    // The displaced variant shifts every stroke, not only the longest: a scribble beside the
    // letter with the right number of strokes.
    bool displaceEveryStroke = false;
    // Sideways shift of the near-miss variant, in source points (times the letter's scale): a
    // child this far off every stroke is still right.
    float nearMiss = 25;
};

// The touches of `variant`. Empty when the variant does not apply, or when the source character
// and the record disagree on the number of strokes. `origin` is the stroke set's origin; the
// layout maps it onto the letter image's position and scale.
TouchPath traceCharacter(const SourceCharacter& character, const CharacterRecord& record,
                         kapur::Vec2 origin, const SceneLayout& layout, const kapur::Rect& panelBox,
                         TraceVariant variant, const TracePace& pace = TracePace{});

// A stroke's centre line in scene design points.
std::vector<kapur::Vec2> strokeInScene(const SourceStroke& stroke, kapur::Vec2 origin,
                                       const SceneLayout& layout);

}  // namespace tracer
