// A game in this test process: silent recording sound, an in-memory store, host calls and
// every engine event kept as trace lines, and frames of exactly 1/60 s.
#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "frame_trace.h"
#include "host_trace.h"
#include "kapur/memory_preferences.h"
#include "kapur/recording_sound_engine.h"
#include "kapur/services.h"
#include "kapur/trace.h"

// "T KIND ARGS" lines as the runner writes them.
class TraceLines : public kapur::TraceSink {
public:
    void traceEvent(const std::string& kind, const std::string& args) override {
        lines.push_back(runner::frameTime(frame) + " " + kind + (args.empty() ? "" : " " + args));
    }
    // Lines whose text after the time is exactly `event`, e.g. "scene SceneLoading".
    std::vector<std::string> timesOf(const std::string& event) const;
    int count(const std::string& event) const { return int(timesOf(event).size()); }
    // Lines after the time, without "log" lines (missing assets and the like).
    std::vector<std::string> events() const;

    std::vector<std::string> lines;
    long long frame = 0;
};

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The renderer start-up call, as the host makes it when its surface is created.
    void surfaceCreated(int width = 1024, int height = 768);
    void runFrames(long long count);
    void runSeconds(double seconds);
    // Class of the running scene's layer ("" when none).
    std::string runningLayer() const;
    void background();
    void foreground();

    TraceLines trace;
    runner::HostCallTracer hostCalls;
    kapur::RecordingSoundEngine sound;
    kapur::MemoryPreferences store;
    std::optional<kapur::ServiceScope> services;  // installs the four above for one test
};
