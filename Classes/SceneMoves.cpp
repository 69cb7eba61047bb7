/*
 * Builds the short actions that scenes use for entrances and exits. afterDelay is the base of
 * callAfter, easeIn and slideIn, while easeOut and slideOut start at once from wherever the node
 * stands.
 */
#include "SceneMoves.h"

#include <utility>

#include "kapur/actions.h"
#include "kapur/sprite.h"

kapur::Sprite* spriteAt(const std::string& file, kapur::Vec2 at) {
    kapur::Sprite* sprite = kapur::Sprite::create(file);
    sprite->setPosition(at);
    return sprite;
}

float scaleForWidth(const kapur::Sprite* sprite, float width) {
    const float pixels = sprite->getContentSize().width;
    // A picture 400 wide that is wanted at 100 gives 0.25.
    return pixels > 0 ? width / pixels : 1;
}

kapur::FiniteTimeAction* afterDelay(float delay, kapur::FiniteTimeAction* action) {
    return kapur::Sequence::create({kapur::DelayTime::create(delay), action});
}

kapur::FiniteTimeAction* callAfter(float delay, std::function<void()> call) {
    return afterDelay(delay, kapur::CallFunc::create(std::move(call)));
}

void easeIn(kapur::Node* node, kapur::Vec2 from, kapur::Vec2 to, float delay) {
    // Set at once, so the node waits at its starting place through the delay.
    node->setPosition(from);
    node->runAction(afterDelay(delay, kapur::EaseBackOut::create(kapur::MoveTo::create(kSceneMoveSeconds, to))));
}

void slideIn(kapur::Node* node, kapur::Vec2 from, kapur::Vec2 to, float delay) {
    node->setPosition(from);
    node->runAction(afterDelay(delay, kapur::MoveTo::create(kSceneMoveSeconds, to)));
}

void easeOut(kapur::Node* node, kapur::Vec2 to) {
    // An entrance still pending would otherwise pull the node back from its exit.
    node->stopAllActions();
    node->runAction(kapur::EaseBackIn::create(kapur::MoveTo::create(kSceneMoveSeconds, to)));
}

void slideOut(kapur::Node* node, kapur::Vec2 to) {
    node->stopAllActions();
    node->runAction(kapur::MoveTo::create(kSceneMoveSeconds, to));
}
