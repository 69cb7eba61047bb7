// A node that draws its children only inside a rectangle, with the GL scissor test through
// the view. The rectangle is in design points and is used as it is: the node's position and
// its parents' transforms do not move it.
//
// From the clipping region (x, y, w, h) and the node's scales (sx, sy) the scissor rectangle is
// (x * sx * 0.5, y * sy * 0.5, w * sx, h * sy): the origin is halved, the size is not, so the
// region (0, 290, 1024, 480) at scale 1 clips to the band y 145..625.
#pragma once
#include <string>

#include "kapur/node.h"
#include "kapur/types.h"

class ClipNode : public kapur::Node {
public:
    static ClipNode* create();

    ~ClipNode() override;
    // Logs "ClipNode::setScale %f", scales the node, and derives the scissor rectangle again.
    void setScale(float scale) override;
    void visit(kapur::RenderContext& ctx, const kapur::Affine& parentToScene) override;
    virtual bool getClipsToBounds() const { return clipsToBounds; }
    virtual void setClipsToBounds(bool clips) { clipsToBounds = clips; }

    // Remembers the region, takes its size as the content size, derives the scissor rectangle.
    void setClippingRegion(kapur::Rect region);
    kapur::Rect getClippingRegion() const { return clippingRegion; }
    // What visit hands to the scissor test (design points).
    kapur::Rect getScaledClipRect() const { return scaledClipRect; }

    std::string describeKind() const override { return "ClipNode"; }

private:
    kapur::Rect scaledClipRect;
    kapur::Rect clippingRegion;
    bool clipsToBounds = true;
};
