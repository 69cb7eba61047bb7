// The frames through SDL2's SDL_Renderer (GL ES 2 backend, off-screen video driver), drawn the
// way a plain SDL program would draw them: every quad an SDL_RenderGeometry call, colours and
// images premultiplied with the blend factors to match, linear filtering, the frame into a
// target texture of the framebuffer's size. Ink is a target texture of its own per dot list:
// the frame's new dots go into it first, as discs of one soft-edged disc image, and it is then
// drawn over the ink's box like any other image.
#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "frame_replay.h"

namespace {

constexpr int kDiscSide = 64;

// Makes a white disc with its coverage in all four channels, which is premultiplied form, so a
// vertex colour can tint it. The centre is 32 and the radius 31; coverage falls from 255 at a
// distance of 30.5 to 0 at 31.5, passing 128 at 31.
kapur::Image discImage() {
    kapur::Image disc;
    disc.width = disc.height = kDiscSide;
    const float centre = kDiscSide / 2.0f, radius = centre - 1;
    for (int y = 0; y < kDiscSide; ++y) {
        for (int x = 0; x < kDiscSide; ++x) {
            const float d = std::hypot(float(x) + 0.5f - centre, float(y) + 0.5f - centre);
            const auto coverage = uint8_t(std::lround(255 * std::clamp(radius - d + 0.5f, 0.0f, 1.0f)));
            disc.pixels.insert(disc.pixels.end(), {coverage, coverage, coverage, coverage});
        }
    }
    return disc;
}

// The drawn ink of one dot list and the box around it. The box means nothing while hasInk is
// false. The texture is a plain handle that SdlRendererReplay destroys.
struct InkCanvas {
    SDL_Texture* texture = nullptr;
    bool hasInk = false;
    float left = 0, top = 0, right = 0, bottom = 0;  // pixels, top-left origin
};

class SdlRendererReplay : public FrameReplay {
public:
    // Frees in reverse order of making: textures before their renderer, the renderer before its
    // window, video last. The checks let it clean up after an open that stopped halfway.
    ~SdlRendererReplay() override {
        for (SDL_Texture* texture : textures_) SDL_DestroyTexture(texture);
        for (InkCanvas& ink : inks_) SDL_DestroyTexture(ink.texture);
        if (disc_) SDL_DestroyTexture(disc_);
        if (target_) SDL_DestroyTexture(target_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool open(const ExportedFrames& frames) override {
        frames_ = &frames;
        // The last argument 0 leaves a driver already chosen in the environment in place. This has
        // to precede SDL_InitSubSystem, which picks the driver.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("SDL video");
        started_ = true;
        window_ = SDL_CreateWindow("peer", 0, 0, frames.pixelWidth, frames.pixelHeight,
                                   SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        if (!window_) return fail("SDL window");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!renderer_) return fail("SDL renderer");
        // Result = source + destination * (1 - source alpha), for colour and alpha alike. The
        // sources already carry their alpha: half-covered white is stored as 128 and adds 128,
        // where SDL's ordinary blend would multiply it again to about 64.
        premultiplied_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        // On a little-endian machine ABGR8888 lies in memory as the bytes r, g, b, a, the order of
        // the image pixels, so they can be uploaded and read back without conversion.
        target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, frames.pixelWidth,
                                    frames.pixelHeight);
        if (!target_) return fail("SDL target");
        // An image that gives no texture still takes a place as null, so the items' image indices
        // keep matching.
        for (const kapur::Image& image : frames.images) textures_.push_back(upload(image));
        disc_ = upload(discImage());
        for (int i = 0; i < frames.inkLists; ++i) {
            InkCanvas ink;
            ink.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET,
                                            frames.pixelWidth, frames.pixelHeight);
            if (!ink.texture) return fail("SDL ink target");
            SDL_SetTextureBlendMode(ink.texture, premultiplied_);
            inks_.push_back(ink);
        }
        toPixelX_ = float(frames.pixelWidth) / frames.design.width;
        toPixelY_ = float(frames.pixelHeight) / frames.design.height;
        return true;
    }

