// The progress page over a prepared store, and the settings screen's right half: the switches,
// the way to the page, and clearing, which only a held press does.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "ProgressRecord.h"
#include "SceneKemajuan.h"
#include "SceneSetting.h"
#include "SettingTeachingPanel.h"
#include "TeachingSwitches.h"
#include "kapur/assets.h"
#include "kapur/menu.h"
#include "kapur/sprite.h"
#include "scene_fixture.h"

namespace {

using kapur::Vec2;

class ProgressScreens : public test_support::SceneFixture {
protected:
    std::string assetRoot() const override { return MENULIS_ASSET_DIR; }
    void SetUp() override {
        SceneFixture::SetUp();
        TeachingSwitches::clearOverrides();
        ProgressRecord::setClock([] { return 20454; });
        if (!kapur::assetExists("gfx/PanelKemajuan.png")) GTEST_SKIP() << "no built art in " << MENULIS_ASSET_DIR;
    }
    void TearDown() override {
        ProgressRecord::setClock(nullptr);
        SceneFixture::TearDown();
    }

    const SceneKemajuan::Cell& cell(const std::string& item) const {
        for (const SceneKemajuan::Cell& c : runningLayer<SceneKemajuan>()->cells()) {
            if (c.item == item) return c;
        }
        static const SceneKemajuan::Cell none;
        ADD_FAILURE() << "no cell " << item;
        return none;
    }
    SettingTeachingPanel* panel() const { return runningLayer<SceneSetting>()->teachingPanel(); }
    void openSettings() {
        run(SceneSetting::scene());
        seconds(1.1);
    }
};

TEST_F(ProgressScreens, ThePageShowsTheStarsAndMarksOfAPreparedStore) {
    ProgressRecord record(store);
    for (int visit = 0; visit < 3; ++visit) record.countVerdict("U1", true, true);  // A: 3 stars
    record.countVerdict("L2", false, false);                                        // b: tried only
    record.countVerdict("L2", true, false);                                         // then right: 1
    record.countVerdict("D7", true, true);                                          // 7: 2 stars
    for (int i = 0; i < 4; ++i) record.countVerdict("U2", false, false);            // B: often wrong
    record.countVerdict("W6-1", true, true);                                        // dog: 2 stars
    ProgressRecord::setClock([] { return 20452; });  // two days ago
    for (int i = 0; i < 10; ++i) record.countWritten();
    ProgressRecord::setClock([] { return 20454; });  // today
    for (int i = 0; i < 5; ++i) record.countWritten();
    trace.clear();
    run(SceneKemajuan::scene());

    ASSERT_NE(runningLayer<SceneKemajuan>(), nullptr);
    EXPECT_FALSE(runningLayer<SceneKemajuan>()->isFrozen()) << "all there in its first frame";
    struct Expected {
        const char* item;
        const char* text;
        int stars;
        bool oftenWrong;
    };
    for (const Expected& e : {Expected{"U1", "A", 3, false}, Expected{"L2", "b", 1, false},
                              Expected{"D7", "7", 2, false}, Expected{"U2", "B", 0, true},
                              Expected{"W6-1", "dog", 2, false}, Expected{"W4-1", "blue", 0, false},
                              Expected{"L26", "z", 0, false}}) {
        const SceneKemajuan::Cell& c = cell(e.item);
        EXPECT_EQ(c.text, e.text) << e.item;
        EXPECT_EQ(c.stars, e.stars) << e.item;
        EXPECT_EQ(c.starStrip->describeName(), "gfx/Bintang" + std::to_string(e.stars) + ".png") << e.item;
        EXPECT_EQ(c.mark != nullptr, e.oftenWrong) << e.item;
    }
    const SceneKemajuan& page = *runningLayer<SceneKemajuan>();
    EXPECT_EQ(page.dayCounts(), (std::vector<int>{0, 0, 0, 0, 10, 0, 5}));
    EXPECT_FALSE(page.dayBar(0)->isVisible());
    EXPECT_NEAR(page.dayBar(4)->getScaleY(), 2 * page.dayBar(6)->getScaleY(), 1e-4) << "bars in proportion";
    EXPECT_TRUE(trace.starting("prefs").empty()) << "it only reads the store";
}

TEST_F(ProgressScreens, EveryCharacterAndWordHasACellOfItsOwnOnThePanel) {
    run(SceneKemajuan::scene());
    const std::vector<SceneKemajuan::Cell>& cells = runningLayer<SceneKemajuan>()->cells();
    EXPECT_EQ(cells.size(), size_t(10 + 26 + 26 + 8 + 10 + 10));
    std::set<std::string> items;
    for (const SceneKemajuan::Cell& c : cells) {
        EXPECT_TRUE(items.insert(c.item).second) << c.item << " twice";
        // Inside the panel, clear of the row headings on its left and above the seven days'
        // bars and their numbers (at most y = 88 + 72 + 27).
        EXPECT_GT(c.at.x, 160) << c.item;
        EXPECT_LT(c.at.x + 24, 1000) << c.item;
        EXPECT_GT(c.at.y - 30, 188) << c.item;
        EXPECT_LT(c.at.y + 20, 660) << c.item;
    }
    // A character's star strip stays under its ink: at 30 points Andika's baseline is 13
    // points under the text's centre and g, j, p, q and y reach 7 points further down.
    for (const SceneKemajuan::Cell& c : cells) {
        if (c.text.size() != 1) continue;  // words are small enough for the common drop
        const bool descends = std::string("gjpqy").find(c.text[0]) != std::string::npos;
        const float inkBottom = c.at.y - (descends ? 20.0f : 13.0f);
        const kapur::Sprite& strip = *c.starStrip;
        const float stripTop = strip.getPositionY() + strip.getContentSize().height / 2;
        EXPECT_LT(stripTop, inkBottom - 1) << c.text << ": the stars cover its foot";
    }
    // Cells on one row stand apart by more than a star strip's width.
    for (size_t i = 0; i < cells.size(); ++i) {
        for (size_t j = i + 1; j < cells.size(); ++j) {
            if (cells[i].at.y != cells[j].at.y) continue;
            const float width = cells[i].starStrip->getContentSize().width;
            EXPECT_GT(std::fabs(cells[i].at.x - cells[j].at.x), width) << cells[i].item << " " << cells[j].item;
        }
    }
}

TEST_F(ProgressScreens, BackReturnsToTheSettingsScreen) {
    run(SceneKemajuan::scene());
    tap(runningLayer<SceneKemajuan>()->backButton()->getPosition());
    frames(2);
    EXPECT_NE(runningLayer<SceneSetting>(), nullptr);
    run(SceneKemajuan::scene());
    back();
    frames(2);
    EXPECT_NE(runningLayer<SceneSetting>(), nullptr);
}

TEST_F(ProgressScreens, TheSwitchesShowWhatIsStoredAndStoreWhatIsChosen) {
    store.setBool("TEACH_HINT", false);
    run(SceneSetting::scene());
    const Vec2 demo = panel()->switchButton(TeachingSwitch::Demonstration)->getPosition();
    EXPECT_EQ(panel()->switchButton(TeachingSwitch::Demonstration)->getSelectedIndex(), 0u) << "on when absent";
    EXPECT_EQ(panel()->switchButton(TeachingSwitch::Hint)->getSelectedIndex(), 1u);
    tap(demo);  // in the opening: nothing
    EXPECT_TRUE(store.getBool("TEACH_DEMO", true));
    EXPECT_EQ(panel()->switchButton(TeachingSwitch::Demonstration)->getSelectedIndex(), 0u);
    seconds(1.1);
    tap(demo);
    EXPECT_FALSE(store.getBool("TEACH_DEMO", true));
    EXPECT_FALSE(TeachingSwitches::isOn(TeachingSwitch::Demonstration));
    tap(panel()->switchButton(TeachingSwitch::Hint)->getPosition());
    EXPECT_TRUE(store.getBool("TEACH_HINT", false));
}

TEST_F(ProgressScreens, OnlyAPressHeldUntilTheRingIsFullClearsTheProgress) {
    ProgressRecord(store).countVerdict("U5", true, true);
    openSettings();
    const Vec2 clear = panel()->clearButton()->getPosition();
    tap(clear);
    ASSERT_TRUE(panel()->isAsking());
    const Vec2 hold = panel()->holdButton()->getPosition();
    // Taps, even many, and a press let go just before the end clear nothing.
    for (int i = 0; i < 10; ++i) tap(hold);
    press(hold);
    seconds(SettingTeachingPanel::kHoldSeconds - 0.1);
    lift(hold);
    EXPECT_EQ(ProgressRecord(store).counts("U5").right, 1);
    EXPECT_TRUE(panel()->isAsking());
    // While it asks, the switches and the page button do nothing.
    tap(panel()->switchButton(TeachingSwitch::Progress)->getPosition());
    EXPECT_TRUE(store.getBool("TEACH_PROGRESS", true));
    // Held to the end: cleared, and the question goes.
    press(hold);
    seconds(SettingTeachingPanel::kHoldSeconds + 0.1);
    EXPECT_EQ(ProgressRecord(store).counts("U5").right, 0);
    EXPECT_FALSE(panel()->isAsking());
    lift(hold);
}

TEST_F(ProgressScreens, CancelClosesTheQuestionAndThePageButtonOpensThePage) {
    ProgressRecord(store).countVerdict("U5", true, true);
    openSettings();
    tap(panel()->clearButton()->getPosition());
    tap(panel()->cancelButton()->getPosition());
    EXPECT_FALSE(panel()->isAsking());
    press(panel()->holdButton()->getPosition());
    seconds(SettingTeachingPanel::kHoldSeconds + 0.5);
    EXPECT_EQ(ProgressRecord(store).counts("U5").right, 1) << "the hidden button is not there to hold";
    lift(panel()->holdButton()->getPosition());
    tap(panel()->progressButton()->getPosition());
    frames(2);
    EXPECT_NE(runningLayer<SceneKemajuan>(), nullptr);
    EXPECT_EQ(trace.count("host logEvent SceneKemajuan"), 1);
}

}  // namespace
