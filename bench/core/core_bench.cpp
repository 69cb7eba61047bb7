// How long one frame of a busy scene takes: many sprites, endless actions, a long ink trail,
// touches every frame. The time per frame must not grow with the frames already played.
#include <benchmark/benchmark.h>

#include "kapur/actions.h"
#include "kapur/director.h"
#include "kapur/dot_node.h"
#include "kapur/layer.h"
#include "kapur/null_renderer.h"
#include "kapur/scene.h"
#include "kapur/sprite.h"

namespace {

using namespace kapur;

class InkLayer : public Layer {
public:
    bool init() override {
        Layer::init();
        setTouchEnabled(true);
        ink = DotNode::create();
        addChild(ink);
        return true;
    }
    void touchesMoved(const std::vector<Touch*>& touches) override {
        for (Touch* t : touches) ink->addDot(t->location(), 6, {0, 0, 0, 255});
    }
    DotNode* ink = nullptr;
};

// state.range(0): frames played before measuring.
void BusySceneFrame(benchmark::State& state) {
    Director& director = Director::get();
    director.purge();
    NullRenderer renderer;
    director.setRenderer(&renderer);
    Image pixels;
    pixels.width = pixels.height = 8;
    pixels.pixels.assign(8 * 8 * 4, 255);
    auto* texture = new Texture(pixels, "");
    Scene* scene = Scene::create();
    auto* layer = createLayer<InkLayer>();
    scene->addChild(layer);
    for (int k = 0; k < 300; ++k) {
        Sprite* s = Sprite::createWithTexture(texture, {0, 0, 8, 8});
        s->setPosition(float(k % 30) * 34, float(k / 30) * 70);
        layer->addChild(s);
        if (k % 3 == 0)
            s->runAction(RepeatForever::create(Sequence::create(
                {MoveBy::create(0.5f, {20, 0}), MoveBy::create(0.5f, {-20, 0}), Place::create({s->getPositionX(), 800})})));
        if (k % 3 == 1) s->runAction(RepeatForever::create(RotateBy::create(8, 1080)));
    }
    texture->release();
    director.runWithScene(scene);
    director.touchBeganAt(1, {0, 0});
    int frame = 0;
    auto playFrame = [&] {
        director.touchMovedAt(1, {float(frame % 1024), float(frame % 768)});
        director.mainLoop(1.0 / 60);
        ++frame;
    };
    for (int64_t i = 0; i < state.range(0); ++i) playFrame();
    layer->ink->clear();  // the canvas clears per character; measure with an empty trail
    for (auto _ : state) playFrame();
    state.counters["drawCalls"] = renderer.lastFrameDrawCalls();
    director.purge();
}
BENCHMARK(BusySceneFrame)->Arg(0)->Arg(36000);

}  // namespace

BENCHMARK_MAIN();
