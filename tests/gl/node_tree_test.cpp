// A node tree drawn by the director through the GL renderer, and the whole lost-context
// restore as the application's start-up path runs it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "gl_test_support.h"
#include "kapur/assets.h"
#include "kapur/director.h"
#include "kapur/dot_node.h"
#include "kapur/layer.h"
#include "kapur/menu.h"
#include "kapur/notification_center.h"
#include "kapur/scene.h"
#include "kapur/sprite.h"
#include "kapur/view.h"

namespace kapur::testing {
namespace {

// Draws small node trees into an offscreen context and checks the pixels and upload counters that
// come back. The fixture hands the base class's renderer to the director. A test then fills a
// scene, runs it, and calls frame(), which steps the main loop once and reads the picture. A
// second fixture puts the quadrant image on disk, for the tests about when file textures are
// decoded and uploaded. The director, the view, the texture cache and the asset root are shared by
// the whole process, so set-up and tear-down put them in order around each test.
const Colour4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};
// The same colours in the type that pixels are read back in; the set above builds images and
// layers.
const Rgba red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255};

// Red top-left, green top-right, blue bottom-left, white bottom-right.
Image quadrants() { return makeImage(2, 2, {kRed, kGreen, kBlue, kWhite}); }

class NodeTreeTest : public HeadlessRender {
protected:
    void SetUp() override {
        HeadlessRender::SetUp();
        // A skip in the base SetUp returns from that function alone, so this one has to stop
        // itself before it touches the renderer.
        if (IsSkipped()) return;
        Director::get().purge();
        // Frame and design size are equal, so one design point is one pixel and tests can sample
        // at node coordinates.
        View::get().setFrameSize(1024, 768);
        View::get().setDesignResolutionSize(1024, 768, ResolutionPolicy::ExactFit);
        Director::get().setRenderer(renderer.get());
    }
    void TearDown() override {
        Director::get().purge();  // frees the scene's textures while the renderer still lives
        TextureCache::get().removeAll();
        HeadlessRender::TearDown();
    }
    Image frame() {
        Director::get().mainLoop(1.0 / 60);
        Image out;
        // EXPECT, not ASSERT: the ASSERT macros return without a value and do not compile in a
        // function that returns an Image.
        EXPECT_TRUE(renderer->readPixels(out));
        return out;
    }
    // Quadrant centres of a 200 x 200 sprite whose lower-left corner is at (x, y).
    static void expectQuadrants(const Image& f, int x, int y, Rgba tl, Rgba tr, Rgba bl, Rgba br, int tolerance = 3) {
        // The y axis points up, so the top quadrants are sampled at y + 150. Each sample lies at
        // the middle of one texel of the 2 x 2 image, where linear filtering mixes in almost
        // nothing of its neighbours. Half a pixel off the middle changes a channel by about 1 in
        // 255 along each axis, which the default tolerance of 3 takes in.
        EXPECT_TRUE(colourNear(pixelAt(f, x + 50, y + 150), tl, tolerance)) << "top-left";
        EXPECT_TRUE(colourNear(pixelAt(f, x + 150, y + 150), tr, tolerance)) << "top-right";
        EXPECT_TRUE(colourNear(pixelAt(f, x + 50, y + 50), bl, tolerance)) << "bottom-left";
        EXPECT_TRUE(colourNear(pixelAt(f, x + 150, y + 50), br, tolerance)) << "bottom-right";
    }
};

