#include "kapur/gl_renderer.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <cstddef>
#include <unordered_map>

#include "dot_canvas.h"
#include "gl_program.h"
#include "kapur/log.h"
#include "quad_stream.h"
#include "shaders.h"

namespace kapur {
namespace {

static_assert(sizeof(Vertex) == 20, "Vertex is sent to GL as it is laid out in memory");
static_assert(sizeof(DotVertex) == 24, "DotVertex is sent to GL as it is laid out in memory");

// A canvas whose dot list has not been drawn for this many frames is freed; if the list shows
// up again it is redrawn from its dots.
constexpr long long kIdleCanvasFrames = 30;

struct ResidentTexture {
    const Texture* owner = nullptr;
    long long bytes = 0;
    int width = 0, height = 0;
};

// Dot-list slots are handed out once per process, so a list keeps its slot across renderers.
unsigned nextDotListSlot() {
    static unsigned next = 0;
    return ++next;
}

void bindQuadAttributes() {
    const auto stride = GLsizei(sizeof(Vertex));
    glVertexAttribPointer(kPositionAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(kCoordinateAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glVertexAttribPointer(kColourAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, r)));
}

void bindDotAttributes() {
    const auto stride = GLsizei(sizeof(DotVertex));
    glVertexAttribPointer(kPositionAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(DotVertex, x)));
    glVertexAttribPointer(kCoordinateAttribute, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(DotVertex, discX)));
    glVertexAttribPointer(kColourAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(DotVertex, r)));
}

void setLinearClampParameters() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

uint8_t unpremultiply(uint8_t channel, uint8_t alpha) {
    if (alpha == 0) return 0;
    const int straight = (channel * 255 + alpha / 2) / alpha;
    return uint8_t(straight > 255 ? 255 : straight);
}

}  // namespace

struct GlRenderer::Device {
    GLuint quadProgram = 0, dotProgram = 0;
    GLint quadDesignToClip = -1, quadSampler = -1, dotDesignToClip = -1;
    GLuint indexBuffer = 0;
    GLuint whiteTexture = 0;  // what colour quads sample
    QuadStream<Vertex> quads;
    QuadStream<DotVertex> dots;
    GLuint batchTexture = 0;  // texture of the staged quads
    GLint maxTextureSize = 0;  // pixels per side; the driver refuses larger images
    bool canvasRefused = false;  // said once in the log, not every frame

    std::unordered_map<GLuint, ResidentTexture> textures;  // by GL name
    std::unordered_map<unsigned, DotCanvas> canvases;      // by DotList::backendId

    // This frame.
    bool frameOpen = false;
    GLint targetFramebuffer = 0;
    int pixelWidth = 0, pixelHeight = 0;
    Size design;
    float designToPixelX = 1, designToPixelY = 1;
    bool scissorOn = false;
    GLint scissorBox[4] = {0, 0, 0, 0};
    long long frameNumber = 0;

    RenderStats stats;

    // -- device objects ------------------------------------------------------------------
    void buildPrograms() {
        quadProgram = buildProgram(kQuadVertexShader, kQuadFragmentShader,
                                   {{kPositionAttribute, "a_position"},
                                    {kCoordinateAttribute, "a_texCoord"},
                                    {kColourAttribute, "a_colour"}});
        dotProgram = buildProgram(kDotVertexShader, kDotFragmentShader,
                                  {{kPositionAttribute, "a_position"},
                                   {kCoordinateAttribute, "a_disc"},
                                   {kColourAttribute, "a_colour"}});
        quadDesignToClip = quadProgram ? glGetUniformLocation(quadProgram, "u_designToClip") : -1;
        quadSampler = quadProgram ? glGetUniformLocation(quadProgram, "u_texture") : -1;
        dotDesignToClip = dotProgram ? glGetUniformLocation(dotProgram, "u_designToClip") : -1;
    }

    void deletePrograms() {
        if (quadProgram) glDeleteProgram(quadProgram);
        if (dotProgram) glDeleteProgram(dotProgram);
        quadProgram = dotProgram = 0;
    }

