#include "kapur/gl_renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <unordered_map>

#include "atlas_packer.h"
#include "dot_canvas.h"
#include "frame_damage.h"
#include "frame_quads.h"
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

// Atlas pages are this many pixels a side (less on a device whose limit is lower). Four
// full-screen backgrounds' worth; 16 MB each.
constexpr int kAtlasPageSide = 2048;
// With this many pages full, images make room for new ones before another page is added.
constexpr int kMaxAtlasPages = 3;
// Every image sits in a border this wide copied from its edge pixels, so that linear
// filtering at its edge reads the image itself, as clamping to the edge would.
constexpr int kAtlasBorder = 1;
// The white block colour quads sample, the first box of every page; they sample its centre.
constexpr int kWhiteBlockSide = 4;

struct ResidentTexture {
    Texture* owner = nullptr;
    long long bytes = 0;  // the image's pixels
    int width = 0, height = 0;
    GLuint name = 0;  // the page's texture, or the texture of its own
    AtlasBox box;     // page -1: a texture of its own, no border
    long long lastDrawnFrame = 0;  // or placed: a new image counts as drawn in its frame
    long long firstDrawnAt = 0;    // when in that frame it was first drawn (the frame's draw sequence)
    bool opaque = false;  // every pixel's alpha is 255
    // Texture coordinates of the image inside `name`: u' = u0 + u * du, v' = v0 + v * dv.
    float u0 = 0, v0 = 0, du = 1, dv = 1;
};

struct AtlasPage {
    GLuint name = 0;  // 0 while the page holds nothing but its white block: no device memory
    AtlasBox white;
    float whiteU = 0, whiteV = 0;  // centre of the white block
};

// Device handles of textures, never reused within the process, so that a handle left on a
// texture from an emptied atlas or an earlier renderer never names another one's place.
unsigned nextTextureHandle() {
    static unsigned next = 0;
    return ++next;
}

// The image with a border of kAtlasBorder copied from its edge pixels.
std::vector<uint8_t> withCopiedBorder(const Image& image) {
    const int w = image.width + 2 * kAtlasBorder, h = image.height + 2 * kAtlasBorder;
    std::vector<uint8_t> out(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y) {
        const int sy = std::min(std::max(y - kAtlasBorder, 0), image.height - 1);
        const uint8_t* row = image.pixels.data() + size_t(sy) * size_t(image.width) * 4;
        uint8_t* to = out.data() + size_t(y) * size_t(w) * 4;
        std::copy(row, row + 4, to);  // left border
        std::copy(row, row + size_t(image.width) * 4, to + 4 * kAtlasBorder);
        std::copy(row + size_t(image.width - 1) * 4, row + size_t(image.width) * 4,
                  to + 4 * (size_t(image.width) + kAtlasBorder));
    }
    return out;
}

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

// The bound texture's filtering. A batch whose every texel lands on a pixel (or that samples
// only white) is drawn with nearest filtering: the same colours, and Mesa's software rasteriser
// then fills it on its fast path, where linear filtering puts it on its slowest one (its
// linear shader variants). The colour chooser's frame, whose every quad lands on pixels, took
// a third less CPU.
void setFilter(GLint filter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

// Every corner's colour is opaque white: the quad shows its texels as they are.
bool allWhite(const Vertex v[4]) {
    for (int i = 0; i < 4; ++i) {
        if (v[i].r != 255 || v[i].g != 255 || v[i].b != 255 || v[i].a != 255) return false;
    }
    return true;
}

bool everyPixelOpaque(const Image& image) {
    for (size_t i = 3; i < image.pixels.size(); i += 4) {
        if (image.pixels[i] != 255) return false;
    }
    return true;
}

// A quad of an opaque image comes out opaque when no corner lowers its alpha and it samples
// the image alone (texture coordinates inside it; the border repeats its edge).
bool drawsOpaque(const Vertex v[4]) {
    for (int i = 0; i < 4; ++i) {
        if (v[i].a != 255 || v[i].u < 0 || v[i].u > 1 || v[i].v < 0 || v[i].v > 1) return false;
    }
    return true;
}

uint8_t unpremultiply(uint8_t channel, uint8_t alpha) {
    if (alpha == 0) return 0;
    const int straight = (channel * 255 + alpha / 2) / alpha;
    return uint8_t(straight > 255 ? 255 : straight);
}

}  // namespace

struct GlRenderer::Device {
    GLuint quadProgram = 0, copyProgram = 0, dotProgram = 0;
    GLint quadDesignToClip = -1, quadSampler = -1, copyDesignToClip = -1, copySampler = -1, dotDesignToClip = -1;
    GLuint whiteTexture = 0;  // what colour quads sample
    QuadStream<Vertex> quads;
    QuadStream<DotVertex> dots;
    GLuint batchTexture = 0;  // texture of the quad added last
    AtlasPacker packer{kAtlasPageSide};  // its side is set on the first frame
    std::vector<AtlasPage> pages;        // by packer page
    bool repackedThisFrame = false;  // every image not drawn yet this frame gave up its place
    bool fillPagesInOrder = false;   // new images take the first page with room (the atlas is repacked)
    long long drawSequence = 0;      // counts first draws of images, for the order a scene draws them
    bool boxFreedSinceFlush = false;  // a new image may then land where a kept quad samples
    GLint maxTextureSize = 0;  // pixels per side; the driver refuses larger images
    bool canvasRefused = false;  // said once in the log, not every frame

