#include "kapur/dot_node.h"

#include "kapur/notification_center.h"

namespace kapur {

DotNode* DotNode::create() {
    DotNode* node = new DotNode;
    node->autorelease();
    return node;
}

DotNode::DotNode() {
    // After a lost GL context the uploaded dots are gone; ours are kept and go up again.
    NotificationCenter::get().addObserver(this, "event_come_to_foreground", [this](Ref*) {
        list_.backendId = 0;
        ++list_.revision;
    });
}

DotNode::~DotNode() { NotificationCenter::get().removeAllObservers(this); }

void DotNode::addDot(Vec2 centre, float radius, Colour4B colour) { list_.dots.push_back({centre.x, centre.y, radius, colour}); }

void DotNode::clear() {
    list_.dots.clear();
    ++list_.revision;
}

void DotNode::draw(RenderContext& ctx, const Affine& toScene) {
    if (!list_.dots.empty()) ctx.renderer.drawDots(list_, toScene, getOpacity());
}

}  // namespace kapur
