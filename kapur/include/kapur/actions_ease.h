// Easing: reshape the time curve of one action (retained).
#pragma once
#include "kapur/action.h"

namespace kapur {

class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    // The curve: fraction of time -> fraction of progress; f(0) = 0, f(1) = 1.
    virtual float ease(float t) const = 0;
protected:
    explicit ActionEase(FiniteTimeAction* inner);
    RefPtr<FiniteTimeAction> inner_;
};

// t^rate (rate 0.4 starts fast).
class EaseIn : public ActionEase {
public:
    static EaseIn* create(FiniteTimeAction* action, float rate);
    float ease(float t) const override;
private:
    EaseIn(FiniteTimeAction* a, float rate) : ActionEase(a), rate_(rate) {}
    float rate_;
};

// t^(1/rate).
class EaseOut : public ActionEase {
public:
    static EaseOut* create(FiniteTimeAction* action, float rate);
    float ease(float t) const override;
private:
    EaseOut(FiniteTimeAction* a, float rate) : ActionEase(a), rate_(rate) {}
    float rate_;
};

// Pulls back a little before going (overshoot 1.70158).
class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(FiniteTimeAction* action);
    float ease(float t) const override;
private:
    using ActionEase::ActionEase;
};

// Overshoots a little and settles (overshoot 1.70158).
class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(FiniteTimeAction* action);
    float ease(float t) const override;
private:
    using ActionEase::ActionEase;
};

// Lands with bounces.
class EaseBounceOut : public ActionEase {
public:
    static EaseBounceOut* create(FiniteTimeAction* action);
    float ease(float t) const override;
private:
    using ActionEase::ActionEase;
};

}  // namespace kapur
