// Layers: nodes that take touches and the Back key, and the solid colour layer.
// Only layers of the running scene that enabled input receive it.
#pragma once
#include <string>
#include <typeinfo>
#include <vector>

#include "kapur/node.h"
#include "kapur/touch.h"
#include "kapur/trace.h"

namespace kapur {

class Layer : public Node {
public:
    static Layer* create();
    Layer();
    ~Layer() override;
    // Content size = the design size.
    bool init() override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // Default: a standard (multi-touch) delegate of priority 0.
    virtual void registerWithTouchDispatcher();
    // Standard delegate: every touch of an event that no menu claimed. Default: nothing.
    virtual void touchesBegan(const std::vector<Touch*>& touches) {}
    virtual void touchesMoved(const std::vector<Touch*>& touches) {}
    virtual void touchesEnded(const std::vector<Touch*>& touches) {}
    virtual void touchesCancelled(const std::vector<Touch*>& touches) {}
    // Targeted delegate (menus): return true to claim the touch.
    virtual bool touchBegan(Touch* touch) { return false; }
    virtual void touchMoved(Touch* touch) {}
    virtual void touchEnded(Touch* touch) {}
    virtual void touchCancelled(Touch* touch) {}

    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadEnabled_; }
    virtual void keyBackClicked() {}

    void onEnter() override;
    void onExit() override;
    std::string describeKind() const override { return "Layer"; }

private:
    bool touchEnabled_ = false;
    bool keypadEnabled_ = false;
};

// A rectangle of one colour (straight alpha); the node's opacity is the colour's alpha.
class ColourLayer : public Layer {
public:
    static ColourLayer* create(Colour4B colour);  // full design size
    static ColourLayer* create(Colour4B colour, float width, float height);
    bool initWithColour(Colour4B colour, float width, float height);
    void setColour(Colour4B colour);
    Colour4B getColor() const;
    void draw(RenderContext& ctx, const Affine& toScene) override;
    std::string describeKind() const override { return "ColourLayer"; }

private:
    Colour4B colour_;
};

// "Foo" for a class kapur::Foo or Foo (the namespace is dropped).
std::string demangledClassName(const std::type_info& type);

// The factory behind a game layer's create(): new T, init(); on success autoreleased and
// traced as "scene <class name>", on failure deleted and null. createSceneWith<T>() (scene.h)
// puts the layer in a scene of its own.
template <class T>
T* createLayer() {
    T* layer = new T;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    trace("scene", demangledClassName(typeid(T)));
    return layer;
}

}  // namespace kapur
