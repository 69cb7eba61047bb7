// The game's static helpers: progress store, sounds by name, random numbers, host calls.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdlib>
#include <limits>
#include <set>
#include <string>

#include "CustomVar.h"
#include "GlobalVar.h"
#include "MoreAppsVar.h"
#include "game_fixture.h"
#include "kapur/director.h"
#include "kapur/file_preferences.h"

namespace {

// A new folder under /tmp for one test, deleted with its contents when the object goes out of
// scope. Declare it before the preferences that use it, so that they are destroyed first.
class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp writes the chosen name over the X's, so the pattern has to be a writable array
        // and not a string literal.
        char pattern[] = "/tmp/menulis-app-test-XXXXXX";
        path_ = mkdtemp(pattern);
    }
    ~TemporaryFolder() { std::system(("rm -rf '" + path_ + "'").c_str()); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

using GlobalVarStore = GameFixture;

TEST_F(GlobalVarStore, FreshInstallationReadsZeroForEveryModuleAndMusicOn) {
    TemporaryFolder folder;
    // The data folder does not exist yet, as on a first start.
    kapur::FilePreferences fresh(folder.path() + "/data");
    kapur::setPreferences(&fresh);
    for (int module = CustomVar::VAR_MENULIS_ANGKA; module <= CustomVar::VAR_MENULIS_HEWAN; ++module) {
        EXPECT_EQ(GlobalVar::getUsedModule(module), "0 X") << module;
    }
    EXPECT_TRUE(GlobalVar::isMusicEnabled());
    EXPECT_TRUE(trace.timesOf("prefs MUSIC true").empty()) << "reading writes nothing";
    // The local preferences die at the end of this test, before TearDown() runs, so the fixture's
    // own store is put back first.
    kapur::setPreferences(&store);
}

TEST_F(GlobalVarStore, CountersAndMusicSwitchOutliveTheProcess) {
    TemporaryFolder folder;
    {
        // The inner block ends the first object's life. The second one starts from the same
        // folder, so what it reads can have come only from disk, as in a new process.
        kapur::FilePreferences first(folder.path());
        kapur::setPreferences(&first);
        for (int i = 0; i < 3; ++i) GlobalVar::setUsedModule(CustomVar::VAR_MENULIS_HURUF_BESAR);
        for (int i = 0; i < 12; ++i) GlobalVar::setUsedModule(CustomVar::VAR_MENULIS_HEWAN);
        GlobalVar::setMusicEnabled(false);
    }
    kapur::FilePreferences second(folder.path());
    kapur::setPreferences(&second);
    EXPECT_EQ(GlobalVar::getUsedModule(2), "3 X");
    EXPECT_EQ(GlobalVar::getUsedModule(6), "12 X");
    EXPECT_EQ(GlobalVar::getUsedModule(1), "0 X");
    EXPECT_FALSE(GlobalVar::isMusicEnabled());
    // The fallbacks differ from the expected values, -1 against 3 and true against false, so a key
    // that was never written cannot pass.
    EXPECT_EQ(second.getInteger("used2", -1), 3) << "the key is \"used%d\"";
    EXPECT_FALSE(second.getBool("MUSIC", true)) << "the key is \"MUSIC\"";
    kapur::setPreferences(&store);
    // Matches the line with the final count only; the values 1 to 11 on the way there are
    // different events.
    EXPECT_EQ(trace.count("prefs used6 12"), 1);
    EXPECT_EQ(trace.count("prefs MUSIC false"), 1);
}

// A counter can only grow: at the largest int32 it stays there instead of wrapping negative.
TEST_F(GlobalVarStore, ACounterAtItsLargestStaysThere) {
    // One below the limit: the first call still counts up to 2147483647, and the two after it must
    // change nothing.
    store.setInteger("used3", std::numeric_limits<int>::max() - 1);
    GlobalVar::setUsedModule(CustomVar::VAR_MENULIS_HURUF_KECIL);
    EXPECT_EQ(GlobalVar::getUsedModule(3), "2147483647 X");
    GlobalVar::setUsedModule(CustomVar::VAR_MENULIS_HURUF_KECIL);
    GlobalVar::setUsedModule(CustomVar::VAR_MENULIS_HURUF_KECIL);
    EXPECT_EQ(GlobalVar::getUsedModule(3), "2147483647 X");
    EXPECT_EQ(GlobalVar::getUsedModule(4), "0 X") << "the others are untouched";
}

TEST(GlobalVarRandom, StaysWithinItsBoundsAndReachesBoth) {
    const struct {
        int low, high;
    } ranges[] = {{1, 3}, {1, 5}, {1, 4}, {0, 0}, {7, 7}, {-3, 2}, {0, 1}};
    for (const auto& r : ranges) {
        std::set<int> seen;
        // The widest range has 6 values, so the chance that 2000 draws miss one of them is
        // negligible. The number of distinct values then shows that both ends are reached and
        // nothing between is skipped.
        for (int i = 0; i < 2000; ++i) {
            const int value = GlobalVar::getRandom(r.low, r.high);
            ASSERT_GE(value, r.low);
            ASSERT_LE(value, r.high);
            seen.insert(value);
        }
        EXPECT_EQ(int(seen.size()), r.high - r.low + 1) << r.low << ".." << r.high;
    }
    EXPECT_EQ(GlobalVar::getRandom(5, 2), 5) << "an empty range gives its low end";
}

TEST(GlobalVarRandom, IsTheUnseededLrand48Sequence) {
    // The game never seeds: the helper is low + lrand48() mod span, on the shared generator.
    unsigned short probe[3] = {1, 2, 3};
    const unsigned short* state = seed48(probe);  // answers the state it replaced
    // seed48() answers a pointer to its own static buffer, which the next call overwrites, so the
    // three words are copied before the state is put back.
    unsigned short current[3] = {state[0], state[1], state[2]};
    seed48(current);
    const long expected = 1 + lrand48() % 3;
    // Rewound once more, so that the helper draws from the very state that gave the expected
    // number. lrand48() % 3 is 0 to 2, which makes the result 1 to 3.
    seed48(current);
    EXPECT_EQ(GlobalVar::getRandom(1, 3), expected);
}

using GlobalVarSound = GameFixture;

TEST_F(GlobalVarSound, NamesBecomeOggPathsAndEffectsIgnoreTheMusicSwitch) {
    GlobalVar::setMusicEnabled(false);
    GlobalVar::playEffect("sfx/touch");
    GlobalVar::playEffect("sfx/touch");
    // The direct call plays although music is off. The switch is heeded by the theme helpers, as
    // the table in ThemeRules shows.
    GlobalVar::playBackgroundMusic("sfx/gameplay", false);
    EXPECT_EQ(trace.count("effect sfx/touch.ogg"), 2) << "two effects in one frame both play";
    EXPECT_EQ(trace.count("music play sfx/gameplay.ogg once"), 1);
}

TEST_F(GlobalVarSound, NameTooLongForThePathBufferPlaysNothing) {
    // The buffer also needs room for the terminating zero, so 1023 characters are the longest path
    // that fits in 1024 bytes.
    GlobalVar::playEffect(std::string(1019, 'a'));  // 1019 + ".ogg" = 1023 bytes: fits
    GlobalVar::playEffect(std::string(1020, 'a'));  // 1024 bytes with the suffix: does not
    int effectLines = 0;
    // The spaces on both sides pick out the event kind, which stands between the time and the
    // path.
    for (const std::string& line : trace.lines) effectLines += line.find(" effect ") != std::string::npos;
    EXPECT_EQ(effectLines, 1);
}

// Each row: the music switch, whether a tune already plays, and what each theme helper leaves
// playing afterwards.
TEST_F(GlobalVarSound, ThemeRules) {
    // The main theme leaves any tune that already plays alone, while the game theme replaces the
    // main one. With music off neither helper starts or stops anything, so a tune already playing
    // goes on.
    const struct {
        bool musicOn;
        const char* alreadyPlaying;  // null: the channel is stopped
        const char* afterMainTheme;  // "" = nothing plays
        const char* afterGameTheme;
    } cases[] = {
        {true, nullptr, "sfx/theme.ogg", "sfx/gameplay.ogg"},
        {true, "sfx/theme", "sfx/theme.ogg", "sfx/gameplay.ogg"},
        {true, "sfx/gameplay", "sfx/gameplay.ogg", "sfx/gameplay.ogg"},
        {false, nullptr, "", ""},
        {false, "sfx/gameplay", "sfx/gameplay.ogg", "sfx/gameplay.ogg"},
    };
    for (const auto& c : cases) {
        for (bool mainTheme : {true, false}) {
            // Each row runs once for each helper, and the last run may have left a tune or changed
            // the switch. The tune is set up with music on, and only then does the switch take the
            // row's value.
            sound.stopBackgroundMusic();
            GlobalVar::setMusicEnabled(true);
            if (c.alreadyPlaying) GlobalVar::playBackgroundMusic(c.alreadyPlaying, true);
            GlobalVar::setMusicEnabled(c.musicOn);
            // Counted after the set-up, whose own "music play" line must not be taken for one from
            // the helper.
            const size_t linesBefore = trace.lines.size();
            if (mainTheme) {
                GlobalVar::playMainTheme();
            } else {
                GlobalVar::playGameTheme();
            }
            const std::string expected = mainTheme ? c.afterMainTheme : c.afterGameTheme;
            const std::string what = std::string(mainTheme ? "main" : "game") + " theme, music " +
                                     (c.musicOn ? "on" : "off") + ", playing " +
                                     (c.alreadyPlaying ? c.alreadyPlaying : "nothing");
            EXPECT_EQ(sound.currentMusicPath(), expected) << what;
            EXPECT_EQ(sound.isBackgroundMusicPlaying(), !expected.empty()) << what;
            // The main theme with a tune playing is included even where that tune is the main
            // theme itself: the path would look the same after a restart, so only the absence of a
            // new line tells them apart.
            if (expected.empty() || (c.alreadyPlaying && mainTheme)) {
                // Nothing new was started: a tune that plays goes on without a restart.
                for (size_t i = linesBefore; i < trace.lines.size(); ++i) {
                    EXPECT_EQ(trace.lines[i].find("music play"), std::string::npos) << what;
                }
            }
            // Looping is checked where the game theme is expected with music on, whether the
            // helper started it or found it playing.
            if (expected == "sfx/gameplay.ogg" && !mainTheme && c.musicOn) {
                EXPECT_TRUE(sound.isBackgroundMusicLooping()) << what;
            }
        }
    }
}

using GlobalVarHost = GameFixture;

TEST_F(GlobalVarHost, InterstitialOnTheThirdFifthSeventhCall) {
    // The counter is static and outlives a test, so it is zeroed here and again at the end;
    // StartValuesAndModuleNumbers expects to find it at 0.
    GlobalVar::interstitialCounter = 0;
    std::vector<int> shownOn;
    for (int opening = 1; opening <= 9; ++opening) {
        const int before = trace.count("host showInterstitial");
        GlobalVar::jniShowInterstitialAds();
        // The counter goes up on each call, shown or not. From the third call on the odd ones
        // show: 3, 5, 7 and 9, while 1 does not.
        if (trace.count("host showInterstitial") > before) shownOn.push_back(opening);
        EXPECT_EQ(GlobalVar::interstitialCounter, opening);
    }
    EXPECT_EQ(shownOn, (std::vector<int>{3, 5, 7, 9}));
    GlobalVar::interstitialCounter = 0;
}

TEST_F(GlobalVarHost, EachHelperCallsItsHostMethod) {
    GlobalVar::jniLogEvent("SceneMenu");
    GlobalVar::jniHideBannerAds();
    GlobalVar::jniShowBannerAds();
    GlobalVar::jniShowCloseAds();
    GlobalVar::jniShowRate();
    GlobalVar::jniShowMail();
    GlobalVar::jniShowMore();
    GlobalVar::jniShowFB();
    GlobalVar::jniShowUrl("https://example.invalid/stiker");
    const std::vector<std::string> expected = {
        "host logEvent SceneMenu", "host hideBanner", "host showBanner", "host showCloseAds",
        "host showRate", "host showMail", "host showMore", "host showFacebook",
        "host showUrl https://example.invalid/stiker"};
    // One list for all the calls checks that each makes exactly one host call, in order. The
    // host's names can differ from the helper's: jniShowFB arrives as showFacebook.
    EXPECT_EQ(trace.events(), expected);
}

TEST_F(GlobalVarHost, ExitAppEndsSoundAndDirectorWithoutAHostCall) {
    surfaceCreated();
    // The launch makes a host call of its own, hideBanner, which would fail the search below.
    trace.lines.clear();
    GlobalVar::jniExitApp();
    EXPECT_TRUE(sound.hasEnded());
    EXPECT_TRUE(kapur::Director::get().hasEnded());
    EXPECT_EQ(trace.count("end"), 1);
    for (const std::string& line : trace.lines) EXPECT_EQ(line.find(" host "), std::string::npos);
}

// Runs without the fixture, on the values as the process holds them, so a test that changes one of
// these has to put it back.
TEST(SharedState, StartValuesAndModuleNumbers) {
    EXPECT_EQ(CustomVar::kategoriSelected, 0);
    EXPECT_EQ(CustomVar::abjad, 1);
    EXPECT_EQ(CustomVar::itemSelected, 0);
    const int modules[] = {CustomVar::VAR_MENULIS_ANGKA, CustomVar::VAR_MENULIS_HURUF_BESAR,
                           CustomVar::VAR_MENULIS_HURUF_KECIL, CustomVar::VAR_MENULIS_WARNA,
                           CustomVar::VAR_MENULIS_BUAH, CustomVar::VAR_MENULIS_HEWAN};
    // The numbers must stay consecutive from 1: they are part of the stored keys, such as used2,
    // and the fresh installation test loops from the first to the last.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(modules[i], i + 1);
    EXPECT_EQ(GlobalVar::interstitialCounter, 0);
}

TEST(SharedState, OtherAppsAreTenDistinctPackages) {
    // An assertion that stops the test, because the loop below uses this count to index the
    // package array.
    ASSERT_EQ(MoreAppsVar::totalMoreApps, 10);
    std::set<std::string> ids;
    for (int i = 0; i < MoreAppsVar::totalMoreApps; ++i) {
        const std::string id = MoreAppsVar::androidPackages[i];
        EXPECT_EQ(id.rfind("com.tamarek.", 0), 0u) << id;
        EXPECT_EQ(id.find_first_of(" /"), std::string::npos) << id << " names an icon file";
        ids.insert(id);
    }
    // A set drops duplicates, so ten entries mean that no package is listed twice.
    EXPECT_EQ(ids.size(), 10u);
}

}  // namespace