    void createMissingObjects() {
        if (!quadProgram || !dotProgram) {
            deletePrograms();
            buildPrograms();
        }
        if (!indexBuffer) indexBuffer = createQuadIndexBuffer();
        if (!maxTextureSize) glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize);
        if (!whiteTexture) {
            const uint8_t white[4] = {255, 255, 255, 255};
            glGenTextures(1, &whiteTexture);
            glBindTexture(GL_TEXTURE_2D, whiteTexture);
            setLinearClampParameters();
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
        }
    }

    void deleteAllObjects() {
        deletePrograms();
        if (indexBuffer) glDeleteBuffers(1, &indexBuffer);
        if (whiteTexture) glDeleteTextures(1, &whiteTexture);
        for (auto& entry : textures) glDeleteTextures(1, &entry.first);
        for (auto& entry : canvases) entry.second.destroy();
        quads.deleteBuffer();
        dots.deleteBuffer();
        forgetAllObjects();
    }

    void forgetAllObjects() {
        quadProgram = dotProgram = 0;
        quadDesignToClip = quadSampler = dotDesignToClip = -1;
        indexBuffer = whiteTexture = batchTexture = 0;
        maxTextureSize = 0;
        quads.forgetBuffer();
        dots.forgetBuffer();
        textures.clear();
        canvases.clear();
        stats.textureBytes = 0;
    }

    void applyDefaultState() {
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_DITHER);  // dithering would make software and GPU frames differ needlessly
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glActiveTexture(GL_TEXTURE0);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        if (pixelWidth > 0 && pixelHeight > 0) glViewport(0, 0, pixelWidth, pixelHeight);
        scissorOn = false;
    }

    // -- textures ------------------------------------------------------------------------
    bool ownsHandle(const Texture& texture) const {
        if (!texture.deviceHandle) return false;
        auto found = textures.find(texture.deviceHandle);
        return found != textures.end() && found->second.owner == &texture;
    }

    void forgetTexture(GLuint name) {
        auto found = textures.find(name);
        if (found == textures.end()) return;
        stats.textureBytes -= found->second.bytes;
        textures.erase(found);
    }

    // The GL texture to draw `texture` with, uploading it first when needed; 0 = draw nothing.
    GLuint residentTexture(Texture& texture) {
        const bool resident = ownsHandle(texture);
        if (resident && !texture.dirty) return texture.deviceHandle;
        // A file texture uploaded by an earlier renderer (or context) and not reloaded since has
        // dropped its pixels: decode it again. One that never decoded stays 0 x 0 and is skipped.
        if (!resident && texture.pixels().empty() && !texture.source().empty() && texture.pixelWidth() > 0)
            texture.reloadFromSource();
        const Image& image = texture.pixels();
        bool usable = !image.empty() && image.pixels.size() >= size_t(image.width) * image.height * 4;
        if (usable && (image.width > maxTextureSize || image.height > maxTextureSize)) {
            // An incomplete texture would sample as opaque black: show nothing instead.
            if (texture.dirty)
                log("GL: texture %s is %d x %d pixels, more than the %d this device takes",
                    texture.source().empty() ? "(generated)" : texture.source().c_str(), image.width,
                    image.height, int(maxTextureSize));
            usable = false;
        }
        if (!usable) {
            if (!texture.dirty) return 0;
            // New pixels that show nothing: what was uploaded before is stale.
            if (resident) {
                flushQuadsUsing(texture.deviceHandle);
                glDeleteTextures(1, &texture.deviceHandle);
                forgetTexture(texture.deviceHandle);
            }
            texture.deviceHandle = 0;
            texture.dirty = false;
            return 0;
        }
        GLuint name = resident ? texture.deviceHandle : 0;
        if (name) flushQuadsUsing(name);
        else glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        ResidentTexture& slot = textures[name];
        if (resident && slot.width == image.width && slot.height == image.height) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                            image.pixels.data());
        } else {
            setLinearClampParameters();
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         image.pixels.data());
        }
        stats.textureBytes -= slot.bytes;
        slot = {&texture, (long long)image.width * image.height * 4, image.width, image.height};
        stats.textureBytes += slot.bytes;
        ++stats.textureUploads;
        ++stats.totalTextureUploads;
        texture.deviceHandle = name;
        texture.dirty = false;
        // File textures can be decoded again from their source; generated ones keep their pixels.
        if (!texture.source().empty()) texture.dropPixelsAfterUpload();
        return name;
    }

    // -- quads ---------------------------------------------------------------------------
    void flushQuads() {
        if (quads.empty()) return;
        if (!quadProgram) {
            quads.discard();
            return;
        }
        glUseProgram(quadProgram);
        glUniform2f(quadDesignToClip, 2.0f / design.width, 2.0f / design.height);
        glUniform1i(quadSampler, 0);
        glBindTexture(GL_TEXTURE_2D, batchTexture);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        stats.drawCalls += quads.flush(bindQuadAttributes);
    }

    // Before a texture's contents change or it is deleted, quads already staged with it go out.
    void flushQuadsUsing(GLuint name) {
        if (name == batchTexture) flushQuads();
    }

    void addQuad(GLuint texture, const Vertex v[4]) {
        if (!frameOpen || !texture) return;
        if (texture != batchTexture || quads.full()) {
            flushQuads();
            batchTexture = texture;
        }
        quads.add(v);
    }

    // -- dots ----------------------------------------------------------------------------
    // Draws list.dots[first..] into the bound canvas, a draw call per kMaxQuadsPerDraw dots.
    void drawDotsIntoCanvas(const DotList& list, size_t first, const Affine& toScene, DotCanvas& canvas) {
        const float unitPixels = pixelsPerUnit(toScene, designToPixelX, designToPixelY);
        if (!dotProgram || unitPixels <= 0) return;
        glUseProgram(dotProgram);
        glUniform2f(dotDesignToClip, 2.0f / design.width, 2.0f / design.height);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        DotVertex corners[4];
        for (size_t i = first; i < list.dots.size(); ++i) {
            if (!makeDotQuad(list.dots[i], toScene, unitPixels, corners)) continue;
            if (dots.full()) stats.drawCalls += dots.flush(bindDotAttributes);
            dots.add(corners);
            canvas.addToInkBox(corners);
        }
        stats.drawCalls += dots.flush(bindDotAttributes);
    }

    // Brings the list's canvas up to date; returns it, or null when there is nothing to show.
    DotCanvas* updateCanvas(DotList& list, const Affine& toScene) {
        if (!list.backendId) list.backendId = nextDotListSlot();
        DotCanvas& canvas = canvases[list.backendId];
        canvas.lastUsedFrame = frameNumber;
        bool clear = canvas.mustRedraw(list, toScene);
        if (canvas.width != pixelWidth || canvas.height != pixelHeight || !canvas.texture) {
            stats.textureBytes -= canvas.bytes();
            if (!canvas.create(pixelWidth, pixelHeight)) {
                if (!canvasRefused) log("GL: no canvas of %d x %d pixels for dots", pixelWidth, pixelHeight);
                canvasRefused = true;
                glBindFramebuffer(GL_FRAMEBUFFER, GLuint(targetFramebuffer));
                return nullptr;
            }
            stats.textureBytes += canvas.bytes();
            clear = true;
        }
        if (!clear && canvas.drawnCount == list.dots.size()) return &canvas;

        glBindFramebuffer(GL_FRAMEBUFFER, canvas.framebuffer);
        if (scissorOn) glDisable(GL_SCISSOR_TEST);  // the scissor applies to the composite only
        if (clear) {
            glClearColor(0, 0, 0, 0);
            glClear(GL_COLOR_BUFFER_BIT);
            canvas.drawnCount = 0;
            canvas.revision = list.revision;
            canvas.toScene = toScene;
            canvas.clearInkBox();
        }
        drawDotsIntoCanvas(list, canvas.drawnCount, toScene, canvas);
        canvas.drawnCount = list.dots.size();
        glBindFramebuffer(GL_FRAMEBUFFER, GLuint(targetFramebuffer));
        if (scissorOn) glEnable(GL_SCISSOR_TEST);
        return &canvas;
    }

    void freeIdleCanvases() {
        for (auto it = canvases.begin(); it != canvases.end();) {
            if (frameNumber - it->second.lastUsedFrame > kIdleCanvasFrames) {
                stats.textureBytes -= it->second.bytes();
                it->second.destroy();
                it = canvases.erase(it);
            } else {
                ++it;
            }
        }
    }
};

