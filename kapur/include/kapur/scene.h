// The root of a screen's node tree. Content size = the design size.
#pragma once
#include "kapur/node.h"

namespace kapur {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    std::string describeKind() const override { return "Scene"; }
};

}  // namespace kapur
