/*
 * Wraps a finite action and bends its progress: the wrapper takes over the inner duration, passes
 * start and stop on, and hands the inner action ease(t) in place of t. The back curves leave the
 * range 0 to 1 on the way, so inner actions must cope with such values.
 */
#include "kapur/actions_ease.h"

#include <cmath>

namespace kapur {

namespace {
constexpr float kBackOvershoot = 1.70158f;

template <class T>
T* autoreleased(T* action) {
    action->autorelease();
    return action;
}
}  // namespace

ActionEase::ActionEase(FiniteTimeAction* inner) : ActionInterval(inner ? inner->getDuration() : 0), inner_(inner) {}

ActionEase::~ActionEase() = default;

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (inner_) inner_->startWithTarget(target);
}

void ActionEase::stop() {
    if (inner_) inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    if (!inner_) return;
    // The ends are exact whatever the curve's rounding.
    inner_->update(t <= 0 ? 0 : t >= 1 ? 1 : ease(t));
}

EaseIn* EaseIn::create(FiniteTimeAction* action, float rate) { return autoreleased(new EaseIn(action, rate)); }
// With rate 2, half the time gives 0.25 of the way: a slow start.
float EaseIn::ease(float t) const { return std::pow(t, rate_); }

EaseOut* EaseOut::create(FiniteTimeAction* action, float rate) { return autoreleased(new EaseOut(action, rate)); }
// The inverse of EaseIn's curve: with rate 2, t = 0.25 already gives 0.5.
float EaseOut::ease(float t) const { return std::pow(t, 1.0f / rate_); }

EaseBackIn* EaseBackIn::create(FiniteTimeAction* action) { return autoreleased(new EaseBackIn(action)); }
// Dips below 0 before rising: t = 0.5 gives about -0.088.
float EaseBackIn::ease(float t) const { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }

EaseBackOut* EaseBackOut::create(FiniteTimeAction* action) { return autoreleased(new EaseBackOut(action)); }
float EaseBackOut::ease(float t) const {
    t -= 1;
    return t * t * ((kBackOvershoot + 1) * t + kBackOvershoot) + 1;
}

EaseBounceOut* EaseBounceOut::create(FiniteTimeAction* action) { return autoreleased(new EaseBounceOut(action)); }
float EaseBounceOut::ease(float t) const {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

}  // namespace kapur
