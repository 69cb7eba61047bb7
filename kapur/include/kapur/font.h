// Text rasterising seam for labels. The SDL_ttf backend installs itself; without one,
// labels draw nothing (their fixed box still counts for layout and bounding boxes).
#pragma once
#include <string>

#include "kapur/image.h"
#include "kapur/types.h"

namespace kapur {

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

struct TextStyle {
    std::string fontPath;  // asset path, e.g. "fonts/Dimbo.ttf"
    float size = 24;       // points (one point is one design point)
    Size box;              // fixed box in design points; text is aligned inside it
    HAlign hAlign = HAlign::Centre;
    VAlign vAlign = VAlign::Centre;
    Colour4B colour;        // straight alpha
};

class FontRasterizer {
public:
    virtual ~FontRasterizer() = default;
    // Renders `text` (UTF-8) into an image of exactly box size (premultiplied RGBA, rows from
    // the top). A missing font gives an empty image.
    virtual Image renderText(const std::string& text, const TextStyle& style) = 0;
};

void setFontRasterizer(FontRasterizer* rasterizer);  // not owned
FontRasterizer* fontRasterizer();                     // may be null

}  // namespace kapur
