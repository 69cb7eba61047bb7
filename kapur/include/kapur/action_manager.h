// Steps the running actions of every node once per frame (the director owns one).
#pragma once
#include <cstddef>
#include <vector>

namespace kapur {

class Action;
class Node;

class ActionManager {
public:
    // Nodes add and remove themselves as they gain and lose actions.
    void addNode(Node* node);
    void removeNode(Node* node);
    // Steps every action of running nodes that was running when the frame began; actions
    // started during the update wait for the next frame. Finished actions are released.
    void update(float dt);
    void clear() { nodes_.clear(); }
    size_t nodeCount() const { return nodes_.size(); }

private:
    struct Entry {
        Node* node;
        Action* action;
        unsigned run;
    };
    std::vector<Node*> nodes_;    // not retained
    std::vector<Entry> scratch_;  // this frame's actions, retained while stepping
};

}  // namespace kapur
