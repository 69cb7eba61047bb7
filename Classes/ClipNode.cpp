/*
 * Keeps a scissor rectangle in step with the region and the node's scale, and switches it on
 * around the drawing of the node and its children.
 */
#include "ClipNode.h"

#include "kapur/log.h"
#include "kapur/view.h"

ClipNode* ClipNode::create() {
    ClipNode* node = new ClipNode;
    node->autorelease();
    return node;
}

ClipNode::~ClipNode() = default;

void ClipNode::setScale(float scale) {
    kapur::log("ClipNode::setScale %f", scale);
    kapur::Node::setScale(scale);
    // Follows the base call because the new scale is read back here.
    setClippingRegion(clippingRegion);
}

void ClipNode::setClippingRegion(kapur::Rect region) {
    clippingRegion = region;
    setContentSize({region.width, region.height});
    const float sx = getScaleX(), sy = getScaleY();
    // At scale 0.5 the region (100, 200, 400, 300) gives (25, 50, 200, 150).
    scaledClipRect = {region.x * sx * 0.5f, region.y * sy * 0.5f, region.width * sx, region.height * sy};
}

void ClipNode::visit(kapur::RenderContext& ctx, const kapur::Affine& parentToScene) {
    if (!isVisible()) return;
    const bool clipping = clipsToBounds;
    if (clipping) ctx.view.setScissorInPoints(scaledClipRect);
    kapur::Node::visit(ctx, parentToScene);
    if (clipping) ctx.view.disableScissor();
}
