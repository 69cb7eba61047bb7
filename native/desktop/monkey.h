// The runner's monkey: random taps, drags, Back presses and background/foreground pairs, from
// a seeded generator of its own (not the game's lrand48, whose sequence the game relies on).
#pragma once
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

// The same (count, seed) always gives the same steps. Every touch that goes down comes up and
// every background is followed by a foreground before the plan ends.
std::vector<MonkeyStep> planMonkey(int count, unsigned seed);

}  // namespace runner
