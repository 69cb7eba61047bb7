/*
 * Changes a node over time: update(t) gets progress, normally from 0 to 1, and sets a property
 * from the action's settings and, where needed, from values recorded by startWithTarget(). The
 * relative moves also take in what others did to the node between steps. Sequence, Spawn, Repeat
 * and RepeatForever drive other actions on the same target through start, update and stop. An
 * inner update may run a call-back that stops or restarts the whole, so they compare run numbers
 * before touching their own state again.
 */
#include "kapur/actions_interval.h"

#include <cmath>

#include "kapur/animation.h"
#include "kapur/node.h"
#include "kapur/progress_bar.h"
#include "kapur/sprite.h"

namespace kapur {

namespace {

template <class T>
T* autoreleased(T* action) {
    action->autorelease();
    return action;
}

float lerp(float from, float to, float t) { return from + (to - from) * t; }

// Lets the composites loop over their actions without null checks; longest() and total() get the
// unfiltered list and test for themselves.
std::vector<FiniteTimeAction*> withoutNulls(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> kept;
    for (FiniteTimeAction* a : actions)
        if (a) kept.push_back(a);
    return kept;
}

float longest(const std::vector<FiniteTimeAction*>& actions) {
    float d = 0;
    for (FiniteTimeAction* a : actions)
        if (a && a->getDuration() > d) d = a->getDuration();
    return d;
}

// Adds in double so that rounding does not pile up over many short actions.
float total(const std::vector<FiniteTimeAction*>& actions) {
    double d = 0;
    for (FiniteTimeAction* a : actions)
        if (a) d += a->getDuration();
    return float(d);
}

}  // namespace

// --- moves --------------------------------------------------------------------------------

MoveTo* MoveTo::create(float duration, Vec2 position) { return autoreleased(new MoveTo(duration, position)); }

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(float t) {
    // At t = 1 the end is set as given, because the interpolation may miss it by a rounding error.
    target_->setPosition(t == 1 ? end_ : Vec2{lerp(start_.x, end_.x, t), lerp(start_.y, end_.y, t)});
}

MoveBy* MoveBy::create(float duration, Vec2 delta) { return autoreleased(new MoveBy(duration, delta)); }

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void MoveBy::update(float t) {
    // Whatever else moved the node since our last step shifts our path along with it.
    start_ = start_ + (target_->getPosition() - previous_);
    // With start 0 and delta 10, t = 0.5 puts the node at 5; if something else then moves it to 7,
    // start becomes 2 and the action ends at 12. Two such moves on one node therefore add up.
    previous_ = start_ + delta_ * t;
    target_->setPosition(previous_);
}

JumpBy* JumpBy::create(float duration, Vec2 delta, float height, int jumps) {
    return autoreleased(new JumpBy(duration, delta, height, jumps));
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

// Each hop is the parabola 4h(1 - h), which peaks at 1 halfway. With 2 jumps and height 50, t =
// 0.25 gives h = 0.5 and the full 50, while t = 0.5 gives h = 0, back on the straight line.
Vec2 JumpBy::jumpAt(float t) const {
    float hop = std::fmod(t * float(jumps_), 1.0f);
    return {delta_.x * t, height_ * 4 * hop * (1 - hop) + delta_.y * t};
}

void JumpBy::update(float t) {
    // Same correction for outside moves as in MoveBy::update().
    start_ = start_ + (target_->getPosition() - previous_);
    previous_ = start_ + jumpAt(t);
    target_->setPosition(previous_);
}

JumpTo* JumpTo::create(float duration, Vec2 position, float height, int jumps) {
    return autoreleased(new JumpTo(duration, position, height, jumps));
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Needs the start_ that JumpBy has just recorded. Working the delta out on each start lets the
    // action run again from another place.
    delta_ = end_ - start_;
}

void JumpTo::update(float t) {
    // On the way the path shifts along with outside moves, but the last step lands on end_
    // regardless.
    if (t == 1) {
        previous_ = end_;
        target_->setPosition(end_);
        return;
    }
    JumpBy::update(t);
}

BezierBy* BezierBy::create(float duration, BezierConfig config) { return autoreleased(new BezierBy(duration, config)); }

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

Vec2 BezierBy::curveAt(float t) const {
    float u = 1 - t;
    // Cubic Bezier weights; the curve starts at the origin, so the first point's term drops out.
    // At t = 0.5 they are 0.375, 0.375 and 0.125, and at t = 1 only the end position counts.
    float w1 = 3 * t * u * u, w2 = 3 * t * t * u, w3 = t * t * t;
    return config_.controlPoint1 * w1 + config_.controlPoint2 * w2 + config_.endPosition * w3;
}

void BezierBy::update(float t) {
    start_ = start_ + (target_->getPosition() - previous_);
    previous_ = start_ + curveAt(t);
    target_->setPosition(previous_);
}

BezierTo* BezierTo::create(float duration, BezierConfig config) { return autoreleased(new BezierTo(duration, config)); }

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    // The curve is relative to start_, so the absolute points are converted here; absolute_ stays
    // untouched for the next start.
    config_ = {absolute_.controlPoint1 - start_, absolute_.controlPoint2 - start_, absolute_.endPosition - start_};
}

void BezierTo::update(float t) {
    if (t == 1) {
        previous_ = absolute_.endPosition;
        target_->setPosition(previous_);
        return;
    }
    BezierBy::update(t);
}

// --- scale, rotation, opacity -------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scale) { return autoreleased(new ScaleTo(duration, scale, scale)); }
ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return autoreleased(new ScaleTo(duration, scaleX, scaleY));
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    float sx = t == 1 ? endX_ : lerp(startX_, endX_, t);
    float sy = t == 1 ? endY_ : lerp(startY_, endY_, t);
    if (sx == sy) {
        target_->setScale(sx);  // nodes that override setScale hear about it
    } else {
        target_->setScaleX(sx);
        target_->setScaleY(sy);
    }
}

