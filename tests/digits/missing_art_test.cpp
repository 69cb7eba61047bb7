// Without a single image file both scenes still run their whole course: nothing shows, the
// sounds and the timing are unchanged, and nothing reads pixels that are not there.
#include <stdlib.h>

#include "CustomVar.h"
#include "ScenePlay01MenulisAngka.h"
#include "ScenePlay01MenulisAngkaHasil.h"
#include "digits_harness.h"
#include "kapur/sprite.h"

namespace {

class WithoutArt : public digits_test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        char folder[] = "/tmp/digits-no-art-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        kapur::setAssetRoot(folder);
    }
};

TEST_F(WithoutArt, DigitWritingSetsUpTheZeroAndTakesStrokes) {
    run(ScenePlay01MenulisAngka::scene());
    until(4.0);
    auto* layer = runningLayer<ScenePlay01MenulisAngka>();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(trace.has("effect sfx/angka0.ogg"));
    EXPECT_TRUE(layer->canvas().mask()->empty());
    // The panel has no size, so no stroke can begin; every touch end still counts.
    stroke({{700, 300}, {690, 280}});
    EXPECT_TRUE(trace.has("effect sfx/salah.ogg"));
    seconds(1.2);
    EXPECT_EQ(CustomVar::abjad, 0);
}

TEST_F(WithoutArt, TheKeypadPlayDancesThroughItsTunes) {
    run(ScenePlay01MenulisAngkaHasil::scene());
    auto* layer = runningLayer<ScenePlay01MenulisAngkaHasil>();
    ASSERT_NE(layer, nullptr);
    until(3.0);
    EXPECT_TRUE(trace.has("effect sfx/music_hashtag.ogg"));
    layer->ButtonStopCallBack(nullptr);
    layer->ButtonBintangCallBack(nullptr);
    layer->Button3CallBack(nullptr);
    until(10.0);
    EXPECT_TRUE(trace.has("effect sfx/music_star.ogg"));
    EXPECT_TRUE(trace.has("effect sfx/touchtone3.ogg"));
    EXPECT_EQ(layer->faceSprite()->getTextureRect().width, 180) << "the face still steps through its frames";
}

}  // namespace
