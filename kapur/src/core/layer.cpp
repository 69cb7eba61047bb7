/*
 * Gives nodes touch and key input, and adds a layer that fills its area with one colour. The
 * enabled flags hold what the caller wants, while registration with the Director's dispatchers
 * follows the running state: entering registers, leaving removes, and a setter acts at once only
 * on a running layer. A layer can therefore be configured before it is on stage.
 */
#include "kapur/layer.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "kapur/director.h"
#include "kapur/renderer.h"

namespace kapur {

std::string demangledClassName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns malloc'ed memory, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Keeps what follows the last "::", so "kapur::ColourLayer" becomes "ColourLayer".
    size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

Layer* Layer::create() {
    Layer* layer = new Layer;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

Layer::Layer() = default;

// Repeats the removals of onExit, for a layer that is destroyed without having left the stage.
Layer::~Layer() {
    Director::get().touchDispatcher().removeDelegate(this);
    Director::get().removeKeypadDelegate(this);
}

bool Layer::init() {
    setContentSize(Director::get().view().designSize());
    return true;
}

void Layer::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_) return;
    touchEnabled_ = enabled;
    // Off stage the flag is enough: onEnter reads it and registers then.
    if (!isRunning()) return;
    if (enabled)
        registerWithTouchDispatcher();
    else
        Director::get().touchDispatcher().removeDelegate(this);
}

void Layer::registerWithTouchDispatcher() { Director::get().touchDispatcher().addStandardDelegate(this, 0); }

void Layer::setKeypadEnabled(bool enabled) {
    if (enabled == keypadEnabled_) return;
    keypadEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled)
        Director::get().addKeypadDelegate(this);
    else
        Director::get().removeKeypadDelegate(this);
}

void Layer::onEnter() {
    // Parents register before their children: equal priorities are asked in that order.
    if (touchEnabled_) registerWithTouchDispatcher();
    if (keypadEnabled_) Director::get().addKeypadDelegate(this);
    // Sets the running state and enters the children, so it has to come after this layer's own
    // registration.
    Node::onEnter();
}

// Removes both registrations whatever the flags say, and leaves the flags alone, so entering again
// restores the input.
void Layer::onExit() {
    Director::get().touchDispatcher().removeDelegate(this);
    Director::get().removeKeypadDelegate(this);
    Node::onExit();
}

ColourLayer* ColourLayer::create(Colour4B colour) {
    Size design = Director::get().view().designSize();
    return create(colour, design.width, design.height);
}

ColourLayer* ColourLayer::create(Colour4B colour, float width, float height) {
    ColourLayer* layer = new ColourLayer;
    if (!layer->initWithColour(colour, width, height)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool ColourLayer::initWithColour(Colour4B colour, float width, float height) {
    if (!Layer::init()) return false;
    // Replaces the full design size that Layer::init has just set.
    setContentSize({width, height});
    setColour(colour);
    return true;
}

// Alpha lives on as the node's opacity. A later setOpacity changes it, which is why getColor takes
// alpha from there and not from colour_.
void ColourLayer::setColour(Colour4B colour) {
    colour_ = colour;
    setOpacity(colour.a);
}

Colour4B ColourLayer::getColor() const { return {colour_.r, colour_.g, colour_.b, getOpacity()}; }

void ColourLayer::draw(RenderContext& ctx, const Affine& toScene) {
    const Size size = getContentSize();
    const unsigned a = getOpacity();
    if (a == 0) return;
    // Scales a channel by alpha and rounds to nearest: 200 at alpha 128 gives (25600 + 127) / 255
    // = 100. Full colour at alpha 255 stays 255, so the result fits a byte.
    auto premultiply = [a](uint8_t c) { return uint8_t((c * a + 127) / 255); };
    const Vec2 corners[4] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
    Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 p = toScene.apply(corners[i]);
        quad[i] = {p.x, p.y, 0, 0, premultiply(colour_.r), premultiply(colour_.g), premultiply(colour_.b), uint8_t(a)};
    }
    ctx.renderer.drawColourQuad(quad);
}

}  // namespace kapur