ScaleBy* ScaleBy::create(float duration, float factor) { return autoreleased(new ScaleBy(duration, factor, factor)); }
ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return autoreleased(new ScaleBy(duration, factorX, factorY));
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // The factor applies to the scale found at the start: from 2 with factor 1.5 the action ends
    // at 3, and a second run ends at 4.5.
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

RotateBy* RotateBy::create(float duration, float degrees) { return autoreleased(new RotateBy(duration, degrees)); }

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getRotation();
}

void RotateBy::update(float t) {
    // Turns made by others since the last step are kept, as with positions in MoveBy.
    start_ += target_->getRotation() - previous_;
    previous_ = start_ + delta_ * t;
    target_->setRotation(previous_);
}

RotateTo* RotateTo::create(float duration, float degrees) { return autoreleased(new RotateTo(duration, degrees)); }

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

// Goes straight through the numbers, not the shorter way round: from 350 to 10 it turns back by
// 340 degrees.
void RotateTo::update(float t) { target_->setRotation(t == 1 ? end_ : lerp(start_, end_, t)); }

FadeTo* FadeTo::create(float duration, uint8_t opacity) { return autoreleased(new FadeTo(duration, 0, opacity)); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    float value = std::round(lerp(from_, to_, t));
    // An easing curve can push the value out of range, and converting such a float to uint8_t is
    // undefined. From 0 to 255, t = 1.2 gives 306, which is held at 255.
    target_->setOpacity(uint8_t(value < 0 ? 0 : value > 255 ? 255 : value));
}

FadeIn* FadeIn::create(float duration) { return autoreleased(new FadeIn(duration, 0, 255)); }
// Does not read the node's opacity, unlike FadeTo, so the fade begins at 0 even on a node that is
// already visible.
void FadeIn::startWithTarget(Node* target) { ActionInterval::startWithTarget(target); }

FadeOut* FadeOut::create(float duration) { return autoreleased(new FadeOut(duration, 255, 0)); }
void FadeOut::startWithTarget(Node* target) { ActionInterval::startWithTarget(target); }

Blink* Blink::create(float duration, int times) { return autoreleased(new Blink(duration, times)); }

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

void Blink::update(float t) {
    if (t >= 1) {
        target_->setVisible(originalVisible_);
        return;
    }
    float slice = 1.0f / float(times_);
    // Each slice is hidden in its first half and visible in its second. With 2 blinks a slice is
    // 0.5, so the node is hidden up to t = 0.25 and shown from there to 0.5.
    target_->setVisible(std::fmod(t, slice) > slice / 2);
}

