#include "trace_judge.h"

#include <png.h>

#include <cmath>

namespace tracer {

MaskImage loadMaskPng(const std::string& path) {
    MaskImage mask;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return mask;
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return mask;
    }
    // libpng gives straight alpha; the game's images are premultiplied.
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        const unsigned a = pixels[i + 3];
        for (int c = 0; c < 3; ++c) pixels[i + c] = static_cast<uint8_t>((pixels[i + c] * a + 127) / 255);
    }
    mask.width = static_cast<int>(image.width);
    mask.height = static_cast<int>(image.height);
    mask.pixels = std::move(pixels);
    return mask;
}

bool readPngSize(const std::string& path, int& width, int& height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    png_image_free(&image);
    return true;
}

SceneLayout uppercaseLayout() { return {{512, 384}, 1, {512, 384}, 1, 0}; }
SceneLayout lowercaseLayout() { return {{512, 384}, 1, {512, 384}, 1, 0}; }
SceneLayout wordWritingLayout() { return {{512, 315}, 0.75f, {513, 316}, 0.75f, 0}; }
SceneLayout digitLayout() { return {{722, 384}, 1, {722, 384}, 0.75f, -90}; }

kapur::Rect spriteBox(kapur::Size size, kapur::Vec2 position, float scale, float rotationDegrees) {
    const double r = rotationDegrees * 3.14159265358979323846 / 180;
    const double c = std::fabs(std::cos(r)), s = std::fabs(std::sin(r));
    const float w = static_cast<float>((size.width * c + size.height * s) * scale);
    const float h = static_cast<float>((size.width * s + size.height * c) * scale);
    return {position.x - w / 2, position.y - h / 2, w, h};
}

TracingScene makeTracingScene(const SceneLayout& layout, const std::string& assetDir,
                              const MaskImage* mask) {
    int w = 784, h = 608;  // the size docs/ART_STYLE.md gives the panel
    readPngSize(assetDir + "/gfx/PanelDrop.png", w, h);
    TracingScene scene;
    scene.panelBox = spriteBox({static_cast<float>(w), static_cast<float>(h)}, layout.panelPosition,
                               layout.panelScale, layout.panelRotation);
    scene.letterPosition = layout.letterPosition;
    scene.letterScale = layout.letterScale;
    scene.mask = mask;
    return scene;
}

bool onLetter(const MaskImage& mask, kapur::Vec2 p) {
    if (mask.empty()) return false;
    const float w = static_cast<float>(mask.width), h = static_cast<float>(mask.height);
    if (p.x < 0 || p.y < 0 || p.x > w || p.y > h) return false;
    // As the canvas does: truncate, flip the row, and wrap the far borders onto row/column 0.
    const unsigned row = static_cast<unsigned>(h - p.y) % static_cast<unsigned>(mask.height);
    const unsigned column = static_cast<unsigned>(p.x) % static_cast<unsigned>(mask.width);
    const size_t index = (static_cast<size_t>(mask.width) * row + column) * 4;
    const uint8_t* px = &mask.pixels[index];
    return px[0] != 0 || px[1] != 0 || px[2] != 0 || px[3] != 0;
}

namespace {

class Judge {
public:
    Judge(const CharacterRecord& record, const TracingScene& scene) : record_(record), scene_(scene) {
        if (scene.mask && !scene.mask->empty()) {
            const float w = scene.mask->width * scene.letterScale;
            const float h = scene.mask->height * scene.letterScale;
            letterBox_ = {scene.letterPosition.x - w / 2, scene.letterPosition.y - h / 2, w, h};
        } else {
            letterBox_ = {scene.letterPosition.x, scene.letterPosition.y, 0, 0};
        }
    }

    void began(kapur::Vec2 p) {
        // After the last stroke the scene is frozen in its feedback.
        if (strokeIndex_ >= record_.strokeCount) return;
        if (!scene_.panelBox.contains(p)) return;
        touching_ = true;
        sample(p);
    }
    void moved(kapur::Vec2 p) {
        if (touching_) sample(p);
    }
    void ended() {
        touching_ = false;
        if (strokeIndex_ >= record_.strokeCount) return;
        if (checkpointIndex_ != record_.checkpointCounts[strokeIndex_]) {
            wrong_ = true;
            if (verdict_.firstFailedStroke < 0) verdict_.firstFailedStroke = strokeIndex_;
        }
        checkpointIndex_ = 0;
        ++strokeIndex_;
        ++verdict_.strokesEnded;
    }
    Verdict verdict() const {
        Verdict v = verdict_;
        v.right = record_.strokeCount > 0 && strokeIndex_ == record_.strokeCount && !wrong_;
        return v;
    }

private:
    void sample(kapur::Vec2 p) {
        if (letterBox_.contains(p)) {
            const kapur::Vec2 node{(p.x - letterBox_.x) / scene_.letterScale,
                                   (p.y - letterBox_.y) / scene_.letterScale};
            const bool on = scene_.mask && onLetter(*scene_.mask, node);
            if (!on) {
                wrong_ = true;
                verdict_.sampleOffLetter = true;
            }
        }
        if (strokeIndex_ < record_.strokeCount &&
            checkpointIndex_ < record_.checkpointCounts[strokeIndex_] &&
            record_.checkpoints[strokeIndex_][checkpointIndex_].contains(p)) {
            ++checkpointIndex_;
        }
    }

    const CharacterRecord& record_;
    const TracingScene& scene_;
    kapur::Rect letterBox_;
    bool touching_ = false;
    bool wrong_ = false;
    int strokeIndex_ = 0;
    int checkpointIndex_ = 0;
    Verdict verdict_;
};

}  // namespace

Verdict judgeTrace(const CharacterRecord& record, const TracingScene& scene, const TouchPath& touches) {
    Judge judge(record, scene);
    for (const Touch& touch : touches) {
        if (touch.samples.empty()) continue;
        judge.began(touch.samples.front());
        for (size_t i = 1; i < touch.samples.size(); ++i) judge.moved(touch.samples[i]);
        judge.ended();
    }
    return judge.verdict();
}

}  // namespace tracer
