// The game's renderer against SDL2's SDL_Renderer on the very same frames: every screen's
// busiest moment (finger drawing included) is recorded as the game's renderer was given it
// (exported_frames.h), then drawn again, frame after frame, by each of the two into an
// off-screen framebuffer on the same software rasteriser, each frame finished with glFinish.
//   build/bench/peer/peer_bench [--benchmark_filter=words]
//   LP_NUM_THREADS=2 build/bench/peer/peer_bench   (Mesa's rasteriser on two threads)
// Counters: drawCalls of a frame; overdraw, the pixels the game's renderer filled over the
// framebuffer's (0 for the peer, which does not count them); processCpuUs, the CPU time of the
// whole process (the rasteriser's threads included) per frame; differingPixels, on the peer's
// line, the share of pixels of the recording's first frame that differ by more than 2 in a
// channel between the two, and on the game_kept line (each frame drawn over the one before,
// only what changed redrawn) the share that differs at all from the game's whole frame.
#include <benchmark/benchmark.h>

#include <time.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "exported_frames.h"
#include "frame_replay.h"

namespace {

constexpr int kRecordedFrames = 60;

// With MENULIS_PEER_LIST set, the first recorded frame of every screen is listed on stderr:
// what each item is, its area in design points and its corners' alpha, to see where the fill goes.
void listFirstFrame(const BusyMoment& moment, const ExportedFrames& frames) {
    if (!std::getenv("MENULIS_PEER_LIST") || frames.frames.empty()) return;
    std::fprintf(stderr, "%s:\n", moment.name.c_str());
    for (const ExportedItem& item : frames.frames.front()) {
        const kapur::Vertex* v = item.v;
        const double area = std::fabs((v[0].x * v[1].y - v[1].x * v[0].y) + (v[1].x * v[2].y - v[2].x * v[1].y) +
                                      (v[2].x * v[3].y - v[3].x * v[2].y) + (v[3].x * v[0].y - v[0].x * v[3].y)) / 2;
        const char* kind = item.kind == ExportedItem::Image ? "image" : item.kind == ExportedItem::Colour ? "colour" : "ink";
        int width = 0, height = 0;
        if (item.image >= 0) {
            width = frames.images[size_t(item.image)].width;
            height = frames.images[size_t(item.image)].height;
        }
        std::fprintf(stderr, "  %-6s %4d x %-4d area %8.0f alpha %3d %3d %3d %3d%s\n", kind, width, height,
                     item.kind == ExportedItem::Ink ? 0.0 : area, v[0].a, v[1].a, v[2].a, v[3].a,
                     item.scissored ? " scissored" : "");
    }
}

const ExportedFrames& framesOf(const BusyMoment& moment) {
    static std::map<std::string, ExportedFrames> exported;
    auto found = exported.find(moment.name);
    if (found == exported.end()) {
        found = exported.emplace(moment.name, exportBusiestFrames(moment, kRecordedFrames)).first;
        listFirstFrame(moment, found->second);
    }
    return found->second;
}

double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// The first frame as the game's renderer drew it, for the peer's picture to be compared with.
std::map<std::string, kapur::Image>& gamePictures() {
    static std::map<std::string, kapur::Image> pictures;
    return pictures;
}

double differingShare(const kapur::Image& a, const kapur::Image& b, int tolerance = 2) {
    if (a.width != b.width || a.height != b.height || a.pixels.size() != b.pixels.size()) return 1;
    size_t differing = 0;
    for (size_t i = 0; i < a.pixels.size(); i += 4) {
        for (size_t c = 0; c < 3; ++c) {
            if (std::abs(int(a.pixels[i + c]) - int(b.pixels[i + c])) > tolerance) {
                ++differing;
                break;
            }
        }
    }
    return double(differing) / double(a.pixels.size() / 4);
}

// The game's renderer drawing every frame whole, the same drawing each frame over the frame
// before (only what changed is redrawn), and SDL_Renderer, which draws every frame whole.
enum class Side { Game, GameKept, Sdl };

void BM_Frame(benchmark::State& state, const BusyMoment& moment, Side side) {
    const ExportedFrames& frames = framesOf(moment);
    if (frames.frames.empty()) {
        state.SkipWithError("no GL context for the recording");
        return;
    }
    std::unique_ptr<FrameReplay> replay = side == Side::Game       ? makeGameRendererReplay(0)
                                          : side == Side::GameKept ? makeGameRendererReplay(1)
                                                                   : makeSdlRendererReplay();
    if (!replay->open(frames)) {
        state.SkipWithError(replay->error().c_str());
        return;
    }
    for (size_t i = 0; i < frames.frames.size(); ++i) replay->draw(i);  // every image on the device
    size_t next = 0;
    double filled = 0;
    const double cpuBefore = processCpuSeconds();
    for (auto _ : state) {
        replay->draw(next);
        filled += replay->filledPixels();
        next = (next + 1) % frames.frames.size();
    }
    const double cpu = processCpuSeconds() - cpuBefore;
    const double iterations = double(state.iterations());
    state.counters["processCpuUs"] = iterations > 0 ? cpu / iterations * 1e6 : 0;
    state.counters["overdraw"] = iterations > 0 ? filled / iterations / (double(frames.pixelWidth) * frames.pixelHeight) : 0;
    state.counters["drawCalls"] = replay->drawCalls();
    replay->draw(0);
    const kapur::Image first = replay->read();
    if (side == Side::Game) {
        gamePictures()[moment.name] = first;
    } else if (side == Side::GameKept) {
        // Drawn over the frames before, the picture must be the whole frame's, exactly.
        if (gamePictures().count(moment.name)) state.counters["differingPixels"] = differingShare(first, gamePictures()[moment.name], 0);
    } else if (gamePictures().count(moment.name)) {
        state.counters["differingPixels"] = differingShare(first, gamePictures()[moment.name]);
    }
}

}  // namespace

int main(int argc, char** argv) {
    for (const BusyMoment& moment : busyMoments()) {
        benchmark::RegisterBenchmark(("BM_Frame/" + moment.name + "/game").c_str(), BM_Frame, moment, Side::Game)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_Frame/" + moment.name + "/game_kept").c_str(), BM_Frame, moment,
                                     Side::GameKept)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_Frame/" + moment.name + "/sdl_renderer").c_str(), BM_Frame, moment,
                                     Side::Sdl)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
