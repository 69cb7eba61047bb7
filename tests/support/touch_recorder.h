// A layer on top of the running scene that writes down every touch the headless runner
// delivers, with the runner's frame it came in.
#pragma once
#include <vector>

#include "headless_runner.h"
#include "kapur/layer.h"
#include "kapur/touch.h"

namespace test_support {

class TouchRecorder : public kapur::Layer {
public:
    struct Seen {
        char phase;  // 'b'egan, 'm'oved, 'e'nded
        long long frame;
        kapur::Vec2 at;
    };
    explicit TouchRecorder(const runner::HeadlessRunner& owner) : runner_(owner) {}
    void touchesBegan(const std::vector<kapur::Touch*>& t) override { note('b', t); }
    void touchesMoved(const std::vector<kapur::Touch*>& t) override { note('m', t); }
    void touchesEnded(const std::vector<kapur::Touch*>& t) override { note('e', t); }
    std::vector<Seen> seen;

private:
    void note(char phase, const std::vector<kapur::Touch*>& touches) {
        for (kapur::Touch* touch : touches) seen.push_back({phase, runner_.frame(), touch->location()});
    }
    const runner::HeadlessRunner& runner_;
};

}  // namespace test_support
