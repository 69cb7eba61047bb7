/*
 * Actions that do a single thing to their target: ActionInstant::update() calls execute() on the
 * first progress value of a run and ignores later ones until the next start. It checks the target
 * first, so execute() can use it directly.
 */
#include "kapur/actions_instant.h"

#include "kapur/node.h"
#include "kapur/sprite.h"

namespace kapur {

namespace {
template <class T>
T* autoreleased(T* action) {
    action->autorelease();
    return action;
}
}  // namespace

Place* Place::create(Vec2 position) { return autoreleased(new Place(position)); }
void Place::execute() { target_->setPosition(position_); }

Show* Show::create() { return autoreleased(new Show); }
void Show::execute() { target_->setVisible(true); }

Hide* Hide::create() { return autoreleased(new Hide); }
void Hide::execute() { target_->setVisible(false); }

FlipX* FlipX::create(bool flip) { return autoreleased(new FlipX(flip)); }
void FlipX::execute() {
    // The flip exists on sprites only; with any other node the action passes without effect.
    if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setFlipX(flip_);
}

FlipY* FlipY::create(bool flip) { return autoreleased(new FlipY(flip)); }
void FlipY::execute() {
    if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setFlipY(flip_);
}

CallFunc* CallFunc::create(std::function<void()> fn) { return autoreleased(new CallFunc(std::move(fn))); }
void CallFunc::execute() {
    // Calling an empty std::function would throw, so an action without a function does nothing.
    if (fn_) fn_();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) { return autoreleased(new CallFuncN(std::move(fn))); }
void CallFuncN::execute() {
    if (fn_) fn_(target_);
}

}  // namespace kapur
