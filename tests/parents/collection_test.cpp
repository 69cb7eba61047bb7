// The more-apps strip and its clipping node: the scissor band, the tap rule, the drag and the
// settle, and the ways back to the menu (and in from it).
#include <string>

#include "ClipNode.h"
#include "MoreAppsVar.h"
#include "SceneCollection.h"
#include "SceneMenu.h"
#include "ScenePersetujuan.h"
#include "kapur/menu.h"
#include "kapur/null_renderer.h"
#include "kapur/sprite.h"
#include "parents_harness.h"

namespace {

using kapur::Rect;
using kapur::Vec2;
using parents_test::near;
using parents_test::SceneTest;

// Each field is compared on its own, so a failure names the field that differs. The checks are
// non-fatal and report these lines rather than the caller's, which is why callers with a table add
// a SCOPED_TRACE.
void expectRect(Rect got, Rect expected) {
    EXPECT_FLOAT_EQ(got.x, expected.x);
    EXPECT_FLOAT_EQ(got.y, expected.y);
    EXPECT_FLOAT_EQ(got.width, expected.width);
    EXPECT_FLOAT_EQ(got.height, expected.height);
}

class Clip : public SceneTest {};

// The band is the region's origin times scale / 2 and its size times scale. The region {10, 20,
// 30, 40} at scale 2 shows both: the origin halves to 5, 10 and doubles back to 10, 20, while the
// size grows to 60 x 80.
TEST_F(Clip, TheBandHalvesTheRegionsOriginAndScalesItsSize) {
    const struct {
        float scale;
        Rect band;
        const char* logLine;
    } cases[] = {
        {1.0f, {0, 145, 1024, 480}, "log ClipNode::setScale 1.000000"},
        {2.0f, {0, 290, 2048, 960}, "log ClipNode::setScale 2.000000"},
        {0.5f, {0, 72.5f, 512, 240}, "log ClipNode::setScale 0.500000"},
    };
    ClipNode* clip = ClipNode::create();
    clip->setClippingRegion(SceneCollection::kClippingRegion);
    expectRect(clip->getScaledClipRect(), {0, 145, 1024, 480});
    EXPECT_FLOAT_EQ(clip->getContentSize().width, 1024);
    EXPECT_FLOAT_EQ(clip->getContentSize().height, 480);
    EXPECT_TRUE(clip->getClipsToBounds());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logLine);
        // Emptied for each scale, so the count of one below means a single log line per setScale
        // call.
        trace.clear();
        clip->setScale(c.scale);
        expectRect(clip->getScaledClipRect(), c.band);
        EXPECT_EQ(trace.starting("log ClipNode").size(), 1u);
        EXPECT_TRUE(trace.has(c.logLine));
        // The stored region stays as it was given, so scales do not pile up: 0.5 after 2.0 puts
        // the band at 72.5, not at 145.
        expectRect(clip->getClippingRegion(), SceneCollection::kClippingRegion);
    }
    // A region given after the scale is scaled too.
    clip->setScale(2.0f);
    clip->setClippingRegion({10, 20, 30, 40});
    expectRect(clip->getScaledClipRect(), {10, 20, 60, 80});
}

TEST_F(Clip, TheChildrenAreDrawnInsideTheScissorAndNothingElseIs) {
    kapur::NullRenderer renderer;
    // The renderer has to be in place before the frame is drawn, since the scissor list is read
    // back from that last frame.
    kapur::Director::get().setRenderer(&renderer);
    SceneCollection* strip = open<SceneCollection>(0.1);
    ASSERT_NE(strip, nullptr);
    frames(1);
    const auto& scissors = renderer.lastFrameScissors();
    ASSERT_EQ(scissors.size(), 2u) << "on for the clipping node, off after it";
    expectRect(scissors[0], {0, 145, 1024, 480});
    // A width of -1 is how the recorded list shows the scissor being switched off. Without this
    // second entry, whatever is drawn after the clipping node would be cut to the band as well.
    EXPECT_FLOAT_EQ(scissors[1].width, -1);

    // With clipping off the node must not touch the scissor at all: the list is empty, rather than
    // holding a band as large as the screen.
    strip->clipNode()->setClipsToBounds(false);
    frames(1);
    EXPECT_TRUE(renderer.lastFrameScissors().empty());
    EXPECT_FALSE(kapur::Director::get().view().isScissorEnabled());
    // The renderer is a local of this test, so the Director has to let go of it before it is
    // destroyed.
    kapur::Director::get().setRenderer(nullptr);
}

