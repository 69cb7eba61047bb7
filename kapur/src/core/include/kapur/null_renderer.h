// A renderer that draws nothing and counts: for tests and the headless runner without GL.
// A draw call is a batch of consecutive quads of one texture, a colour quad, or a dot list.
#pragma once
#include <string>
#include <vector>

#include "kapur/renderer.h"

namespace kapur {

class NullRenderer : public Renderer {
public:
    struct Quad {
        std::string textureSource;  // "" for colour quads and generated textures
        const Texture* texture;     // null for colour quads; only valid during the frame
        Vertex v[4];
    };

    void beginFrame(int pixelWidth, int pixelHeight, Size designSize) override;
    void drawQuad(Texture* texture, const Vertex v[4]) override;
    void drawColourQuad(const Vertex v[4]) override;
    void drawDots(DotList& list, const Affine& toScene, uint8_t opacity) override;
    void setScissor(const Rect* designRect) override;
    void endFrame() override;
    void invalidateDeviceObjects() override;
    RenderStats stats() const override { return stats_; }

    int frames() const { return frames_; }
    // Quads of the last finished frame, in drawing order (textured and colour ones).
    const std::vector<Quad>& lastFrameQuads() const { return last_; }
    int lastFrameDrawCalls() const { return lastDrawCalls_; }
    // Dots handed over in the last finished frame.
    size_t lastFrameDots() const { return lastDots_; }
    // Scissor rectangles set during the last frame (null = disabled -> width -1).
    const std::vector<Rect>& lastFrameScissors() const { return lastScissors_; }

private:
    std::vector<Quad> current_, last_;
    std::vector<Rect> scissors_, lastScissors_;
    const Texture* batchTexture_ = nullptr;
    bool inBatch_ = false;
    int drawCalls_ = 0, lastDrawCalls_ = 0;
    size_t dots_ = 0, lastDots_ = 0;
    int frames_ = 0;
    RenderStats stats_;
};

}  // namespace kapur
