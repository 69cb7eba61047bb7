// Touch and Back-key delivery: menus before layers, one claimed touch per menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_fixture.h"
#include "kapur/menu.h"
#include "test_images.h"

using namespace kapur;
using kapur_test::CoreTest;

namespace {

// A touch-enabled layer that writes what it receives: "b1 m1,2 e2 c3 back".
class RecordingLayer : public Layer {
public:
    static RecordingLayer* create() { return createLayer<RecordingLayer>(); }
    // Both switches are needed: without touch the b, m, e and c entries would stay absent, and the
    // log of a Back press depends on the keypad one. A failed base init stops before either is
    // set.
    bool init() override {
        if (!Layer::init()) return false;
        setTouchEnabled(true);
        setKeypadEnabled(true);
        return true;
    }
    void touchesBegan(const std::vector<Touch*>& t) override { note("b", t); }
    void touchesMoved(const std::vector<Touch*>& t) override { note("m", t); }
    void touchesEnded(const std::vector<Touch*>& t) override { note("e", t); }
    void touchesCancelled(const std::vector<Touch*>& t) override { note("c", t); }
    void keyBackClicked() override { log += log.empty() ? "back" : " back"; }

    std::string log;
    Vec2 lastLocation;

private:
    // One call makes one entry: the kind, then the ids joined by commas, with a space before it
    // unless the log is empty. A move of fingers 3 and 4 after two begins turns "b3 b4" into "b3
    // b4 m3,4". The list must not be empty, because the last touch supplies lastLocation.
    void note(const char* kind, const std::vector<Touch*>& touches) {
        std::string entry = kind;
        for (size_t i = 0; i < touches.size(); ++i) entry += (i ? "," : "") + std::to_string(touches[i]->id());
        log += log.empty() ? entry : " " + entry;
        lastLocation = touches.back()->location();
    }
};

// Puts a menu inside a recording layer, so a touch shows up either as a press counted by a button
// or as an entry in the layer's log. The raw pointers are borrowed from the scene tree and are
// good only while their nodes stay in it.
class MenuTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The asset root has to be set before the images are written, since writeTestImage
        // resolves its path against it.
        kapur_test::useTestAssetRoot();
        normal = kapur_test::writeTestImage("Button1.png", 100, 50, {255, 0, 0, 255});
        pressed = kapur_test::writeTestImage("Button2.png", 100, 50, {0, 255, 0, 255});
        layer = RecordingLayer::create();
        scene->addChild(layer);
        menu = Menu::create();
        // With the menu at the origin, a button's position is also its place in the scene, so
        // tests can use the same numbers for placing and tapping.
        menu->setPosition(0, 0);
        layer->addChild(menu, 1);
    }
    void TearDown() override {
        CoreTest::TearDown();
        // The cache is shared by the whole process, so it is emptied here to keep this test's
        // textures out of the next one.
        TextureCache::get().removeAll();
    }

    // A 100 x 50 button centred on `at` that counts its presses.
    MenuItemImage* button(Vec2 at, int* presses) {
        // The handler keeps the bare pointer, so the counter must outlive every press that can
        // still be delivered.
        MenuItemImage* item = MenuItemImage::create(normal, pressed, [presses](Ref*) { ++*presses; });
        item->setPosition(at);
        menu->addChild(item);
        return item;
    }
    // Both events are queued first and one frame then delivers them, so the effects of a tap can
    // be checked as soon as this returns.
    void tap(Vec2 at, int id = 1) {
        director().touchBeganAt(id, at);
        director().touchEndedAt(id, at);
        frames(1);
    }

    std::string normal, pressed;
    RecordingLayer* layer = nullptr;
    Menu* menu = nullptr;
};

TEST_F(MenuTest, AnEnabledButtonClaimsItsTouch) {
    int presses = 0;
    button({200, 200}, &presses);
    // The button spans x 150 to 250 and y 175 to 225, so (240, 210) is near its corner but inside.
    tap({240, 210});
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(layer->log, "");
    tap({400, 400});  // off the button: the layer's
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(layer->log, "b1 e1");
}

