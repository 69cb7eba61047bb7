/*
 * Finds the first ink node of a tree, depth first, draws a fixed spiral of dots into it, and
 * counts dots over the whole tree.
 */
#include "ink_load.h"

#include <cmath>

#include "kapur/dot_node.h"
#include "kapur/node.h"

namespace runner {
namespace {

kapur::DotNode* firstInkUnder(kapur::Node& node) {
    if (auto* ink = dynamic_cast<kapur::DotNode*>(&node)) return ink;
    for (kapur::Node* child : node.getChildren()) {
        if (kapur::DotNode* ink = firstInkUnder(*child)) return ink;
    }
    return nullptr;
}

}  // namespace

bool addInkSpiral(kapur::Node& root, int count) {
    kapur::DotNode* ink = firstInkUnder(root);
    if (!ink) return false;
    for (int i = 0; i < count; ++i) {
        const float turn = float(i) * 0.02f;
        // The radius grows from 20 to just under 220 over 5000 dots, then starts again at 20 while
        // the angle runs on: dot 5000 has turn 100 and radius 20.
        const float radius = 20 + float(i % 5000) * 0.04f;
        ink->addDot({512 + radius * std::cos(turn), 384 + radius * std::sin(turn)}, 12, {0, 0, 0, 255});
    }
    return true;
}

size_t inkDotsUnder(kapur::Node& root) {
    size_t count = 0;
    if (auto* ink = dynamic_cast<kapur::DotNode*>(&root)) count += ink->dotCount();
    for (kapur::Node* child : root.getChildren()) count += inkDotsUnder(*child);
    return count;
}

}  // namespace runner
