/*
 * Implements the scene tree: children, geometry, actions, timers, drawing and life cycle. A parent
 * holds a reference to each child and keeps them sorted by z-order, then by arrival, which is also
 * the drawing order. A node is registered with the Director's action manager or scheduler while it
 * has actions or timers. Callbacks may change the tree or the timers while these are being walked,
 * so the loops work on retained copies, on lists swapped out beforehand, or with entries marked
 * for later removal.
 */
#include "kapur/node.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "kapur/action.h"
#include "kapur/director.h"
#include "kapur/log.h"

namespace kapur {

namespace {
// Order of arrival among siblings of equal z-order; shared by all nodes, never reused.
uint64_t g_arrivalCounter = 0;

constexpr float kPi = 3.14159265358979323846f;
}  // namespace

// A scheduled callback. An interval of 0 fires on every update; removed marks an entry cancelled
// while the timer loop runs, which erases it at its end.
struct Node::Timer {
    std::string key;
    std::function<void(float)> fn;
    float interval;
    double elapsed = 0;
    bool removed = false;
};

Node* Node::create() {
    Node* node = new Node;
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

Node::Node() = default;

Node::~Node() {
    stopAllActions();
    unscheduleAll();
    for (Node* child : children_) {
        // A child that someone else still holds outlives this node, so it must not keep a pointer
        // to it.
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
}

// --- tree ---------------------------------------------------------------------------------

void Node::addChild(Node* child) {
    if (child) addChild(child, child->zOrder_, child->tag_);
}

void Node::addChild(Node* child, int zOrder) {
    if (child) addChild(child, zOrder, child->tag_);
}

// Takes a reference to the child. A child that has a parent is refused and not moved, so it must
// be removed there first. Under a running node the child enters at once; otherwise it enters with
// its parent.
void Node::addChild(Node* child, int zOrder, int tag) {
    assert(child != this && "a node cannot be its own child");
    if (!child || child == this) return;
    if (child->parent_) {
        log("Node::addChild: the child already has a parent");
        return;
    }
    child->retain();
    child->parent_ = this;
    child->zOrder_ = zOrder;
    child->tag_ = tag;
    child->arrival_ = ++g_arrivalCounter;
    insertChildInOrder(child);
    if (running_ && !child->running_) child->onEnter();
}

// Arrival numbers are unique, so the order is never ambiguous: a newcomer goes after its siblings
// of equal z-order.
void Node::insertChildInOrder(Node* child) {
    auto at = std::upper_bound(children_.begin(), children_.end(), child, [](const Node* a, const Node* b) {
        return a->zOrder_ < b->zOrder_ || (a->zOrder_ == b->zOrder_ && a->arrival_ < b->arrival_);
    });
    children_.insert(at, child);
}

// The child leaves the stage and is cleaned up while it still has its parent. The parent's
// reference goes last, and with it perhaps the child.
void Node::detachChild(Node* child, bool cleanup) {
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    // Looked up only now, because onExit and cleanup may have changed the list.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) children_.erase(it);
    child->parent_ = nullptr;
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanup);
}

// May delete this node, if the parent held the last reference.
void Node::removeFromParent() {
    if (parent_) parent_->removeChild(this, true);
}

void Node::removeAllChildren() {
    std::vector<Node*> leaving;
    // Emptying the list first keeps children added by an onExit out of this loop; they stay in the
    // node.
    leaving.swap(children_);
    for (Node* child : leaving) {
        if (child->running_) child->onExit();
        child->cleanup();
        child->parent_ = nullptr;
        child->release();
    }
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

void Node::setZOrder(int zOrder) {
    zOrder_ = zOrder;
    // Counts as a new arrival even if the z-order is unchanged: with A and B both at 0,
    // A.setZOrder(0) puts A after B, so it is drawn over it.
    arrival_ = ++g_arrivalCounter;
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_->insertChildInOrder(this);
}

// --- geometry -----------------------------------------------------------------------------

Affine Node::nodeToParentTransform() const {
    float radians = -rotation_ * kPi / 180.0f;  // clockwise degrees -> counter-clockwise radians
    float cosine = std::cos(radians), sine = std::sin(radians);
    if (rotation_ == 0) cosine = 1, sine = 0;
    Affine m;
    m.a = cosine * scaleX_;
    m.b = sine * scaleX_;
    m.c = -sine * scaleY_;
    m.d = cosine * scaleY_;
    float ax = anchor_.x * contentSize_.width, ay = anchor_.y * contentSize_.height;
    // Shifts the origin so that the anchor point lands on the position. For 100 by 40, anchor
    // (0.5, 0.5), scale 2 and position (200, 100), the anchor is (50, 20), and tx = 200 - 100 =
    // 100, ty = 100 - 40 = 60.
    m.tx = position_.x - (m.a * ax + m.c * ay);
    m.ty = position_.y - (m.b * ax + m.d * ay);
    return m;
}

Affine Node::nodeToWorldTransform() const {
    Affine m = nodeToParentTransform();
    // Walks outward to the root; each parent's transform is applied after those inside it.
    for (const Node* p = parent_; p; p = p->parent_) m = concat(p->nodeToParentTransform(), m);
    return m;
}

Vec2 Node::convertToNodeSpace(Vec2 scenePoint) const { return invert(nodeToWorldTransform()).apply(scenePoint); }

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }

// The upright box around the four transformed corners, in the parent's space: 100 by 40 turned by
// 90 degrees measures 40 by 100.
Rect Node::boundingBox() const {
    Affine m = nodeToParentTransform();
    Vec2 corners[4] = {m.apply({0, 0}), m.apply({contentSize_.width, 0}),
                       m.apply({contentSize_.width, contentSize_.height}), m.apply({0, contentSize_.height})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// --- actions ------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // An action serves one node at a time, so one that has a target is returned unchanged.
    if (action->getTarget()) {
        log("Node::runAction: the action already runs on a node");
        return action;
    }
    action->retain();
    // Only the first action registers the node; stopAction and stopAllActions take it out again
    // when none is left.
    if (actions_.empty()) Director::get().actionManager().addNode(this);
    actions_.push_back(action);
    action->startWithTarget(this);
    return action;
}

void Node::stopAction(Action* action) {
    auto it = std::find(actions_.begin(), actions_.end(), action);
    if (it == actions_.end()) return;
    // Taken off the list before stop(), so code called from there no longer finds the action. The
    // release may free it.
    actions_.erase(it);
    if (actions_.empty()) Director::get().actionManager().removeNode(this);
    action->stop();
    action->release();
}

void Node::stopAllActions() {
    if (actions_.empty()) return;
    std::vector<Action*> stopping;
    // Swapped out so that the loop does not depend on actions_, which stop() could lead to
    // changing.
    stopping.swap(actions_);
    Director::get().actionManager().removeNode(this);
    for (Action* action : stopping) {
        action->stop();
        action->release();
    }
}

void Node::stopActionByTag(int tag) {
    for (Action* action : actions_)
        if (action->getTag() == tag) {
            stopAction(action);
            // Must leave the loop here: stopAction has erased from the list being walked. Only the
            // first match is stopped.
            return;
        }
}

// --- timers -------------------------------------------------------------------------------

void Node::schedule(const std::string& key, std::function<void(float)> fn, float intervalSeconds) {
    // A live timer with the same key is replaced and starts counting afresh. One marked removed is
    // not revived; a new timer is added beside it.
    for (auto& timer : timers_)
        if (timer->key == key && !timer->removed) {
            timer->fn = std::move(fn);
            timer->interval = intervalSeconds;
            timer->elapsed = 0;
            return;
        }
    // During the timer loop, cancelled entries are still in the list, so a node that is still
    // registered is not added twice.
    if (timers_.empty()) Director::get().scheduler().addNode(this);
    auto timer = std::make_unique<Timer>();
    timer->key = key;
    timer->fn = std::move(fn);
    timer->interval = intervalSeconds < 0 ? 0 : intervalSeconds;
    timers_.push_back(std::move(timer));
}

void Node::unschedule(const std::string& key) {
    for (auto it = timers_.begin(); it != timers_.end(); ++it) {
        if ((*it)->key != key || (*it)->removed) continue;
        // Erasing now would shift the entries under the index of the running timer loop.
        if (firingTimers_) {
            (*it)->removed = true;  // erased after the timer loop
        } else {
            timers_.erase(it);
            if (timers_.empty()) Director::get().scheduler().removeNode(this);
        }
        return;
    }
}

void Node::unscheduleAll() {
    if (timers_.empty()) return;
    if (firingTimers_) {
        for (auto& timer : timers_) timer->removed = true;
        // The loop in updateTimers erases the marked timers and then leaves the scheduler.
        return;
    }
    timers_.clear();
    Director::get().scheduler().removeNode(this);
}

void Node::updateTimers(float dt) {
    firingTimers_ = true;
    size_t count = timers_.size();  // timers added now start next frame
    for (size_t i = 0; i < count && i < timers_.size(); ++i) {
        Timer* timer = timers_[i].get();
        if (timer->removed) continue;
        timer->elapsed += dt;
        // The slack lets a timer fire when rounding leaves it just short of its interval.
        if (timer->interval > 0 && timer->elapsed < timer->interval - kTimeSlack) continue;
        float since = float(timer->elapsed);
        if (timer->interval > 0) {
            // Keep the remainder so a 0.5 s timer stays on its beat; a long stall fires once.
            timer->elapsed -= timer->interval;
            // With an interval of 0.5, an elapsed 0.52 leaves 0.02 for the next beat, while a
            // stall of 1.3 leaves 0.8 and is reset to 0. A timer that fired early within the slack
            // would go negative and is reset too.
            if (timer->elapsed >= timer->interval || timer->elapsed < 0) timer->elapsed = 0;
        } else {
            timer->elapsed = 0;
        }
        std::function<void(float)> fn = timer->fn;  // the call may replace or drop its timer
        fn(since);
        // A callback that took the node off stage ends the round; the remaining timers do not
        // advance.
        if (!running_) break;
    }
    firingTimers_ = false;
    size_t before = timers_.size();
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const auto& t) { return t->removed; }),
                  timers_.end());
    // Only a list emptied by this pass leaves the scheduler here.
    if (before && timers_.empty()) Director::get().scheduler().removeNode(this);
}

