/*
 * Gives actions a target and turns the seconds passed to step() into progress for update(), ending
 * with exactly 1.
 */
#include "kapur/action.h"

namespace kapur {

void Action::startWithTarget(Node* target) {
    target_ = target;
    // A new number on every start exposes a restart, even on the same target.
    ++runId_;
}

void Action::stop() { target_ = nullptr; }

void FiniteTimeAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    finished_ = false;
}

void FiniteTimeAction::step(float dt) {
    if (finished_ || !target_) return;
    elapsed_ += dt;
    float t = 1;
    // A zero duration fails this test, so the first step finishes without dividing.
    if (elapsed_ < double(duration_) - kTimeSlack)
        t = float(elapsed_ / duration_);
    else
        finished_ = true;
    update(t);
}

bool FiniteTimeAction::isDone() const { return finished_; }

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    executed_ = false;
}

void ActionInstant::update(float t) {
    if (executed_ || !target_) return;
    executed_ = true;
    execute();
}

}  // namespace kapur
