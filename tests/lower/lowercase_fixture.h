// Lowercase writing run headless on the canvas tests' stand-in art (see stand_in_art.h: panel
// 800 x 600, blank letters 400 x 400 at (312, 184)-(712, 584), buttons 100 x 100), plus the
// lowercase blanks and chooser button that art leaves out.
#pragma once
#include <string>
#include <vector>

#include "ScenePlay03MenulisHurufKecil.h"
#include "letter_writing_harness.h"

namespace lower_test {

using kapur::Vec2;

inline void writeLowercaseStandIns() {
    static const bool written = [] {
        const std::string gfx = canvas_test::standInAssets() + "/gfx/";
        const kapur::Image blank = canvas_test::solidImage(400, 400, {198, 396, 4, 4});
        for (int n = 1; n <= 26; ++n) {
            canvas_test::writeStandIn(gfx + "HurufKecilBlank" + std::to_string(n) + ".png", blank);
        }
        const kapur::Image button = canvas_test::solidImage(100, 100);
        canvas_test::writeStandIn(gfx + "ButtonHurufKecil1.png", button);
        canvas_test::writeStandIn(gfx + "ButtonHurufKecil2.png", button);
        return true;
    }();
    (void)written;
}

// Where the scene's buttons rest.
const Vec2 kHome{86, 701};
const Vec2 kChooser{937, 701};
const Vec2 kNext{950, 384};
const Vec2 kPrevious{70, 384};

class LowercaseTest : public canvas_test::LetterWritingTest<ScenePlay03MenulisHurufKecil> {
protected:
    void SetUp() override {
        LetterWritingTest::SetUp();
        writeLowercaseStandIns();
    }

    // The "log Kena Rect: ..." lines of the trace so far.
    std::vector<std::string> checkpointLogLines() const {
        std::vector<std::string> logs;
        for (const std::string& line : trace.lines) {
            if (line.rfind("log Kena Rect", 0) == 0) logs.push_back(line);
        }
        return logs;
    }
};

}  // namespace lower_test
