// The main menu run headless: its opening, the ring of activities behind Play, the greeting,
// the music switch, the cycling more-apps icon, the interstitial rule and where each button
// leads.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "CustomVar.h"
#include "GlobalVar.h"
#include "MoreAppsVar.h"
#include "SceneCollection.h"
#include "SceneExit.h"
#include "SceneMenu.h"
#include "ScenePersetujuan.h"
#include "ScenePlay01MenulisAngka.h"
#include "ScenePlay02DialogPilihHuruf.h"
#include "ScenePlay03DialogPilihHuruf.h"
#include "ScenePlay04PilihWarna.h"
#include "ScenePlay05PilihBuah.h"
#include "ScenePlay06PilihHewan.h"
#include "kapur/file_preferences.h"
#include "kapur/menu.h"
#include "kapur/sprite.h"
#include "menu_harness.h"

namespace {

using kapur::Vec2;
using menu_test::SceneTest;

// Plays the main menu by touch and Back key on a counted clock and checks what it shows, stores,
// sounds and asks of the host. Menu::open() builds the menu and normally waits out the opening
// second in which it takes no input; openRing() then brings the activity buttons within reach.
// Results are read from the kept layer, from the trace and from the static values in GlobalVar and
// CustomVar, which SetUp clears once per test. Tests that build several menus therefore purge the
// director between rounds, and reset whatever else would carry over. The points here are the
// resting places of the parts, used as tap targets and expected positions.
const Vec2 kPlay{512, 386};
const Vec2 kTitle{214, 644};
const Vec2 kMusik{45, 725};
const Vec2 kParents{830, 740};
const Vec2 kMoreApps{950, 90};

bool near(Vec2 a, Vec2 b, float tolerance = 0.5f) {
    // Each axis is compared by itself and the limit counts as near: with 0.5, {45.5, 725} is near
    // {45, 725} and {45.6, 725} is not.
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
}

class Menu : public SceneTest {
protected:
    // Builds a fresh menu; `waitOpening` waits out its opening second.
    SceneMenu* open(bool waitOpening = true) {
        run(SceneMenu::scene());
        if (waitOpening) seconds(1.0);
        // Kept: the tests read the menu after it has handed over to the next screen.
        SceneMenu* layer = menu();
        return layer ? keep(layer) : nullptr;
    }
    // Looks up the running layer afresh, so ringAt() and ringAllAt() may be called only while a
    // menu is running; they use the result without a null check.
    SceneMenu* menu() const { return runningLayer<SceneMenu>(); }
    Vec2 ringAt(SceneMenu::RingButton button) const { return menu()->ringButton(button)->getPosition(); }
    bool ringAllAt(bool open) const {
        // One button out of place is enough for false. While the ring is moving the answer can be
        // false for both open and closed, so a false for one does not mean the other.
        for (int i = 0; i < SceneMenu::kRingButtonCount; ++i) {
            const auto button = SceneMenu::RingButton(i);
            const SceneMenu::RingPlace& place = SceneMenu::ringPlace(button);
            if (!near(ringAt(button), open ? place.open : place.hidden)) return false;
        }
        return true;
    }
    // Opens the ring and lets every button arrive.
    void openRing() {
        // Needs a menu past its opening and a closed ring, since the same tap would close an open
        // one. The slowest button takes 0.5 s of delay and 0.4 s of movement, so one second is
        // enough. A failed ASSERT leaves only this helper; the calling test goes on.
        tap(kPlay);
        seconds(1.0);
        ASSERT_TRUE(ringAllAt(true));
    }
};

TEST_F(Menu, OpensWithTheRingClosedAndTakesNoInputForASecond) {
    SceneMenu* layer = open(false);
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(ringAllAt(false));
    EXPECT_TRUE(trace.has("host logEvent SceneMenu"));
    EXPECT_TRUE(trace.has("host hideBanner"));
    EXPECT_TRUE(trace.has("music play sfx/theme.ogg loop"));
    EXPECT_TRUE(trace.has("effect sfx/title.ogg"));

    seconds(0.8);  // Play has grown back to most of its size by now
    EXPECT_TRUE(layer->isFrozen());
    // Play, the more-apps icon and Back are each tried while the menu is frozen. The checks below
    // cover all three at once: ring closed, no selector set, no touch sound.
    tap(kPlay);
    tap(kMoreApps);
    back();
    EXPECT_FALSE(layer->isRingOpen());
    EXPECT_EQ(layer->nextSceneSelector(), 0);
    EXPECT_EQ(runningLayer<SceneMenu>(), layer) << "Back during the opening does nothing";
    EXPECT_FALSE(trace.has("effect sfx/touch.ogg"));

    seconds(0.2);
    EXPECT_FALSE(layer->isFrozen());
    EXPECT_TRUE(near(layer->titleSprite()->getPosition(), kTitle, 1));
    EXPECT_TRUE(near(layer->musicToggle()->getPosition(), kMusik));
    EXPECT_TRUE(near(layer->parentsButton()->getPosition(), kParents));
    EXPECT_NEAR(layer->playButton()->getScale(), 0.75f, 0.01f);
}

TEST_F(Menu, PlayOpensTheRingOneButtonAfterAnotherAndClosesItAgain) {
    SceneMenu* layer = open();
    tap(kPlay);
    EXPECT_TRUE(layer->isRingOpen());
    EXPECT_EQ(layer->titleSprite()->getZOrder(), 0) << "the title goes behind the buttons";
    // Each button leaves after its delay and takes 0.4 s: digits first, fruit last.
    seconds(0.45);
    // At 0.45 s the digits, which leave first, have finished their 0.4 s, while the fruit button
    // is still waiting out its 0.5 s delay.
    EXPECT_TRUE(near(ringAt(SceneMenu::kAngka), SceneMenu::ringPlace(SceneMenu::kAngka).open));
    EXPECT_TRUE(near(ringAt(SceneMenu::kNamaBuah), SceneMenu::ringPlace(SceneMenu::kNamaBuah).hidden));
    seconds(0.5);
    EXPECT_TRUE(ringAllAt(true));

    tap(kPlay);
    EXPECT_FALSE(layer->isRingOpen());
    // Closing is checked after 0.55 s, less than the 0.9 s that opening needs, so the buttons may
    // not go back with the full opening delays.
    seconds(0.55);
    EXPECT_TRUE(ringAllAt(false));
    EXPECT_EQ(trace.count("effect sfx/touch.ogg"), 2);
}

TEST_F(Menu, PlayIsLockedForHalfASecondThenReversesTheRingMidFlight) {
    SceneMenu* layer = open();
    tap(kPlay);
    seconds(0.3);
    tap(kPlay);  // 0.33 s after the first press
    EXPECT_TRUE(layer->isRingOpen());
    // The lock is the button's own disabled state, which is why the second press neither turns the
    // ring nor makes a sound.
    EXPECT_FALSE(layer->playButton()->isEnabled());
    EXPECT_EQ(trace.count("effect sfx/touch.ogg"), 1);

    seconds(0.2);
    EXPECT_TRUE(layer->playButton()->isEnabled());
    // The fruit button has not arrived yet (0.5 s delay + 0.4 s move): the ring turns back.
    const Vec2 fruitBefore = ringAt(SceneMenu::kNamaBuah);
    // Makes sure that the ring is still in flight; otherwise the next press would only test the
    // closing of a fully open ring.
    EXPECT_FALSE(near(fruitBefore, SceneMenu::ringPlace(SceneMenu::kNamaBuah).open));
    tap(kPlay);
    EXPECT_FALSE(layer->isRingOpen());
    EXPECT_EQ(trace.count("effect sfx/touch.ogg"), 2);
    seconds(0.6);
    EXPECT_TRUE(ringAllAt(false));
}

TEST_F(Menu, TheGreetingPlaysOnceUntilItsPauseIsOver) {
    SceneMenu* layer = open(false);
    EXPECT_FALSE(layer->isTitleReady());
    EXPECT_NEAR(layer->titleSprite()->getScale(), 0.75f, 0.01f);
    seconds(0.5);
    EXPECT_NEAR(layer->titleSprite()->getScale(), 1.0f, 0.02f) << "the title swells for 0.5 s";
    seconds(0.5);
    // Here isFrozen() no longer holds the tap back, only isTitleReady() does, so the count staying
    // at 1 tests the title's own lock.
    tap(kTitle);  // opening over, greeting still running
    EXPECT_EQ(trace.count("effect sfx/title.ogg"), 1);

    // The greeting is over when the sub-greeting sounds. Waiting for its trace entry gives the
    // start of the pause without assuming how long the greeting lasts.
    const int settled = framesUntil([&] { return !trace.starting("effect sfx/title_sub").empty(); });
    ASSERT_GT(settled, 0);
    EXPECT_NEAR(layer->titleSprite()->getScale(), 0.75f, 0.01f);
    const std::string sub = trace.starting("effect sfx/title_sub").front();
    const bool longest = sub == "effect sfx/title_sub2.ogg";
    EXPECT_TRUE(longest || sub == "effect sfx/title_sub1.ogg" || sub == "effect sfx/title_sub3.ogg") << sub;

    // The pause is 4 s after sub-greeting 2 and 3 s after the others. This stops 0.1 s short of
    // it, so the tap still falls inside the pause and the 0.1 s below carries the clock past its
    // end.
    seconds(longest ? 3.9 : 2.9);
    tap(kTitle);  // the sub-greeting's pause is not over yet
    EXPECT_EQ(trace.count("effect sfx/title.ogg"), 1);
    EXPECT_FALSE(layer->isTitleReady());
    seconds(0.1);
    EXPECT_TRUE(layer->isTitleReady());
    tap(kTitle);
    EXPECT_EQ(trace.count("effect sfx/title.ogg"), 2);
    // Play puts the title at 0, behind the buttons; a new greeting brings it back to 2.
    EXPECT_EQ(layer->titleSprite()->getZOrder(), 2);
}

TEST_F(Menu, TheSubGreetingIsOneOfThreeAndItsPauseFollowsIt) {
    // Each greeting draws anew; over a few rounds every one of the three comes up.
    bool heard[4] = {};
    // If the three are equally likely, 40 rounds leave one of them out in fewer than one run in a
    // million.
    for (int round = 0; round < 40; ++round) {
        // Purge first, then clear: the trace must hold nothing of the last round, or the wait
        // below would end at once on the old sub-greeting.
        kapur::Director::get().purge();
        trace.clear();
        SceneMenu* layer = open(false);
        ASSERT_GT(framesUntil([&] { return !trace.starting("effect sfx/title_sub").empty(); }), 0);
        const std::string sub = trace.starting("effect sfx/title_sub").front();
        // Takes the digit right after the prefix: "effect sfx/title_sub2.ogg" gives 2. The range
        // check that follows must stay ahead of its use as an index into heard.
        const int r = sub[std::string("effect sfx/title_sub").size()] - '0';
        ASSERT_TRUE(r >= 1 && r <= 3) << sub;
        heard[r] = true;
        const int pause = framesUntil([&] { return layer->isTitleReady(); });
        // Counted in frames at 60 a second: 240 is 4 s, 180 is 3 s.
        EXPECT_NEAR(pause, r == 2 ? 240 : 180, 2) << sub;
    }
    EXPECT_TRUE(heard[1] && heard[2] && heard[3]);
}

TEST_F(Menu, ATouchOnTheTitleThatFallsOnAButtonGoesToTheButton) {
    SceneMenu* layer = open();
    seconds(5.0);  // greeting and pause over
    // Without this the test would prove nothing, because a title that is not ready ignores the
    // touch anyway.
    ASSERT_TRUE(layer->isTitleReady());
    // The music switch sits inside the title's tilted bounding box.
    const Vec2 onBoth{60, 715};
    ASSERT_TRUE(layer->titleSprite()->boundingBox().contains(onBoth));
    tap(onBoth);
    EXPECT_EQ(trace.count("effect sfx/title.ogg"), 1);
    EXPECT_EQ(layer->musicToggle()->getSelectedIndex(), 1u);
}

TEST_F(Menu, TheMusicSwitchStopsAndStartsTheThemeAtOnce) {
    SceneMenu* layer = open();
    ASSERT_TRUE(sound.isBackgroundMusicPlaying());
    struct Press {
        unsigned shows;
        bool stored;
        bool playing;
    };
    // Index 0 shows the music as on and 1 as off. The three presses go off, on, off, so both
    // directions are tried and the first is repeated from a state the switch itself has made.
    const Press presses[] = {{1, false, false}, {0, true, true}, {1, false, false}};
    for (const Press& press : presses) {
        tap(kMusik);
        EXPECT_EQ(layer->musicToggle()->getSelectedIndex(), press.shows);
        EXPECT_EQ(store.getBool("MUSIC", true), press.stored);
        EXPECT_EQ(sound.isBackgroundMusicPlaying(), press.playing);
    }
    // The whole list is compared in order, starting with the play from the opening, so a doubled
    // start or stop fails too.
    EXPECT_EQ(trace.starting("music"),
              (std::vector<std::string>{"music play sfx/theme.ogg loop", "music stop", "music play sfx/theme.ogg loop",
                                        "music stop"}));
    EXPECT_EQ(trace.count("effect sfx/touch.ogg"), 3);
}

TEST_F(Menu, TheMusicSwitchIsNotTurnedDuringTheOpening) {
    SceneMenu* layer = open(false);
    seconds(0.9);  // the switch has slid in
    tap(kMusik);
    EXPECT_EQ(layer->musicToggle()->getSelectedIndex(), 0u) << "it keeps showing what is stored";
    // The fallback is true, so this holds whether nothing was stored or true was; only a stored
    // false fails.
    EXPECT_TRUE(store.getBool("MUSIC", true));
    EXPECT_TRUE(sound.isBackgroundMusicPlaying());
}

TEST_F(Menu, MusicSwitchedOffStaysOffAfterARestart) {
    // A writable array, because mkdtemp replaces the X's in place with the name it has made.
    char folder[] = "/tmp/menu-prefs-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    {
        kapur::FilePreferences firstRun(folder);
        kapur::setPreferences(&firstRun);
        open();
        tap(kMusik);
        ASSERT_FALSE(sound.isBackgroundMusicPlaying());
        // The menu is purged while its preferences still exist, and the pointer goes back to the
        // fixture's store before firstRun ends with this block. The second run then has its own
        // object, which can know of the tap only through the folder.
        kapur::Director::get().purge();
        kapur::setPreferences(&store);
    }
    kapur::RecordingSoundEngine secondSound;
    kapur::setSoundEngine(&secondSound);
    kapur::FilePreferences secondRun(folder);
    kapur::setPreferences(&secondRun);
    // Drops the first run's music entries, so that the check for none below speaks of the second
    // run alone.
    trace.clear();
    SceneMenu* layer = open();
    EXPECT_EQ(layer->musicToggle()->getSelectedIndex(), 1u);
    EXPECT_FALSE(secondSound.isBackgroundMusicPlaying());
    EXPECT_TRUE(trace.starting("music").empty());

