// Stand-in art for the canvas tests and benchmarks, written once per program into the folder
// MENULIS_CANVAS_TEST_ASSETS, so that panels, letters and buttons have known sizes whatever the
// real art looks like.
#pragma once
#include <sys/stat.h>

#include <string>

// By its path: the canvas benchmark includes this file with tests/canvas alone on its path.
#include "../support/stand_in_file.h"
#include "kapur/image.h"
#include "kapur/types.h"

namespace canvas_test {

using test_support::writeStandIn;

// A width x height image, opaque black, with an optional transparent square `hole` in pixels
// (x from the left, y from the top).
inline kapur::Image solidImage(int width, int height, kapur::Rect hole = {}) {
    kapur::Image image;
    image.width = width;
    image.height = height;
    image.pixels.assign(size_t(width) * height * 4, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool inHole = x >= hole.x && x < hole.x + hole.width && y >= hole.y && y < hole.y + hole.height;
            if (!inHole) image.pixels[(size_t(y) * width + x) * 4 + 3] = 255;
        }
    }
    return image;
}

// The stand-in art: the panel 800 x 600 (so (112, 84)-(912, 684) at the centre), blank
// letters 400 x 400 ((312, 184)-(712, 584)) with one 4 x 4 transparent hole at the bottom
// middle (design points (510, 184)-(514, 188)), buttons 100 x 100, chooser letters 400 x 400
// (60 x 60 at scale 0.15).
inline const std::string& standInAssets() {
    static const std::string root = [] {
        const std::string folder = MENULIS_CANVAS_TEST_ASSETS;
        const std::string gfx = folder + "/gfx/";
        mkdir(folder.c_str(), 0755);
        mkdir(gfx.c_str(), 0755);
        writeStandIn(gfx + "PanelDrop.png", solidImage(800, 600));
        const kapur::Image blank = solidImage(400, 400, {198, 396, 4, 4});
        const kapur::Image button = solidImage(100, 100);
        for (int n = 1; n <= 26; ++n) {
            writeStandIn(gfx + "HurufBesarBlank" + std::to_string(n) + ".png", blank);
            writeStandIn(gfx + "HurufBesar" + std::to_string(n) + ".png", blank);
            writeStandIn(gfx + "HurufKecil" + std::to_string(n) + ".png", blank);
        }
        // Decoration, start markers and the right and wrong characters: small stand-ins. The
        // stroke guides stay missing on purpose.
        for (const char* name : {"Background", "Serangga1", "Serangga2", "Serangga3", "Serangga4", "Point1",
                                 "Point2", "Point3", "Point4", "CharaBenar", "CharaSalah"}) {
            writeStandIn(gfx + name + ".png", solidImage(8, 8));
        }
        for (const char* name : {"ButtonHome", "ButtonHurufBesar", "ButtonNext", "ButtonPrevious", "ButtonClose"}) {
            writeStandIn(gfx + name + "1.png", button);
            writeStandIn(gfx + name + "2.png", button);
        }
        return folder;
    }();
    return root;
}

}  // namespace canvas_test
