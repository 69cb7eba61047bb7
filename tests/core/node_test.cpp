// The node tree: drawing order, geometry, ownership and the running state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_fixture.h"
#include "kapur/node.h"
#include "kapur/sprite.h"

using namespace kapur;
using kapur_test::CoreTest;
using kapur_test::Counted;

namespace {

using NodeTest = CoreTest;

// Lists the tags in the order of getChildren, which the ordering test takes as the drawing order.
std::vector<int> tagsInOrder(const Node* parent) {
    std::vector<int> tags;
    for (const Node* child : parent->getChildren()) tags.push_back(child->getTag());
    return tags;
}

TEST_F(NodeTest, ChildrenDrawByZOrderThenByArrival) {
    Node* parent = Node::create();
    parent->addChild(Node::create(), 0, 1);
    parent->addChild(Node::create(), -1, 2);
    parent->addChild(Node::create(), 2, 3);
    parent->addChild(Node::create(), 0, 4);
    parent->addChild(Node::create(), -1, 5);
    // The z-orders of tags 1 to 5 are 0, -1, 2, 0 and -1. Sorting by z gives the groups 2 5, then
    // 1 4, then 3, each in order of arrival.
    EXPECT_EQ(tagsInOrder(parent), (std::vector<int>{2, 5, 1, 4, 3}));

    // Setting a z-order, even the same one, makes the node the latest of that z-order.
    parent->getChildByTag(1)->setZOrder(0);
    EXPECT_EQ(tagsInOrder(parent), (std::vector<int>{2, 5, 4, 1, 3}));
    // Tag 3 drops from z 2 to -1 and joins that group at its end, after 2 and 5, instead of going
    // to the front.
    parent->getChildByTag(3)->setLocalZOrder(-1);
    EXPECT_EQ(tagsInOrder(parent), (std::vector<int>{2, 5, 3, 4, 1}));
    parent->getChildByTag(2)->setZOrder(-1);
    EXPECT_EQ(tagsInOrder(parent), (std::vector<int>{5, 3, 2, 4, 1}));
}

// Draws record their tag in a shared list.
class TagDrawer : public Node {
public:
    // The list is borrowed and must outlive the node's last draw.
    explicit TagDrawer(std::vector<int>* out) : out_(out) {}
    void draw(RenderContext&, const Affine&) override { out_->push_back(getTag()); }

private:
    std::vector<int>* out_;
};

TEST_F(NodeTest, NegativeZDrawsBeforeTheParentAndInvisibleSubtreesDrawNothing) {
    std::vector<int> drawn;
    auto make = [&](int tag) {
        // A subclass has no create of its own here, so it is built with new and handed to the
        // autorelease pool; addChild then keeps it alive.
        auto* n = new TagDrawer(&drawn);
        n->setTag(tag);
        n->autorelease();
        return n;
    };
    Node* parent = make(0);
    parent->addChild(make(1), 1);
    parent->addChild(make(-1), -1);
    Node* hidden = make(9);
    hidden->addChild(make(10));
    hidden->setVisible(false);
    parent->addChild(hidden, 5);
    scene->addChild(parent);
    director().drawScene();
    // The child at z -1 comes before its parent, the one at z 1 after it. Tag 10 is visible itself
    // but is missing because its parent 9 is hidden.
    EXPECT_EQ(drawn, (std::vector<int>{-1, 0, 1}));
}

// One placement and the box it should give in the parent's space, as left, bottom, width and
// height with y pointing up.
struct BoxCase {
    const char* name;
    Vec2 position, anchor;
    Size size;
    float scaleX, scaleY, rotation;
    Rect expected;
};

TEST_F(NodeTest, BoundingBoxFollowsAnchorScaleAndRotation) {
    // The box starts at position minus anchor times scaled size: scaling 100 x 50 by 2 and 0.5
    // gives 200 x 25, so a centre at (100, 100) puts the corner at (0, 87.5). A clockwise quarter
    // turn sends (x, y) to (y, -x), hence the bottom at -100. The eighth turn widens a side of 100
    // to 100 times the root of 2, about 141.421.
    const BoxCase cases[] = {
        {"plain", {10, 20}, {0, 0}, {100, 50}, 1, 1, 0, {10, 20, 100, 50}},
        {"centred anchor", {100, 100}, {0.5f, 0.5f}, {100, 50}, 1, 1, 0, {50, 75, 100, 50}},
        {"scaled about the anchor", {100, 100}, {0.5f, 0.5f}, {100, 50}, 2, 0.5f, 0, {0, 87.5f, 200, 25}},
        {"quarter turn clockwise", {0, 0}, {0, 0}, {100, 50}, 1, 1, 90, {0, -100, 50, 100}},
        {"quarter turn about the centre", {100, 100}, {0.5f, 0.5f}, {100, 50}, 1, 1, 90, {75, 50, 50, 100}},
        {"eighth turn", {0, 0}, {0.5f, 0.5f}, {100, 100}, 1, 1, 45, {-70.7107f, -70.7107f, 141.421f, 141.421f}},
        {"flipped by a negative scale", {50, 0}, {0, 0}, {20, 10}, -1, 1, 0, {30, 0, 20, 10}},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = Node::create();
        n->setPosition(c.position);
        n->setAnchorPoint(c.anchor);
        n->setContentSize(c.size);
        n->setScaleX(c.scaleX);
        n->setScaleY(c.scaleY);
        n->setRotation(c.rotation);
        Rect box = n->boundingBox();
        EXPECT_NEAR(box.x, c.expected.x, 1e-3);
        EXPECT_NEAR(box.y, c.expected.y, 1e-3);
        EXPECT_NEAR(box.width, c.expected.width, 1e-3);
        EXPECT_NEAR(box.height, c.expected.height, 1e-3);
    }
}

TEST_F(NodeTest, ConvertsBetweenSceneAndNodeSpaceThroughEveryParent) {
    Node* outer = Node::create();
    outer->setPosition(200, 100);
    // The scale sits on the outer node and the rotation on the inner one, so a conversion that
    // skips a parent or applies them in the wrong order gives other numbers.
    outer->setScale(2);
    Node* inner = Node::create();
    inner->setContentSize({40, 20});
    inner->setAnchorPoint({0.5f, 0.5f});
    inner->setPosition(10, 10);
    inner->setRotation(90);
    outer->addChild(inner);
    scene->addChild(outer);

    // The inner node's centre sits at outer (10, 10) = scene (220, 120).
    Vec2 centre = inner->convertToWorldSpace({20, 10});
    EXPECT_NEAR(centre.x, 220, 1e-3);
    EXPECT_NEAR(centre.y, 120, 1e-3);
    // Its local +x points down the screen after the clockwise quarter turn, twice as long.
    Vec2 right = inner->convertToWorldSpace({30, 10});
    // The point is 10 to the right of the centre. The turn makes that (0, -10) in the outer node
    // and the scale (0, -20), so y is 120 - 20 = 100.
    EXPECT_NEAR(right.x, 220, 1e-3);
    EXPECT_NEAR(right.y, 100, 1e-3);
    // Going to node space and back must return the same point, also for points outside the node
    // and outside the screen.
    for (Vec2 p : {Vec2{0, 0}, Vec2{513.5f, 384}, Vec2{-20, 900}}) {
        Vec2 back = inner->convertToWorldSpace(inner->convertToNodeSpace(p));
        EXPECT_NEAR(back.x, p.x, 1e-3);
        EXPECT_NEAR(back.y, p.y, 1e-3);
    }
    // The inverse of the example above, checked against known numbers because a round trip alone
    // would not notice two errors that cancel out.
    Vec2 local = inner->convertToNodeSpace({220, 100});
    EXPECT_NEAR(local.x, 30, 1e-3);
    EXPECT_NEAR(local.y, 10, 1e-3);
}

TEST_F(NodeTest, DefaultAnchorsByKind) {
    EXPECT_EQ(Node::create()->getAnchorPoint(), (Vec2{0, 0}));
    EXPECT_EQ(Layer::create()->getAnchorPoint(), (Vec2{0, 0}));
    EXPECT_EQ(Sprite::create()->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
    // Layers and scenes take the 1024 x 768 design size without being told, while their anchor
    // stays at the corner.
    EXPECT_EQ(Layer::create()->getContentSize().width, 1024);
    EXPECT_EQ(Scene::create()->getContentSize().height, 768);
}

// Records onEnter / onExit.
class Watched : public Node {
public:
    explicit Watched(std::string* log) : log_(log) {}
    void onEnter() override {
        // The base call enters the children first, so a child's "+" is written before its
        // parent's.
        Node::onEnter();
        *log_ += "+" + std::to_string(getTag());
    }
    void onExit() override {
        *log_ += "-" + std::to_string(getTag());
        // The base call comes last here, so the parent's "-" is written before those of its
        // children, the reverse of entering.
        Node::onExit();
    }

private:
    std::string* log_;
};

TEST_F(NodeTest, NodesRunWhileInTheRunningSceneAndAreFreedWhenRemoved) {
    std::string log;
    int deaths = 0;
    // The wrapper counts destructions in deaths and passes the log on to Watched. Both locals must
    // outlive the nodes.
    auto* branch = new Counted<Watched>(&deaths, &log);
    branch->setTag(1);
    branch->autorelease();
    auto* leaf = new Counted<Watched>(&deaths, &log);
    leaf->setTag(2);
    leaf->autorelease();
    branch->addChild(leaf);
    // Having a parent is not enough to run: the branch itself is not yet in the running scene.
    EXPECT_FALSE(leaf->isRunning());
    scene->addChild(branch);
    EXPECT_TRUE(leaf->isRunning());
    EXPECT_EQ(log, "+2+1");
    frames(1);  // the pool let go; the tree holds them
    EXPECT_EQ(deaths, 0);
    // The tree held the last references, so this call stops both nodes and frees them at once.
    // Neither pointer may be used after it.
    branch->removeFromParent();
    EXPECT_EQ(log, "+2+1-1-2");
    EXPECT_EQ(deaths, 2);
}

TEST_F(NodeTest, RefusesAChildThatAlreadyHasAParent) {
    Node* a = Node::create();
    Node* b = Node::create();
    Node* child = Node::create();
    a->addChild(child);
    // The second addChild must change nothing: the child stays with a, and b does not list it.
    b->addChild(child);
    EXPECT_EQ(child->getParent(), a);
    EXPECT_TRUE(b->getChildren().empty());
}

}  // namespace
