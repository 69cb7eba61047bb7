// A line or block of text in a fixed box. Rendered through the font rasterizer (font.h) into
// a texture when the text or colour changed; without a rasterizer it draws nothing.
// Anchor (0.5, 0.5); content size = the box.
#pragma once
#include <string>

#include "kapur/font.h"
#include "kapur/node.h"
#include "kapur/texture.h"

namespace kapur {

class Label : public Node {
public:
    // fontPath: asset path ("fonts/Dimbo.ttf"); fontSize in points (design points).
    static Label* create(const std::string& text, const std::string& fontPath, float fontSize,
                         Size box, HAlign hAlign = HAlign::Centre, VAlign vAlign = VAlign::Centre);
    Label();
    ~Label() override;

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setColour(Colour4B colour);
    Colour4B getColor() const { return style_.colour; }
    // The text image (null until first drawn with a rasterizer installed).
    Texture* texture() const { return texture_.get(); }

    void draw(RenderContext& ctx, const Affine& toScene) override;
    std::string describeKind() const override { return "Label"; }
    std::string describeName() const override { return text_; }

private:
    void render();

    std::string text_;
    TextStyle style_;
    RefPtr<Texture> texture_;  // made by the first render
    bool dirty_ = true;
};

}  // namespace kapur