class Strip : public SceneTest {
protected:
    // Runs a new strip and remembers it. iconAt and the tests read the icons through this pointer,
    // so it has to be called before them, and again wherever a case needs the grid at its starting
    // place.
    SceneCollection* openStrip() {
        strip = open<SceneCollection>(0.1);
        return strip;
    }
    Vec2 iconAt(int index) const { return strip->iconSprite(index)->getPosition(); }
    // A touch from `from` through `to` (one move), lifted there.
    void touch(Vec2 from, Vec2 to) {
        // The move goes to the same point as the lift, so the grid has already followed the finger
        // when the touch ends.
        press(from);
        drag(to);
        lift(to);
    }
    // Holds every page opened since the trace was last cleared, so a test with several rounds must
    // clear it between them.
    std::vector<std::string> storePages() const { return trace.starting("host openOtherApps"); }
    static std::string pageOf(int index) {
        return std::string("host openOtherApps ") + MoreAppsVar::androidPackages[index];
    }

    SceneCollection* strip = nullptr;
};

TEST_F(Strip, TheTenIconsStandInRowsOfFive) {
    ASSERT_NE(openStrip(), nullptr);
    EXPECT_TRUE(trace.has("host logEvent SceneCollection"));
    for (int i = 0; i < MoreAppsVar::totalMoreApps; ++i) {
        // Column is i % 5 and the row changes at 5: icon 7 stands in column 2 of the second row,
        // at x = 112 + 400 = 512 and y = 300.
        const Vec2 expected{112.0f + 200.0f * float(i % 5), i < 5 ? 500.0f : 300.0f};
        EXPECT_TRUE(near(iconAt(i), expected)) << "icon " << i;
        EXPECT_EQ(strip->iconSprite(i)->getParent(), strip->clipNode());
        EXPECT_EQ(strip->iconSprite(i)->describeName(),
                  std::string("collections/education/") + MoreAppsVar::androidPackages[i] + ".png");
        EXPECT_LE(strip->iconSprite(i)->getContentSize().width, 200) << "grid cells do not overlap";
    }
}

// The box is the icon's position plus and minus half of 150, here x 637..787 and y 425..575, with
// the edges themselves outside. The touch is cut to whole points first, so 637.9 becomes 637 and
// misses, while 786.9 becomes 786 and hits.
TEST_F(Strip, AnIconIsHitStrictlyInsideItsUnscaledBox) {
    ASSERT_NE(openStrip(), nullptr);
    kapur::Sprite* icon = strip->iconSprite(3);  // at (712, 500), 150 x 150
    // At three times the size the box would reach from x 487 to 937, and the misses in the table
    // would turn into hits.
    icon->setScale(3);                            // not considered
    const struct {
        Vec2 at;
        bool hit;
    } points[] = {
        {{712, 500}, true},   {{638, 500}, true},  {{637, 500}, false}, {{786, 500}, true},
        {{787, 500}, false},  {{712, 574}, true},  {{712, 575}, false}, {{712, 426}, true},
        {{712, 425}, false},  {{637.9f, 500}, false} /* truncated to 637 */, {{786.9f, 500}, true},
    };
    for (const auto& p : points)
        EXPECT_EQ(strip->isTouches(icon, p.at), p.hit) << p.at.x << ", " << p.at.y;
}