TEST_F(MenuTest, TouchesPassThroughButtonsThatCannotBePressed) {
    struct Case {
        const char* name;
        std::function<void(MenuItemImage* item)> spoil;
    };
    // Each case spoils one condition, on the item or on its menu, and the same tap must then reach
    // the layer as if no button were there.
    const Case cases[] = {
        {"disabled", [](MenuItemImage* item) { item->setEnabled(false); }},
        {"hidden", [](MenuItemImage* item) { item->setVisible(false); }},
        {"menu hidden", [this](MenuItemImage*) { menu->setVisible(false); }},
        {"menu disabled", [this](MenuItemImage*) { menu->setEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int presses = 0;
        MenuItemImage* item = button({200, 200}, &presses);
        c.spoil(item);
        // The layer is shared by all the cases, so its log is cleared to hold only this case's
        // tap.
        layer->log.clear();
        tap({200, 200});
        EXPECT_EQ(presses, 0);
        EXPECT_EQ(layer->log, "b1 e1");
        // Undoes the case: the next one needs a menu that is visible, enabled and without the old
        // button. The item may be freed by the removal, so it is not used afterwards.
        item->removeFromParent();
        menu->setVisible(true);
        menu->setEnabled(true);
    }
}

TEST_F(MenuTest, WhereButtonsOverlapTheFirstAddedWins) {
    int first = 0, second = 0;
    button({200, 200}, &first);
    MenuItemImage* top = button({230, 200}, &second);
    top->setZOrder(5);  // drawn above, still second in menu order
    // The first button spans x 150 to 250 and the second 180 to 280, so x 220 lies on both and 275
    // on the second alone.
    tap({220, 200});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    tap({275, 200});  // only the second one is there
    EXPECT_EQ(second, 1);
}

TEST_F(MenuTest, SlidingOffAButtonFiresNothingAndShowsItReleased) {
    int presses = 0;
    MenuItemImage* item = button({200, 200}, &presses);
    director().touchBeganAt(1, {200, 200});
    // Input waits for a frame, so one is run after each step to see the selected state in between.
    frames(1);
    EXPECT_TRUE(item->isSelected());
    EXPECT_TRUE(item->selectedImage()->isVisible());
    EXPECT_FALSE(item->normalImage()->isVisible());
    director().touchMovedAt(1, {400, 200});
    frames(1);
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(item->normalImage()->isVisible());
    director().touchEndedAt(1, {400, 200});
    frames(1);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(layer->log, "");  // the claimed touch never reaches the layer

    // Off and back on again: it fires.
    director().touchBeganAt(2, {200, 200});
    director().touchMovedAt(2, {400, 200});
    director().touchMovedAt(2, {210, 190});
    director().touchEndedAt(2, {210, 190});
    frames(1);
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(item->isSelected());
}

TEST_F(MenuTest, EndingOnAnotherButtonFiresNeither) {
    int left = 0, right = 0;
    button({200, 200}, &left);
    button({400, 200}, &right);
    director().touchBeganAt(1, {200, 200});
    director().touchMovedAt(1, {400, 200});
    director().touchEndedAt(1, {400, 200});
    frames(1);
    // The counters only grow, so a sum of zero proves that neither handler ran.
    EXPECT_EQ(left + right, 0);
}

TEST_F(MenuTest, AMenuFollowsOneFingerAtATime) {
    int left = 0, right = 0;
    button({200, 200}, &left);
    button({400, 200}, &right);
    director().touchBeganAt(1, {200, 200});
    // Finger 1 already holds the menu, so finger 2 goes to the layer although it lands on an
    // enabled button. Lifting it first must not end finger 1's claim, which still fires the left
    // button.
    director().touchBeganAt(2, {400, 200});
    director().touchEndedAt(2, {400, 200});
    director().touchEndedAt(1, {200, 200});
    frames(1);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 0);
    EXPECT_EQ(layer->log, "b2 e2");
}

TEST_F(MenuTest, AToggleAdvancesBeforeItsHandlerRuns) {
    std::vector<unsigned> seen;
    MenuItemToggle* toggle = nullptr;
    // The handler captures the variable by reference because create returns the toggle only after
    // the lambda has been made; by the time of a tap it is filled in.
    toggle = MenuItemToggle::create([&](Ref* sender) {
        EXPECT_EQ(sender, toggle);
        seen.push_back(toggle->getSelectedIndex());
    }, {MenuItemImage::create(normal, pressed, nullptr), MenuItemImage::create(pressed, normal, nullptr)});
    toggle->setPosition(300, 300);
    menu->addChild(toggle);
    EXPECT_EQ(toggle->describeName(), normal);
    tap({300, 300});
    tap({300, 300});
    tap({300, 300});
    // With two items the index goes 0, 1, 0, 1 over three taps, and the handler sees the new value
    // each time. Running it before the advance would give 0, 1, 0.
    EXPECT_EQ(seen, (std::vector<unsigned>{1, 0, 1}));
    EXPECT_EQ(toggle->describeName(), pressed);

    // Setting the index from code does not call the handler: seen still has three entries below.
    toggle->setSelectedIndex(0);
    toggle->setEnabled(false);
    tap({300, 300});
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(toggle->getSelectedIndex(), 0u);
    EXPECT_EQ(toggle->selectedItem()->getParent(), toggle);  // still shown while disabled
    // The three earlier taps were claimed by the toggle, so the only entries come from the tap
    // made while it was disabled.
    EXPECT_EQ(layer->log, "b1 e1");
}

TEST_F(MenuTest, LayersGetEveryFingerOfAMoveAtOnceInDesignPoints) {
    // The frame is twice the 1024 x 768 design size, so pixels are halved and y is turned over:
    // finger 4 at pixel (900, 10) becomes (450, (1536 - 10) / 2) = (450, 763).
    director().view().setFrameSize(2048, 1536);
    director().handleTouchesBegan(3, 200, 1436);  // pixels, y down
    const int ids[] = {3, 4};
    const float xs[] = {210, 900}, ys[] = {1400, 10};
    director().handleTouchesBegan(4, 900, 10);
    director().handleTouchesMoved(2, ids, xs, ys);
    frames(1);
    // The two begins arrive as separate entries, while the move of both fingers is a single call
    // carrying both ids.
    EXPECT_EQ(layer->log, "b3 b4 m3,4");
    EXPECT_NEAR(layer->lastLocation.x, 450, 1e-3);
    EXPECT_NEAR(layer->lastLocation.y, 763, 1e-3);
}

TEST_F(MenuTest, InputIsDeliveredAtTheNextFrameInOrder) {
    int presses = 0;
    button({200, 200}, &presses);
    director().touchBeganAt(1, {200, 200});
    director().touchEndedAt(1, {200, 200});
    director().handleBackKey();
    // Nothing may run inside the calls that inject input; the press is counted only once the frame
    // has run.
    EXPECT_EQ(presses, 0);
    frames(1);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(layer->log, "back");
}

TEST_F(MenuTest, OnlyLayersOfTheRunningSceneHearInput) {
    // The extra reference keeps the layer alive while it is outside the tree. It is given back
    // only after the scene holds the layer again.
    layer->retain();
    layer->removeFromParent();
    tap({500, 500});
    director().handleBackKey();
    frames(1);
    EXPECT_EQ(layer->log, "");
    scene->addChild(layer);
    layer->release();
    tap({500, 500});
    EXPECT_EQ(layer->log, "b1 e1");
    // Turning touch off while the layer is running takes effect for the next tap, so the log stays
    // as it was.
    layer->setTouchEnabled(false);
    tap({500, 500});
    EXPECT_EQ(layer->log, "b1 e1");
}

TEST_F(MenuTest, FingersDownAcrossASceneChangeAreNotHeardByTheNewScene) {
    director().touchBeganAt(1, {500, 500});
    frames(1);
    Scene* next = Scene::create();
    RecordingLayer* fresh = RecordingLayer::create();
    next->addChild(fresh);
    director().replaceScene(next);
    // This frame carries out the replacement, so the move and the end that follow meet the new
    // scene with finger 1 still down from the old one.
    frames(1);
    director().touchMovedAt(1, {510, 500});
    director().touchEndedAt(1, {520, 500});
    frames(1);
    EXPECT_EQ(fresh->log, "");
    // A finger that goes down after the switch is heard as usual, so only the old gesture was
    // dropped.
    tap({500, 500}, 2);
    EXPECT_EQ(fresh->log, "b2 e2");
}

TEST_F(MenuTest, AButtonThatReplacesTheSceneIsSafe) {
    int presses = 0;
    MenuItemImage* item = MenuItemImage::create(normal, pressed, [&](Ref*) {
        ++presses;
        menu->removeFromParent();  // the menu and its items may be gone after the handler
        director().replaceScene(Scene::create());
    });
    item->setPosition(200, 200);
    menu->addChild(item);
    tap({200, 200});
    // The tap's own frame runs the handler; these further frames let the replacement happen and
    // would expose any later use of the removed menu.
    frames(2);
    EXPECT_EQ(presses, 1);
    EXPECT_NE(director().getRunningScene(), scene);
}

}  // namespace
