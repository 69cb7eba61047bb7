/*
 * Writes a node as one line of blank-separated fields and walks a tree in drawing order. The walk
 * hands each node and its depth to a callback, which can pass both straight to describeNode.
 */
#include "node_dump.h"

#include <cctype>
#include <cstdio>

#include "kapur/label.h"
#include "kapur/node.h"

namespace runner {
namespace {

// An empty field would vanish when the line is split at blanks, hence the "-". A label "a b"
// becomes "a_b".
std::string fieldSafe(std::string name) {
    if (name.empty()) return "-";
    for (char& c : name) {
        // A char of UTF-8 text may be negative, which isspace does not accept; the cast prevents
        // that.
        if (std::isspace(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

void visitInOrder(const kapur::Node& node, int depth,
                  const std::function<void(const kapur::Node&, int)>& visit) {
    const auto& children = node.getChildren();
    size_t i = 0;
    // Relies on the children being sorted by z, as the loop stops at the first one that is not
    // negative. With z of -1, 0 and 2 the order is -1, the node, 0, 2.
    for (; i < children.size() && children[i]->getZOrder() < 0; ++i) {
        visitInOrder(*children[i], depth + 1, visit);
    }
    visit(node, depth);
    for (; i < children.size(); ++i) visitInOrder(*children[i], depth + 1, visit);
}

}  // namespace

std::string describeNode(const kapur::Node& node, int depth) {
    char numbers[256];
    // %g keeps six significant digits and drops trailing zeros: 512.0 prints as 512.
    std::snprintf(numbers, sizeof numbers, "x=%g y=%g sx=%g sy=%g rot=%g op=%d vis=%d z=%d tag=%d",
                  double(node.getPositionX()), double(node.getPositionY()),
                  double(node.getScaleX()), double(node.getScaleY()), double(node.getRotation()),
                  int(node.getOpacity()), node.isVisible() ? 1 : 0, node.getZOrder(),
                  node.getTag());
    std::string line = std::to_string(depth) + " " + fieldSafe(node.describeKind()) + " " +
                       fieldSafe(node.describeName()) + " " + numbers;
    // A label's text fills a box of its own, not an image the reader could measure: its size
    // lets a check see where the words stand.
    if (dynamic_cast<const kapur::Label*>(&node) != nullptr) {
        char box[64];
        std::snprintf(box, sizeof box, " w=%g h=%g", double(node.getContentSize().width),
                      double(node.getContentSize().height));
        line += box;
    }
    return line;
}

void forEachNodeInDrawingOrder(const kapur::Node& root,
                               const std::function<void(const kapur::Node&, int depth)>& visit) {
    visitInOrder(root, 0, visit);
}

}  // namespace runner
