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
    // After the entrance, brings the scene to its busiest moment (a press). Null: the entrance
    // is enough.
    void (*settle)(GameStage& stage) = nullptr;
    // Called before every measured frame with the count of frames measured so far; keeps the
    // moment going (may inject input). Null: nothing to do.
    void (*keepBusy)(GameStage& stage, long long frame) = nullptr;
    // How long the screen is watched for uploads from its first frame on: the entrance, and
    // more than one round of whatever it keeps changing (the menu's icons take ten seconds).
    double watchSeconds = 10;
    // A writing screen sets up its character as its entrance ends; the character's images may
    // upload then, all in one frame.
    bool setsUpACharacter = false;

    // Enters the scene as the menu and the choosers leave it (the character B or 2, the first
    // fruit's word): built, and its first frame drawn.
    void enter(GameStage& stage) const;
    // Long enough for every entrance of the game (the slowest, the menu's, takes about 3 s).
    static constexpr double kEntranceSeconds = 4;

    // Enters the scene and plays it to its busiest moment.
    void prepare(GameStage& stage) const {
        enter(stage);
        stage.runSeconds(kEntranceSeconds);
        if (settle) settle(stage);
    }
};

// For test names and failure messages.
inline void PrintTo(const BusyMoment& moment, std::ostream* out) { *out << moment.name; }

// Every screen the scene table has (screens not in the table are left out); a writing screen
// has two moments, the second with a finger drawing.
std::vector<BusyMoment> busyMoments();
// The first moment of every screen: each screen once, for visits round the game.
std::vector<BusyMoment> oneMomentPerScreen();
// Adds `count` ink dots along a spiral over the writing panel of the running scene's first
// dot node; false when the scene has none.
bool addInk(int count);
// Dots in the running scene's dot nodes.
size_t inkDots();
