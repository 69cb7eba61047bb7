// Judging traced characters without a scene: the game's TracingJudge, fed the way the tracing
// canvas feeds it. A character is right when, over exactly as many touches as it has strokes,
// each touch began on the writing panel and passed all checkpoint rectangles of its stroke in
// order, and no sample inside the letter image's bounding box lay on a transparent pixel of the
// blank image. After the last stroke the scene is frozen in its feedback: later touches count
// for nothing.
#pragma once
#include <string>
#include <vector>

#include "WritingSetups.h"
#include "kapur/image.h"
#include "kapur/types.h"

namespace tracer {

// One touch: began at samples[0], moved through the rest, one sample per frame from firstFrame
// on, ended on the frame after the last sample.
struct Touch {
    int firstFrame = 0;
    std::vector<kapur::Vec2> samples;  // design points
};
using TouchPath = std::vector<Touch>;

// Where a writing scene shows its panel and letter image.
struct SceneLayout {
    kapur::Vec2 letterPosition;  // centre of the letter image (anchor 0.5)
    float letterScale = 1;
    kapur::Vec2 panelPosition;   // centre of "gfx/PanelDrop.png"
    float panelScale = 1;
    float panelRotation = 0;     // degrees; -90 turns it a quarter anticlockwise
};
// The places of a writing scene's setup.
SceneLayout sceneLayout(const WritingSetup& setup);

// Axis-aligned bounding box of a sprite of `size` pixels centred at `position`, scaled and turned.
kapur::Rect spriteBox(kapur::Size size, kapur::Vec2 position, float scale, float rotationDegrees);

struct TracingScene {
    kapur::Rect panelBox;        // a stroke must begin inside it
    kapur::Vec2 letterPosition;  // centre of the letter image
    float letterScale = 1;
    const kapur::Image* mask = nullptr;  // the decoded blank image; not owned
};
// The scene of `layout` with the panel's real size (the size of gfx/PanelDrop.png under
// `assetDir`, or 784 x 608 when that file cannot be read) and the given mask.
TracingScene makeTracingScene(const SceneLayout& layout, const std::string& assetDir,
                              const kapur::Image* mask);

struct Verdict {
    bool right = false;
    int strokesEnded = 0;          // touch ends that counted as strokes
    bool sampleOffLetter = false;  // a judged sample on a transparent pixel was the first fault
    int firstFailedStroke = -1;    // 0-based stroke that missed a checkpoint; -1 when none
};
Verdict judgeTrace(const CharacterRecord& record, const TracingScene& scene, const TouchPath& touches);

}  // namespace tracer
