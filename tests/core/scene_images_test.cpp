// Which images the texture cache keeps as scenes replace one another: those of the running
// scene and of the one it replaced (the way back decodes nothing), never more.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_fixture.h"
#include "kapur/image.h"
#include "kapur/sprite.h"
#include "kapur/texture.h"
#include "test_images.h"

using namespace kapur;

namespace {

class SceneImagesTest : public kapur_test::CoreTest {
protected:
    void SetUp() override {
        kapur_test::CoreTest::SetUp();
        kapur_test::useTestAssetRoot();
        Image pixel;
        pixel.width = pixel.height = 1;
        pixel.pixels = {255, 255, 255, 255};
        for (const char* name : {"menu", "chooser", "writing"}) {
            ASSERT_TRUE(writePngFile(assetPath(image(name)), pixel));
        }
    }
    void TearDown() override {
        kapur_test::CoreTest::TearDown();
        TextureCache::get().removeAll();
    }

    static std::string image(const std::string& name) { return "gfx/" + name + ".png"; }

    // A scene showing one image, built before the switch as the game builds its scenes.
    static Scene* sceneShowing(const std::string& name) {
        Scene* next = Scene::create();
        next->addChild(Sprite::create(image(name)));
        return next;
    }
    void switchTo(const std::string& name) {
        director().replaceScene(sceneShowing(name));
        frames(2);
    }
    // Adding an image that is still cached returns the same texture; a dropped one decodes anew.
    static bool cached(const std::string& name, const std::vector<Texture*>& held) {
        Texture* again = TextureCache::get().addImage(image(name));
        for (Texture* texture : held) {
            if (texture == again) return true;
        }
        return false;
    }
};

TEST_F(SceneImagesTest, TheReplacedScenesImagesStayForOneSwitchAndThenGo) {
    switchTo("menu");
    Texture* menu = TextureCache::get().addImage(image("menu"));
    switchTo("chooser");
    Texture* chooser = TextureCache::get().addImage(image("chooser"));
    EXPECT_EQ(TextureCache::get().count(), 2u) << "the menu's image stays while the chooser runs";
    EXPECT_TRUE(cached("menu", {menu}));

    switchTo("writing");
    EXPECT_EQ(TextureCache::get().count(), 2u) << "the chooser's and the writing scene's images";
    EXPECT_TRUE(cached("chooser", {chooser}));

    // Back to the chooser: its image is the cached one, and the writing scene's stays for the way back.
    switchTo("chooser");
    EXPECT_EQ(TextureCache::get().count(), 2u);
    EXPECT_TRUE(cached("chooser", {chooser}));
}

TEST_F(SceneImagesTest, ManySwitchesKeepAtMostTwoScenesOfImages) {
    const std::vector<std::string> road = {"menu", "chooser", "writing", "chooser", "menu", "writing"};
    for (int round = 0; round < 50; ++round) {
        for (const std::string& name : road) {
            switchTo(name);
            EXPECT_LE(TextureCache::get().count(), 2u) << "after " << name << " in round " << round;
        }
    }
}

}  // namespace