// Stops the actions and timers of the whole subtree. The children stay attached; the copied list
// and extra references keep the loop valid if stopping an action changes the tree.
void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    std::vector<Node*> kids = children_;
    for (Node* child : kids) child->retain();
    for (Node* child : kids) {
        child->cleanup();
        child->release();
    }
}

// --- drawing and life cycle ---------------------------------------------------------------

void Node::visit(RenderContext& ctx, const Affine& parentToScene) {
    if (!visible_) return;
    Affine toScene = concat(parentToScene, nodeToParentTransform());
    size_t i = 0;
    // The list is sorted, so negative z-orders come first and lie behind the node's own drawing:
    // for children at -1, 0 and 2 the order is -1, the node, 0, 2.
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) children_[i]->visit(ctx, toScene);
    draw(ctx, toScene);
    for (; i < children_.size(); ++i) children_[i]->visit(ctx, toScene);
}

void Node::onEnter() {
    // Set before the children enter, so that a child added meanwhile is entered by addChild.
    running_ = true;
    std::vector<Node*> kids = children_;  // an onEnter may add or remove siblings
    for (Node* child : kids) child->retain();
    for (Node* child : kids) {
        // Skips a child that was removed during the loop or has entered already.
        if (child->parent_ == this && !child->running_) child->onEnter();
        child->release();
    }
}

// The reverse of onEnter: the children leave first, and the node counts as running until they are
// done.
void Node::onExit() {
    std::vector<Node*> kids = children_;
    for (Node* child : kids) child->retain();
    for (Node* child : kids) {
        if (child->parent_ == this && child->running_) child->onExit();
        child->release();
    }
    running_ = false;
}

}  // namespace kapur