    void draw(size_t index) override {
        const std::vector<ExportedItem>& items = frames_->frames[index];
        drawCalls_ = 0;
        // All new dots go into their canvases before the frame's own target is set, so the second
        // pass draws the whole picture without changing targets.
        for (const ExportedItem& item : items) {
            if (item.kind == ExportedItem::Ink) addDots(item);
        }
        SDL_SetRenderTarget(renderer_, target_);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        // Starting from opaque black keeps the picture's alpha at full, since the blend adds back
        // whatever share of it a source covers.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_SetRenderDrawBlendMode(renderer_, premultiplied_);
        bool clipped = false;
        for (const ExportedItem& item : items) {
            if (item.scissored) {
                const kapur::Rect& r = item.scissor;
                // SDL's clip starts at the top edge, so y + height is what gets flipped. At 768
                // pixels and scale 1, a rectangle with y 100 and height 200 starts at row 468 and
                // ends at 668.
                const SDL_Rect clip{int(std::lround(r.x * toPixelX_)),
                                    int(std::lround(frames_->pixelHeight - (r.y + r.height) * toPixelY_)),
                                    int(std::lround(r.width * toPixelX_)), int(std::lround(r.height * toPixelY_))};
                SDL_RenderSetClipRect(renderer_, &clip);
            } else if (clipped) {
                SDL_RenderSetClipRect(renderer_, nullptr);
            }
            clipped = item.scissored;
            if (item.kind == ExportedItem::Ink) {
                showInk(inks_[size_t(item.ink)], item.opacity);
            } else {
                SDL_Texture* texture = item.kind == ExportedItem::Image ? textures_[size_t(item.image)] : nullptr;
                SDL_Vertex corners[4];
                for (int i = 0; i < 4; ++i) corners[i] = vertex(item.v[i]);
                geometry(texture, corners);
            }
        }
        // The next draw begins with clipped false and would not know to remove a clip left over
        // from this one.
        if (clipped) SDL_RenderSetClipRect(renderer_, nullptr);
        // SDL queues its drawing, so the queue has to reach GL before glFinish can wait for it.
        SDL_RenderFlush(renderer_);
        glFinish();
    }

    kapur::Image read() override {
        kapur::Image out;
        out.width = frames_->pixelWidth;
        out.height = frames_->pixelHeight;
        out.pixels.resize(size_t(out.width) * size_t(out.height) * 4);
        // Sets the frame's target itself, since reading takes pixels from whichever target is
        // current. Rows are packed at four bytes a pixel, matching the buffer's size.
        SDL_SetRenderTarget(renderer_, target_);
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, out.pixels.data(), out.width * 4);
        return out;
    }

    int drawCalls() const override { return drawCalls_; }

private:
    bool fail(const char* what) {
        error_ = std::string(what) + ": " + SDL_GetError();
        return false;
    }

    // Returns null for an empty image or when SDL cannot make the texture. The pixels have to be
    // premultiplied already, as the blend mode set here counts on it.
    SDL_Texture* upload(const kapur::Image& image) {
        if (image.empty()) return nullptr;
        SDL_Texture* texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
        if (!texture) return nullptr;
        SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
        SDL_SetTextureBlendMode(texture, premultiplied_);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        return texture;
    }

    // Design points (origin bottom-left) to the target's pixels (origin top-left).
    SDL_Vertex vertex(const kapur::Vertex& v) const {
        SDL_Vertex out;
        // Height 0 in design points becomes the bottom edge, pixelHeight, and the design's full
        // height becomes 0. Texture coordinates pass through unchanged.
        out.position = {v.x * toPixelX_, frames_->pixelHeight - v.y * toPixelY_};
        out.color = {v.r, v.g, v.b, v.a};
        out.tex_coord = {v.u, v.v};
        return out;
    }

    // Draws a quad as two triangles that share the diagonal from corner 0 to corner 2; a null
    // texture gives plain vertex colours. The counter holds calls made to SDL, which may batch
    // them on their way to GL.
    void geometry(SDL_Texture* texture, const SDL_Vertex corners[4]) {
        static const int kCorners[6] = {0, 1, 2, 2, 3, 0};
        SDL_RenderGeometry(renderer_, texture, corners, 4, kCorners, 6);
        ++drawCalls_;
    }

