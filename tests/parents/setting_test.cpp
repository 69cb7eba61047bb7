// The settings page: its opening, the links that ask the host and stay, the report, and Back
// at any time.
#include <string>

#include "SceneMenu.h"
#include "ScenePilihLaporan.h"
#include "SceneSetting.h"
#include "kapur/menu.h"
#include "kapur/sprite.h"
#include "parents_harness.h"

namespace {

using kapur::Vec2;
using parents_test::near;
using parents_test::SceneTest;

// Resting places on the page: the first test checks that the parts arrive here, and later tests
// tap kLaporan and kSticker directly.
const Vec2 kBack{964, 709};
const Vec2 kLaporan{680, 716};
const Vec2 kSticker{256, 180};

// Adds nothing to SceneTest; it only gives these tests their suite name.
class Setting : public SceneTest {};

TEST_F(Setting, EveryPartArrivesAndRateIsPutInPlaceAt0_9Seconds) {
    SceneSetting* page = open<SceneSetting>(0.85);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(trace.has("host logEvent SceneSetting"));
    EXPECT_TRUE(near(page->rateButton()->getPosition(), {-200, 709})) << "Rate waits off-screen";
    EXPECT_FLOAT_EQ(page->topStrip()->getRotation(), 180);
    // The page's clock goes from 0.85 s to 0.95 s, so the two position checks stand on either side
    // of the 0.9 s mark.
    seconds(0.1);
    EXPECT_TRUE(near(page->rateButton()->getPosition(), {70, 716})) << "then stands in place at once";
    // Now at 1.85 s, when all the moves are over and each part can be compared with its resting
    // place.
    seconds(0.9);
    const struct {
        const char* name;
        kapur::Node* node;
        Vec2 rest;
    } parts[] = {
        {"report", page->laporanButton(), kLaporan}, {"Facebook", page->facebookButton(), {400, 716}},
        {"Mail", page->mailButton(), {290, 716}},    {"More", page->moreButton(), {180, 716}},
        {"Rate", page->rateButton(), {70, 716}},     {"Sticker", page->stickerButton(), kSticker},
        {"Back", page->backButton(), kBack},         {"top strip", page->topStrip(), {511, 709}},
        {"bottom strip", page->bottomStrip(), {511, 60}},
    };
    for (const auto& part : parts) EXPECT_TRUE(near(part.node->getPosition(), part.rest)) << part.name;
    EXPECT_FLOAT_EQ(page->stickerPicture()->getScale(), 1.0f);
    EXPECT_FALSE(trace.has("music play sfx/theme.ogg loop")) << "the page leaves the music alone";
}

TEST_F(Setting, EachLinkAsksTheHostOncePerPressAndThePageStays) {
    const struct {
        // A pointer to the getter, not to a button: each turn of the loop opens a new page, and
        // the getter is then called on that one.
        kapur::MenuItemImage* (SceneSetting::*button)() const;
        Vec2 rest;
        std::string hostCall;
    } links[] = {
        {&SceneSetting::rateButton, {70, 716}, "host showRate"},
        {&SceneSetting::moreButton, {180, 716}, "host showMore"},
        {&SceneSetting::mailButton, {290, 716}, "host showMail"},
        {&SceneSetting::facebookButton, {400, 716}, "host showFacebook"},
        {&SceneSetting::stickerButton, kSticker, std::string("host showUrl ") + SceneSetting::kStickerUrl},
    };
    for (const auto& link : links) {
        SCOPED_TRACE(link.hostCall);
        SceneSetting* page = open<SceneSetting>(0.95);
        ASSERT_NE(page, nullptr);
        // Tapping where the button stands now, not where it will rest, means a press without
        // effect is due to the freeze and not to a miss.
        tap(((*page).*link.button)()->getPosition());  // on the button, wherever it is: still frozen
        EXPECT_EQ(trace.starting("host show").size(), 0u);
        EXPECT_FALSE(trace.has("effect sfx/touch.ogg"));
        // 0.95 s + 0.7 s = 1.65 s on the page's clock, with the freeze over.
        seconds(0.7);  // More, the last, has arrived
        tap(link.rest);
        EXPECT_EQ(trace.count(link.hostCall), 1);
        tap(link.rest);
        EXPECT_EQ(trace.count(link.hostCall), 2);
        // Counts by prefix, so it takes in the calls of all five links: two in total, both already
        // matched to this link, leave no room for another.
        EXPECT_EQ(trace.starting("host show").size(), 2u) << "no other page is asked for";
        EXPECT_EQ(trace.count("effect sfx/touch.ogg"), 2);
        frames(2);
        EXPECT_EQ(runningLayer<SceneSetting>(), page);
        EXPECT_FALSE(page->isFrozen());
        // The counts above are totals since the last clear, so the next link has to start from an
        // empty trace.
        trace.clear();
    }
}

TEST_F(Setting, TheStickerPageIsASecureWebAddress) {
    const std::string url = SceneSetting::kStickerUrl;
    // Searching backwards from position 0 can match only at the very start, so the result is 0
    // exactly when the address begins with the scheme.
    EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
    EXPECT_EQ(url.find(' '), std::string::npos);
}

TEST_F(Setting, BackLeavesAtOnceEvenDuringTheOpening) {
    const struct {
        const char* name;
        bool key;
        double after;
    } cases[] = {{"Back key at 0.3 s", true, 0.3}, {"Back button at 0.95 s", false, 0.95},
                 {"Back key after the opening", true, 1.5}, {"Back button after the opening", false, 1.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SceneSetting* page = open<SceneSetting>(c.after);
        ASSERT_NE(page, nullptr);
        // Both ways out are tried, each once during the opening and once after it. The button is
        // tapped where it stands at that moment, since at 0.95 s it may still be moving.
        if (c.key)
            back();
        else
            tap(page->backButton()->getPosition());
        EXPECT_TRUE(page->isFrozen());
        // During the opening the page is frozen anyway, so there it is this selector and the menu
        // on the next frame that show Back was taken.
        EXPECT_EQ(page->nextSceneSelector(), 0);
        frames(1);  // the replacement takes effect at the start of the next frame
        EXPECT_NE(runningLayer<SceneMenu>(), nullptr);
        trace.clear();
    }
}

TEST_F(Setting, TheReportButtonOpensTheReportAndItsCloseComesBackToAFreshPage) {
    SceneSetting* page = open<SceneSetting>(0.5);
    ASSERT_NE(page, nullptr);
    tap(kLaporan);
    EXPECT_EQ(runningLayer<SceneSetting>(), page) << "frozen during the opening";
    // About 1.1 s after opening: the same tap that was ignored at 0.5 s now works.
    seconds(0.6);
    tap(kLaporan);
    frames(1);
    ScenePilihLaporan* report = runningLayer<ScenePilihLaporan>();
    ASSERT_NE(report, nullptr);
    seconds(1.8);  // Close arrives at 1.7 s
    tap({939, 694});
    // Long enough for the report to leave, yet short enough that the new page is still in its
    // opening, as the freeze check below needs.
    seconds(1.0);
    SceneSetting* again = runningLayer<SceneSetting>();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, page);
    EXPECT_TRUE(again->isFrozen()) << "a fresh page plays its opening again";
    // One entry for each page opened; the trace is not cleared in this test.
    EXPECT_EQ(trace.count("host logEvent SceneSetting"), 2);
}

}  // namespace
