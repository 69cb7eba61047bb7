/*
 * Shows a string as one textured quad. The setters only record a change and mark the pixels stale;
 * the next draw has the installed font rasterizer turn text and style into an image, keeps it in a
 * single texture and stretches that over the content box. Several changes between two draws thus
 * cost one rendering.
 */
#include "kapur/label.h"

#include "kapur/renderer.h"

namespace kapur {

Label* Label::create(const std::string& text, const std::string& fontPath, float fontSize, Size box, HAlign hAlign,
                     VAlign vAlign) {
    Label* label = new Label;
    label->text_ = text;
    label->style_.fontPath = fontPath;
    label->style_.size = fontSize;
    label->style_.box = box;
    label->style_.hAlign = hAlign;
    label->style_.vAlign = vAlign;
    label->setContentSize(box);
    label->autorelease();
    return label;
}

Label::Label() { setAnchorPoint({0.5f, 0.5f}); }

Label::~Label() = default;

void Label::setString(const std::string& text) {
    // Equal text keeps the current pixels, so setting an unchanged string every frame costs only a
    // comparison.
    if (text == text_) return;
    text_ = text;
    dirty_ = true;
}

void Label::setColour(Colour4B colour) {
    Colour4B& c = style_.colour;
    if (c.r == colour.r && c.g == colour.g && c.b == colour.b && c.a == colour.a) return;
    c = colour;
    dirty_ = true;
}

void Label::render() {
    FontRasterizer* rasterizer = fontRasterizer();
    if (!rasterizer) return;  // stays dirty: a rasterizer installed later renders it
    Image image = rasterizer->renderText(text_, style_);
    if (texture_) {
        texture_->setPixels(std::move(image));
    } else {
        Texture* made = new Texture(std::move(image), "");
        texture_.reset(made);
        made->release();  // the holder keeps the one reference
    }
    dirty_ = false;
}

void Label::draw(RenderContext& ctx, const Affine& toScene) {
    if (dirty_) render();
    // Without a rasterizer there may be no texture yet, and an image of no width has nothing to
    // show.
    if (!texture_ || texture_->pixelWidth() <= 0) return;
    const Size box = getContentSize();
    const uint8_t a = getOpacity();  // the colour is in the pixels already
    const Vec2 corners[4] = {{0, 0}, {box.width, 0}, {box.width, box.height}, {0, box.height}};
    // v runs against y: the corners at y 0 take v 1 and those at box.height take v 0.
    const float u[4] = {0, 1, 1, 0}, v[4] = {1, 1, 0, 0};
    Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 p = toScene.apply(corners[i]);
        // Opacity goes into all four channels alike, as premultiplied colour needs: 128 halves
        // red, green and blue together with alpha.
        quad[i] = {p.x, p.y, u[i], v[i], a, a, a, a};
    }
    ctx.renderer.drawQuad(texture_.get(), quad);
}

}  // namespace kapur
