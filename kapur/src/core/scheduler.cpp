/*
 * Passes each time step to the registered nodes that are running.
 */
#include "kapur/scheduler.h"

#include <algorithm>

#include "kapur/node.h"

namespace kapur {

void Scheduler::addNode(Node* node) { nodes_.push_back(node); }

void Scheduler::removeNode(Node* node) {
    auto it = std::find(nodes_.begin(), nodes_.end(), node);
    if (it != nodes_.end()) nodes_.erase(it);  // keeps the order timers were first set
}

void Scheduler::update(float dt) {
    scratch_.clear();
    for (Node* node : nodes_)
        if (node->isRunning()) scratch_.push_back(node);
    // A timer may remove, stop or free other nodes, so the pass uses a retained copy and asks
    // isRunning again just before each call.
    for (Node* node : scratch_) node->retain();
    for (Node* node : scratch_)
        if (node->isRunning()) node->updateTimers(dt);
    for (Node* node : scratch_) node->release();
    scratch_.clear();
}

}  // namespace kapur
