// The cost of tracing: one touch sample through the canvas (a dot, the letter-box test, at most
// two rectangle tests and one mask pixel), and one frame of the uppercase writing scene with
// 0 or 20,000 dots of ink, on the counting null renderer and on the GL renderer.
#include <benchmark/benchmark.h>
#include <GLES2/gl2.h>

#include "CharacterTables.h"
#include "CustomVar.h"
#include "ScenePlay02MenulisHurufBesar.h"
#include "TracingCanvas.h"
#include "kapur/assets.h"
#include "kapur/director.h"
#include "kapur/dot_node.h"
#include "kapur/gl_renderer.h"
#include "kapur/headless_context.h"
#include "kapur/layer.h"
#include "kapur/null_renderer.h"
#include "kapur/scene.h"
#include "kapur/sprite.h"
#include "kapur/view.h"
#include "stand_in_art.h"

namespace {

// Samples along stroke 1 of A: on the letter, through its checkpoints, some off the panel.
const kapur::Vec2 kPath[] = {{453, 551}, {457, 552}, {430, 470}, {424, 403}, {410, 300},
                             {401, 222}, {300, 150}, {60, 40},   {1000, 700}, {512, 186}};

void BM_OneSample(benchmark::State& state) {
    kapur::Director::get().purge();
    kapur::setAssetRoot(canvas_test::standInAssets());
    CustomVar::abjad = 1;
    bool frozen = false;
    TracingCanvasSetup setup;
    setup.record = hurufBesarRecord;
    setup.nextCharacter = ScenePlay02MenulisHurufBesar::nextLetter;
    setup.characterNumber = &CustomVar::abjad;
    TracingCanvas canvas(setup, frozen);

    kapur::Layer* layer = kapur::Layer::create();
    layer->retain();
    kapur::Sprite* panel = kapur::Sprite::create("gfx/PanelDrop.png");
    panel->setPosition(512, 384);
    layer->addChild(panel);
    canvas.setWritingPanel(panel);
    canvas.addLetterNodes(layer);
    canvas.addFeedbackCharacters(layer);
    canvas.addInk(layer);
    canvas.generateHuruf();
    canvas.touchBegan(kPath[0]);

    size_t i = 0;
    for (auto _ : state) {
        canvas.touchMoved(kPath[i % 10]);
        // Keeps the ink at a child's length, as setting up the next letter does.
        if (++i % 20000 == 0) canvas.clearCanvas();
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
    layer->release();
    kapur::Director::get().purge();
}
BENCHMARK(BM_OneSample);

// Builds the writing scene, lets its opening end, and lays `dots` dots of ink.
void openWithInk(size_t dots) {
    kapur::Director& director = kapur::Director::get();
    director.purge();
    kapur::setAssetRoot(canvas_test::standInAssets());
    kapur::View::get().setFrameSize(1024, 768);
    kapur::View::get().setDesignResolutionSize(1024, 768, kapur::ResolutionPolicy::ExactFit);
    CustomVar::abjad = 1;
    director.runWithScene(ScenePlay02MenulisHurufBesar::scene());
    for (int f = 0; f < 62; ++f) director.mainLoop(1.0 / 60);
    auto* layer = dynamic_cast<ScenePlay02MenulisHurufBesar*>(director.getRunningScene()->getChildren().front());
    for (size_t d = 0; d < dots; ++d) {
        layer->canvas().ink()->addDot({float(112 + d % 800), float(84 + (d / 800) % 600)}, 36, {0, 0, 0, 255});
    }
}

void BM_FrameWithInkNullRenderer(benchmark::State& state) {
    kapur::NullRenderer renderer;
    kapur::Director::get().setRenderer(&renderer);
    openWithInk(size_t(state.range(0)));
    kapur::Director::get().setRenderer(&renderer);
    for (auto _ : state) kapur::Director::get().mainLoop(1.0 / 60);
    kapur::Director::get().purge();
}
BENCHMARK(BM_FrameWithInkNullRenderer)->Arg(0)->Arg(20000);

void BM_FrameWithInkGl(benchmark::State& state) {
    kapur::HeadlessGlContext context;
    if (!context.create(1024, 768)) {
        state.SkipWithError(context.error().c_str());
        return;
    }
    {
        kapur::GlRenderer renderer;
        openWithInk(size_t(state.range(0)));
        kapur::Director::get().setRenderer(&renderer);
        kapur::Director::get().mainLoop(1.0 / 60);  // the first frame uploads the ink
        for (auto _ : state) {
            kapur::Director::get().mainLoop(1.0 / 60);
            glFinish();
        }
        kapur::Director::get().purge();
    }
    context.destroy();
}
BENCHMARK(BM_FrameWithInkGl)->Arg(0)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
