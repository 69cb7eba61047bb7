// Without any image file every parents' screen and the strip still build, open, take input and
// leave where they should: missing art shows nothing and breaks nothing.
#include <functional>
#include <string>

#include "SceneCollection.h"
#include "SceneMenu.h"
#include "ScenePersetujuan.h"
#include "ScenePilihLaporan.h"
#include "SceneSetting.h"
#include "kapur/menu.h"
#include "kapur/sprite.h"
#include "parents_harness.h"

namespace {

using parents_test::SceneTest;

class MissingArt : public SceneTest {
public:  // for the table of screens below
    using SceneTest::back;
    using SceneTest::drag;
    using SceneTest::lift;
    using SceneTest::press;
    using SceneTest::runningLayer;
    using SceneTest::tap;

protected:
    void SetUp() override {
        SceneTest::SetUp();
        kapur::setAssetRoot("/nonexistent");
    }
};

TEST_F(MissingArt, EveryScreenOpensAndLeavesWithoutItsImages) {
    const struct {
        const char* name;
        std::function<kapur::Scene*()> scene;
        std::function<void(MissingArt&)> leave;
        std::function<bool(MissingArt&)> leftToTheRightPlace;
    } screens[] = {
        {"gate", &ScenePersetujuan::scene,
         [](MissingArt& t) {
             // Buttons without images cannot be hit: the handler is what the button would call.
             auto* gate = t.runningLayer<ScenePersetujuan>();
             gate->ButtonChooseACallback(nullptr);
             gate->ButtonUndoCallback(nullptr);
             gate->ButtonCloseCallback(nullptr);
         },
         [](MissingArt& t) { return t.runningLayer<SceneMenu>() != nullptr; }},
        {"settings", &SceneSetting::scene, [](MissingArt& t) { t.back(); },
         [](MissingArt& t) { return t.runningLayer<SceneMenu>() != nullptr; }},
        {"report", &ScenePilihLaporan::scene,
         [](MissingArt& t) { t.runningLayer<ScenePilihLaporan>()->ButtonCloseCallback(nullptr); },
         [](MissingArt& t) { return t.runningLayer<SceneSetting>() != nullptr; }},
        {"strip", &SceneCollection::scene,
         [](MissingArt& t) {
             t.tap({712, 500});  // no icon to hit
             t.press({100, 300});
             t.drag({100, 420});
             t.lift({100, 420});
             t.back();
         },
         [](MissingArt& t) { return t.runningLayer<SceneMenu>() != nullptr; }},
    };
    for (const auto& s : screens) {
        SCOPED_TRACE(s.name);
        run(s.scene());
        seconds(2.6);
        ASSERT_NE(kapur::Director::get().getRunningScene(), nullptr);
        tap({512, 384});
        s.leave(*this);
        seconds(1.0);
        EXPECT_TRUE(s.leftToTheRightPlace(*this));
        EXPECT_TRUE(trace.starting("host openOtherApps").empty());
        trace.clear();
    }
}

}  // namespace
