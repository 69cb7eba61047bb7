// The busiest moment of every screen, for the frame benchmarks and the draw-call budget:
// how to bring a screen there and how to keep it busy frame after frame (the ring opening and
// closing, tunes restarted, the grid dragged up and down).
#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "game_stage.h"

struct BusyMoment {
    std::string name;        // short name for reports, e.g. "menu_ring"
    std::string sceneClass;  // the runner's scene table entry
    // Enters the scene and plays it to its busiest moment.
    void (*prepare)(GameStage& stage) = nullptr;
    // Called before every measured frame with the count of frames measured so far; keeps the
    // moment going (may inject input). Null: nothing to do.
    void (*keepBusy)(GameStage& stage, long long frame) = nullptr;
};

// For test names and failure messages.
inline void PrintTo(const BusyMoment& moment, std::ostream* out) { *out << moment.name; }

// Every screen the scene table has (screens not in the table are left out).
std::vector<BusyMoment> busyMoments();
// Adds `count` ink dots along a spiral over the writing panel of the running scene's first
// dot node; false when the scene has none.
bool addInk(int count);
// Dots in the running scene's dot nodes.
size_t inkDots();
