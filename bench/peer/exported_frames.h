// Frames of the game as its renderer was given them, self-contained: every image's pixels,
// every quad, scissor and ink drawing in order, and the dots each ink list gained in the frame.
// Recorded from a screen's busiest moment, they can be drawn again by any renderer.
#pragma once
#include <cstdint>
#include <vector>

#include "busy_moments.h"
#include "kapur/image.h"
#include "kapur/renderer.h"
#include "kapur/types.h"

struct ExportedItem {
    enum Kind { Image, Colour, Ink };
    Kind kind = Colour;
    int image = -1;       // Image: index into ExportedFrames::images
    kapur::Vertex v[4] = {};  // Image and Colour, as the renderer got them
    bool scissored = false;
    kapur::Rect scissor;  // design points
    // Ink: the list (index), the dots it gained since it was last drawn (all of them when it
    // starts again), its transform and opacity.
    int ink = -1;
    bool restart = false;
    std::vector<kapur::Dot> newDots;
    kapur::Affine toScene;
    uint8_t opacity = 255;
};

struct ExportedFrames {
    std::vector<kapur::Image> images;  // premultiplied, as the renderer uploads them
    std::vector<std::vector<ExportedItem>> frames;
    int inkLists = 0;
    int pixelWidth = 1024, pixelHeight = 768;
    kapur::Size design{1024, 768};
};

// Brings `moment` to its busiest point in a stage of pixelWidth x pixelHeight and records
// `count` frames of it kept busy. Empty frames when no GL context could be opened.
ExportedFrames exportBusiestFrames(const BusyMoment& moment, int count, int pixelWidth = 1024,
                                   int pixelHeight = 768);
