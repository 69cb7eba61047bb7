#include "SceneSplash.h"

#include "GlobalVar.h"
#include "SceneLoading.h"
#include "kapur/actions.h"
#include "kapur/director.h"
#include "kapur/scene.h"
#include "kapur/sprite.h"

namespace {
const float kSplashSeconds = 4.0f;  // from the jingle's start to the fade
const float kFadeSeconds = 0.5f;
}  // namespace

SceneSplash* SceneSplash::create() { return kapur::createLayer<SceneSplash>(); }

kapur::Scene* SceneSplash::scene() { return kapur::createSceneWith<SceneSplash>(); }

SceneSplash::~SceneSplash() = default;

bool SceneSplash::init() {
    if (!kapur::Layer::init()) return false;
    // No analytics event for the splash, and no colour layer behind it.
    GlobalVar::jniHideBannerAds();

    kapur::Sprite* makerSplash = kapur::Sprite::create("gfx/SplashTamarek.png");
    kapur::Sprite* productSplash = kapur::Sprite::create("gfx/SplashZumira.png");
    makerSplash->setPosition(512, 384);
    productSplash->setPosition(512, 384);
    // The maker's splash goes on top and hides the product splash wherever it is opaque.
    addChild(productSplash);
    addChild(makerSplash);

    makerSplash->runAction(kapur::Sequence::create({
        kapur::CallFunc::create([this] { playTamarek(); }),
        kapur::DelayTime::create(kSplashSeconds),
        kapur::CallFunc::create([this] { finish(); }),
    }));
    return true;
}

void SceneSplash::playTamarek() { GlobalVar::playEffect("sfx/tamarek"); }

void SceneSplash::finish() {
    kapur::Director::get().replaceSceneWithFade(kFadeSeconds, SceneLoading::scene());
}