    std::unordered_map<unsigned, ResidentTexture> textures;  // by Texture::deviceHandle
    std::unordered_map<unsigned, DotCanvas> canvases;      // by DotList::backendId
    // Textures a scene said it will show, in the order it said so; they leave this list when
    // they are released.
    std::vector<Texture*> prepared;

    // This frame.
    bool frameOpen = false;
    GLint targetFramebuffer = 0;
    int pixelWidth = 0, pixelHeight = 0;
    Size design;
    float designToPixelX = 1, designToPixelY = 1;
    FrameQuads frameQuads;  // the quads of this frame not drawn yet
    bool passStarted = false;  // the frame's framebuffer was cleared (or fully covered)
    // What the target holds of earlier frames, and what this frame redraws of it.
    int targetAge = 0;  // frames since the target's pixels were drawn; 0: unknown
    FrameDamage damage;
    std::vector<DrawnQuad> drawnFrame;  // this frame's pass, as the damage compares it
    Redraw redraw;
    bool compared = false;  // this frame was compared with what the target holds, and drawn so
    long long frameNumber = 0;
    RecordedFrame* recording = nullptr;
    bool recordingScissored = false;
    Rect recordingScissor;

    RecordedFrame::Item& record(RecordedFrame::Item::Kind kind, Texture* texture, const Vertex* v) {
        RecordedFrame::Item item;
        item.kind = kind;
        item.texture = texture;
        if (v) std::copy(v, v + 4, item.v);
        item.scissored = recordingScissored;
        item.scissor = recordingScissor;
        recording->items.push_back(item);
        return recording->items.back();
    }

    RenderStats stats;

    // -- device objects ------------------------------------------------------------------
    void buildPrograms() {
        quadProgram = buildProgram(kQuadVertexShader, kQuadFragmentShader,
                                   {{kPositionAttribute, "a_position"},
                                    {kCoordinateAttribute, "a_texCoord"},
                                    {kColourAttribute, "a_colour"}});
        copyProgram = buildProgram(kQuadVertexShader, kCopyFragmentShader,
                                   {{kPositionAttribute, "a_position"},
                                    {kCoordinateAttribute, "a_texCoord"},
                                    {kColourAttribute, "a_colour"}});
        dotProgram = buildProgram(kDotVertexShader, kDotFragmentShader,
                                  {{kPositionAttribute, "a_position"},
                                   {kCoordinateAttribute, "a_disc"},
                                   {kColourAttribute, "a_colour"}});
        quadDesignToClip = quadProgram ? glGetUniformLocation(quadProgram, "u_designToClip") : -1;
        quadSampler = quadProgram ? glGetUniformLocation(quadProgram, "u_texture") : -1;
        copyDesignToClip = copyProgram ? glGetUniformLocation(copyProgram, "u_designToClip") : -1;
        copySampler = copyProgram ? glGetUniformLocation(copyProgram, "u_texture") : -1;
        dotDesignToClip = dotProgram ? glGetUniformLocation(dotProgram, "u_designToClip") : -1;
    }

    void deletePrograms() {
        if (quadProgram) glDeleteProgram(quadProgram);
        if (copyProgram) glDeleteProgram(copyProgram);
        if (dotProgram) glDeleteProgram(dotProgram);
        quadProgram = copyProgram = dotProgram = 0;
    }

