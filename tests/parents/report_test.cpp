// The usage report: six counts from the progress store in their cells, drawn centred in their
// boxes, and the ways back.
#include <algorithm>
#include <cstdint>
#include <string>

#include "CustomVar.h"
#include "GlobalVar.h"
#include "SceneMenu.h"
#include "ScenePilihLaporan.h"
#include "SceneSetting.h"
#include "kapur/label.h"
#include "kapur/menu.h"
#include "kapur/null_renderer.h"
#include "kapur/ttf_font.h"
#include "parents_harness.h"

namespace {

using kapur::Vec2;
using parents_test::near;
using parents_test::SceneTest;

// Taps on these points need the buttons in place, so the test that uses them waits 1.8 s first.
const Vec2 kHome{74, 693};
const Vec2 kClose{939, 694};

// Upper row lowercase, uppercase, digits; lower row colour, fruit, animal.
const struct {
    const char* name;
    int module;
    Vec2 rest;
} kCells[ScenePilihLaporan::kCells] = {
    {"lowercase", CustomVar::VAR_MENULIS_HURUF_KECIL, {320, 417}},
    {"uppercase", CustomVar::VAR_MENULIS_HURUF_BESAR, {512, 417}},
    {"digits", CustomVar::VAR_MENULIS_ANGKA, {701, 417}},
    {"colour", CustomVar::VAR_MENULIS_WARNA, {322, 204}},
    {"fruit", CustomVar::VAR_MENULIS_BUAH, {512, 204}},
    {"animal", CustomVar::VAR_MENULIS_HEWAN, {701, 204}},
};

class Report : public SceneTest {};

// Each call of setUsedModule adds one to its module. The two modules get different counts and the
// other four stay at 0, so a label wired to the wrong module shows up.
TEST_F(Report, AFreshStoreShowsZeroInEveryCellAndAHistoryShowsItsCounts) {
    const struct {
        const char* history;
        int uppercaseEntries, fruitEntries;
    } histories[] = {{"fresh installation", 0, 0}, {"two uppercase, one fruit", 2, 1}, {"many", 12, 105}};
    for (const auto& h : histories) {
        SCOPED_TRACE(h.history);
        kapur::MemoryPreferences fresh;
        // This store replaces the fixture's for one round, so that no count carries over into the
        // next. It is a local of the loop, which is why the fixture's store is put back at the end
        // of the round, before this one is destroyed.
        kapur::setPreferences(&fresh);
        for (int i = 0; i < h.uppercaseEntries; ++i) GlobalVar::setUsedModule(CustomVar::VAR_MENULIS_HURUF_BESAR);
        for (int i = 0; i < h.fruitEntries; ++i) GlobalVar::setUsedModule(CustomVar::VAR_MENULIS_BUAH);
        ScenePilihLaporan* report = open<ScenePilihLaporan>(1.0);
        ASSERT_NE(report, nullptr);
        for (int cell = 0; cell < ScenePilihLaporan::kCells; ++cell) {
            // Goes by the module rather than the cell number: in the last round cell 1 expects "12
            // X", cell 4 "105 X" and the others "0 X".
            const int expected = kCells[cell].module == CustomVar::VAR_MENULIS_HURUF_BESAR ? h.uppercaseEntries
                                 : kCells[cell].module == CustomVar::VAR_MENULIS_BUAH  ? h.fruitEntries
                                                                                      : 0;
            EXPECT_EQ(report->countLabel(cell)->getString(), std::to_string(expected) + " X") << kCells[cell].name;
            EXPECT_EQ(ScenePilihLaporan::kCellModule[cell], kCells[cell].module) << kCells[cell].name;
        }
        kapur::setPreferences(&store);
    }
}

TEST_F(Report, TheCountsAreReadOnceAndTheReportWritesNothing) {
    GlobalVar::setUsedModule(CustomVar::VAR_MENULIS_ANGKA);
    ScenePilihLaporan* report = open<ScenePilihLaporan>(0.2);
    ASSERT_NE(report, nullptr);
    // The stored count is now 2 while the label was made from 1, so "1 X" below shows that it is
    // not read again.
    GlobalVar::setUsedModule(CustomVar::VAR_MENULIS_ANGKA);  // while the report is shown
    // Has to follow the test's own writes, which would otherwise be taken for the report's.
    trace.clear();
    seconds(1.5);
    EXPECT_EQ(report->countLabel(2)->getString(), "1 X");
    EXPECT_TRUE(trace.starting("prefs").empty());
}

TEST_F(Report, TheLabelsDropIntoTheirBoxesOverTheCells) {
    ScenePilihLaporan* report = open<ScenePilihLaporan>(0.1);
    ASSERT_NE(report, nullptr);
    // At 0.1 s the labels are more than 100 points above their places; by 0.95 s they must have
    // landed.
    for (int cell = 0; cell < ScenePilihLaporan::kCells; ++cell)
        EXPECT_GT(report->countLabel(cell)->getPositionY(), kCells[cell].rest.y + 100) << "still falling";
    seconds(0.85);
    for (int cell = 0; cell < ScenePilihLaporan::kCells; ++cell) {
        const kapur::Label* label = report->countLabel(cell);
        EXPECT_TRUE(near(label->getPosition(), kCells[cell].rest)) << kCells[cell].name;
        // The box has this size whatever the number in it, so the text is centred inside the box
        // and the label's position does not depend on the digits.
        EXPECT_FLOAT_EQ(label->getContentSize().width, 200);
        EXPECT_FLOAT_EQ(label->getContentSize().height, 49);
        const kapur::Colour4B colour = label->getColor();
        EXPECT_EQ(colour.r + colour.g + colour.b, 0) << "black text";
    }
}

// The box around the ink of a rendered label (alpha above a quarter), in box pixels from its
// left and top edges.
struct Ink {
    // The limits start the wrong way round, left and top beyond any label and right and bottom at
    // -1, so the first inked pixel sets all four. If none is found, right stays at -1, which is
    // what empty() looks at. The centres mean nothing for an empty box.
    int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
    bool empty() const { return right < 0; }
    double centreX() const { return (left + right) / 2.0; }
    double centreY() const { return (top + bottom) / 2.0; }
};
Ink inkOf(const kapur::Image& image) {
    Ink ink;
    for (int row = 0; row < image.height; ++row) {
        for (int col = 0; col < image.width; ++col) {
            // Four bytes a pixel, the fourth being alpha. Below 64 of 255 a pixel is left out, so
            // the faint rims of smoothed letters do not widen the box.
            if (image.pixels[(size_t(row) * size_t(image.width) + size_t(col)) * 4 + 3] < 64) continue;
            ink.left = std::min(ink.left, col);
            ink.right = std::max(ink.right, col);
            ink.top = std::min(ink.top, row);
            ink.bottom = std::max(ink.bottom, row);
        }
    }
    return ink;
}

TEST_F(Report, ACountOfSeveralDigitsIsCentredInItsBoxLikeOneOfOneDigit) {
    kapur::TtfFontRasterizer rasterizer;
    kapur::NullRenderer renderer;
    // Both must be in place before the report is opened, as the text is drawn into textures while
    // it runs.
    kapur::setFontRasterizer(&rasterizer);
    kapur::Director::get().setRenderer(&renderer);
    const struct {
        int module;  // the cell
        int count;
    } counts[] = {{CustomVar::VAR_MENULIS_HURUF_KECIL, 7}, {CustomVar::VAR_MENULIS_HURUF_BESAR, 1234},
                  {CustomVar::VAR_MENULIS_ANGKA, 12}, {CustomVar::VAR_MENULIS_HEWAN, 99999}};
    // Written straight into the store under the module's key, as 99999 calls of setUsedModule
    // would be needed otherwise.
    for (const auto& c : counts) store.setInteger("used" + std::to_string(c.module), c.count);
    ScenePilihLaporan* report = open<ScenePilihLaporan>(1.0);
    // Both objects are locals, so they are taken out again here, ahead of the first ASSERT that
    // could end the test early. The textures already made stay readable through the labels.
    kapur::Director::get().setRenderer(nullptr);
    kapur::setFontRasterizer(nullptr);
    ASSERT_NE(report, nullptr);

    int firstTop = -1, firstBottom = -1;
    double oneDigitWidth = 0;
    // The four cells that were given a count. Cell 0 has to come first: its single digit sets the
    // line and the width that the others are measured against.
    for (int cell : {0, 1, 2, 5}) {
        const kapur::Texture* text = report->countLabel(cell)->texture();
        ASSERT_NE(text, nullptr);
        const kapur::Image& pixels = text->pixels();
        ASSERT_EQ(pixels.width, 200);
        ASSERT_EQ(pixels.height, 49);
        const Ink ink = inkOf(pixels);
        // A label without ink means there was no font to draw with, so there is nothing to measure
        // and the test is skipped instead of failing.
        if (ink.empty()) GTEST_SKIP() << "no fonts/Dimbo.ttf among the built assets";
        SCOPED_TRACE(report->countLabel(cell)->getString());
        // The middle of columns 0 to 199 is 99.5, and that of rows 0 to 48 is 24. The tolerance
        // allows for the uneven shapes of the characters.
        EXPECT_NEAR(ink.centreX(), 99.5, 2) << "centred across the box";
        EXPECT_NEAR(ink.centreY(), 24, 3) << "centred down the box";
        // True in the first round alone, since a row found by inkOf is 0 or more.
        if (firstTop < 0) {
            firstTop = ink.top;
            firstBottom = ink.bottom;
            oneDigitWidth = ink.right - ink.left;
        }
        EXPECT_NEAR(ink.top, firstTop, 1) << "every count on the same line";
        EXPECT_NEAR(ink.bottom, firstBottom, 1);
        if (cell != 0) {
            // Guards the centring checks: if the extra digits were cut off or not drawn, the ink
            // could still be centred but would not be wider.
            EXPECT_GT(ink.right - ink.left, oneDigitWidth + 15) << "more digits, wider ink";
        }
    }
    EXPECT_EQ(report->countLabel(5)->getString(), "99999 X");
}

TEST_F(Report, CloseGoesBackToTheSettingsAndHomeToTheMenu) {
    const struct {
        Vec2 at;
        // The numbers belong to this screen: 0 means the settings here, while the gate uses 0 for
        // the menu. Home is 2.
        int selector;
        bool toSettings;
    } ways[] = {{kClose, 0, true}, {kHome, 2, false}};
    for (const auto& way : ways) {
        ScenePilihLaporan* report = open<ScenePilihLaporan>(1.8);
        ASSERT_NE(report, nullptr);
        // Comes before the tap, so a report that reacted to Back would already be frozen at the
        // next check.
        back();  // does nothing here
        EXPECT_FALSE(report->isFrozen());
        tap(way.at);
        EXPECT_TRUE(report->isFrozen());
        EXPECT_EQ(report->nextSceneSelector(), way.selector);
        EXPECT_EQ(trace.count("effect sfx/touch.ogg"), 1);
        seconds(0.95);
        if (way.toSettings)
            EXPECT_NE(runningLayer<SceneSetting>(), nullptr);
        else
            EXPECT_NE(runningLayer<SceneMenu>(), nullptr);
        // The sound is counted per way out, so the first one must not be carried into the second
        // round.
        trace.clear();
    }
}

}  // namespace
