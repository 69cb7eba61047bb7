// Label text through SDL2_ttf: fonts opened by asset path and size (kept open), text rendered
// blended (antialiased) and aligned in the label's fixed box.
#pragma once
#include <map>
#include <string>
#include <utility>

#include "kapur/font.h"

namespace kapur {

class TtfFontRasterizer : public FontRasterizer {
public:
    // Starts SDL_ttf; install with setFontRasterizer(&rasterizer).
    TtfFontRasterizer();
    ~TtfFontRasterizer() override;
    TtfFontRasterizer(const TtfFontRasterizer&) = delete;
    TtfFontRasterizer& operator=(const TtfFontRasterizer&) = delete;

    // One pixel per design point. A box side of 0 takes the text's own size. A missing font
    // gives an empty image (and one log line per font and size); empty text a clear box.
    Image renderText(const std::string& text, const TextStyle& style) override;

private:
    void* font(const std::string& path, int pointSize);  // TTF_Font*, or null

    bool ready_ = false;
    std::map<std::pair<std::string, int>, void*> fonts_;  // null for fonts that failed to open
};

}  // namespace kapur