namespace {
// The renderer that is the texture release listener: the newest one. A renderer replaced by
// a newer one must not take the newer one's hook away when it goes.
GlRenderer* g_listeningRenderer = nullptr;
}  // namespace

GlRenderer::GlRenderer() : device_(new Device) {
    setTextureReleaseListener(this);
    g_listeningRenderer = this;
}

GlRenderer::~GlRenderer() {
    if (g_listeningRenderer == this) {
        setTextureReleaseListener(nullptr);
        g_listeningRenderer = nullptr;
    }
    device_->deleteAllObjects();
}

void GlRenderer::beginFrame(int pixelWidth, int pixelHeight, Size designSize) {
    Device& d = *device_;
    d.frameOpen = pixelWidth > 0 && pixelHeight > 0 && designSize.width > 0 && designSize.height > 0;
    d.stats.drawCalls = 0;
    d.stats.textureUploads = 0;
    if (!d.frameOpen) return;
    ++d.frameNumber;
    d.pixelWidth = pixelWidth;
    d.pixelHeight = pixelHeight;
    d.design = designSize;
    d.designToPixelX = float(pixelWidth) / designSize.width;
    d.designToPixelY = float(pixelHeight) / designSize.height;
    // The frame goes wherever the caller pointed GL: the window, or the headless render target.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &d.targetFramebuffer);
    d.createMissingObjects();
    d.applyDefaultState();
    glEnableVertexAttribArray(kPositionAttribute);
    glEnableVertexAttribArray(kCoordinateAttribute);
    glEnableVertexAttribArray(kColourAttribute);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlRenderer::drawQuad(Texture* texture, const Vertex v[4]) {
    if (!texture || !device_->frameOpen) return;
    device_->addQuad(device_->residentTexture(*texture), v);
}

void GlRenderer::drawColourQuad(const Vertex v[4]) { device_->addQuad(device_->whiteTexture, v); }

void GlRenderer::drawDots(DotList& list, const Affine& toScene, uint8_t opacity) {
    Device& d = *device_;
    if (!d.frameOpen || list.dots.empty() || opacity == 0) return;
    d.flushQuads();
    DotCanvas* canvas = d.updateCanvas(list, toScene);
    if (!canvas || !canvas->hasInk) return;
    // Only the box around the ink goes to the frame: most of the canvas is empty, and
    // blending it whole would cost a full-screen pass on the phone.
    const float w = d.design.width, h = d.design.height;
    const float left = std::fmax(canvas->inkLeft, 0.0f), right = std::fmin(canvas->inkRight, w);
    const float bottom = std::fmax(canvas->inkBottom, 0.0f), top = std::fmin(canvas->inkTop, h);
    if (!(left < right && bottom < top)) return;
    const float u0 = left / w, u1 = right / w, v0 = bottom / h, v1 = top / h;
    // The canvas's first row is the frame's bottom row, hence v grows upwards here.
    const Vertex composite[4] = {{left, bottom, u0, v0, opacity, opacity, opacity, opacity},
                                 {right, bottom, u1, v0, opacity, opacity, opacity, opacity},
                                 {right, top, u1, v1, opacity, opacity, opacity, opacity},
                                 {left, top, u0, v1, opacity, opacity, opacity, opacity}};
    d.addQuad(canvas->texture, composite);
}

void GlRenderer::setScissor(const Rect* designRect) {
    Device& d = *device_;
    if (!d.frameOpen) return;
    d.flushQuads();
    if (!designRect) {
        glDisable(GL_SCISSOR_TEST);
        d.scissorOn = false;
        return;
    }
    const GLint left = GLint(std::lround(designRect->x * d.designToPixelX));
    const GLint bottom = GLint(std::lround(designRect->y * d.designToPixelY));
    const GLint right = GLint(std::lround((designRect->x + designRect->width) * d.designToPixelX));
    const GLint top = GLint(std::lround((designRect->y + designRect->height) * d.designToPixelY));
    d.scissorBox[0] = left;
    d.scissorBox[1] = bottom;
    d.scissorBox[2] = right > left ? right - left : 0;
    d.scissorBox[3] = top > bottom ? top - bottom : 0;
    glScissor(d.scissorBox[0], d.scissorBox[1], d.scissorBox[2], d.scissorBox[3]);
    glEnable(GL_SCISSOR_TEST);
    d.scissorOn = true;
}

void GlRenderer::endFrame() {
    Device& d = *device_;
    if (!d.frameOpen) return;
    d.flushQuads();
    d.freeIdleCanvases();
    if (d.scissorOn) glDisable(GL_SCISSOR_TEST);
    d.scissorOn = false;
    d.frameOpen = false;
}

bool GlRenderer::readPixels(Image& out) {
    const Device& d = *device_;
    if (d.pixelWidth <= 0 || d.pixelHeight <= 0) return false;
    const int w = d.pixelWidth, h = d.pixelHeight;
    const size_t rowBytes = size_t(w) * 4;
    std::vector<uint8_t> bottomUp(rowBytes * size_t(h));
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(d.targetFramebuffer));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    if (glGetError() != GL_NO_ERROR) return false;
    out.width = w;
    out.height = h;
    out.pixels.resize(bottomUp.size());
    for (int row = 0; row < h; ++row) {
        const uint8_t* from = bottomUp.data() + size_t(h - 1 - row) * rowBytes;
        uint8_t* to = out.pixels.data() + size_t(row) * rowBytes;
        for (size_t i = 0; i < rowBytes; i += 4) {
            const uint8_t alpha = from[i + 3];
            to[i] = unpremultiply(from[i], alpha);
            to[i + 1] = unpremultiply(from[i + 1], alpha);
            to[i + 2] = unpremultiply(from[i + 2], alpha);
            to[i + 3] = alpha;
        }
    }
    return true;
}

void GlRenderer::invalidateDeviceObjects() {
    device_->forgetAllObjects();
    device_->frameOpen = false;
}

void GlRenderer::reloadShaders() {
    device_->deletePrograms();
    device_->buildPrograms();
}

void GlRenderer::restoreDefaultState() { device_->applyDefaultState(); }

RenderStats GlRenderer::stats() const { return device_->stats; }

void GlRenderer::textureReleased(Texture& texture) {
    Device& d = *device_;
    if (!d.ownsHandle(texture)) return;
    d.flushQuadsUsing(texture.deviceHandle);
    glDeleteTextures(1, &texture.deviceHandle);
    d.forgetTexture(texture.deviceHandle);
    texture.deviceHandle = 0;
}

}  // namespace kapur
