#include "kapur/action_manager.h"

#include <algorithm>

#include "kapur/action.h"
#include "kapur/node.h"

namespace kapur {

void ActionManager::addNode(Node* node) { nodes_.push_back(node); }

void ActionManager::removeNode(Node* node) {
    auto it = std::find(nodes_.begin(), nodes_.end(), node);
    if (it != nodes_.end()) {
        *it = nodes_.back();
        nodes_.pop_back();
    }
}

void ActionManager::update(float dt) {
    // Take the whole frame's work first: call-backs may stop, start or free anything.
    scratch_.clear();
    for (Node* node : nodes_) {
        if (!node->isRunning()) continue;
        for (Action* action : node->actions_) scratch_.push_back({node, action, action->runId()});
    }
    for (Entry& entry : scratch_) {
        entry.node->retain();
        entry.action->retain();
    }
    for (Entry& entry : scratch_) {
        Action* action = entry.action;
        Node* node = entry.node;
        if (action->getTarget() != node || action->runId() != entry.run || !node->isRunning()) continue;
        action->step(dt);
        if (action->getTarget() == node && action->runId() == entry.run && action->isDone())
            node->stopAction(action);
    }
    // Releasing may free nodes and actions; the list is not read again this frame.
    for (Entry& entry : scratch_) {
        entry.action->release();
        entry.node->release();
    }
    scratch_.clear();
}

}  // namespace kapur