    tap(kMusik);  // and on again
    EXPECT_TRUE(secondSound.isBackgroundMusicPlaying());
    // The same order as after the first run: the scene goes first, then both pointers leave the
    // local objects, which end with this test while the fixture lives on.
    kapur::Director::get().purge();
    kapur::setPreferences(&store);
    kapur::setSoundEngine(&sound);
    // A new object with the fallback false: true can come only from what was written to the
    // folder.
    EXPECT_TRUE(kapur::FilePreferences(folder).getBool("MUSIC", false));
    std::filesystem::remove_all(folder);
}

TEST_F(Menu, AnInterstitialOnTheThirdOpeningAndEverySecondOneAfter) {
    // Openings 1..7 of one process: the count after each opening second.
    const int expected[] = {0, 0, 1, 1, 2, 2, 3};
    for (int opening = 1; opening <= 7; ++opening) {
        kapur::Director::get().purge();
        const int before = trace.count("host showInterstitial");
        open(false);
        seconds(0.9);
        EXPECT_EQ(trace.count("host showInterstitial"), before) << "asked only when the opening is over";
        seconds(0.1);
        EXPECT_EQ(trace.count("host showInterstitial"), expected[opening - 1]) << "opening " << opening;
    }
    EXPECT_EQ(GlobalVar::interstitialCounter, 7);
}

