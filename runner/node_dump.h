// The runner's `dump`: one line per node of a tree, in drawing order (children of negative z,
// then the node, then its other children), hidden nodes included.
#pragma once
#include <functional>
#include <string>

namespace kapur {
class Node;
}  // namespace kapur

namespace runner {

// "DEPTH KIND NAME x=X y=Y sx=SX sy=SY rot=R op=O vis=0|1 z=Z tag=T", the root at depth 0;
// a label adds " w=W h=H", the size of its text's box.
// NAME is the image file, a label's text or "-"; blanks in it become '_' so that every line
// splits into the same fields.
std::string describeNode(const kapur::Node& node, int depth);

void forEachNodeInDrawingOrder(const kapur::Node& root,
                               const std::function<void(const kapur::Node&, int depth)>& visit);

}  // namespace runner