void Blink::stop() {
    // Stopping halfway must not leave the node hidden. This has to come before the base stop(),
    // which clears target_.
    if (target_) target_->setVisible(originalVisible_);
    ActionInterval::stop();
}

DelayTime* DelayTime::create(float duration) { return autoreleased(new DelayTime(duration)); }

// --- progress and frames ------------------------------------------------------------------

ProgressFromTo* ProgressFromTo::create(float duration, float from, float to) {
    return autoreleased(new ProgressFromTo(duration, from, to));
}

void ProgressFromTo::update(float t) {
    if (auto* bar = dynamic_cast<ProgressBar*>(target_)) bar->setPercentage(t == 1 ? to_ : lerp(from_, to_, t));
}

ProgressTo* ProgressTo::create(float duration, float to) { return autoreleased(new ProgressTo(duration, 0, to)); }

void ProgressTo::startWithTarget(Node* target) {
    ProgressFromTo::startWithTarget(target);
    // Replaces the 0 given by create() with the bar's value at each start; other nodes are ignored
    // here and in update().
    if (auto* bar = dynamic_cast<ProgressBar*>(target)) from_ = bar->getPercentage();
}

Animate* Animate::create(Animation* animation) { return autoreleased(new Animate(animation)); }

Animate::Animate(Animation* animation)
    : ActionInterval(animation ? animation->duration() : 0), animation_(animation) {}

Animate::~Animate() = default;

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Matches no frame index, so the first update of a run sets a frame even when that is frame 0.
    shown_ = -1;
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (!sprite || !animation_ || animation_->frames().empty()) return;
    int count = int(animation_->frames().size());
    // Every frame gets an equal share of the time. With 4 frames, t = 0.5 gives index 2, and t = 1
    // gives 4, which the next line brings back to 3.
    int index = t <= 0 ? 0 : int(t * float(count));
    if (index >= count) index = count - 1;
    if (index == shown_) return;
    shown_ = index;
    sprite->setDisplayFrame(animation_->frames()[size_t(index)]);
}

// --- composition --------------------------------------------------------------------------

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return autoreleased(new Sequence(std::vector<FiniteTimeAction*>(actions)));
}
Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) { return autoreleased(new Sequence(actions)); }

Sequence::Sequence(const std::vector<FiniteTimeAction*>& actions)
    : ActionInterval(total(actions)), actions_(withoutNulls(actions)) {
    // Stores the time at which each action ends, counted from the start of the sequence: durations
    // 1, 0 and 2 give 1, 1 and 3.
    double end = 0;
    for (FiniteTimeAction* a : actions_) {
        // Paired with the release in the destructor; an action listed twice is retained twice.
        a->retain();
        end += a->getDuration();
        ends_.push_back(end);
    }
}

Sequence::~Sequence() {
    for (FiniteTimeAction* a : actions_) a->release();
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    // Only the current action can be running: earlier ones were stopped as they finished, and
    // later ones have not been started.
    if (currentStarted_ && current_ < actions_.size()) actions_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    const unsigned run = runId();
    const double now = t >= 1 ? double(duration_) : double(t) * duration_;
    while (current_ < actions_.size()) {
        FiniteTimeAction* action = actions_[current_];
        if (!currentStarted_) {
            action->startWithTarget(target_);
            currentStarted_ = true;
        }
        // At t = 1 the times are not compared, so rounding in the total cannot leave the last
        // action unfinished.
        if (t < 1 && now < ends_[current_] - kTimeSlack) {
            double begin = current_ ? ends_[current_ - 1] : 0;
            double d = action->getDuration();
            action->update(d > 0 ? float((now - begin) / d) : 1);
            return;
        }
        action->update(1);
        // After a restart current_ already belongs to the new run, and advancing it would skip
        // that run's first action.
        if (!stillRunning(run)) return;  // the call-back stopped or restarted us
        action->stop();
        currentStarted_ = false;
        ++current_;
    }
}

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return autoreleased(new Spawn(std::vector<FiniteTimeAction*>(actions)));
}
Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) { return autoreleased(new Spawn(actions)); }

