/*
 * Turns a seeded random sequence into groups of touch, key and frame steps. One draw picks the
 * kind of input and further draws pick its points, so the order of the draws is part of what a
 * seed means. MonkeyInputs keeps one planner alive and refills the caller's vector, while
 * planMonkey runs a planner of its own into one list; the same seed gives the same steps either
 * way.
 */
#include "monkey.h"

#include <random>

namespace runner {
namespace {

constexpr float kDesignWidth = 1024, kDesignHeight = 768;

class MonkeyPlanner {
public:
    explicit MonkeyPlanner(unsigned seed) : random_(seed) {}

    // Appends one input of exactly kMonkeyFramesPerInput frames.
    void addInput(std::vector<MonkeyStep>& steps) {
        const double pick = unit();
        // Back is rare: two of them in a row leave the game through the exit question.
        if (pick < 0.50) {
            addTap(steps);
        } else if (pick < 0.80) {
            addDrag(steps);
        } else if (pick < 0.85) {
            steps.push_back(step(MonkeyStep::Kind::Back));
            steps.push_back(frames(kMonkeyFramesPerInput));
        } else if (pick < 0.93) {
            steps.push_back(step(MonkeyStep::Kind::Background));
            steps.push_back(frames(kMonkeyFramesPerInput / 2));
            steps.push_back(step(MonkeyStep::Kind::Foreground));
            // Taking the remainder keeps the sum exact for an odd count as well: 6 frames split
            // into 3 and 3, 7 would split into 3 and 4.
            steps.push_back(frames(kMonkeyFramesPerInput - kMonkeyFramesPerInput / 2));
        } else {
            addTwoFingerTap(steps);
        }
    }

private:
    // The engine yields 32 bits, so dividing by 2^32 gives a value from 0 up to but not including
    // 1. The C++ standard fixes the raw sequence of mt19937, but not what its distributions make
    // of it.
    double unit() { return double(random_()) / 4294967296.0; }
    // The braces fix the order of the two draws, x before y; function arguments in parentheses
    // would leave it open.
    kapur::Vec2 point() { return {float(unit() * kDesignWidth), float(unit() * kDesignHeight)}; }

    static MonkeyStep step(MonkeyStep::Kind kind) {
        MonkeyStep s;
        s.kind = kind;
        return s;
    }
    static MonkeyStep frames(int count) {
        MonkeyStep s = step(MonkeyStep::Kind::Frames);
        s.frames = count;
        return s;
    }
    static MonkeyStep touch(MonkeyStep::Kind kind, int id, kapur::Vec2 at) {
        MonkeyStep s = step(kind);
        s.touchId = id;
        s.point = at;
        return s;
    }

    void addTap(std::vector<MonkeyStep>& steps) {
        const kapur::Vec2 at = point();
        steps.push_back(touch(MonkeyStep::Kind::Down, 0, at));
        // Touches are delivered at the next frame, so this frame parts the press from the release.
        steps.push_back(frames(1));
        steps.push_back(touch(MonkeyStep::Kind::Up, 0, at));
        steps.push_back(frames(kMonkeyFramesPerInput - 1));
    }

    // Down, a move on each of the next frames, up on the last one, one frame of rest.
    void addDrag(std::vector<MonkeyStep>& steps) {
        const kapur::Vec2 from = point(), to = point();
        // With 6 frames an input this is 4 moves, at t = 0.25, 0.5, 0.75 and 1. The last move
        // already lies on the release point, and 4 + 1 + 1 frames make up the 6.
        const int moves = kMonkeyFramesPerInput - 2;
        steps.push_back(touch(MonkeyStep::Kind::Down, 0, from));
        for (int i = 1; i <= moves; ++i) {
            steps.push_back(frames(1));
            const float t = float(i) / float(moves);
            steps.push_back(touch(MonkeyStep::Kind::Move, 0, from + (to - from) * t));
        }
        steps.push_back(frames(1));
        steps.push_back(touch(MonkeyStep::Kind::Up, 0, to));
        steps.push_back(frames(1));
    }

    void addTwoFingerTap(std::vector<MonkeyStep>& steps) {
        const kapur::Vec2 first = point(), second = point();
        steps.push_back(touch(MonkeyStep::Kind::Down, 0, first));
        steps.push_back(touch(MonkeyStep::Kind::Down, 1, second));
        steps.push_back(frames(1));
        steps.push_back(touch(MonkeyStep::Kind::Up, 0, first));
        steps.push_back(touch(MonkeyStep::Kind::Up, 1, second));
        steps.push_back(frames(kMonkeyFramesPerInput - 1));
    }

    std::mt19937 random_;
};

}  // namespace

struct MonkeyInputs::Generator {
    explicit Generator(unsigned seed) : planner(seed) {}
    MonkeyPlanner planner;
};

MonkeyInputs::MonkeyInputs(unsigned seed) : generator_(std::make_unique<Generator>(seed)) {}

// Defined here, where Generator is a complete type, because unique_ptr cannot delete an incomplete
// one.
MonkeyInputs::~MonkeyInputs() = default;

void MonkeyInputs::next(std::vector<MonkeyStep>& steps) {
    steps.clear();
    generator_->planner.addInput(steps);
}

std::vector<MonkeyStep> planMonkey(int count, unsigned seed) {
    std::vector<MonkeyStep> steps;
    MonkeyPlanner planner(seed);
    for (int i = 0; i < count; ++i) planner.addInput(steps);
    return steps;
}

}  // namespace runner
