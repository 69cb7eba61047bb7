// The pieces that the scenes' builds, openings and closings are made of: a sprite put in its
// place, a delay before an action or a call, and the common 0.9 s entrance and exit moves. Design points
// and seconds; every action is run on the node it moves.
#pragma once
#include <functional>
#include <string>

#include "kapur/types.h"

namespace kapur {
class FiniteTimeAction;
class Node;
class Sprite;
}  // namespace kapur

// How long the common entrance and exit moves take.
constexpr float kSceneMoveSeconds = 0.9f;

// A sprite of the image `file`, at `at`. Owned by the autorelease pool until added.
kapur::Sprite* spriteAt(const std::string& file, kapur::Vec2 at);

// The scale at which `sprite` is `width` design points wide, whatever size its picture is drawn
// at; a missing picture (0 x 0) keeps 1.
float scaleForWidth(const kapur::Sprite* sprite, float width);

// `action` after `delay` seconds.
kapur::FiniteTimeAction* afterDelay(float delay, kapur::FiniteTimeAction* action);
// `call` after `delay` seconds. Stopping the action before then cancels the call.
kapur::FiniteTimeAction* callAfter(float delay, std::function<void()> call);

// Puts `node` at `from`; after `delay` it moves to `to` in 0.9 s with a slight overshoot
// (ease-back-out): the common entrance.
void easeIn(kapur::Node* node, kapur::Vec2 from, kapur::Vec2 to, float delay);
// As easeIn, at an even pace.
void slideIn(kapur::Node* node, kapur::Vec2 from, kapur::Vec2 to, float delay);

// Stops what `node` is doing and moves it to `to` in 0.9 s, pulling back first (ease-back-in):
// the common exit of a panel.
void easeOut(kapur::Node* node, kapur::Vec2 to);
// As easeOut, at an even pace.
void slideOut(kapur::Node* node, kapur::Vec2 to);