// A tap must end less than 10 points from its start along each axis, with an icon under it: 9
// points off in both still opens the page, 10 in any one direction does not. In the row from 780
// to 788 the finger moves just 8 points, but 788 is past icon 3's edge at 787 and short of icon
// 4's at 837, so nothing opens.
TEST_F(Strip, ATapOnAnIconOpensItsStorePageAndTheStripStays) {
    const struct {
        const char* name;
        Vec2 from, to;
        int opened;  // entry index, -1 none
    } touches[] = {
        {"tap on icon 3", {712, 500}, {712, 500}, 3},
        {"tap on icon 7", {512, 300}, {512, 300}, 7},
        {"9 points off in both axes", {700, 480}, {709, 489}, 3},
        {"from icon 3 to icon 4", {780, 500}, {786 + 2, 500}, -1},
        {"begins between icons, ends on icon 4", {812, 500}, {850, 500}, -1},
        {"10 points right", {712, 500}, {722, 500}, -1},
        {"10 points left", {712, 500}, {702, 500}, -1},
        {"10 points up", {712, 500}, {712, 510}, -1},
        {"10 points down", {712, 500}, {712, 490}, -1},
    };
    for (const auto& t : touches) {
        SCOPED_TRACE(t.name);
        // A new strip for each row, because the release before it started a settle that would have
        // shifted the icons away from the points in the table.
        ASSERT_NE(openStrip(), nullptr);
        touch(t.from, t.to);
        if (t.opened < 0) {
            EXPECT_TRUE(storePages().empty());
            EXPECT_FALSE(trace.has("effect sfx/touch.ogg"));
        } else {
            ASSERT_EQ(storePages().size(), 1u);
            EXPECT_EQ(storePages()[0], pageOf(t.opened));
            EXPECT_EQ(trace.count("effect sfx/touch.ogg"), 1);
            EXPECT_EQ(strip->finishMode(), 1);
        }
        // Long enough for a fade to the menu to have finished, had the tap started one.
        seconds(0.6);
        EXPECT_EQ(runningLayer<SceneCollection>(), strip);
        trace.clear();
    }
}

TEST_F(Strip, OnlyWhereATouchBeganAndEndedDecidesATap) {
    ASSERT_NE(openStrip(), nullptr);
    press({712, 500});
    drag({712, 560});
    // The grid follows the finger back down as well, so icon 3 is under it again when it lifts.
    drag({712, 500});
    lift({712, 502});  // 2 points from the start, but the drag went 60 points up
    EXPECT_EQ(storePages().size(), 1u) << "only where it began and ended counts";
    trace.clear();
    // Sideways the grid does not follow: a 30-point drag that ends on the icon where it began.
    press({712, 500});
    drag({742, 500});
    // x = 742 is still inside icon 3, whose box ends at 787, so it is the 30-point distance that
    // rules this tap out.
    lift({742, 500});
    EXPECT_TRUE(storePages().empty());
}