    // Adds an item's new dots on top of what its canvas already holds, so the cost follows the
    // dots gained and not the length of the ink. The canvas lasts between frames, which is why
    // frames have to be drawn in order.
    void addDots(const ExportedItem& item) {
        InkCanvas& ink = inks_[size_t(item.ink)];
        SDL_SetRenderTarget(renderer_, ink.texture);
        // Clearing comes before the check for new dots, so a restart with none still empties the
        // canvas and hides the ink.
        if (item.restart) {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
            SDL_RenderClear(renderer_);
            ink.hasInk = false;
        }
        if (item.newDots.empty()) return;
        const kapur::Affine& m = item.toScene;
        // The square root of the area scale gives one factor for the radius: doubling both axes
        // has determinant 4 and gives 2, a plain rotation gives 1. The absolute value covers
        // mirrored transforms.
        const float scale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
        std::vector<SDL_Vertex> corners;
        std::vector<int> order;
        for (const kapur::Dot& dot : item.newDots) {
            const kapur::Vec2 centre = m.apply({dot.x, dot.y});
            const float x = centre.x * toPixelX_, y = frames_->pixelHeight - centre.y * toPixelY_;
            // The disc image's disc is one pixel short of its side each way.
            const float half = (dot.radius * scale * toPixelX_ + 1) * kDiscSide / (kDiscSide - 2);
            const kapur::Colour4B c = dot.colour;
            // Premultiplies with integer division, rounding down: red 200 at alpha 128 becomes
            // 100.
            const SDL_Color colour{uint8_t(c.r * c.a / 255), uint8_t(c.g * c.a / 255), uint8_t(c.b * c.a / 255), c.a};
            const int first = int(corners.size());
            corners.push_back({{x - half, y + half}, colour, {0, 1}});
            corners.push_back({{x + half, y + half}, colour, {1, 1}});
            corners.push_back({{x + half, y - half}, colour, {1, 0}});
            corners.push_back({{x - half, y - half}, colour, {0, 0}});
            // Indices are offset by the dot's first corner, so the second dot uses 4, 5, 6, 6, 7,
            // 4.
            for (int corner : {0, 1, 2, 2, 3, 0}) order.push_back(first + corner);
            // The first dot starts the box at its own centre; starting from zero would stretch it
            // to the canvas's top-left corner.
            if (!ink.hasInk) {
                ink.left = ink.right = x;
                ink.top = ink.bottom = y;
                ink.hasInk = true;
            }
            ink.left = std::min(ink.left, x - half);
            ink.right = std::max(ink.right, x + half);
            ink.top = std::min(ink.top, y - half);
            ink.bottom = std::max(ink.bottom, y + half);
        }
        SDL_SetRenderDrawBlendMode(renderer_, premultiplied_);
        // One call draws all the new dots, in list order, so later dots blend over earlier ones.
        SDL_RenderGeometry(renderer_, disc_, corners.data(), int(corners.size()), order.data(), int(order.size()));
        ++drawCalls_;
    }

    // Draws only the part of the canvas inside the ink's box. Dividing pixel positions by the
    // canvas size gives texture coordinates that put each canvas pixel back in its own place.
    // Opacity goes into all four channels because the canvas is premultiplied: 128 halves colour
    // and alpha together.
    void showInk(const InkCanvas& ink, uint8_t opacity) {
        if (!ink.hasInk) return;
        const float w = float(frames_->pixelWidth), h = float(frames_->pixelHeight);
        const float left = std::max(ink.left, 0.0f), right = std::min(ink.right, w);
        const float top = std::max(ink.top, 0.0f), bottom = std::min(ink.bottom, h);
        // Dots may lie beyond the canvas. If the whole box does, say with its right edge at -10,
        // the clamped edges cross and nothing is drawn.
        if (!(left < right && top < bottom)) return;
        const SDL_Color colour{opacity, opacity, opacity, opacity};
        const SDL_Vertex corners[4] = {{{left, bottom}, colour, {left / w, bottom / h}},
                                       {{right, bottom}, colour, {right / w, bottom / h}},
                                       {{right, top}, colour, {right / w, top / h}},
                                       {{left, top}, colour, {left / w, top / h}}};
        geometry(ink.texture, corners);
    }

    // Not owned: draw and read both go through it, so the frames given to open have to stay alive.
    const ExportedFrames* frames_ = nullptr;
    bool started_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* target_ = nullptr;
    SDL_Texture* disc_ = nullptr;
    SDL_BlendMode premultiplied_ = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Texture*> textures_;
    std::vector<InkCanvas> inks_;
    float toPixelX_ = 1, toPixelY_ = 1;
    int drawCalls_ = 0;
};

}  // namespace

// The object starts empty; SDL is first touched in open.
std::unique_ptr<FrameReplay> makeSdlRendererReplay() { return std::make_unique<SdlRendererReplay>(); }
