// The more-apps strip drawn through GL: icons dragged across the band's edges are cut off
// exactly at y = 625 and y = 145. Only the icons are installed (no header, footer or
// background), so whatever the scissor lets through shows on the black clear colour.
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "MoreAppsVar.h"
#include "SceneCollection.h"
#include "kapur/gl_renderer.h"
#include "kapur/headless_context.h"
#include "kapur/image.h"
#include "kapur/sprite.h"
#include "parents_harness.h"

namespace {

using kapur::Vec2;
using parents_test::SceneTest;

// A folder with the built icons and nothing else.
std::string iconsOnly() {
    static const std::string root = [] {
        char folder[] = "/tmp/parents-icons-XXXXXX";
        if (!mkdtemp(folder)) return std::string("/nonexistent");
        const std::string base(folder);
        mkdir((base + "/collections").c_str(), 0755);
        mkdir((base + "/collections/education").c_str(), 0755);
        for (const char* id : MoreAppsVar::androidPackages) {
            const std::string file = std::string("/collections/education/") + id + ".png";
            std::ifstream from(std::string(MENULIS_ASSET_DIR) + file, std::ios::binary);
            std::ofstream(base + file, std::ios::binary) << from.rdbuf();
        }
        return base;
    }();
    return root;
}

bool lit(const kapur::Image& frame, float x, float y) {
    const int row = frame.height - 1 - int(y);  // frames are read top row first
    const uint8_t* p = frame.pixels.data() + (size_t(row) * size_t(frame.width) + size_t(x)) * 4;
    return p[0] + p[1] + p[2] > 30;
}

class ClipPicture : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        if (!gl.create(1024, 768)) GTEST_SKIP() << "no headless GL: " << gl.error();
        renderer = std::make_unique<kapur::GlRenderer>();
        kapur::setAssetRoot(iconsOnly());
    }
    void TearDown() override {
        kapur::Director::get().setRenderer(nullptr);
        SceneTest::TearDown();
        renderer.reset();
        gl.destroy();
    }
    kapur::Image picture() {
        kapur::Director::get().setRenderer(renderer.get());
        kapur::Director::get().drawScene();
        kapur::Image frame;
        EXPECT_TRUE(renderer->readPixels(frame));
        kapur::Director::get().setRenderer(nullptr);
        return frame;
    }

    kapur::HeadlessGlContext gl;
    std::unique_ptr<kapur::GlRenderer> renderer;
};

TEST_F(ClipPicture, IconsAreCutAtTheBandsEdges) {
    const struct {
        const char* edge;
        float dragBy;  // moves the grid with the finger, still held for the picture
        int icon;      // an icon that then lies across the edge
        float edgeY;
        float inside;  // +1: the band lies above the edge, -1 below
    } cases[] = {
        {"top", 100, 0, 625, -1},     // first row at 600: y 525..675
        {"bottom", -220, 5, 145, +1},  // second row at 80: y 5..155
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edge);
        SceneCollection* strip = open<SceneCollection>(0.1);
        ASSERT_NE(strip, nullptr);
        press({20, 400});
        drag({20, 400 + c.dragBy});
        const kapur::Sprite* icon = strip->iconSprite(c.icon);
        const float x = icon->getPositionX();
        ASSERT_LT(icon->getPositionY() - 75, c.edgeY);
        ASSERT_GT(icon->getPositionY() + 75, c.edgeY);
        const kapur::Image frame = picture();
        ASSERT_EQ(frame.width, 1024);
        for (float d : {1.5f, 6.0f}) {
            EXPECT_TRUE(lit(frame, x, c.edgeY + c.inside * d)) << "inside the band, " << d << " from the edge";
            EXPECT_FALSE(lit(frame, x, c.edgeY - c.inside * d)) << "outside the band, " << d << " from the edge";
        }
        if (::testing::Test::HasFailure()) {
            const std::string file = std::string("/tmp/parents-clip-") + c.edge + ".png";
            kapur::writePngFile(file, frame);
            ADD_FAILURE() << "picture in " << file;
        }
        lift({20, 400 + c.dragBy});
    }
}

}  // namespace
