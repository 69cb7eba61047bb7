// The runner's monkey: random taps, drags, Back presses and background/foreground pairs, from
// a seeded generator of its own (not the game's lrand48, whose sequence the game relies on).
#pragma once
#include <memory>
#include <vector>

#include "kapur/types.h"

namespace runner {

struct MonkeyStep {
    enum class Kind {
        Frames,      // run `frames` frames
        Down,        // touch events, delivered at the next frame
        Move,
        Up,
        Back,        // the Back key, delivered at the next frame
        Background,  // the application goes to the background / comes back, at once
        Foreground,
    };
    Kind kind = Kind::Frames;
    int frames = 0;
    int touchId = 0;
    kapur::Vec2 point;  // design points, inside the 1024 x 768 area
};

// Frames each random input takes: `count` inputs last count / 10 seconds.
constexpr int kMonkeyFramesPerInput = 6;

// The monkey's inputs one at a time, so that a long run needs no more memory than a short one.
// The same seed always gives the same inputs. Each input lasts kMonkeyFramesPerInput frames and
// is complete in itself: every touch that goes down comes up, every background is followed by
// a foreground.
class MonkeyInputs {
public:
    explicit MonkeyInputs(unsigned seed);
    ~MonkeyInputs();
    MonkeyInputs(const MonkeyInputs&) = delete;
    MonkeyInputs& operator=(const MonkeyInputs&) = delete;

    // Replaces `steps` with the steps of the next input.
    void next(std::vector<MonkeyStep>& steps);

private:
    struct Generator;
    std::unique_ptr<Generator> generator_;
};

// The steps of `count` inputs from `seed`, all at once (for looking at a whole plan).
std::vector<MonkeyStep> planMonkey(int count, unsigned seed);

}  // namespace runner