TEST_F(Menu, TheMoreAppsIconCyclesThroughTheTenAppsEverySecond) {
    SceneMenu* layer = open(false);
    const auto iconFile = [](int index) {
        return std::string("collections/education/") + MoreAppsVar::androidPackages[index] + ".png";
    };
    // Remembered before the first change of picture and compared after the last, as a new picture
    // must not alter the icon's size.
    const float scale = layer->moreAppsIconSprite()->getScale();
    // Shown during each second from the build on: 0, 1, ..., 9, 0.
    const int expected[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0};
    for (int second = 0; second < 11; ++second) {
        // Sampling at 0.5, 1.5, 2.5 s and so on keeps each look half a second away from a change.
        // The eleventh look, at 10.5 s, must show app 0 again.
        seconds(second == 0 ? 0.5 : 1.0);  // the middle of each second
        EXPECT_EQ(layer->moreAppsShown(), expected[second]) << "second " << second;
        EXPECT_EQ(layer->moreAppsIconSprite()->describeName(), iconFile(expected[second]));
    }
    EXPECT_FLOAT_EQ(layer->moreAppsIconSprite()->getScale(), scale);
    EXPECT_TRUE(near(layer->moreAppsIconSprite()->getPosition(), kMoreApps));
}

TEST_F(Menu, TheMoreAppsFramePulsesThroughTheFadeToTheStrip) {
    SceneMenu* layer = open();
    tap(kMoreApps);
    EXPECT_EQ(layer->nextSceneSelector(), 8);
    EXPECT_TRUE(layer->isFrozen());
    EXPECT_TRUE(trace.has("host showBanner"));
    // This road fades, unlike the activity buttons, whose screens are there within two frames. At
    // 0.2 s the menu must still run and its pulse be visible in the scales; 0.4 s later the strip
    // has taken over.
    seconds(0.2);  // the menu still shows while the screen darkens
    EXPECT_EQ(runningLayer<SceneMenu>(), layer);
    EXPECT_LT(layer->moreAppsFrameSprite()->getScale(), 1.0f);
    EXPECT_LT(layer->moreAppsIconSprite()->getScale(), 0.85f);
    seconds(0.4);
    EXPECT_NE(runningLayer<SceneCollection>(), nullptr);
    EXPECT_EQ(trace.count("music play sfx/theme.ogg loop"), 1) << "the theme plays on";
}