    void createMissingObjects() {
        if (!quadProgram || !copyProgram || !dotProgram) {
            deletePrograms();
            buildPrograms();
        }
        if (!maxTextureSize) {
            glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize);
            packer = AtlasPacker(std::min(kAtlasPageSide, int(maxTextureSize)));
        }
        if (!whiteTexture) {
            const uint8_t white[4] = {255, 255, 255, 255};
            glGenTextures(1, &whiteTexture);
            glBindTexture(GL_TEXTURE_2D, whiteTexture);
            setLinearClampParameters();
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
            damage.textureChanged(whiteTexture, nullptr);
        }
    }

    void deleteAllObjects() {
        deletePrograms();
        if (whiteTexture) glDeleteTextures(1, &whiteTexture);
        for (auto& entry : textures) {
            if (entry.second.box.page < 0) glDeleteTextures(1, &entry.second.name);
        }
        for (AtlasPage& page : pages) {
            if (page.name) glDeleteTextures(1, &page.name);
        }
        for (auto& entry : canvases) entry.second.destroy();
        quads.deleteBuffer();
        dots.deleteBuffer();
        forgetAllObjects();
    }

    void forgetAllObjects() {
        quadProgram = copyProgram = dotProgram = 0;
        quadDesignToClip = quadSampler = copyDesignToClip = copySampler = dotDesignToClip = -1;
        whiteTexture = batchTexture = 0;
        maxTextureSize = 0;
        quads.forgetBuffer();
        dots.forgetBuffer();
        frameQuads.clear();
        damage.forget();
        textures.clear();
        canvases.clear();
        pages.clear();
        packer.clear();
        stats.textureBytes = 0;
        stats.deviceBytes = 0;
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
    }

    // -- textures ------------------------------------------------------------------------
    bool ownsHandle(const Texture& texture) const {
        if (!texture.deviceHandle) return false;
        auto found = textures.find(texture.deviceHandle);
        return found != textures.end() && found->second.owner == &texture;
    }

    // Frees the texture's place: its box on a page, or its own GL texture.
    void forgetTexture(unsigned handle) {
        auto found = textures.find(handle);
        if (found == textures.end()) return;
        ResidentTexture& slot = found->second;
        flushQuadsUsing(slot.name);
        if (slot.box.page >= 0) {
            freeBox(slot.box);
        } else {
            damage.textureChanged(slot.name, nullptr);
            glDeleteTextures(1, &slot.name);
            stats.deviceBytes -= slot.bytes;
        }
        stats.textureBytes -= slot.bytes;
        textures.erase(found);
    }

    // The page's GL texture with its white block (the rest is filled as images arrive).
    void makePageTexture(AtlasPage& page) {
        const int side = packer.pageSide();
        glGenTextures(1, &page.name);
        glBindTexture(GL_TEXTURE_2D, page.name);
        setLinearClampParameters();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        damage.textureChanged(page.name, nullptr);
        writeWhiteBlock(page.name, page.white);
        stats.deviceBytes += (long long)side * side * 4;
    }

    void releasePageTexture(AtlasPage& page) {
        if (!page.name) return;
        flushQuadsUsing(page.name);
        damage.textureChanged(page.name, nullptr);
        glDeleteTextures(1, &page.name);
        page.name = 0;
        stats.deviceBytes -= (long long)packer.pageSide() * packer.pageSide() * 4;
    }

    // An image's box is free again. A page left with only its white block is made whole: freed
    // boxes merge only along shared edges, and the pieces left would keep large images off a
    // page that is in fact empty, adding pages screen after screen.
    void freeBox(const AtlasBox& box) {
        packer.release(box);
        // Quads already staged may sample the box: they go out before it is written.
        boxFreedSinceFlush = true;
        if (packer.boxesOn(box.page) != 1) return;
        AtlasPage& page = pages[size_t(box.page)];
        packer.emptyPage(box.page);
        const AtlasBox white = packer.placeOn(box.page, kWhiteBlockSide, kWhiteBlockSide);
        if (page.name && (white.x != page.white.x || white.y != page.white.y)) {
            flushQuadsUsing(page.name);
            writeWhiteBlock(page.name, white);
        }
        page.white = white;
        const int side = packer.pageSide();
        page.whiteU = (float(white.x) + kWhiteBlockSide / 2.0f) / float(side);
        page.whiteV = (float(white.y) + kWhiteBlockSide / 2.0f) / float(side);
    }

    void writeWhiteBlock(GLuint name, const AtlasBox& white) {
        const std::vector<uint8_t> whitePixels(size_t(kWhiteBlockSide * kWhiteBlockSide * 4), 255);
        glBindTexture(GL_TEXTURE_2D, name);
        glTexSubImage2D(GL_TEXTURE_2D, 0, white.x, white.y, kWhiteBlockSide, kWhiteBlockSide, GL_RGBA,
                        GL_UNSIGNED_BYTE, whitePixels.data());
        const PixelBox changed{white.x, white.y, kWhiteBlockSide, kWhiteBlockSide};
        damage.textureChanged(name, &changed);
    }

    int addAtlasPage() {
        const int side = packer.pageSide();
        AtlasPage page;
        const int index = packer.addPage();
        page.white = packer.placeOn(index, kWhiteBlockSide, kWhiteBlockSide);
        page.whiteU = (float(page.white.x) + kWhiteBlockSide / 2.0f) / float(side);
        page.whiteV = (float(page.white.y) + kWhiteBlockSide / 2.0f) / float(side);
        makePageTexture(page);
        pages.push_back(page);
        return index;
    }

    // Pages left with nothing but their white block give their memory back (the first page
    // stays for the colour quads); they take a texture again when an image lands on them.
    void releaseEmptyPages() {
        for (size_t page = 1; page < pages.size(); ++page) {
            if (pages[page].name && packer.boxesOn(int(page)) == 1) releasePageTexture(pages[page]);
        }
    }

    bool isPrepared(const Texture* texture) const {
        return std::find(prepared.begin(), prepared.end(), texture) != prepared.end();
    }

    // Atlas images last drawn before `frame` give up their places (prepared ones too when
    // `evenPrepared`); they upload again when next drawn. True when any did.
    bool evictDrawnBefore(long long frame, bool evenPrepared) {
        bool any = false;
        for (auto it = textures.begin(); it != textures.end();) {
            const ResidentTexture& slot = it->second;
            if (slot.box.page < 0 || slot.lastDrawnFrame >= frame || (!evenPrepared && isPrepared(slot.owner))) {
                ++it;
                continue;
            }
            freeBox(slot.box);
            stats.textureBytes -= slot.bytes;
            it = textures.erase(it);
            any = true;
        }
        return any;
    }

    // Prepared textures that lost their places (a repacked atlas, a lost context) go back.
    void restorePrepared() {
        for (size_t i = 0; i < prepared.size(); ++i) {
            Texture& texture = *prepared[i];
            if (texture.pixelWidth() > 0 && !ownsHandle(texture)) residentTexture(texture);
        }
    }

    // A box for an image of width x height plus its border; page -1 when it takes a texture
    // of its own.
    AtlasBox placeOnAtlas(int width, int height) {
        const int w = width + 2 * kAtlasBorder, h = height + 2 * kAtlasBorder;
        if (w > packer.pageSide() || h > packer.pageSide()) return {};
        if (fillPagesInOrder) {
            for (size_t page = 0; page < pages.size(); ++page) {
                const AtlasBox box = packer.placeOn(int(page), w, h);
                if (box.page < 0) continue;
                if (!pages[page].name) makePageTexture(pages[page]);
                return box;
            }
            return packer.placeOn(addAtlasPage(), w, h);
        }
        // The page being batched first: images drawn one after another stay on one page, so
        // a screen whose images take two pages still draws them in two runs, not interleaved.
        for (size_t page = 0; page < pages.size(); ++page) {
            if (!pages[page].name || pages[page].name != batchTexture) continue;
            const AtlasBox box = packer.placeOn(int(page), w, h);
            if (box.page >= 0) return box;
        }
        AtlasBox box = placeOnAnyPage(w, h);
        if (box.page >= 0) return box;
        if (packer.pageCount() >= kMaxAtlasPages) {
            // First images gone from the screen for a frame or more, then (once a frame, as at
            // a scene switch, where the old scene's images were drawn last frame) every image
            // this frame has not drawn yet.
            if (evictDrawnBefore(frameNumber - 1, false)) box = placeOnAnyPage(w, h);
            if (box.page < 0 && !repackedThisFrame) {
                repackedThisFrame = true;
                if (evictDrawnBefore(frameNumber, true)) box = placeOnAnyPage(w, h);
            }
            if (box.page >= 0) return box;
        }
        const int page = addAtlasPage();
        return packer.placeOn(page, w, h);
    }

    // -- repacking after a scene switch ------------------------------------------------------
    // Images go where there is room as they arrive, so what a screen holds is spread over the
    // pages the screens before it left room on: over rounds of every screen the menu came to
    // hold three pages instead of one. After the first frame of a new scene, its images are
    // placed afresh when they fit on fewer pages than now hold images.
    void repackForNewScene() {
        std::vector<const ResidentTexture*> drawn;
        for (const auto& entry : textures) {
            if (entry.second.box.page >= 0 && entry.second.lastDrawnFrame == frameNumber) drawn.push_back(&entry.second);
        }
        std::sort(drawn.begin(), drawn.end(), [](const ResidentTexture* a, const ResidentTexture* b) {
            return a->firstDrawnAt < b->firstDrawnAt;
        });
        std::vector<Texture*> keep;
        for (const ResidentTexture* slot : drawn) keep.push_back(slot->owner);
        for (Texture* texture : prepared) {
            if (!ownsHandle(*texture)) continue;
            const ResidentTexture& slot = textures[texture->deviceHandle];
            if (slot.box.page >= 0 && slot.lastDrawnFrame != frameNumber) keep.push_back(texture);
        }
        const int holding = int(std::count_if(pages.begin(), pages.end(), [](const AtlasPage& p) { return p.name != 0; }));
        if (holding <= 1 || pagesNeeded(keep) >= holding) return;
        for (auto it = textures.begin(); it != textures.end();) {
            if (it->second.box.page < 0) {
                ++it;
                continue;
            }
            freeBox(it->second.box);
            stats.textureBytes -= it->second.bytes;
            it = textures.erase(it);
        }
        fillPagesInOrder = true;
        for (Texture* texture : keep) residentTexture(*texture);
        fillPagesInOrder = false;
        releaseEmptyPages();
    }

    // Pages the textures take when placed in this order on empty pages, each the first with room.
    int pagesNeeded(const std::vector<Texture*>& order) const {
        AtlasPacker trial(packer.pageSide());
        for (const Texture* texture : order) {
            const ResidentTexture& slot = textures.at(texture->deviceHandle);
            const int w = slot.width + 2 * kAtlasBorder, h = slot.height + 2 * kAtlasBorder;
            AtlasBox box;
            for (int page = 0; page < trial.pageCount() && box.page < 0; ++page) box = trial.placeOn(page, w, h);
            if (box.page >= 0) continue;
            const int page = trial.addPage();
            trial.placeOn(page, kWhiteBlockSide, kWhiteBlockSide);
            trial.placeOn(page, w, h);
        }
        return std::max(trial.pageCount(), 1);
    }

    AtlasBox placeOnAnyPage(int w, int h) {
        const AtlasBox box = packer.place(w, h);
        if (box.page >= 0 && !pages[size_t(box.page)].name) makePageTexture(pages[size_t(box.page)]);
        return box;
    }

    void uploadInto(ResidentTexture& slot, const Image& image) {
        if (boxFreedSinceFlush) flushQuadsUsing(slot.name);  // staged quads may sample this box
        glBindTexture(GL_TEXTURE_2D, slot.name);
        if (slot.box.page < 0) {
            setLinearClampParameters();
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         image.pixels.data());
            damage.textureChanged(slot.name, nullptr);
            return;
        }
        const PixelBox changed{slot.box.x, slot.box.y, slot.box.width, slot.box.height};
        damage.textureChanged(slot.name, &changed);
        const std::vector<uint8_t> bordered = withCopiedBorder(image);
        glTexSubImage2D(GL_TEXTURE_2D, 0, slot.box.x, slot.box.y, slot.box.width, slot.box.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, bordered.data());
    }

    // Where `texture` is drawn from, uploading it first when needed; null = draw nothing.
    const ResidentTexture* residentTexture(Texture& texture) {
        const bool resident = ownsHandle(texture);
        if (resident && !texture.dirty) {
            ResidentTexture& slot = textures[texture.deviceHandle];
            if (slot.lastDrawnFrame != frameNumber) slot.firstDrawnAt = ++drawSequence;
            slot.lastDrawnFrame = frameNumber;
            return &slot;
        }
        // A file texture uploaded by an earlier renderer (or context, or an emptied atlas) and
        // not reloaded since has dropped its pixels: decode it again. One that never decoded
        // stays 0 x 0 and is skipped.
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
            if (!texture.dirty) return nullptr;
            // New pixels that show nothing: what was uploaded before is stale.
            if (resident) forgetTexture(texture.deviceHandle);
            texture.deviceHandle = 0;
            texture.dirty = false;
            return nullptr;
        }
        const bool samePlace = resident && textures[texture.deviceHandle].width == image.width &&
                               textures[texture.deviceHandle].height == image.height;
        if (resident && !samePlace) forgetTexture(texture.deviceHandle);
        const unsigned handle = samePlace ? texture.deviceHandle : nextTextureHandle();
        ResidentTexture& slot = textures[handle];
        if (samePlace) {
            flushQuadsUsing(slot.name);
        } else {
            slot = ResidentTexture{};
            slot.owner = &texture;
            slot.bytes = (long long)image.width * image.height * 4;
            slot.width = image.width;
            slot.height = image.height;
            slot.box = placeOnAtlas(image.width, image.height);
            if (slot.box.page >= 0) {
                const float side = float(packer.pageSide());
                slot.name = pages[size_t(slot.box.page)].name;
                slot.u0 = float(slot.box.x + kAtlasBorder) / side;
                slot.v0 = float(slot.box.y + kAtlasBorder) / side;
                slot.du = float(image.width) / side;
                slot.dv = float(image.height) / side;
            } else {
                glGenTextures(1, &slot.name);
                stats.deviceBytes += slot.bytes;
            }
            stats.textureBytes += slot.bytes;
        }
        if (slot.lastDrawnFrame != frameNumber) slot.firstDrawnAt = ++drawSequence;
        slot.lastDrawnFrame = frameNumber;
        slot.opaque = everyPixelOpaque(image);
        uploadInto(slot, image);
        if (frameOpen) ++stats.textureUploads;
        ++stats.totalTextureUploads;
        texture.deviceHandle = handle;
        texture.dirty = false;
        // File textures can be decoded again from their source; generated ones keep their pixels.
        if (!texture.source().empty()) texture.dropPixelsAfterUpload();
        return &slot;
    }

    // -- quads ---------------------------------------------------------------------------
    // Draws the quads kept so far. The first call of a frame clears the framebuffer, unless
    // an opaque quad over the whole design area hides the clear. Quads that share a texture,
    // a scissor and their need of blending go out as one draw call; opaque ones are drawn with
    // blending off (the same pixels: their source alpha is one), so the device need not read
    // what lies under them. At the frame's end (`endOfFrame`), a target that holds an earlier
    // frame gets only what changed since: box by box of the damage, the same quads scissored to
    // the box, those wholly outside it left out.
    void drawFrameQuads(bool endOfFrame = false) {
        boxFreedSinceFlush = false;
        frameQuads.foldShadesIntoCover(design);
        const bool hidden = frameQuads.coversEverything(design);
        const size_t first = frameQuads.firstShown(design);
        const bool starting = !passStarted;
        if (starting) {
            redraw = Redraw{};
            // Compared only at the frame's end with a target of known age. A pass in the
            // middle (a texture the frame samples is about to change) draws the whole frame,
            // and the next is not compared with it.
            if (endOfFrame && quadProgram && targetAge > 0) {
                describeDrawnFrame(first);
                redraw = damage.compare(drawnFrame, !hidden, pixelWidth, pixelHeight, design, targetFramebuffer,
                                        targetAge);
                compared = true;
            }
            stats.redrawnPixels = double(redraw.pixels(pixelWidth, pixelHeight));
        }
        passStarted = true;
        if (redraw.kind == Redraw::Boxes) {
            drawQuadsInto(&redraw.boxes, first, !hidden);
        } else if (redraw.kind == Redraw::Whole) {
            drawQuadsInto(nullptr, first, starting && !hidden);
        }
        frameQuads.dropQuads();
    }

    // Draws the kept quads from `first` on, clearing first when `clear` says. With `boxes`
    // (which do not overlap), only into them: each quad's part in each box it touches, in the
    // frame's order, so that every pixel sees the quads over it in the order a whole frame
    // draws them. A part is the quad cut to the box where that gives the same pixels (a
    // rectangle landing texel on pixel, or the whole quad when it lies inside the box), else
    // the quad scissored to the box; parts without a scissor batch together across boxes, and
    // a software rasteriser keeps its fast path for rectangles (a scissor sends them down the
    // general one).
    void drawQuadsInto(const DamageBoxes* boxes, size_t first, bool clear) {
        bool scissorOn = false;
        PixelBox applied{0, 0, -1, -1};
        const auto applyScissor = [&](const PixelBox* scissor) {
            if (!scissor) {
                if (scissorOn) glDisable(GL_SCISSOR_TEST);
                scissorOn = false;
                return;
            }
            if (!scissorOn) glEnable(GL_SCISSOR_TEST);
            scissorOn = true;
            if (scissor->x != applied.x || scissor->y != applied.y || scissor->width != applied.width ||
                scissor->height != applied.height) {
                glScissor(scissor->x, scissor->y, scissor->width, scissor->height);
                applied = *scissor;
            }
        };
        if (clear) {
            glClearColor(0, 0, 0, 1);
            if (!boxes) {
                glClear(GL_COLOR_BUFFER_BIT);
            } else {
                for (int b = 0; b < boxes->count; ++b) {
                    applyScissor(&boxes->boxes[b]);
                    glClear(GL_COLOR_BUFFER_BIT);
                }
            }
        }
        const std::vector<FrameQuad>& all = frameQuads.quads();
        if (all.empty() || !quadProgram) {
            applyScissor(nullptr);
            return;
        }
        if (copyProgram) {
            glUseProgram(copyProgram);
            glUniform2f(copyDesignToClip, 2.0f / design.width, 2.0f / design.height);
            glUniform1i(copySampler, 0);
        }
        glUseProgram(quadProgram);
        glUniform2f(quadDesignToClip, 2.0f / design.width, 2.0f / design.height);
        glUniform1i(quadSampler, 0);
        GLuint boundProgram = quadProgram;
        bool blending = true;

        // The batch being gathered: quads of one texture, one need of blending, one scissor.
        struct Batch {
            bool open = false;
            GLuint texture = 0;
            bool opaque = false, scissored = false;
            PixelBox scissor;
            bool unfiltered = true, white = true;
        } batch;
        const auto flush = [&] {
            if (!batch.open) return;
            batch.open = false;
            applyScissor(batch.scissored ? &batch.scissor : nullptr);
            if (batch.opaque == blending) {
                if (batch.opaque) glDisable(GL_BLEND);
                else glEnable(GL_BLEND);
                blending = !batch.opaque;
            }
            // Texels times white are the texels: such a batch needs no colour multiply, and a
            // shader that only samples is the software rasteriser's fastest (read texel by
            // texel, it is a copy with its blending).
            const GLuint program = batch.white && copyProgram ? copyProgram : quadProgram;
            if (program != boundProgram) {
                glUseProgram(program);
                boundProgram = program;
            }
            glBindTexture(GL_TEXTURE_2D, batch.texture);
            setFilter(batch.unfiltered ? GL_NEAREST : GL_LINEAR);
            stats.drawCalls += quads.flush(bindQuadAttributes);
        };
        // One quad, or its part in a box, into the batch (`scissor` null: drawn as it is).
        const auto emit = [&](const FrameQuad& quad, const Vertex v[4], const PixelBox* scissor) {
            const bool joins = batch.open && quad.texture == batch.texture && quad.opaque == batch.opaque &&
                               (scissor != nullptr) == batch.scissored &&
                               (!scissor || sameBox(*scissor, batch.scissor));
            if (!joins || quads.full()) {
                flush();
                batch.open = true;
                batch.texture = quad.texture;
                batch.opaque = quad.opaque;
                batch.scissored = scissor != nullptr;
                if (scissor) batch.scissor = *scissor;
                batch.unfiltered = batch.white = true;
            }
            quads.add(v);
            batch.unfiltered = batch.unfiltered && quad.unfiltered;
            batch.white = batch.white && allWhite(quad.v);
            stats.filledPixels += coveredPixels(v, designToPixelX, designToPixelY, pixelWidth, pixelHeight, scissor);
        };
        Vertex cut[4];
        for (size_t i = first; i < all.size(); ++i) {
            const FrameQuad& quad = all[i];
            const PixelBox* own = quad.scissor >= 0 ? &frameQuads.scissors()[size_t(quad.scissor)] : nullptr;
            if (!boxes) {
                emit(quad, quad.v, own);
                continue;
            }
            const PixelBox touched =
                touchedPixels(drawnFrame[i - first], designToPixelX, designToPixelY, pixelWidth, pixelHeight);
            for (int b = 0; b < boxes->count; ++b) {
                const PixelBox clip = own ? intersect(*own, boxes->boxes[b]) : boxes->boxes[b];
                if (isEmpty(intersect(touched, clip))) continue;
                if (!own && holds(clip, touched)) {
                    emit(quad, quad.v, nullptr);
                } else if (quad.unfiltered && cutToBox(quad.v, clip, designToPixelX, designToPixelY, cut)) {
                    emit(quad, cut, nullptr);
                } else {
                    emit(quad, quad.v, &clip);
                }
            }
        }
        flush();
        // Dots go into their canvases with the default state: blending on, no scissor.
        if (!blending) glEnable(GL_BLEND);
        applyScissor(nullptr);
    }

    // The quads the pass draws (from `first` on), as the damage compares frames.
    void describeDrawnFrame(size_t first) {
        drawnFrame.clear();
        const std::vector<FrameQuad>& all = frameQuads.quads();
        for (size_t i = first; i < all.size(); ++i) {
            const FrameQuad& quad = all[i];
            DrawnQuad drawn;
            drawn.texture = quad.texture;
            drawn.textureWidth = quad.textureWidth;
            drawn.textureHeight = quad.textureHeight;
            std::copy(quad.v, quad.v + 4, drawn.v);
            drawn.scissored = quad.scissor >= 0;
            if (drawn.scissored) drawn.scissor = frameQuads.scissors()[size_t(quad.scissor)];
            drawn.opaque = quad.opaque;
            drawnFrame.push_back(drawn);
        }
    }

    // Before a texture's contents change or it is deleted, kept quads that sample it are drawn.
    void flushQuadsUsing(GLuint name) {
        if (frameOpen && frameQuads.uses(name)) drawFrameQuads();
    }

    // A quad of a resident texture: its texture coordinates moved into the texture's place.
    void addTexturedQuad(const ResidentTexture& slot, const Vertex v[4]) {
        Vertex placed[4] = {v[0], v[1], v[2], v[3]};
        for (Vertex& corner : placed) {
            corner.u = slot.u0 + corner.u * slot.du;
            corner.v = slot.v0 + corner.v * slot.dv;
        }
        const int textureWidth = slot.box.page >= 0 ? packer.pageSide() : slot.width;
        const int textureHeight = slot.box.page >= 0 ? packer.pageSide() : slot.height;
        addQuad(slot.name, placed, slot.opaque && drawsOpaque(v), false,
                texelsOnPixels(placed, textureWidth, textureHeight, designToPixelX, designToPixelY), textureWidth,
                textureHeight);
    }

    // Colour quads sample the white block of the page being batched (or of the first page),
    // so they seldom end a batch.
    void addColourQuad(const Vertex v[4]) {
        const AtlasPage* page = nullptr;
        for (const AtlasPage& candidate : pages) {
            if (candidate.name && candidate.name == batchTexture) page = &candidate;
        }
        if (!page && !pages.empty() && pages.front().name) page = &pages.front();
        const bool opaque = v[0].a == 255 && v[1].a == 255 && v[2].a == 255 && v[3].a == 255;
        if (!page) {
            addQuad(whiteTexture, v, opaque, true, true, 1, 1);
            return;
        }
        Vertex white[4] = {v[0], v[1], v[2], v[3]};
        for (Vertex& corner : white) {
            corner.u = page->whiteU;
            corner.v = page->whiteV;
        }
        addQuad(page->name, white, opaque, true, true, packer.pageSide(), packer.pageSide());
    }

    void addQuad(GLuint texture, const Vertex v[4], bool opaque, bool solid, bool unfiltered, int textureWidth,
                 int textureHeight) {
        if (!frameOpen || !texture) return;
        batchTexture = texture;
        frameQuads.add(texture, v, opaque, solid, unfiltered, textureWidth, textureHeight);
    }

    // -- dots ----------------------------------------------------------------------------
    // Draws list.dots[first..] into the bound canvas, a draw call per kMaxQuadsPerDraw dots.
    void drawDotsIntoCanvas(const DotList& list, size_t first, const Affine& toScene, DotCanvas& canvas) {
        const float unitPixels = pixelsPerUnit(toScene, designToPixelX, designToPixelY);
        if (!dotProgram || unitPixels <= 0) return;
        glUseProgram(dotProgram);
        glUniform2f(dotDesignToClip, 2.0f / design.width, 2.0f / design.height);
        DotVertex corners[4];
        DesignBox added;  // of this call's dots
        for (size_t i = first; i < list.dots.size(); ++i) {
            if (!makeDotQuad(list.dots[i], toScene, unitPixels, corners)) continue;
            if (dots.full()) stats.drawCalls += dots.flush(bindDotAttributes);
            dots.add(corners);
            canvas.ink.add(corners);
            added.add(corners);
        }
        stats.drawCalls += dots.flush(bindDotAttributes);
        if (!added.any) return;
        // The canvas's texels are the framebuffer's pixels.
        const int x0 = int(std::floor(std::fmax(added.left * designToPixelX, 0.0f)));
        const int y0 = int(std::floor(std::fmax(added.bottom * designToPixelY, 0.0f)));
        const int x1 = int(std::ceil(std::fmin(added.right * designToPixelX, float(canvas.width))));
        const int y1 = int(std::ceil(std::fmin(added.top * designToPixelY, float(canvas.height))));
        if (x1 <= x0 || y1 <= y0) return;
        const PixelBox changed{x0, y0, x1 - x0, y1 - y0};
        damage.textureChanged(canvas.texture, &changed);
    }

    // Brings the list's canvas up to date; returns it, or null when there is nothing to show.
    DotCanvas* updateCanvas(DotList& list, const Affine& toScene) {
        if (!list.backendId) list.backendId = nextDotListSlot();
        DotCanvas& canvas = canvases[list.backendId];
        canvas.lastUsedFrame = frameNumber;
        bool clear = canvas.mustRedraw(list, toScene);
        if (canvas.width != pixelWidth || canvas.height != pixelHeight || !canvas.texture) {
            stats.textureBytes -= canvas.bytes();
            stats.deviceBytes -= canvas.bytes();
            if (!canvas.create(pixelWidth, pixelHeight)) {
                if (!canvasRefused) log("GL: no canvas of %d x %d pixels for dots", pixelWidth, pixelHeight);
                canvasRefused = true;
                glBindFramebuffer(GL_FRAMEBUFFER, GLuint(targetFramebuffer));
                return nullptr;
            }
            stats.textureBytes += canvas.bytes();
            stats.deviceBytes += canvas.bytes();
            damage.textureChanged(canvas.texture, nullptr);
            clear = true;
        }
        if (!clear && canvas.drawnCount == list.dots.size()) return &canvas;

        // A quad kept from earlier in this frame may show the canvas as it is now.
        flushQuadsUsing(canvas.texture);
        glBindFramebuffer(GL_FRAMEBUFFER, canvas.framebuffer);
        if (clear) {
            damage.textureChanged(canvas.texture, nullptr);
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
        return &canvas;
    }

    void freeIdleCanvases() {
        for (auto it = canvases.begin(); it != canvases.end();) {
            if (frameNumber - it->second.lastUsedFrame > kIdleCanvasFrames) {
                damage.textureChanged(it->second.texture, nullptr);
                stats.textureBytes -= it->second.bytes();
                stats.deviceBytes -= it->second.bytes();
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
// Every renderer alive: the listener tells them all when a prepared texture goes.
std::vector<GlRenderer*> g_renderers;
}  // namespace

GlRenderer::GlRenderer() : device_(new Device) {
    setTextureReleaseListener(this);
    g_listeningRenderer = this;
    g_renderers.push_back(this);
}

GlRenderer::~GlRenderer() {
    g_renderers.erase(std::find(g_renderers.begin(), g_renderers.end(), this));
    if (g_listeningRenderer == this) {
        setTextureReleaseListener(nullptr);
        g_listeningRenderer = nullptr;
        // Older renderers hear of no release from now on: what they were told to prepare may
        // go away unseen, so they forget it.
        for (GlRenderer* older : g_renderers) older->device_->prepared.clear();
    }
    device_->deleteAllObjects();
}

void GlRenderer::beginFrame(int pixelWidth, int pixelHeight, Size designSize) {
    Device& d = *device_;
    d.frameOpen = pixelWidth > 0 && pixelHeight > 0 && designSize.width > 0 && designSize.height > 0;
    d.stats.drawCalls = 0;
    d.stats.textureUploads = 0;
    d.stats.filledPixels = 0;
    d.stats.redrawnPixels = 0;
    if (d.recording) d.recording->items.clear();
    d.recordingScissored = false;
    d.repackedThisFrame = false;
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
    // The clear waits for the pass: the canvases take their dots before the frame is drawn.
    d.frameQuads.clear();
    d.passStarted = false;
    d.compared = false;
}

void GlRenderer::drawQuad(Texture* texture, const Vertex v[4]) {
    if (!texture || !device_->frameOpen) return;
    if (device_->recording) device_->record(RecordedFrame::Item::Image, texture, v);
    if (const ResidentTexture* slot = device_->residentTexture(*texture)) device_->addTexturedQuad(*slot, v);
}

void GlRenderer::drawColourQuad(const Vertex v[4]) {
    if (!device_->frameOpen) return;
    if (device_->recording) device_->record(RecordedFrame::Item::Colour, nullptr, v);
    device_->addColourQuad(v);
}

void GlRenderer::drawDots(DotList& list, const Affine& toScene, uint8_t opacity) {
    Device& d = *device_;
    if (!d.frameOpen || list.dots.empty() || opacity == 0) return;
    if (d.recording) {
        RecordedFrame::Item& item = d.record(RecordedFrame::Item::Ink, nullptr, nullptr);
        item.dots = &list;
        item.dotCount = list.dots.size();
        item.toScene = toScene;
        item.opacity = opacity;
    }
    DotCanvas* canvas = d.updateCanvas(list, toScene);
    if (!canvas || !canvas->ink.any) return;
    // Only the box around the ink goes to the frame: most of the canvas is empty, and
    // blending it whole would cost a full-screen pass on the phone.
    const float w = d.design.width, h = d.design.height;
    const float left = std::fmax(canvas->ink.left, 0.0f), right = std::fmin(canvas->ink.right, w);
    const float bottom = std::fmax(canvas->ink.bottom, 0.0f), top = std::fmin(canvas->ink.top, h);
    if (!(left < right && bottom < top)) return;
    const float u0 = left / w, u1 = right / w, v0 = bottom / h, v1 = top / h;
    // The canvas's first row is the frame's bottom row, hence v grows upwards here.
    const Vertex composite[4] = {{left, bottom, u0, v0, opacity, opacity, opacity, opacity},
                                 {right, bottom, u1, v0, opacity, opacity, opacity, opacity},
                                 {right, top, u1, v1, opacity, opacity, opacity, opacity},
                                 {left, top, u0, v1, opacity, opacity, opacity, opacity}};
    d.addQuad(canvas->texture, composite, false, false,
              texelsOnPixels(composite, d.pixelWidth, d.pixelHeight, d.designToPixelX, d.designToPixelY),
              canvas->width, canvas->height);
}

void GlRenderer::setScissor(const Rect* designRect) {
    Device& d = *device_;
    if (!d.frameOpen) return;
    d.recordingScissored = designRect != nullptr;
    if (designRect) d.recordingScissor = *designRect;
    if (!designRect) {
        d.frameQuads.setScissor(nullptr);
        return;
    }
    const GLint left = GLint(std::lround(designRect->x * d.designToPixelX));
    const GLint bottom = GLint(std::lround(designRect->y * d.designToPixelY));
    const GLint right = GLint(std::lround((designRect->x + designRect->width) * d.designToPixelX));
    const GLint top = GLint(std::lround((designRect->y + designRect->height) * d.designToPixelY));
    PixelBox box;
    box.x = left;
    box.y = bottom;
    box.width = right > left ? right - left : 0;
    box.height = top > bottom ? top - bottom : 0;
    d.frameQuads.setScissor(&box);
}

void GlRenderer::endFrame() {
    Device& d = *device_;
    if (!d.frameOpen) return;
    d.drawFrameQuads(true);
    if (d.compared) d.damage.keep(d.drawnFrame);
    else d.damage.forget();
    d.restorePrepared();
    d.freeIdleCanvases();
    d.releaseEmptyPages();
    d.frameOpen = false;
}

void GlRenderer::setTargetAge(int frames) { device_->targetAge = frames > 0 ? frames : 0; }

void GlRenderer::forgetTarget() { device_->damage.forget(); }

long long GlRenderer::framesDrawn() const { return device_->frameNumber; }

void GlRenderer::sceneReplaced() {
    Device& d = *device_;
    if (d.frameOpen || !d.maxTextureSize) return;
    d.repackForNewScene();
}

void GlRenderer::recordFrames(RecordedFrame* into) {
    device_->recording = into;
    if (into) into->items.clear();
}

void GlRenderer::prepareTextures(const std::vector<Texture*>& textures) {
    Device& d = *device_;
    if (!d.frameOpen) d.createMissingObjects();
    for (Texture* texture : textures) {
        if (!texture || texture->pixelWidth() <= 0) continue;
        if (!d.isPrepared(texture)) d.prepared.push_back(texture);
        d.residentTexture(*texture);
    }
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
    for (GlRenderer* renderer : g_renderers) {
        std::vector<Texture*>& prepared = renderer->device_->prepared;
        prepared.erase(std::remove(prepared.begin(), prepared.end(), &texture), prepared.end());
    }
    Device& d = *device_;
    if (!d.ownsHandle(texture)) return;
    d.forgetTexture(texture.deviceHandle);
    texture.deviceHandle = 0;
}

}  // namespace kapur
