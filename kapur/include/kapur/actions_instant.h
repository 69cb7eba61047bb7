// Actions that happen at once.
#pragma once
#include <functional>

#include "kapur/action.h"
#include "kapur/types.h"

namespace kapur {

class Place : public ActionInstant {
public:
    static Place* create(Vec2 position);
protected:
    // Runs through the base class, which keeps the once-only flag, so callers start the action
    // instead of calling this.
    void execute() override;
private:
    explicit Place(Vec2 p) : position_(p) {}
    // Fixed at creation; unlike MoveTo, no start position is read from the node.
    Vec2 position_;
};

class Show : public ActionInstant {
public:
    static Show* create();
protected:
    void execute() override;
};

// Holds no earlier visibility and does not override stop(), so unlike Blink nothing is put back
// afterwards.
class Hide : public ActionInstant {
public:
    static Hide* create();
protected:
    void execute() override;
};

// Mirrors a Sprite's image (other nodes: nothing).
class FlipX : public ActionInstant {
public:
    static FlipX* create(bool flip);
protected:
    void execute() override;
private:
    explicit FlipX(bool flip) : flip_(flip) {}
    bool flip_;
};

class FlipY : public ActionInstant {
public:
    static FlipY* create(bool flip);
protected:
    void execute() override;
private:
    explicit FlipY(bool flip) : flip_(flip) {}
    bool flip_;
};

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> fn);
protected:
    void execute() override;
private:
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    // Lives as long as the action, and so do objects captured by value; a captured raw pointer is
    // not kept alive by it.
    std::function<void()> fn_;
};

// The call-back gets the node the action runs on.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> fn);
protected:
    void execute() override;
private:
    explicit CallFuncN(std::function<void(Node*)> fn) : fn_(std::move(fn)) {}
    // Taking the node as an argument spares the closure from capturing it.
    std::function<void(Node*)> fn_;
};

}  // namespace kapur