// Lasts as long as its longest action; shorter ones finish earlier and are then left alone.
Spawn::Spawn(const std::vector<FiniteTimeAction*>& actions)
    : ActionInterval(longest(actions)), actions_(withoutNulls(actions)) {
    for (FiniteTimeAction* a : actions_) a->retain();
}

Spawn::~Spawn() {
    for (FiniteTimeAction* a : actions_) a->release();
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finished_.assign(actions_.size(), false);
    for (FiniteTimeAction* a : actions_) a->startWithTarget(target);
}

void Spawn::stop() {
    // Before the first start finished_ is empty, hence the size check. Marking all as finished
    // afterwards keeps a second stop() from reaching the actions again.
    for (size_t i = 0; i < actions_.size(); ++i)
        if (i < finished_.size() && !finished_[i]) actions_[i]->stop();
    finished_.assign(actions_.size(), true);
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const unsigned run = runId();
    const double now = t >= 1 ? double(duration_) : double(t) * duration_;
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction* action = actions_[i];
        double d = action->getDuration();
        // With durations 1 and 4, t = 0.5 means 2 seconds: the first action is completed and
        // stopped, the second gets 0.5. Actions of zero length end up here too, so the division
        // below never sees 0.
        if (t >= 1 || now >= d - kTimeSlack) {
            action->update(1);
            if (!stillRunning(run)) return;
            action->stop();
            finished_[i] = true;
        } else {
            action->update(float(now / d));
            // Needed after a partial update as well, because the loop goes on to the other
            // actions.
            if (!stillRunning(run)) return;
        }
    }
}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) { return autoreleased(new Repeat(action, times)); }

// A null action sets times_ to 0, which keeps the loops and start from using inner_.
Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : ActionInterval(action ? float(double(action->getDuration()) * times) : 0), inner_(action), times_(action ? times : 0) {}

Repeat::~Repeat() = default;

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    done_ = 0;
    // The first round is started here because update() begins by updating inner_; later rounds are
    // started there.
    if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::stop() {
    if (done_ < times_ && inner_->getTarget()) inner_->stop();
    ActionInterval::stop();
}

void Repeat::update(float t) {
    const unsigned run = runId();
    const double d = inner_ ? inner_->getDuration() : 0;
    const double now = t >= 1 ? double(duration_) : double(t) * duration_;
    while (done_ < times_) {
        // For 3 rounds of 2 seconds, t = 0.5 means 3 seconds: round one is completed, and round
        // two gets (3 - 2) / 2 = 0.5.
        if (t < 1 && now < d * (done_ + 1) - kTimeSlack) {
            inner_->update(float((now - d * done_) / d));
            return;
        }
        inner_->update(1);
        if (!stillRunning(run)) return;
        inner_->stop();
        ++done_;
        // done_ is raised first, so nothing is started after the last round.
        if (done_ < times_) inner_->startWithTarget(target_);
    }
}

RepeatForever* RepeatForever::create(FiniteTimeAction* action) { return autoreleased(new RepeatForever(action)); }

RepeatForever::RepeatForever(FiniteTimeAction* action) : inner_(action) {}

RepeatForever::~RepeatForever() = default;

// There is no total duration to measure progress against, so step() keeps its own time within the
// current cycle.
void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    cycle_ = 0;
    if (inner_) inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    if (inner_ && inner_->getTarget()) inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    if (!inner_ || !target_) return;
    const unsigned run = runId();
    const double d = inner_->getDuration();
    // With d = 0 the loop below would never end, since subtracting d would not lower cycle_.
    if (d <= 0) {  // an instant body runs once per frame
        inner_->update(1);
        if (!stillRunning(run)) return;
        inner_->stop();
        inner_->startWithTarget(target_);
        return;
    }
    cycle_ += dt;
    while (cycle_ >= d - kTimeSlack) {
        inner_->update(1);
        if (!stillRunning(run)) return;
        inner_->stop();
        // Time left over goes into the next cycle, so the rhythm does not drift: with d = 1 a step
        // of 2.5 completes two cycles and leaves 0.5. A cycle that ended within the slack before d
        // restarts at 0, not below.
        cycle_ = cycle_ > d ? cycle_ - d : 0;
        inner_->startWithTarget(target_);
    }
    inner_->update(float(cycle_ / d));
}

}  // namespace kapur
