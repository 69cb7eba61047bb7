/*
 * Sets up the shared letter writing scene for capital letters. uppercaseScene fills a
 * LetterWritingSetup that the constructor hands to LetterWritingScene, which runs the scene from
 * it. What is added here is the chooser button, whose tap goes through ButtonHurufBesarCallback to
 * the base's leaveForChooser.
 */
#include "ScenePlay02MenulisHurufBesar.h"

#include "CustomVar.h"
#include "ScenePlay02DialogPilihHuruf.h"
#include "WritingSetups.h"
#include "kapur/menu.h"
#include "kapur/scene.h"

namespace {

LetterWritingSetup uppercaseScene() {
    LetterWritingSetup setup;
    setup.writing = &uppercaseWriting();
    setup.eventName = "ScenePlay02MenulisHurufBesar";
    setup.usedModule = CustomVar::VAR_MENULIS_HURUF_BESAR;
    // Each pair is the resting place, then the place off the screen, 712 points away: Home goes
    // from x 85 to -627 and from y 702 to 1414.
    setup.home = {{85, 702}, {-627, 1414}};
    setup.chooser = {{937, 702}, {1649, 1414}};
    setup.next = {{949, 384}, {1661, 384}};
    // Not a mirror of Next on purpose: 2 points lower and 4 points nearer its edge.
    setup.previous = {{71, 382}, {-641, 382}};
    setup.chooserScene = ScenePlay02DialogPilihHuruf::scene;
    return setup;
}

}  // namespace

ScenePlay02MenulisHurufBesar* ScenePlay02MenulisHurufBesar::create() {
    return kapur::createLayer<ScenePlay02MenulisHurufBesar>();
}

kapur::Scene* ScenePlay02MenulisHurufBesar::scene() { return kapur::createSceneWith<ScenePlay02MenulisHurufBesar>(); }

ScenePlay02MenulisHurufBesar::ScenePlay02MenulisHurufBesar()
    : LetterWritingScene(uppercaseScene()) {}

ScenePlay02MenulisHurufBesar::~ScenePlay02MenulisHurufBesar() = default;

// The lambda keeps a plain this, so the button must not outlive the scene.
kapur::MenuItemImage* ScenePlay02MenulisHurufBesar::createChooserButton() {
    return kapur::MenuItemImage::create("gfx/ButtonHurufBesar1.png", "gfx/ButtonHurufBesar2.png",
                                        [this](kapur::Ref* sender) { ButtonHurufBesarCallback(sender); });
}

void ScenePlay02MenulisHurufBesar::ButtonHurufBesarCallback(kapur::Ref*) { leaveForChooser(); }
