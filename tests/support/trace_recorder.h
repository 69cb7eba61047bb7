// Collects trace events as "KIND ARGS" lines ("KIND" alone when there are none) while it
// exists: the engine-level tests' recorder (the game's tests use TraceLines).
#pragma once
#include <string>
#include <vector>

#include "kapur/trace.h"

namespace test_support {

class TraceRecorder : public kapur::TraceSink {
public:
    TraceRecorder() { kapur::setTraceSink(this); }
    ~TraceRecorder() override { kapur::setTraceSink(nullptr); }
    TraceRecorder(const TraceRecorder&) = delete;
    TraceRecorder& operator=(const TraceRecorder&) = delete;

    void traceEvent(const std::string& kind, const std::string& args) override {
        lines.push_back(args.empty() ? kind : kind + " " + args);
    }

    // Lines of the given kinds, in order ("log" lines are left out unless asked for).
    std::vector<std::string> of(const std::vector<std::string>& kinds) const {
        std::vector<std::string> picked;
        for (const std::string& line : lines)
            for (const std::string& kind : kinds)
                if (line == kind || line.compare(0, kind.size() + 1, kind + " ") == 0) picked.push_back(line);
        return picked;
    }

    std::vector<std::string> lines;
};

}  // namespace test_support
