// Collects trace events as "kind args" lines while installed.
#pragma once
#include <string>
#include <vector>

#include "kapur/trace.h"

namespace kapur_test {

class TraceRecorder : public kapur::TraceSink {
public:
    TraceRecorder() { kapur::setTraceSink(this); }
    ~TraceRecorder() override { kapur::setTraceSink(nullptr); }
    void traceEvent(const std::string& kind, const std::string& args) override {
        lines.push_back(args.empty() ? kind : kind + " " + args);
    }
    std::vector<std::string> lines;
};

}  // namespace kapur_test