TEST_F(NodeTreeTest, SpritesAndColourLayersLandWhereTheirNodesSay) {
    Texture* texture = new Texture(quadrants(), "");
    Scene* scene = Scene::create();
    // Added first, so it is drawn beneath the sprites. Its 200 grey is the backdrop that the
    // half-opacity and band checks below count on.
    scene->addChild(ColourLayer::create({200, 200, 200, 255}));
    struct Placement {
        // The anchor is a fraction of the sprite's size and the position is where that point
        // lands. Anchor (1, 1) at (250, 500) puts the lower-left corner of a 200 x 200 sprite at
        // (50, 300).
        Vec2 anchor, position;
        float rotation;
        bool flipX, flipY;
        uint8_t opacity;
    };
    const Placement placements[] = {
        {{0, 0}, {50, 50}, 0, false, false, 255},
        {{0, 0}, {300, 50}, 0, true, false, 255},
        {{0.5f, 0.5f}, {650, 150}, 90, false, false, 255},   // centre at 650,150: covers 550..750
        {{1, 1}, {250, 500}, 0, false, true, 255},           // top-right corner at 250,500
        {{0, 0}, {300, 300}, 0, false, false, 128},
    };
    for (const Placement& p : placements) {
        // The rectangle takes the whole 2 x 2 texture, and the scale of 100 makes each texel a 100
        // x 100 quadrant.
        Sprite* sprite = Sprite::createWithTexture(texture, {0, 0, 2, 2});
        sprite->setScale(100);
        sprite->setAnchorPoint(p.anchor);
        sprite->setPosition(p.position);
        sprite->setRotation(p.rotation);
        sprite->setFlipX(p.flipX);
        sprite->setFlipY(p.flipY);
        sprite->setOpacity(p.opacity);
        scene->addChild(sprite);
    }
    // Gives up the reference that new left with this test. The frame is drawn later, so from here
    // the texture lives by the references the sprites hold.
    texture->release();
    ColourLayer* band = ColourLayer::create({0, 0, 0, 255}, 100, 40);
    band->setPosition(800, 600);
    scene->addChild(band);
    Director::get().runWithScene(scene);
    const Image f = frame();

    {
        SCOPED_TRACE("plain");
        expectQuadrants(f, 50, 50, red, green, blue, white);
    }
    {
        SCOPED_TRACE("flipped in x");
        expectQuadrants(f, 300, 50, green, red, white, blue);
    }
    {
        SCOPED_TRACE("rotated 90 degrees clockwise about its centre");
        // A clockwise quarter turn carries each corner on to the next: the old bottom-left, blue,
        // comes to the top-left, and the old top-left, red, to the top-right.
        expectQuadrants(f, 550, 50, blue, red, white, green);
    }
    {
        SCOPED_TRACE("anchored at its top-right corner, flipped in y");
        expectQuadrants(f, 50, 300, blue, white, red, green);
    }
    {
        SCOPED_TRACE("half opacity over grey");
        // 128 / 255 of the sprite over 127 / 255 of the grey: a channel of 255 gives 128 + 99.6,
        // about 228, and a channel of 0 gives about 100.
        const Rgba halfRed{228, 100, 100, 255}, halfWhite{228, 228, 228, 255};
        EXPECT_TRUE(colourNear(pixelAt(f, 350, 450), halfRed, 3));
        EXPECT_TRUE(colourNear(pixelAt(f, 450, 350), halfWhite, 3));
    }
    // The band covers x 800 to 899 and y 600 to 639, so the samples at y 641 and x 799 fall just
    // outside it and must show the grey. Flat colour needs no tolerance.
    EXPECT_EQ(pixelAt(f, 850, 620), (Rgba{0, 0, 0, 255})) << "colour layer from its position";
    EXPECT_EQ(pixelAt(f, 850, 641), (Rgba{200, 200, 200, 255})) << "and no further than its size";
    EXPECT_EQ(pixelAt(f, 799, 620), (Rgba{200, 200, 200, 255}));
}

// The quadrant image as the file gfx/Quadrants.png in a fresh asset folder.
class FileTextureTest : public NodeTreeTest {
protected:
    void SetUp() override {
        NodeTreeTest::SetUp();
        if (IsSkipped()) return;
        // mkdtemp writes the name it chose over the six X characters, so this must be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/kapur-gl-assetsXXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        // Set once the folder exists; TearDown takes a non-empty name to mean that there is
        // something to delete.
        folder = pattern;
        ASSERT_EQ(mkdir((folder + "/gfx").c_str(), 0755), 0);
        ASSERT_TRUE(writePngFile(folder + "/gfx/Quadrants.png", quadrants()));
        ASSERT_TRUE(writePngFile(folder + "/gfx/QuadrantsPressed.png", quadrants()));
        setAssetRoot(folder);
    }
    void TearDown() override {
        // Nodes and cached textures go first, while the files they came from are still there.
        NodeTreeTest::TearDown();
        setAssetRoot(".");
        // Still empty when the test was skipped or mkdtemp failed. Otherwise the order matters,
        // since rmdir removes nothing but an empty directory: files, then gfx, then the folder
        // itself.
        if (!folder.empty()) {
            unlink((folder + "/gfx/Quadrants.png").c_str());
            unlink((folder + "/gfx/QuadrantsPressed.png").c_str());
            rmdir((folder + "/gfx").c_str());
            rmdir(folder.c_str());
        }
    }
    std::string folder;
};

TEST_F(FileTextureTest, LostContextRestoreBringsBackFileTexturesAndInk) {
    Scene* scene = Scene::create();
    scene->addChild(ColourLayer::create(kWhite));
    Sprite* sprite = Sprite::create("gfx/Quadrants.png");
    sprite->setScale(100);
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(100, 100);
    scene->addChild(sprite);
    DotNode* ink = DotNode::create();
    // The dots run from (500, 400) to (695, 517), each less than 6 points from the last, so they
    // overlap into one line.
    for (int i = 0; i < 40; ++i) ink->addDot({float(500 + i * 5), float(400 + i * 3)}, 36, {0, 0, 0, 255});
    scene->addChild(ink);
    Director::get().runWithScene(scene);
    const Image before = frame();
    // With no copy in memory, the restore further down can succeed only by decoding the file
    // again.
    EXPECT_TRUE(sprite->getTexture()->pixels().empty()) << "uploaded file pixels are not kept";

    // The surface and its context are gone; the host's start-up call comes again.
    context.destroy();
    ASSERT_TRUE(context.create(1024, 768)) << context.error();
    // Object names from the old context mean nothing in the new one, so the renderer drops them
    // before shaders and textures are made again.
    renderer->invalidateDeviceObjects();
    renderer->reloadShaders();
    TextureCache::get().reloadAllTextures();
    NotificationCenter::get().postNotification("event_come_to_foreground");
    renderer->restoreDefaultState();

    const Image after = frame();
    // The scene has one file texture, and the ink needs no upload of its own.
    EXPECT_EQ(renderer->stats().textureUploads, 1);
    expectQuadrants(after, 100, 100, red, green, blue, white);
    // The dot with i = 20 is centred here: 500 + 100, 400 + 60.
    EXPECT_EQ(pixelAt(after, 600, 460), (Rgba{0, 0, 0, 255})) << "ink";
    // Comparing the whole picture also catches a difference where none of the samples above look.
    EXPECT_TRUE(after.pixels == before.pixels);
}

