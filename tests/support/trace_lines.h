// One list of what a headless run did: every engine trace line and every host call, each with
// the director's frame it happened in. Installed by SceneFixture as both the trace sink and the
// host.
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "kapur/director.h"
#include "kapur/host.h"
#include "kapur/trace.h"

namespace test_support {

// Lines read "KIND ARGS" ("effect sfx/touch.ogg", "scene SceneMenu", "end") and
// "host METHOD [ARG]".
class TraceLines : public kapur::TraceSink, public kapur::NamedCallHost {
public:
    void traceEvent(const std::string& kind, const std::string& args) override {
        add(args.empty() ? kind : kind + " " + args);
    }
    void call(const char* method, const char* argOrNull) override {
        add(std::string("host ") + method + (argOrNull ? std::string(" ") + argOrNull : ""));
    }

    int count(const std::string& line) const { return int(std::count(lines.begin(), lines.end(), line)); }
    bool has(const std::string& line) const { return count(line) > 0; }
    // Lines that start with `prefix`, in order.
    std::vector<std::string> starting(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const std::string& line : lines)
            if (line.compare(0, prefix.size(), prefix) == 0) out.push_back(line);
        return out;
    }
    // The frame of the first `line` at or after `fromFrame`, or -1.
    long long frameOf(const std::string& line, uint64_t fromFrame = 0) const {
        for (size_t i = 0; i < lines.size() && i < frames.size(); ++i)
            if (lines[i] == line && frames[i] >= fromFrame) return (long long)frames[i];
        return -1;
    }
    // The frame of the last `line`, or -1.
    long long lastFrameOf(const std::string& line) const {
        for (size_t i = std::min(lines.size(), frames.size()); i-- > 0;)
            if (lines[i] == line) return (long long)frames[i];
        return -1;
    }
    void clear() {
        lines.clear();
        frames.clear();
    }

    std::vector<std::string> lines;
    std::vector<uint64_t> frames;  // the director's frame of each line

private:
    void add(std::string line) {
        // Many tests empty `lines` alone; the frames of the lines they dropped go with them.
        frames.resize(lines.size());
        lines.push_back(std::move(line));
        frames.push_back(kapur::Director::get().frameIndex());
    }
};

}  // namespace test_support
