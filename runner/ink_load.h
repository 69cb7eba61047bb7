// A writing screen full of ink, for the frame figures: the desktop benchmarks and the browser
// page put the same dots on the same screen, so that the two measure the same frame.
#pragma once
#include <cstddef>

namespace kapur {
class Node;
}

namespace runner {

// Adds `count` dots of ink to the first ink node under `root`: a tight spiral over the middle
// of the screen, the way a child scribbles over a letter. False where there is no ink node.
bool addInkSpiral(kapur::Node& root, int count);

// The dots of every ink node under `root`.
size_t inkDotsUnder(kapur::Node& root);

}  // namespace runner
