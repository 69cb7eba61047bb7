// Actions that take time. Relative ones (…By) add what changed since their last step, so
// several of them on one node add up; every action ends exactly on its end value.
#pragma once
#include <initializer_list>
#include <cstddef>
#include <vector>

#include "kapur/action.h"
#include "kapur/types.h"

namespace kapur {

class Animation;

class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, Vec2 position);
    void startWithTarget(Node* target) override;
    void update(float t) override;
private:
    MoveTo(float d, Vec2 end) : ActionInterval(d), end_(end) {}
    Vec2 start_, end_;
};

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, Vec2 delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
private:
    MoveBy(float d, Vec2 delta) : ActionInterval(d), delta_(delta) {}
    Vec2 delta_, start_, previous_;
};

// `jumps` hops of `height` design points while moving by delta.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, Vec2 delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
protected:
    JumpBy(float d, Vec2 delta, float height, int jumps)
        : ActionInterval(d), delta_(delta), height_(height), jumps_(jumps < 1 ? 1 : jumps) {}
    Vec2 jumpAt(float t) const;
    Vec2 delta_, start_, previous_;
    float height_;
    int jumps_;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, Vec2 position, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
private:
    JumpTo(float d, Vec2 end, float height, int jumps) : JumpBy(d, {}, height, jumps), end_(end) {}
    Vec2 end_;
};

// Cubic curve from the start point through two control points to the end point.
struct BezierConfig {
    Vec2 controlPoint1, controlPoint2, endPosition;
};

// All three points relative to the start point.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, BezierConfig config);
    void startWithTarget(Node* target) override;
    void update(float t) override;
protected:
    BezierBy(float d, BezierConfig c) : ActionInterval(d), config_(c) {}
    Vec2 curveAt(float t) const;
    BezierConfig config_;
    Vec2 start_, previous_;
};

// All three points absolute.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, BezierConfig config);
    void startWithTarget(Node* target) override;
    void update(float t) override;
private:
    BezierTo(float d, BezierConfig c) : BezierBy(d, c), absolute_(c) {}
    BezierConfig absolute_;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
protected:
    ScaleTo(float d, float sx, float sy) : ActionInterval(d), endX_(sx), endY_(sy) {}
    float startX_ = 1, startY_ = 1, endX_, endY_;
};

// Multiplies the scale at the start by the factors.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;
private:
    ScaleBy(float d, float fx, float fy) : ScaleTo(d, fx, fy), factorX_(fx), factorY_(fy) {}
    float factorX_, factorY_;
};

// Degrees clockwise, relative.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
private:
    RotateBy(float d, float degrees) : ActionInterval(d), delta_(degrees) {}
    float delta_, start_ = 0, previous_ = 0;
};

// Turns straight from the current angle to `degrees` (no shortest-way wrapping).
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
private:
    RotateTo(float d, float degrees) : ActionInterval(d), end_(degrees) {}
    float start_ = 0, end_;
};

// Opacity from its value at the start to `opacity`.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
protected:
    FadeTo(float d, float from, float to) : ActionInterval(d), from_(from), to_(to) {}
    float from_, to_;
    bool fromCurrent_ = true;
};

// Opacity 0 -> 255.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    void startWithTarget(Node* target) override;
private:
    using FadeTo::FadeTo;
};

// Opacity 255 -> 0.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    void startWithTarget(Node* target) override;
private:
    using FadeTo::FadeTo;
};

// Hidden for the first half of each of `times` slices, shown for the second; the visibility
// of the start comes back at the end or when stopped.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int times);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
private:
    Blink(float d, int times) : ActionInterval(d), times_(times < 1 ? 1 : times) {}
    int times_;
    bool originalVisible_ = true;
};

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    void update(float t) override {}
private:
    using ActionInterval::ActionInterval;
};

// Percentage of a ProgressBar, 0..100.
class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
    void update(float t) override;
protected:
    ProgressFromTo(float d, float from, float to) : ActionInterval(d), from_(from), to_(to) {}
    float from_, to_;
};

class ProgressTo : public ProgressFromTo {
public:
    static ProgressTo* create(float duration, float toPercentage);
    void startWithTarget(Node* target) override;
private:
    using ProgressFromTo::ProgressFromTo;
};

// Shows each frame of the animation (retained) on a Sprite for its delay.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    ~Animate() override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
private:
    explicit Animate(Animation* animation);
    RefPtr<Animation> animation_;
    int shown_ = -1;
};

// One after another. Call-backs fire on the frame the sequence reaches them; time left over
// when one action ends goes to the next.
class Sequence : public ActionInterval {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    ~Sequence() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
private:
    explicit Sequence(const std::vector<FiniteTimeAction*>& actions);
    std::vector<FiniteTimeAction*> actions_;  // retained
    std::vector<double> ends_;                // seconds from the start
    size_t current_ = 0;
    bool currentStarted_ = false;
};

// Side by side; as long as the longest.
class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    ~Spawn() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
private:
    explicit Spawn(const std::vector<FiniteTimeAction*>& actions);
    std::vector<FiniteTimeAction*> actions_;  // retained
    std::vector<bool> finished_;
};

class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    ~Repeat() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
private:
    Repeat(FiniteTimeAction* action, unsigned times);
    RefPtr<FiniteTimeAction> inner_;
    unsigned times_;
    unsigned done_ = 0;
};

// Never ends; leftover time of each cycle carries into the next, so it does not drift.
class RepeatForever : public Action {
public:
    static RepeatForever* create(FiniteTimeAction* action);
    ~RepeatForever() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
private:
    explicit RepeatForever(FiniteTimeAction* action);
    RefPtr<FiniteTimeAction> inner_;
    double cycle_ = 0;         // seconds into the current cycle
};

}  // namespace kapur
