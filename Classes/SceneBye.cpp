/*
 * Runs the farewell on actions alone, with no input. init() builds the background and the mascot,
 * then calls playOpening(), which stops the music, starts the voice and sets two independent
 * actions going: the mascot's pop and wave, and the layer's countdown to exitApp(). The sheet must
 * be loaded before playOpening(), because the wave's frames are cut from it.
 */
#include "SceneBye.h"

#include <vector>

#include "GlobalVar.h"
#include "SceneMoves.h"
#include "kapur/actions.h"
#include "kapur/animation.h"
#include "kapur/audio.h"
#include "kapur/scene.h"
#include "kapur/sprite.h"
#include "kapur/texture.h"

namespace {

const kapur::Vec2 kCentre{512, 384};
const float kPopSeconds = 0.5f;
const float kWaveFrameSeconds = 0.1f;
// The game ends this long after the farewell is built, well after the pop and the wave.
const float kSecondsToExit = 2.0f;

}  // namespace

kapur::Rect SceneBye::frameRect(int frame) {
    // Frame 3 has index 2, so column 0 and row 1: its rectangle starts at (0, 350).
    const int index = frame - 1;
    return {float(index % 2) * kFrameWidth, float(index / 2) * kFrameHeight, kFrameWidth, kFrameHeight};
}

SceneBye* SceneBye::create() { return kapur::createLayer<SceneBye>(); }

kapur::Scene* SceneBye::scene() { return kapur::createSceneWith<SceneBye>(); }

SceneBye::~SceneBye() = default;

bool SceneBye::init() {
    if (!kapur::Layer::init()) return false;

    background = spriteAt("gfx/BackgroundMenu.png", kCentre);
    addChild(background);
    setTouchEnabled(true);
    setKeypadEnabled(true);

    sheet = kapur::TextureCache::get().addImage("gfx/ZumiraBye.png");
    mascot = kapur::Sprite::createWithTexture(sheet, frameRect(1));
    mascot->setPosition(kCentre);
    // Starts at nothing, so that the pop has a size to grow from.
    mascot->setScale(0);
    addChild(mascot);

    playOpening();
    return true;
}

void SceneBye::playOpening() {
    kapur::soundEngine().stopBackgroundMusic(false);
    GlobalVar::playEffect("sfx/bye");

    kapur::SpriteFrame* frames[4];
    for (int i = 0; i < 4; ++i) frames[i] = kapur::SpriteFrame::create(sheet, frameRect(i + 1));
    // Two waves: 1, 2, 3, 4, 1, 2, 3, 4.
    std::vector<kapur::SpriteFrame*> wave;
    for (int round = 0; round < 2; ++round) wave.insert(wave.end(), frames, frames + 4);
    kapur::Animation* waving = kapur::Animation::create(wave, kWaveFrameSeconds);

    mascot->runAction(kapur::Sequence::create({
        kapur::EaseBackOut::create(kapur::ScaleTo::create(kPopSeconds, 1.0f)),
        kapur::Animate::create(waving),
    }));
    // Not chained to the mascot's sequence: that takes 0.5 + 8 x 0.1 = 1.3 s, which leaves 0.7 s
    // of rest before the end.
    runAction(callAfter(kSecondsToExit, [this] { exitApp(); }));
}

void SceneBye::exitApp() { GlobalVar::jniExitApp(); }
