// The scene-graph node: position, size, transform, children in drawing order, timed actions
// and scheduled timers. Units: design points, degrees clockwise, seconds.
// Ownership: a parent holds one reference to each child; runAction holds one on the action.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kapur/ref.h"
#include "kapur/types.h"

namespace kapur {

class Action;
class Renderer;
class View;

// What a node draws into during one frame.
struct RenderContext {
    Renderer& renderer;
    View& view;
};

class Node : public Ref {
public:
    static Node* create();
    Node();
    ~Node() override;
    // Set-up after construction; false makes create() return null.
    virtual bool init() { return true; }

    // --- tree ---------------------------------------------------------------------------
    // Adds and retains the child. A child that already has a parent is refused (logged).
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    // cleanup: also stop the child's actions and timers (and those of its subtree).
    void removeChild(Node* child, bool cleanup = true);
    // May free this node: do not touch it afterwards unless you hold a reference.
    void removeFromParent();
    void removeAllChildren();
    Node* getChildByTag(int tag) const;
    // In drawing order: ascending z-order, equal z-orders by order of arrival.
    const std::vector<Node*>& getChildren() const { return children_; }
    Node* getParent() const { return parent_; }
    // True while the node is part of the running scene.
    bool isRunning() const { return running_; }

    // Also makes the node the latest of its z-order among its siblings (draws above equals).
    void setZOrder(int zOrder);
    void setLocalZOrder(int zOrder) { setZOrder(zOrder); }
    int getZOrder() const { return zOrder_; }

    // --- geometry (parent's space, design points) ----------------------------------------
    void setPosition(Vec2 position) { position_ = position; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    // Fractions of the content size; (0, 0) is the lower-left corner.
    void setAnchorPoint(Vec2 anchor) { anchor_ = anchor; }
    Vec2 getAnchorPoint() const { return anchor_; }
    virtual void setContentSize(Size size) { contentSize_ = size; }
    Size getContentSize() const { return contentSize_; }
    virtual void setScale(float scale) { scaleX_ = scaleY_ = scale; }
    void setScaleX(float scale) { scaleX_ = scale; }
    void setScaleY(float scale) { scaleY_ = scale; }
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setRotation(float degreesClockwise) { rotation_ = degreesClockwise; }
    float getRotation() const { return rotation_; }
    void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    // Applies to this node's own drawing only (not to its children).
    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    uint8_t getOpacity() const { return opacity_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

    // Axis-aligned box of the content rectangle in the parent's space.
    Rect boundingBox() const;
    // translate(position) . rotate(-rotation) . scale . translate(-anchor x size)
    Affine nodeToParentTransform() const;
    // Node space to the scene's space (design points).
    Affine nodeToWorldTransform() const;
    Vec2 convertToNodeSpace(Vec2 scenePoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;

    // --- actions --------------------------------------------------------------------------
    // Starts the action on this node (retained until it ends or is stopped). Actions advance
    // only while the node is running. Returns the action.
    Action* runAction(Action* action);
    // Stopping releases the action; its pending call-backs never fire.
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    size_t getNumberOfRunningActions() const { return actions_.size(); }

    // --- timers ---------------------------------------------------------------------------
    // Calls fn every intervalSeconds (0 = every frame) while the node runs, with the seconds
    // since its last call. A key already scheduled is replaced.
    void schedule(const std::string& key, std::function<void(float dt)> fn, float intervalSeconds);
    void unschedule(const std::string& key);
    void unscheduleAll();

    // Stops actions and timers of this node and its whole subtree.
    virtual void cleanup();

    // --- drawing --------------------------------------------------------------------------
    // Sorts nothing (children are kept in order), skips invisible nodes, draws children of
    // negative z, then this node, then the others.
    virtual void visit(RenderContext& ctx, const Affine& parentToScene);
    // toScene: this node's space to design points. A plain node draws nothing.
    virtual void draw(RenderContext& ctx, const Affine& toScene) {}

    // Called when the node joins / leaves the running scene; overrides must call the base.
    virtual void onEnter();
    virtual void onExit();

    // For the runner's dump of the tree.
    virtual std::string describeKind() const { return "Node"; }
    virtual std::string describeName() const { return "-"; }

private:
    friend class ActionManager;
    friend class Scheduler;
    struct Timer;

    void insertChildInOrder(Node* child);
    void detachChild(Node* child, bool cleanup);
    void updateTimers(float dt);

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool visible_ = true;
    bool running_ = false;
    uint8_t opacity_ = 255;
    int tag_ = -1;
    int zOrder_ = 0;
    uint64_t arrival_ = 0;  // order among equal z-orders

    std::vector<Action*> actions_;  // retained
    std::vector<std::unique_ptr<Timer>> timers_;
    bool firingTimers_ = false;
};

}  // namespace kapur
