// What a frame of the game costs, screen by screen, in the headless GL renderer (Mesa's
// software rasteriser: slower than a phone's GPU at filling pixels, so these are upper bounds
// for the fill and honest figures for the CPU side). Every frame ends with glFinish.
// Counters: drawCalls and uploads of the last measured frame, deviceKiB of texture memory;
// the screen benchmarks also count measuredUploads, those of all measured frames, and per
// frame on average: redrawn, the share of the framebuffer redrawn (1 when drawn whole), and
// overdraw, the pixels filled over the framebuffer's. A screen's "/kept" line draws into a
// target that keeps the frame before, so that only what changed is redrawn.
//   build/bench/game/game_bench [--benchmark_filter=menu]
#include <benchmark/benchmark.h>
#include <GLES2/gl2.h>

#include <chrono>
#include <cmath>
#include <string>

#include "busy_moments.h"
#include "kapur/director.h"
#include "kapur/gl_renderer.h"

namespace {

void reportStats(benchmark::State& state, const GameStage& stage) {
    state.counters["drawCalls"] = stage.stats().drawCalls;
    state.counters["uploads"] = double(stage.stats().textureUploads);
    state.counters["deviceKiB"] = double(stage.stats().deviceBytes / 1024);
}

// How many frames old the target's pixels are when a frame begins: 0, drawn whole every frame
// (a swap chain that says nothing of its buffers); 1, drawn over the frame before (a target
// that keeps its pixels: the headless one, a window whose swap chain says so).
enum class Target { Whole = 0, Kept = 1 };

// Update and render of one screen's busiest moment.
void BM_ScreenFrame(benchmark::State& state, const BusyMoment& moment, Target target) {
    GameStage stage;
    if (!stage.ok()) {
        state.SkipWithError(stage.error().c_str());
        return;
    }
    stage.renderer()->setTargetAge(int(target));
    moment.prepare(stage);
    const long long uploadsBefore = stage.stats().totalTextureUploads;
    long long frame = 0;
    double redrawn = 0, filled = 0;
    for (auto _ : state) {
        if (moment.keepBusy) moment.keepBusy(stage, frame++);
        stage.runFrames(1);
        glFinish();
        redrawn += stage.stats().redrawnPixels;
        filled += stage.stats().filledPixels;
    }
    reportStats(state, stage);
    state.counters["measuredUploads"] = double(stage.stats().totalTextureUploads - uploadsBefore);
    // The share of the framebuffer's pixels a frame redrew, on average.
    const double screens = double(state.iterations()) * 1024.0 * 768.0;
    state.counters["redrawn"] = screens > 0 ? redrawn / screens : 0;
    // Pixels filled a frame, over the framebuffer's: the overdraw.
    state.counters["overdraw"] = screens > 0 ? filled / screens : 0;
}

// A writing screen with `range(0)` ink dots already on it, against the same screen without.
void BM_WritingFrameWithInk(benchmark::State& state) {
    GameStage stage;
    if (!stage.ok()) {
        state.SkipWithError(stage.error().c_str());
        return;
    }
    stage.enter("ScenePlay02MenulisHurufBesar");
    stage.runSeconds(4);
    if (state.range(0) > 0 && !addInk(int(state.range(0)))) {
        state.SkipWithError("the writing screen has no ink node");
        return;
    }
    stage.runFrames(2);  // the new dots go into the canvas once
    for (auto _ : state) {
        stage.runFrames(1);
        glFinish();
    }
    state.counters["dots"] = double(inkDots());
    reportStats(state, stage);
}
BENCHMARK(BM_WritingFrameWithInk)->Arg(0)->Arg(20000)->Unit(benchmark::kMicrosecond);

// One touch sample on a writing screen, with the finger down and `range(0)` samples already
// drawn in this stroke: the cost must not grow with the stroke's length. Measured with the
// renderer off, so that it is the game's judging and ink bookkeeping alone.
void BM_TouchSample(benchmark::State& state) {
    GameStage stage(GameStage::Drawing::Off);
    stage.enter("ScenePlay02MenulisHurufBesar");
    stage.runSeconds(4);
    kapur::Director& director = kapur::Director::get();
    stage.down({512, 384});
    stage.runFrames(1);
    long long sample = 0;
    auto at = [&](long long i) {
        const float turn = float(i % 4000) * 0.01f;
        return kapur::Vec2{512 + 150 * std::cos(turn), 384 + 150 * std::sin(turn)};
    };
    for (; sample < state.range(0); ++sample) {
        director.touchMovedAt(0, at(sample));
        director.mainLoop(1.0 / 60);
    }
    for (auto _ : state) {
        director.touchMovedAt(0, at(sample++));
        director.mainLoop(1.0 / 60);
    }
    state.counters["dots"] = double(inkDots());
}
BENCHMARK(BM_TouchSample)->Arg(10)->Arg(5000)->Unit(benchmark::kMicrosecond);

// Simulated play with the renderer off, as in soaks: a minute of the menu and of a chooser.
// The counter "speedup" is simulated seconds per real second.
void BM_SimulatedMinute(benchmark::State& state, const char* sceneClass) {
    GameStage stage(GameStage::Drawing::Off);
    stage.enter(sceneClass);
    double simulated = 0, real = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        stage.runSeconds(60);
        real += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += 60;
    }
    state.counters["speedup"] = real > 0 ? simulated / real : 0;
}
BENCHMARK_CAPTURE(BM_SimulatedMinute, menu, "SceneMenu")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SimulatedMinute, keypad, "ScenePlay01MenulisAngkaHasil")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SimulatedMinute, animals, "ScenePlay06PilihHewan")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    for (const BusyMoment& moment : busyMoments()) {
        benchmark::RegisterBenchmark(("BM_ScreenFrame/" + moment.name).c_str(), BM_ScreenFrame, moment,
                                     Target::Whole)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_ScreenFrame/" + moment.name + "/kept").c_str(), BM_ScreenFrame, moment,
                                     Target::Kept)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
