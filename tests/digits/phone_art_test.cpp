// The telephone's built art where the two scenes put it at rest: every key sits on the body's
// front without touching another key, and every limb's pivot is under the body, so that the
// joint stays hidden when the limb swings.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScenePlay01MenulisAngka.h"
#include "ScenePlay01MenulisAngkaHasil.h"
#include "kapur/assets.h"
#include "kapur/image.h"
#include "kapur/menu.h"
#include "kapur/sprite.h"
#include "scene_fixture.h"

namespace {

using kapur::Rect;
using kapur::Vec2;

// A built image placed unturned at scale 1 with its box's lower-left corner at `origin`.
struct Placed {
    kapur::Image image;
    Vec2 origin;

    bool opaqueAt(Vec2 p) const {
        const int x = int(p.x - origin.x), row = image.height - 1 - int(p.y - origin.y);
        if (x < 0 || row < 0 || x >= image.width || row >= image.height) return false;
        return image.pixels[(size_t(row) * image.width + x) * 4 + 3] > 25;
    }
    // The box of the clearly visible pixels, in design points.
    Rect opaqueBox() const {
        int left = image.width, right = -1, top = image.height, bottom = -1;
        for (int row = 0; row < image.height; ++row)
            for (int x = 0; x < image.width; ++x)
                if (image.pixels[(size_t(row) * image.width + x) * 4 + 3] > 25) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, row);
                    bottom = std::max(bottom, row);
                }
        if (right < 0) return {};
        return {origin.x + float(left), origin.y + float(image.height - 1 - bottom), float(right - left + 1),
                float(bottom - top + 1)};
    }
};

Placed place(const std::string& file, const kapur::Node* node) {
    const Rect box = node->boundingBox();
    return {kapur::decodePngFile(kapur::assetPath(file)), {box.x, box.y}};
}

bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class PhoneArt : public test_support::SceneFixture {
protected:
    std::string assetRoot() const override { return MENULIS_REAL_ASSETS; }

    void runFor(kapur::Scene* scene, double seconds) {
        kapur::Director::get().runWithScene(scene);
        frames(int(seconds * 60));
    }

    // Every key's visible box lies on the body (all four corners on opaque body pixels) and
    // clear of every other key's.
    static void expectKeysOnTheBody(const Placed& body, const std::vector<std::pair<std::string, Placed>>& keys) {
        for (size_t i = 0; i < keys.size(); ++i) {
            const Rect box = keys[i].second.opaqueBox();
            ASSERT_GT(box.width, 0) << keys[i].first << " is missing or empty";
            for (const Vec2& corner : {Vec2{box.x, box.y}, Vec2{box.x + box.width - 1, box.y},
                                       Vec2{box.x, box.y + box.height - 1},
                                       Vec2{box.x + box.width - 1, box.y + box.height - 1}}) {
                EXPECT_TRUE(body.opaqueAt(corner)) << keys[i].first << " sticks out at " << corner.x << "," << corner.y;
            }
            for (size_t j = i + 1; j < keys.size(); ++j) {
                EXPECT_FALSE(overlap(box, keys[j].second.opaqueBox())) << keys[i].first << " touches " << keys[j].first;
            }
        }
    }
};

TEST_F(PhoneArt, TheKeypadPlaysKeysSitOnTheBodyAndTheLimbsTurnUnderIt) {
    runFor(ScenePlay01MenulisAngkaHasil::scene(), 0.8);  // the entrance is over, the tune not begun
    auto* scene = runningLayer<ScenePlay01MenulisAngkaHasil>();
    const std::vector<kapur::Sprite*> parts = scene->characterParts();
    const Placed body = place("gfx/HPBadan.png", parts[6]);

    const char* const names[ScenePlay01MenulisAngkaHasil::kKeyCount] = {
        "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "Call", "Stop", "Bintang", "Pagar"};
    std::vector<std::pair<std::string, Placed>> keys;
    for (int k = 0; k < ScenePlay01MenulisAngkaHasil::kKeyCount; ++k) {
        const std::string file = std::string("gfx/Button") + names[k] + ".png";
        keys.push_back({file, place(file, scene->key(k))});
    }
    expectKeysOnTheBody(body, keys);

    // Legs hang from their top centre, hands from their shoulder corner, ears turn near their
    // base: all of these points must be covered by the body.
    const char* const limbs[6] = {"right leg", "left leg", "right hand", "left hand", "right ear", "left ear"};
    for (int p = 0; p < 6; ++p) {
        EXPECT_TRUE(body.opaqueAt(parts[p]->getPosition())) << "the " << limbs[p] << "'s pivot shows";
    }
    // The face frame lies within the body too, and the bow tie as well.
    const Rect face = parts[7]->boundingBox();
    for (const Vec2& corner : {Vec2{face.x + 8, face.y + 8}, Vec2{face.x + face.width - 8, face.y + face.height - 8}}) {
        EXPECT_TRUE(body.opaqueAt(corner));
    }
    EXPECT_TRUE(body.opaqueAt(scene->tieSprite()->getPosition()));
}

TEST_F(PhoneArt, DigitWritingsKeysSitOnTheBodyWithoutTouching) {
    runFor(ScenePlay01MenulisAngka::scene(), 1.2);  // every part has slid in
    auto* scene = runningLayer<ScenePlay01MenulisAngka>();
    const Placed body = place("gfx/HPBadan.png", scene->bodySprite());
    std::vector<std::pair<std::string, Placed>> keys;
    for (int d = 0; d < 10; ++d) {
        const std::string file = "gfx/Button" + std::to_string(d) + "A.png";
        keys.push_back({file, place(file, scene->digitLight(d))});
    }
    const std::pair<const char*, kapur::MenuItemToggle*> others[] = {{"gfx/ButtonBintangA.png", scene->keyBintang()},
                                                                     {"gfx/ButtonDownA.png", scene->keyDown()},
                                                                     {"gfx/ButtonPagarA.png", scene->keyPagar()},
                                                                     {"gfx/ButtonUpA.png", scene->keyUp()}};
    for (const auto& [file, key] : others) keys.push_back({file, place(file, key)});
    expectKeysOnTheBody(body, keys);

    // The lit light has the unlit one's size, so it stays clear of its neighbours as well.
    for (int d = 0; d < 10; ++d) {
        const kapur::Image lit = kapur::decodePngFile(kapur::assetPath("gfx/Button" + std::to_string(d) + "B.png"));
        EXPECT_EQ(lit.width, keys[size_t(d)].second.image.width);
        EXPECT_EQ(lit.height, keys[size_t(d)].second.image.height);
    }
}

}  // namespace
