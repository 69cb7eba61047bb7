// What one frame costs: sprites through the director, ink of growing length, and decoding
// a letter mask. Each frame ends with glFinish so the rasteriser's work is counted too.
#include <benchmark/benchmark.h>
#include <GLES2/gl2.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "kapur/actions_interval.h"
#include "kapur/director.h"
#include "kapur/gl_renderer.h"
#include "kapur/headless_context.h"
#include "kapur/image.h"
#include "kapur/scene.h"
#include "kapur/sprite.h"
#include "kapur/view.h"

namespace kapur {
namespace {

// Frame and design size agree, so one design point is one pixel here. The paper quad in
// drawInkFrame spells out the same 1024 x 768 and has to change along with these.
constexpr int kFrameWidth = 1024, kFrameHeight = 768;
constexpr Size kDesign{1024, 768};

// Appends w * h pixels row by row as bytes in the order r, g, b, a. The values go in as given;
// with the alpha of 255 used here, straight and premultiplied colour are the same.
Image solidImage(int w, int h, Colour4B c) {
    Image image;
    image.width = w;
    image.height = h;
    for (int i = 0; i < w * h; ++i) {
        image.pixels.insert(image.pixels.end(), {c.r, c.g, c.b, c.a});
    }
    return image;
}

// 200 moving, turning sprites of 64 x 64 over five textures. Arg 0: the textures in runs of
// 40 (5 draw calls); arg 1: interleaved, every sprite a new batch (200 draw calls).
void BM_SpriteFrame(benchmark::State& state) {
    HeadlessGlContext context;
    if (!context.create(kFrameWidth, kFrameHeight)) {
        state.SkipWithError(context.error().c_str());
        return;
    }
    GlRenderer renderer;
    Director& director = Director::get();
    // The director is one object shared by every run of this function, so it is purged before it
    // gets this run's renderer and scene.
    director.purge();
    View::get().setFrameSize(kFrameWidth, kFrameHeight);
    View::get().setDesignResolutionSize(kDesign.width, kDesign.height, ResolutionPolicy::ExactFit);
    director.setRenderer(&renderer);

    Texture* textures[5];
    // The red value steps through 0, 50, 100, 150 and 200, within a byte for all five.
    for (int t = 0; t < 5; ++t) textures[t] = new Texture(solidImage(64, 64, {uint8_t(50 * t), 120, 200, 255}), "");
    Scene* scene = Scene::create();
    const bool interleaved = state.range(0) == 1;
    for (int i = 0; i < 200; ++i) {
        // Sprite 47 takes texture 47 / 40 = 1 when the textures come in runs and 47 % 5 = 2 when
        // they are interleaved. Either way each texture serves 40 sprites.
        Texture* texture = textures[interleaved ? i % 5 : i / 40];
        Sprite* sprite = Sprite::createWithTexture(texture, {0, 0, 64, 64});
        // A grid of 20 columns and 10 rows. The division by 20 has to stay in integers to give the
        // row: sprite 47 is in column 7 of row 2, at (380, 180).
        sprite->setPosition(float(i % 20) * 50 + 30, float(i / 20) * 70 + 40);
        sprite->runAction(RepeatForever::create(RotateBy::create(2, 360)));
        scene->addChild(sprite);
    }
    // Gives up the reference that came with new, so it has to follow the loop that hands the
    // textures to the sprites.
    for (Texture* texture : textures) texture->release();
    director.runWithScene(scene);
    // One frame runs untimed, so work done only for the first frame stays out of the measurement.
    director.mainLoop(1.0 / 60);

    for (auto _ : state) {
        director.mainLoop(1.0 / 60);
        glFinish();
    }
    state.counters["drawCalls"] = renderer.stats().drawCalls;
    // The director was given the address of a local renderer, so it is purged while the renderer
    // and its context still exist.
    director.purge();
}
BENCHMARK(BM_SpriteFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Lays the dots along a curve that keeps them whole inside the frame: centres span 112 to 912
// across and 84 to 684 up, with a radius of 36. The spare room for 100000 dots keeps push_back in
// a timed loop from reallocating until that many have been added.
DotList inkOf(int count) {
    DotList list;
    list.dots.reserve(size_t(count) + 100000);
    for (int i = 0; i < count; ++i) {
        const float t = float(i) * 0.01f;
        list.dots.push_back({512 + 400 * std::sin(t * 1.3f), 384 + 300 * std::cos(t * 0.7f), 36, {0, 0, 0, 255}});
    }
    return list;
}

void drawInkFrame(GlRenderer& renderer, DotList& list) {
    renderer.beginFrame(kFrameWidth, kFrameHeight, kDesign);
    const Vertex paper[4] = {{0, 0, 0, 0, 255, 255, 255, 255},
                             {1024, 0, 0, 0, 255, 255, 255, 255},
                             {1024, 768, 0, 0, 255, 255, 255, 255},
                             {0, 768, 0, 0, 255, 255, 255, 255}};
    renderer.drawColourQuad(paper);
    renderer.drawDots(list, Affine{}, 255);
    renderer.endFrame();
    glFinish();
}

// A frame showing ink that is already in the canvas: flat in the number of dots.
void BM_InkFrame(benchmark::State& state) {
    HeadlessGlContext context;
    if (!context.create(kFrameWidth, kFrameHeight)) {
        state.SkipWithError(context.error().c_str());
        return;
    }
    GlRenderer renderer;
    DotList list = inkOf(int(state.range(0)));
    // Draws the whole ink once before timing, so the timed frames pass a list the renderer has
    // already been given in full.
    drawInkFrame(renderer, list);
    for (auto _ : state) drawInkFrame(renderer, list);
    state.counters["drawCalls"] = renderer.stats().drawCalls;
}
BENCHMARK(BM_InkFrame)->Arg(0)->Arg(1000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// A frame in which the finger adds one dot to ink of the given length.
void BM_InkFrameWithOneNewDot(benchmark::State& state) {
    HeadlessGlContext context;
    if (!context.create(kFrameWidth, kFrameHeight)) {
        state.SkipWithError(context.error().c_str());
        return;
    }
    GlRenderer renderer;
    DotList list = inkOf(int(state.range(0)));
    drawInkFrame(renderer, list);
    int i = 0;
    for (auto _ : state) {
        // The remainders keep the dot within 100 to 899 across and 100 to 599 up. For i = 200 it
        // lands at (700, 200).
        list.dots.push_back({float(100 + (i * 7) % 800), float(100 + (i * 13) % 500), 36, {0, 0, 0, 255}});
        ++i;
        drawInkFrame(renderer, list);
    }
    state.counters["drawCalls"] = renderer.stats().drawCalls;
}
BENCHMARK(BM_InkFrameWithOneNewDot)->Arg(0)->Arg(1000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// Decoding one 512 x 512 letter mask: a thick ring, transparent elsewhere.
void BM_DecodeMaskPng(benchmark::State& state) {
    Image mask;
    mask.width = mask.height = 512;
    mask.pixels.assign(512 * 512 * 4, 0);
    for (int y = 0; y < 512; ++y) {
        for (int x = 0; x < 512; ++x) {
            // Only alpha is written, and only between the two radii around (256, 256). Pixel (436,
            // 256) lies 180 away, so byte (256 * 512 + 436) * 4 + 3 becomes 255.
            const float r = std::hypot(float(x) - 256, float(y) - 256);
            if (r > 140 && r < 220) mask.pixels[size_t(y * 512 + x) * 4 + 3] = 255;
        }
    }
    // The process id keeps two benchmarks running at once from writing the same file.
    const std::string path = "/tmp/kapur-bench-mask-" + std::to_string(getpid()) + ".png";
    if (!writePngFile(path, mask)) {
        state.SkipWithError("cannot write the mask file");
        return;
    }
    for (auto _ : state) {
        // Decoding starts from the path each time, so reading the file is part of the measured
        // time.
        Image decoded = decodePngFile(path);
        benchmark::DoNotOptimize(decoded.pixels.data());
    }
    unlink(path.c_str());
}
BENCHMARK(BM_DecodeMaskPng)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kapur

BENCHMARK_MAIN();
