// Many filled discs drawn with one call (the child's ink). Dots are in the node's space.
#pragma once
#include "kapur/node.h"
#include "kapur/renderer.h"

namespace kapur {

class DotNode : public Node {
public:
    static DotNode* create();
    DotNode();
    ~DotNode() override;

    // O(1) amortised; centre and radius in design points, colour straight alpha.
    void addDot(Vec2 centre, float radius, Colour4B colour);
    void clear();
    size_t dotCount() const { return list_.dots.size(); }
    const DotList& dots() const { return list_; }

    void draw(RenderContext& ctx, const Affine& toScene) override;
    std::string describeKind() const override { return "DotNode"; }

private:
    DotList list_;
};

}  // namespace kapur
