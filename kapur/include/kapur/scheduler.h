// Runs the timers of every node once per frame (the director owns one).
#pragma once
#include <cstddef>
#include <vector>

namespace kapur {

class Node;

class Scheduler {
public:
    // Nodes add and remove themselves as they gain and lose timers.
    void addNode(Node* node);
    void removeNode(Node* node);
    // Calls due timers of running nodes; safe against timers that change the tree.
    void update(float dt);
    void clear() { nodes_.clear(); }
    size_t nodeCount() const { return nodes_.size(); }

private:
    std::vector<Node*> nodes_;    // not retained
    std::vector<Node*> scratch_;  // this frame's nodes, retained while their timers run
};

}  // namespace kapur
