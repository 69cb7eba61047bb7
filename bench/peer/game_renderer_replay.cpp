// The frames through the game's own renderer, as the director gives them to it.
#include <GLES2/gl2.h>

#include "frame_replay.h"
#include "kapur/gl_renderer.h"
#include "kapur/headless_context.h"
#include "kapur/texture.h"

namespace {

// Turns recorded items back into renderer calls. Ink carries over from one draw to the next,
// because an item holds just the dots its list gained, so frames must be drawn in recorded order
// for the ink to match. A successful open has to come first: renderer_ is null until then.
class GameRendererReplay : public FrameReplay {
public:
    explicit GameRendererReplay(int targetAge) : targetAge_(targetAge) {}
    ~GameRendererReplay() override {
        // When open failed, it returned before making any texture or the renderer, so nothing is
        // left to free.
        if (!context_.isOpen()) return;
        // GL objects can be deleted only while their context is current, so the textures and the
        // renderer go before the context.
        context_.makeCurrent();
        for (kapur::Texture* texture : textures_) texture->release();
        renderer_.reset();
        context_.destroy();
    }

    bool open(const ExportedFrames& frames) override {
        // Only the address is kept: the caller's frames must outlive every draw.
        frames_ = &frames;
        if (!context_.create(frames.pixelWidth, frames.pixelHeight)) {
            error_ = context_.error();
            return false;
        }
        renderer_ = std::make_unique<kapur::GlRenderer>();
        renderer_->setTargetAge(targetAge_);
        // Pushed in the order of frames.images, so that item.image indexes both. The reference
        // from new is the one the destructor releases.
        for (const kapur::Image& image : frames.images) textures_.push_back(new kapur::Texture(image, ""));
        inks_.resize(size_t(frames.inkLists));
        return true;
    }

    void draw(size_t index) override {
        const ExportedFrames& frames = *frames_;
        renderer_->beginFrame(frames.pixelWidth, frames.pixelHeight, frames.design);
        // Scissor calls are made only on a change: items off, A, A, B, off give three calls, for
        // A, B and null.
        bool scissored = false;
        kapur::Rect scissor;
        for (const ExportedItem& item : frames.frames[index]) {
            const bool changed = item.scissor.x != scissor.x || item.scissor.y != scissor.y ||
                                 item.scissor.width != scissor.width || item.scissor.height != scissor.height;
            if (item.scissored && (!scissored || changed)) {
                renderer_->setScissor(&item.scissor);
            } else if (!item.scissored && scissored) {
                renderer_->setScissor(nullptr);
            }
            scissored = item.scissored;
            scissor = item.scissor;
            if (item.kind == ExportedItem::Image) {
                renderer_->drawQuad(textures_[size_t(item.image)], item.v);
            } else if (item.kind == ExportedItem::Colour) {
                renderer_->drawColourQuad(item.v);
            } else {
                kapur::DotList& list = inks_[size_t(item.ink)];
                // A list of 500 dots gaining 3 is drawn with 503; on a restart with 3 it is drawn
                // with 3. The new revision marks that the earlier dots are gone, which the length
                // alone could not show.
                if (item.restart) {
                    list.dots.clear();
                    ++list.revision;
                }
                list.dots.insert(list.dots.end(), item.newDots.begin(), item.newDots.end());
                renderer_->drawDots(list, item.toScene, item.opacity);
            }
        }
        renderer_->endFrame();
        glFinish();
    }

    kapur::Image read() override {
        kapur::Image out;
        renderer_->readPixels(out);
        return out;
    }

    int drawCalls() const override { return renderer_->stats().drawCalls; }
    double filledPixels() const override { return renderer_->stats().filledPixels; }

private:
    int targetAge_ = 0;
    const ExportedFrames* frames_ = nullptr;
    kapur::HeadlessGlContext context_;
    std::unique_ptr<kapur::GlRenderer> renderer_;
    std::vector<kapur::Texture*> textures_;
    std::vector<kapur::DotList> inks_;
};

}  // namespace

std::unique_ptr<FrameReplay> makeGameRendererReplay(int targetAge) {
    return std::make_unique<GameRendererReplay>(targetAge);
}