// Where each button leads: the selector, the module number and the next screen.
TEST_F(Menu, EachActivityButtonSetsItsModuleStopsTheMusicAndLeaves) {
    struct Road {
        SceneMenu::RingButton button;
        int selector;
        int module;
        // A plain function pointer is enough since the lambdas capture nothing. Each gets the
        // running layer as its base type and tells by dynamic_cast whether it is the right screen.
        bool (*arrived)(kapur::Layer*);
    };
    const Road roads[] = {
        {SceneMenu::kAngka, 3, CustomVar::VAR_MENULIS_ANGKA,
         [](kapur::Layer* l) { return dynamic_cast<ScenePlay01MenulisAngka*>(l) != nullptr; }},
        {SceneMenu::kHurufBesar, 2, CustomVar::VAR_MENULIS_HURUF_BESAR,
         [](kapur::Layer* l) {
             // The second cast keeps the uppercase road from passing on the lowercase screen,
             // should that also count as a ScenePlay02DialogPilihHuruf.
             return dynamic_cast<ScenePlay02DialogPilihHuruf*>(l) && !dynamic_cast<ScenePlay03DialogPilihHuruf*>(l);
         }},
        {SceneMenu::kHurufKecil, 1, CustomVar::VAR_MENULIS_HURUF_KECIL,
         [](kapur::Layer* l) { return dynamic_cast<ScenePlay03DialogPilihHuruf*>(l) != nullptr; }},
        {SceneMenu::kNamaBuah, 5, CustomVar::VAR_MENULIS_BUAH,
         [](kapur::Layer* l) { return dynamic_cast<ScenePlay05PilihBuah*>(l) != nullptr; }},
        {SceneMenu::kNamaHewan, 6, CustomVar::VAR_MENULIS_HEWAN,
         [](kapur::Layer* l) { return dynamic_cast<ScenePlay06PilihHewan*>(l) != nullptr; }},
        {SceneMenu::kWarna, 4, CustomVar::VAR_MENULIS_WARNA,
         [](kapur::Layer* l) { return dynamic_cast<ScenePlay04PilihWarna*>(l) != nullptr; }},
    };
    for (const Road& road : roads) {
        // SetUp runs once for the test, not once per road, so the reset is done here. An old trace
        // would satisfy the has() checks below with the entries of the road before.
        kapur::Director::get().purge();
        trace.clear();
        CustomVar::kategoriSelected = 0;
        SceneMenu* layer = open();
        openRing();
        tap(SceneMenu::ringPlace(road.button).open);
        EXPECT_EQ(layer->nextSceneSelector(), road.selector);
        EXPECT_EQ(CustomVar::kategoriSelected, road.module);
        EXPECT_TRUE(trace.has("host showBanner"));
        EXPECT_TRUE(trace.has("music stop"));
        EXPECT_TRUE(trace.has("effects stop"));
        frames(2);
        // A dynamic_cast of null gives null, so having no running layer fails this check instead
        // of crashing it.
        EXPECT_TRUE(road.arrived(runningLayer<kapur::Layer>())) << "selector " << road.selector;
    }
}

