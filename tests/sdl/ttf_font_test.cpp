// Label text from SDL_ttf, checked by where its ink lands in the box.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <string>

#include "kapur/ttf_font.h"

namespace kapur {
namespace {

// The game's own font as the asset build makes it, and one every machine of ours has
// (fonts-sil-andika). Absolute paths pass through assetPath.
const std::string kGameFont = MENULIS_ASSET_DIR "/fonts/Dimbo.ttf";
// Where this file is not installed, SetUp skips the font's tests instead of failing them.
const std::string kSystemFont = "/usr/share/fonts/truetype/andika/Andika-Regular.ttf";

// The box starts inside out, so the first ink pixel sets all four sides through min and max, and
// right stays -1 when there is none. Sides are inclusive; the centres mean nothing for an empty
// box, so check empty() first.
struct InkBox {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // pixels, rows from the top
    int darkPixels = 0;
    bool empty() const { return right < 0; }
    float centreX() const { return (left + right) / 2.0f; }
    float centreY() const { return (top + bottom) / 2.0f; }
};

InkBox inkOf(const Image& image) {
    InkBox ink;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const uint8_t alpha = image.pixels[(size_t(y) * image.width + x) * 4 + 3];
            // Only pixels at least half opaque count, so the faint edges of smoothed letters do
            // not widen the box.
            if (alpha < 128) continue;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
            ++ink.darkPixels;
        }
    }
    return ink;
}

// Alignment is left at TextStyle's defaults, which the centring test therefore checks too.
TextStyle reportStyle(const std::string& font) {
    TextStyle style;
    style.fontPath = font;
    style.size = 40;
    style.box = {200, 49};
    style.colour = {0, 0, 0, 255};
    return style;
}

class TtfFontTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        if (access(GetParam().c_str(), R_OK) != 0) GTEST_SKIP() << GetParam() << " is not there";
    }
    // Hides the free function of the same name, hence the qualified call.
    TextStyle reportStyle() const { return kapur::reportStyle(GetParam()); }
    TtfFontRasterizer fonts;
};

TEST_P(TtfFontTest, UsageCountIsDarkAndCentredInItsBox) {
    const Image image = fonts.renderText("12 X", reportStyle());
    ASSERT_EQ(image.width, 200);
    ASSERT_EQ(image.height, 49);
    const InkBox ink = inkOf(image);
    ASSERT_FALSE(ink.empty());
    EXPECT_GT(ink.darkPixels, 200);
    EXPECT_NEAR(ink.centreX(), 100, 4);
    // Looser than across: letters and digits do not fill the line's height evenly above and below.
    EXPECT_NEAR(ink.centreY(), 24, 8);
    // Black text: wherever there is ink, the colour channels stay black.
    for (size_t i = 0; i < image.pixels.size(); i += 4) ASSERT_EQ(image.pixels[i], 0) << "pixel " << i / 4;
}

// The limits are 10 pixels from the sides of the 300 wide box and 25 from the top and bottom of
// the 120 high one, where the font's own line spacing adds a gap. The centred case must stay clear
// of all four.
TEST_P(TtfFontTest, AlignmentPutsTheTextAgainstTheChosenSides) {
    struct Case {
        HAlign h;
        VAlign v;
        bool nearLeft, nearRight, nearTop, nearBottom;
    };
    const Case cases[] = {{HAlign::Left, VAlign::Top, true, false, true, false},
                          {HAlign::Right, VAlign::Bottom, false, true, false, true},
                          {HAlign::Centre, VAlign::Centre, false, false, false, false}};
    for (const Case& c : cases) {
        TextStyle style = reportStyle();
        style.box = {300, 120};
        style.hAlign = c.h;
        style.vAlign = c.v;
        const InkBox ink = inkOf(fonts.renderText("Ab", style));
        ASSERT_FALSE(ink.empty());
        SCOPED_TRACE(::testing::Message() << "alignment " << int(c.h) << ", " << int(c.v));
        EXPECT_EQ(ink.left < 10, c.nearLeft) << ink.left;
        EXPECT_EQ(ink.right > 290, c.nearRight) << ink.right;
        EXPECT_EQ(ink.top < 25, c.nearTop) << ink.top;
        EXPECT_EQ(ink.bottom > 95, c.nearBottom) << ink.bottom;
    }
}

TEST_P(TtfFontTest, ColourIsPremultipliedByItsAlpha) {
    TextStyle style = reportStyle();
    style.colour = {255, 0, 0, 128};
    const Image image = fonts.renderText("12 X", style);
    int strongest = 0;
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
        const uint8_t r = image.pixels[i], g = image.pixels[i + 1], b = image.pixels[i + 2], a = image.pixels[i + 3];
        ASSERT_LE(a, 128);
        // Full coverage gives alpha 128 and red 255 x 128 / 255 = 128; at half coverage both are
        // about 64. One step is allowed for rounding.
        ASSERT_NEAR(r, a, 1) << "premultiplied red carries its alpha in red";
        ASSERT_EQ(g + b, 0);
        strongest = std::max<int>(strongest, a);
    }
    // A blank image would pass every check in the loop, so some pixel must reach nearly the full
    // alpha.
    EXPECT_GE(strongest, 127);
}

// Empty text still fills its box, and text too long for the box does not enlarge it. A missing
// font or a size of 0 gives an empty image.
TEST_P(TtfFontTest, OddInputGivesAClearResult) {
    TextStyle style = reportStyle();
    const Image blank = fonts.renderText("", style);
    EXPECT_EQ(blank.width, 200);
    EXPECT_EQ(blank.height, 49);
    EXPECT_TRUE(inkOf(blank).empty());

    style.box = {20, 10};
    const Image clipped = fonts.renderText("a long line of text", style);
    EXPECT_EQ(clipped.width, 20);
    EXPECT_EQ(clipped.height, 10);

    // A zero box lets the text set the image's size.
    style.box = {0, 0};
    const Image fitted = fonts.renderText("12 X", style);
    EXPECT_GT(fitted.width, 40);
    EXPECT_GT(fitted.height, 30);

    style = reportStyle();
    const Image twoLines = fonts.renderText("12\nX", style);
    EXPECT_EQ(twoLines.width, 200);

    style.fontPath = "/nonexistent/Missing.ttf";
    EXPECT_TRUE(fonts.renderText("12 X", style).empty());
    EXPECT_TRUE(fonts.renderText("12 X", style).empty()) << "asked again, still empty, no crash";
    // The readable font is put back so that the size alone causes the empty result.
    style.fontPath = GetParam();
    style.size = 0;
    EXPECT_TRUE(fonts.renderText("12 X", style).empty());
}

INSTANTIATE_TEST_SUITE_P(Fonts, TtfFontTest, ::testing::Values(kGameFont, kSystemFont),
                         [](const ::testing::TestParamInfo<std::string>& font) {
                             // Test names may hold only letters, digits and underscores, so the
                             // font's path cannot serve as one.
                             return font.param == kGameFont ? std::string("Dimbo") : std::string("Andika");
                         });

}  // namespace
}  // namespace kapur
