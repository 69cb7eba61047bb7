/*
 * Renders label text with SDL_ttf into premultiplied RGBA images. renderText fetches a font from
 * the cache, renders the text as one block, settles the box size and copies the block in at its
 * aligned offset. Fonts stay open until the destructor, which closes them before shutting SDL_ttf
 * down.
 */
#include "kapur/ttf_font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>

#include "kapur/assets.h"
#include "kapur/file_reading.h"
#include "kapur/log.h"

namespace kapur {
namespace {

// The result is negative when the text is larger than the box: centring 140 in 100 gives -20, and
// blit then cuts 20 pixels from each side.
int offsetFor(HAlign align, int box, int text) {
    switch (align) {
    case HAlign::Left: return 0;
    case HAlign::Centre: return (box - text) / 2;
    case HAlign::Right: return box - text;
    }
    return 0;
}

int offsetFor(VAlign align, int box, int text) {
    switch (align) {
    case VAlign::Top: return 0;
    case VAlign::Centre: return (box - text) / 2;
    case VAlign::Bottom: return box - text;
    }
    return 0;
}

// This aligns the lines of a multi-line text against each other; offsetFor places the whole block
// in the box.
int wrappedAlignment(HAlign align) {
    switch (align) {
    case HAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case HAlign::Centre: return TTF_WRAPPED_ALIGN_CENTER;
    case HAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

// Copies the rendered text into the box at (left, top), premultiplying, clipped to the box.
void blit(SDL_Surface* text, int left, int top, uint8_t opacity, Image& box) {
    for (int y = 0; y < text->h; ++y) {
        const int boxY = top + y;
        if (boxY < 0 || boxY >= box.height) continue;
        // Rows are stepped by pitch, because a surface may pad them beyond width times 4.
        const auto* from = static_cast<const uint8_t*>(text->pixels) + size_t(y) * size_t(text->pitch);
        for (int x = 0; x < text->w; ++x) {
            const int boxX = left + x;
            if (boxX < 0 || boxX >= box.width) continue;
            const uint8_t* p = from + size_t(x) * 4;
            // With pixel alpha 128 and opacity 128, alpha is 64, and a colour value of 200 is
            // stored as (200 * 64 + 127) / 255 = 50.
            const int alpha = p[3] * opacity / 255;
            uint8_t* to = box.pixels.data() + (size_t(boxY) * size_t(box.width) + size_t(boxX)) * 4;
            to[0] = uint8_t((p[0] * alpha + 127) / 255);
            to[1] = uint8_t((p[1] * alpha + 127) / 255);
            to[2] = uint8_t((p[2] * alpha + 127) / 255);
            to[3] = uint8_t(alpha);
        }
    }
}

}  // namespace

TtfFontRasterizer::TtfFontRasterizer() {
    ready_ = TTF_Init() == 0;
    if (!ready_) log("fonts: SDL_ttf does not start: %s", TTF_GetError());
}

TtfFontRasterizer::~TtfFontRasterizer() {
    for (auto& entry : fonts_)
        if (entry.second) TTF_CloseFont(static_cast<TTF_Font*>(entry.second));
    if (ready_) TTF_Quit();
}

void* TtfFontRasterizer::font(const std::string& path, int pointSize) {
    const auto key = std::make_pair(path, pointSize);
    auto found = fonts_.find(key);
    // A stored null is returned as well, so a font that failed is not tried again.
    if (found != fonts_.end()) return found->second;
    TTF_Font* opened = nullptr;
    if (ready_) {
        // SDL_ttf reads the font lazily from the stream, which it closes with the font.
        RegularFile file = RegularFile::open(assetPath(path), kMaxFontFileBytes);
        // The stream changes hands here: SDL_TRUE makes the SDL wrapper close it, and the 1 makes
        // SDL_ttf close the wrapper, even when opening fails.
        std::FILE* stream = file.isOpen() ? file.releaseAsStream() : nullptr;
        if (!stream)
            log("fonts: cannot open %s at %d: %s", path.c_str(), pointSize, file.problemText().c_str());
        else if (!(opened = TTF_OpenFontRW(SDL_RWFromFP(stream, SDL_TRUE), 1, pointSize)))
            log("fonts: cannot open %s at %d: %s", path.c_str(), pointSize, TTF_GetError());
    }
    fonts_[key] = opened;
    return opened;
}

Image TtfFontRasterizer::renderText(const std::string& text, const TextStyle& style) {
    // Rounding lets nearby sizes share one cached font: 17.6 and 18.2 both use 18.
    const int pointSize = int(std::lround(style.size));
    if (pointSize <= 0 || style.fontPath.empty()) return {};
    auto* ttf = static_cast<TTF_Font*>(font(style.fontPath, pointSize));
    if (!ttf) return {};

    SDL_Surface* rendered = nullptr;
    if (!text.empty()) {
        // The colour's alpha is applied while copying; SDL_ttf gets it opaque.
        const SDL_Color colour{style.colour.r, style.colour.g, style.colour.b, 255};
        SDL_Surface* blended = nullptr;
        // The plain call renders a single line, so text with newlines needs the wrapped one.
        // Alignment is kept in the shared font, so it is set before each wrapped render.
        if (text.find('\n') != std::string::npos) {
            TTF_SetFontWrappedAlign(ttf, wrappedAlignment(style.hAlign));
            blended = TTF_RenderUTF8_Blended_Wrapped(ttf, text.c_str(), colour, 0);  // 0: break at newlines only
        } else {
            blended = TTF_RenderUTF8_Blended(ttf, text.c_str(), colour);
        }
        if (blended) {
            // blit reads four bytes per pixel in R, G, B, A order, so the surface is converted to
            // that layout first.
            rendered = SDL_ConvertSurfaceFormat(blended, SDL_PIXELFORMAT_RGBA32, 0);  // bytes R, G, B, A
            SDL_FreeSurface(blended);
        }
        if (!rendered) log("fonts: cannot render \"%s\": %s", text.c_str(), TTF_GetError());
    }

    // Empty or failed text counts as width 0 and one font height, so a box with a fixed width
    // still gets a clear image one line high.
    const int textWidth = rendered ? rendered->w : 0, textHeight = rendered ? rendered->h : TTF_FontHeight(ttf);
    Image box;
    // Each side is settled on its own: a 200 by 0 box around 120x24 text gives a 200x24 image.
    box.width = style.box.width > 0 ? int(std::lround(style.box.width)) : textWidth;
    box.height = style.box.height > 0 ? int(std::lround(style.box.height)) : textHeight;
    if (box.width <= 0 || box.height <= 0) {
        if (rendered) SDL_FreeSurface(rendered);
        return {};
    }
    // Zero bytes are fully transparent, so whatever the text does not cover stays clear.
    box.pixels.assign(size_t(box.width) * size_t(box.height) * 4, 0);
    if (rendered) {
        SDL_LockSurface(rendered);
        blit(rendered, offsetFor(style.hAlign, box.width, textWidth), offsetFor(style.vAlign, box.height, textHeight),
             style.colour.a, box);
        SDL_UnlockSurface(rendered);
        SDL_FreeSurface(rendered);
    }
    return box;
}

}  // namespace kapur
