#include "trace_judge.h"

#include <cmath>
#include <map>

#include "TracingJudge.h"

namespace tracer {

SceneLayout sceneLayout(const WritingSetup& setup) {
    return {setup.letterPosition, setup.letterScale, setup.panelPosition, setup.panelScale, setup.panelRotation};
}

kapur::Rect spriteBox(kapur::Size size, kapur::Vec2 position, float scale, float rotationDegrees) {
    const double r = rotationDegrees * 3.14159265358979323846 / 180;
    const double c = std::fabs(std::cos(r)), s = std::fabs(std::sin(r));
    const float w = static_cast<float>((size.width * c + size.height * s) * scale);
    const float h = static_cast<float>((size.width * s + size.height * c) * scale);
    return {position.x - w / 2, position.y - h / 2, w, h};
}

namespace {

// The panel's size in pixels, decoded once per asset folder.
kapur::Size panelSize(const std::string& assetDir) {
    static std::map<std::string, kapur::Size> sizes;
    const auto known = sizes.find(assetDir);
    if (known != sizes.end()) return known->second;
    const kapur::Image panel = kapur::decodePngFile(assetDir + "/gfx/PanelDrop.png");
    // The size docs/ART_STYLE.md gives the panel, for a folder without it.
    const kapur::Size size = panel.empty() ? kapur::Size{784, 608}
                                           : kapur::Size{float(panel.width), float(panel.height)};
    return sizes.emplace(assetDir, size).first->second;
}

// The canvas's letter image as a box, and a point in its node space (pixels from its lower-left
// corner), for a sprite that is scaled but not turned.
class LetterImage {
public:
    explicit LetterImage(const TracingScene& scene) : scale_(scene.letterScale) {
        if (scene.mask && !scene.mask->empty()) {
            const float w = scene.mask->width * scale_, h = scene.mask->height * scale_;
            box_ = {scene.letterPosition.x - w / 2, scene.letterPosition.y - h / 2, w, h};
        } else {
            box_ = {scene.letterPosition.x, scene.letterPosition.y, 0, 0};
        }
    }
    const kapur::Rect& box() const { return box_; }
    kapur::Vec2 nodePoint(kapur::Vec2 p) const { return {(p.x - box_.x) / scale_, (p.y - box_.y) / scale_}; }

private:
    float scale_;
    kapur::Rect box_;
};

}  // namespace

TracingScene makeTracingScene(const SceneLayout& layout, const std::string& assetDir, const kapur::Image* mask) {
    TracingScene scene;
    scene.panelBox = spriteBox(panelSize(assetDir), layout.panelPosition, layout.panelScale, layout.panelRotation);
    scene.letterPosition = layout.letterPosition;
    scene.letterScale = layout.letterScale;
    scene.mask = mask;
    return scene;
}

Verdict judgeTrace(const CharacterRecord& record, const TracingScene& scene, const TouchPath& touches) {
    static const kapur::Image noMask;
    const kapur::Image& mask = scene.mask ? *scene.mask : noMask;
    const LetterImage letter(scene);
    TracingJudge judge;
    judge.start(record);
    const CharacterRecord& judged = judge.record();
    Verdict verdict;
    StrokeEnd last = StrokeEnd::Ignored;
    auto sample = [&](kapur::Vec2 p) {
        const bool wasWrong = judge.wrong();
        judge.sample(p, letter.box(), letter.nodePoint(p), mask);
        // Checkpoints are only judged at a touch's end, so a fault that comes with a sample is
        // the mask's.
        if (!wasWrong && judge.wrong()) verdict.sampleOffLetter = true;
    };
    for (const Touch& touch : touches) {
        if (touch.samples.empty()) continue;
        if (judge.strokeIndex() >= judged.strokeCount) break;  // frozen in the feedback
        if (judge.touchBegan(touch.samples.front(), scene.panelBox)) sample(touch.samples.front());
        for (size_t i = 1; i < touch.samples.size(); ++i) {
            if (judge.touching()) sample(touch.samples[i]);
        }
        const int stroke = judge.strokeIndex();
        if (judge.checkpointIndex() != judged.checkpointCounts[stroke] && verdict.firstFailedStroke < 0) {
            verdict.firstFailedStroke = stroke;
        }
        last = judge.touchEnded();
        if (last != StrokeEnd::Ignored) ++verdict.strokesEnded;
    }
    verdict.right = last == StrokeEnd::Right;
    return verdict;
}

}  // namespace tracer