TEST_F(Menu, TheParentsButtonOpensTheGateWhileTheThemePlaysOn) {
    SceneMenu* layer = open();
    tap(kParents);
    // The gate is reached without a selector or a module: both keep the 0 they started with, while
    // the screen still changes one frame later.
    EXPECT_EQ(layer->nextSceneSelector(), 0);
    EXPECT_EQ(CustomVar::kategoriSelected, 0);
    frames(1);
    EXPECT_NE(runningLayer<ScenePersetujuan>(), nullptr);
    EXPECT_TRUE(sound.isBackgroundMusicPlaying());
    EXPECT_EQ(trace.count("music play sfx/theme.ogg loop"), 1);
    EXPECT_FALSE(trace.has("music stop"));
}

TEST_F(Menu, BackOpensTheExitQuestionWithoutTheBanner) {
    open();
    back();
    frames(1);
    EXPECT_NE(runningLayer<SceneExit>(), nullptr);
    EXPECT_EQ(trace.count("effect sfx/touch.ogg"), 1);
    EXPECT_FALSE(trace.has("host showBanner"));
    EXPECT_TRUE(sound.isBackgroundMusicPlaying());
}

TEST_F(Menu, ASecondButtonInTheSameMomentIsIgnored) {
    SceneMenu* layer = open();
    openRing();
    // Two fingers: uppercase and lowercase begin in one frame and end in the next.
    const Vec2 upper = SceneMenu::ringPlace(SceneMenu::kHurufBesar).open;
    const Vec2 lower = SceneMenu::ringPlace(SceneMenu::kHurufKecil).open;
    kapur::Director::get().touchBeganAt(1, upper);
    kapur::Director::get().touchBeganAt(2, lower);
    frames(1);
    kapur::Director::get().touchEndedAt(1, upper);
    kapur::Director::get().touchEndedAt(2, lower);
    frames(1);
    EXPECT_EQ(layer->nextSceneSelector(), 2);
    EXPECT_EQ(CustomVar::kategoriSelected, CustomVar::VAR_MENULIS_HURUF_BESAR);
}

}  // namespace