TEST_F(FileTextureTest, ImagesPreparedThroughTheCacheUploadThenAndNotWhenFirstShown) {
    Scene* scene = Scene::create();
    Director::get().runWithScene(scene);
    frame();
    // Taken after a frame of the empty scene, so whatever that frame uploads stays out of the
    // count.
    const long long before = renderer->stats().totalTextureUploads;
    const std::vector<Texture*> prepared = TextureCache::get().prepareImages({"gfx/Quadrants.png", "gfx/Missing.png"});
    ASSERT_EQ(prepared.size(), 2u);
    EXPECT_EQ(renderer->stats().totalTextureUploads, before + 1) << "the missing image uploads nothing";
    // The cache hands back the same texture object, so a sprite made from this name later shares
    // the upload.
    EXPECT_EQ(prepared[0], TextureCache::get().addImage("gfx/Quadrants.png"));
    // A missing file still gets an entry, which keeps results in step with the names asked for;
    // its width of 0 marks it.
    EXPECT_EQ(prepared[1]->pixelWidth(), 0);

    // Shown a while later by a sprite made then, as the menu's corner icon is.
    frame();
    Sprite* sprite = Sprite::create("gfx/Quadrants.png");
    sprite->setScale(100);
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(100, 100);
    scene->addChild(sprite);
    const Image shown = frame();
    // The sprite's first frame finds its texture already on the device; the upload was paid for in
    // prepareImages.
    EXPECT_EQ(renderer->stats().textureUploads, 0);
    EXPECT_EQ(renderer->stats().totalTextureUploads, before + 1);
    expectQuadrants(shown, 100, 100, red, green, blue, white);
}

TEST_F(FileTextureTest, AButtonsPressedLookIsOnTheDeviceBeforeTheFirstPress) {
    Scene* scene = Scene::create();
    MenuItemImage* button = MenuItemImage::create("gfx/Quadrants.png", "gfx/QuadrantsPressed.png", [](Ref*) {});
    button->setPosition(300, 300);
    Menu* menu = Menu::create();
    menu->addChild(button);
    scene->addChild(menu);
    Director::get().runWithScene(scene);
    frame();
    // The pressed look is counted although no touch has shown it yet.
    EXPECT_EQ(renderer->stats().totalTextureUploads, 2) << "both looks go up with the build";

    Director::get().touchBeganAt(1, {300, 300});
    frame();
    EXPECT_EQ(renderer->stats().textureUploads, 0) << "the pressed look was already there";
    Director::get().touchEndedAt(1, {300, 300});
    frame();
    EXPECT_EQ(renderer->stats().totalTextureUploads, 2);
}

TEST_F(FileTextureTest, ANewRendererDecodesAgainWhatAnEarlierOneUploaded) {
    Scene* scene = Scene::create();
    Sprite* sprite = Sprite::create("gfx/Quadrants.png");
    sprite->setScale(100);
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(100, 100);
    scene->addChild(sprite);
    Director::get().runWithScene(scene);
    frame();
    ASSERT_TRUE(sprite->getTexture()->pixels().empty());

    // A runner whose frame size changed: new context, new renderer, same node tree.
    Director::get().setRenderer(nullptr);
    // The director has let go of the renderer by now. The renderer is destroyed before its
    // context, as deleting GL objects needs the context they belong to.
    renderer.reset();
    context.destroy();
    ASSERT_TRUE(context.create(512, 384)) << context.error();
    // Made after the new context, which its GL calls need.
    renderer.reset(new GlRenderer);
    // The design size stays 1024 x 768, so the scene is drawn at half size: design point (150,
    // 250) is now near pixel (75, 125), which is why the checks below use pixelAtDesign.
    View::get().setFrameSize(512, 384);
    Director::get().setRenderer(renderer.get());

    const Image f = frame();
    // The middle of the sprite's top-left quadrant. The texture had kept no pixels, so red here
    // means the file was decoded again.
    EXPECT_TRUE(colourNear(pixelAtDesign(f, 150, 250), red, 3));
    EXPECT_TRUE(colourNear(pixelAtDesign(f, 250, 150), white, 3));
}

}  // namespace
}  // namespace kapur::testing