// The drag carries an icon out of the band 145..625. Up 140, icon 3 stands at y = 640 and covers
// 565..715, so the tap at 650 is on it; down 230, icon 6 stands at 70 and covers -5..145, so the
// tap at 100 is on it.
TEST_F(Strip, ATapOverTheHeaderOrFooterOpensNothingEvenOverAnIcon) {
    const struct {
        const char* name;
        float dragBy;  // the grid follows the finger up or down this far first
        Vec2 tapAt;
        int iconUnder;
    } cases[] = {
        {"header", 140, {712, 650}, 3},
        {"footer", -230, {312, 100}, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(openStrip(), nullptr);
        // y = 400 lies in the gap between the rows, 375 to 425, so this drag does not begin on an
        // icon.
        press({100, 400});
        drag({100, 400 + c.dragBy});
        lift({100, 400 + c.dragBy});
        ASSERT_TRUE(strip->isTouches(strip->iconSprite(c.iconUnder), c.tapAt)) << "an icon lies under the tap";
        // No time may pass between the lift and this tap: the settle would take the icon out from
        // under it.
        tap(c.tapAt);  // while the grid settles back
        EXPECT_TRUE(strip->isTouches(strip->iconSprite(c.iconUnder), c.tapAt));
        // The icon is found and selected all the same, so it is the place of the tap that keeps
        // the page closed, not a missed icon.
        EXPECT_EQ(strip->selectedIndex(), c.iconUnder);
        EXPECT_TRUE(storePages().empty());
        trace.clear();
    }
}

TEST_F(Strip, TheGridFollowsTheFingerAndSettlesBackOnRelease) {
    ASSERT_NE(openStrip(), nullptr);
    press({400, 400});
    drag({400, 470});
    // Moves add up: 70 points, then 50, leave the grid 120 above its start.
    drag({400, 520});
    for (int i = 0; i < MoreAppsVar::totalMoreApps; ++i)
        EXPECT_TRUE(near(iconAt(i), {112.0f + 200.0f * float(i % 5), (i < 5 ? 500.0f : 300.0f) + 120})) << i;
    lift({400, 520});
    // On release the rows stood at 620 and 420. Bringing the last one to 250 moves both by -170,
    // which puts the first at 450.
    seconds(0.25);
    // The first row stays at or above 500, so the last row is brought down to 250.
    EXPECT_TRUE(near(iconAt(9), {912, 250}));
    EXPECT_TRUE(near(iconAt(0), {112, 450}));

    // This drag starts from the settled grid: 450 - 300 leaves the first row at 150, and the
    // settle lifts both rows by 350, to 500 and 300.
    press({400, 400});
    drag({400, 100});  // far down: the first row falls below 500
    lift({400, 100});
    seconds(0.25);
    EXPECT_TRUE(near(iconAt(0), {112, 500}));
    EXPECT_TRUE(near(iconAt(9), {912, 300}));
}

// The rows are 200 apart, so a first row at 500 has the last at 300, above its resting place of
// 250, and a last row at 250 has the first at 450, below 500. Neither place satisfies both limits,
// so each release moves the grid to the other one.
TEST_F(Strip, WithTwoRowsEachReleaseMovesTheGridBetweenTwoPlaces) {
    ASSERT_NE(openStrip(), nullptr);
    // Down until the last row rests at 250, then up until the first is back at 500.
    const float firstRow[] = {450, 500, 450, 500};
    for (float expected : firstRow) {
        tap({512, 700});  // over the header: moves nothing by itself
        seconds(0.25);
        EXPECT_FLOAT_EQ(iconAt(0).y, expected);
        EXPECT_FLOAT_EQ(iconAt(5).y, expected - 200);
    }
}

TEST_F(Strip, CloseAndBackFadeToTheMenuEvenDuringASettle) {
    const struct {
        const char* name;
        bool key;
    } ways[] = {{"Close", false}, {"Back", true}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        ASSERT_NE(openStrip(), nullptr);
        tap({512, 300});  // opens a page and starts a settle
        // Drops the page and the sound of the tap above, so the counts below belong to leaving
        // alone.
        trace.clear();
        if (way.key)
            back();
        else
            tap({962, 706});
        EXPECT_EQ(strip->finishMode(), 0);
        EXPECT_EQ(trace.count("effect sfx/touch.ogg"), 1);
        EXPECT_TRUE(kapur::Director::get().isInTransition());
        const float before = iconAt(0).y;
        frames(3);
        EXPECT_NE(iconAt(0).y, before) << "the outgoing strip still moves during the fade";
        seconds(0.5);
        EXPECT_NE(runningLayer<SceneMenu>(), nullptr);
        EXPECT_TRUE(storePages().empty());
    }
}

TEST_F(Strip, TheCloseButtonPulsesForever) {
    ASSERT_NE(openStrip(), nullptr);
    // Together with the 0.1 s of opening this is 1.0 s, the top of the pulse. The next two checks
    // fall at 2.0 s and 8.0 s, the ends of the first and fourth two-second pulses. The tolerance
    // leaves room for whole frames.
    seconds(0.9);
    EXPECT_NEAR(strip->closeButton()->getScale(), 1.2f, 0.03f);
    seconds(1.0);
    EXPECT_NEAR(strip->closeButton()->getScale(), 1.0f, 0.03f);
    seconds(6.0);
    EXPECT_NEAR(strip->closeButton()->getScale(), 1.0f, 0.03f);
}

TEST_F(Strip, TheMenuOpensTheStripThroughAFadeAndTheGateWithItsButton) {
    const struct {
        const char* name;
        Vec2 at;
        bool strip;
    } ways[] = {{"more-apps frame", {950, 90}, true}, {"parents' button", {830, 740}, false}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        run(SceneMenu::scene());
        seconds(1.2);
        ASSERT_NE(runningLayer<SceneMenu>(), nullptr);
        tap(way.at);
        if (way.strip) {
            EXPECT_TRUE(kapur::Director::get().isInTransition());
            // The two waits lie on either side of the change of scene: at 0.2 s the menu still
            // runs, at 0.55 s the strip does.
            seconds(0.2);
            EXPECT_NE(runningLayer<SceneMenu>(), nullptr) << "the menu fades out first";
            seconds(0.35);
            EXPECT_NE(runningLayer<SceneCollection>(), nullptr);
        } else {
            // The gate is entered without a fade, so one frame is enough.
            frames(1);
            EXPECT_NE(runningLayer<ScenePersetujuan>(), nullptr);
        }
    }
}

}  // namespace
