// Timed actions: the base classes. Durations in seconds. create() functions return
// autoreleased actions; Node::runAction retains one until it ends or is stopped.
// An action runs on one node at a time.
#pragma once
#include "kapur/ref.h"

namespace kapur {

class Node;

class Action : public Ref {
public:
    // Binds the action to its node and resets it to its beginning.
    virtual void startWithTarget(Node* target);
    // Unbinds it; a stopped action does nothing more (no pending call-back fires).
    virtual void stop();
    // Advances by dt seconds.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;

    Node* getTarget() const { return target_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    // Changes on every start: lets a runner tell a restarted action from the old run.
    unsigned runId() const { return runId_; }

protected:
    // True while the run that began with `run` is still the current one.
    bool stillRunning(unsigned run) const { return target_ != nullptr && runId_ == run; }

    Node* target_ = nullptr;  // not retained: the node owns its running actions

private:
    int tag_ = -1;
    unsigned runId_ = 0;
};

// An action of known length. update(t) puts it at fraction t of its length (t may leave
// 0..1 under back easing); step() drives update() from elapsed time and ends with update(1).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    virtual void update(float t) = 0;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;

protected:
    explicit FiniteTimeAction(float duration) : duration_(duration < 0 ? 0 : duration) {}
    float duration_;

private:
    double elapsed_ = 0;
    bool finished_ = false;
};

// Rounding slack when comparing accumulated frame times against durations (seconds).
constexpr double kTimeSlack = 1e-6;

class ActionInterval : public FiniteTimeAction {
protected:
    using FiniteTimeAction::FiniteTimeAction;
};

// Zero length: does its thing once, on the first step (or when a sequence reaches it).
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ActionInstant() : FiniteTimeAction(0) {}
    virtual void execute() = 0;

private:
    bool executed_ = false;
};

}  // namespace kapur
