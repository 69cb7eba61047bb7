#include "GlobalVar.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "kapur/audio.h"
#include "kapur/director.h"
#include "kapur/host.h"
#include "kapur/log.h"
#include "kapur/preferences.h"

int32_t GlobalVar::interstitialCounter = 0;

namespace {

const char* const kMusicKey = "MUSIC";
const char* const kSoundSuffix = ".ogg";
const size_t kPathBufferSize = 1024;

std::string usedKey(int module) {
    char key[32];
    std::snprintf(key, sizeof key, "used%d", module);
    return key;
}

// Turns a sound name into its file path in `path`; false (and one log line) when the name
// with its suffix does not fit the path buffer. No name of the game comes near that.
bool soundPath(const std::string& name, char (&path)[kPathBufferSize]) {
    const std::string withSuffix = name + kSoundSuffix;
    if (withSuffix.size() >= kPathBufferSize) {
        kapur::log("sound name too long (%zu bytes), not played", withSuffix.size());
        return false;
    }
    std::memcpy(path, withSuffix.c_str(), withSuffix.size() + 1);
    return true;
}

}  // namespace

void GlobalVar::setUsedModule(int module) {
    kapur::Preferences& store = kapur::preferences();
    const std::string key = usedKey(module);
    const int count = store.getInteger(key, 0);
    // A counter at its largest stays there: adding one would wrap it to a negative number.
    store.setInteger(key, count < std::numeric_limits<int>::max() ? count + 1 : count);
}

std::string GlobalVar::getUsedModule(int module) {
    char text[32];
    std::snprintf(text, sizeof text, "%d X", kapur::preferences().getInteger(usedKey(module), 0));
    return text;
}

bool GlobalVar::isMusicEnabled() { return kapur::preferences().getBool(kMusicKey, true); }

void GlobalVar::setMusicEnabled(bool enabled) { kapur::preferences().setBool(kMusicKey, enabled); }

int GlobalVar::getRandom(int low, int high) {
    if (high < low) return low;
    const long span = long(high) - long(low) + 1;
    return int(low + lrand48() % span);
}

void GlobalVar::playEffect(std::string name) {
    char path[kPathBufferSize];
    if (soundPath(name, path)) kapur::soundEngine().playEffect(path, false);
}

void GlobalVar::playBackgroundMusic(std::string name, bool loop) {
    char path[kPathBufferSize];
    if (soundPath(name, path)) kapur::soundEngine().playBackgroundMusic(path, loop);
}

void GlobalVar::playMainTheme() {
    // A tune already playing goes on, so the theme runs across menu, choosers and parents' area.
    if (kapur::soundEngine().isBackgroundMusicPlaying()) return;
    if (!isMusicEnabled()) return;
    playBackgroundMusic("sfx/theme", true);
}

void GlobalVar::playGameTheme() {
    if (!isMusicEnabled()) return;
    kapur::SoundEngine& sound = kapur::soundEngine();
    if (sound.isBackgroundMusicPlaying()) sound.stopBackgroundMusic(false);
    playBackgroundMusic("sfx/gameplay", true);
}

void GlobalVar::jniLogEvent(std::string name) { kapur::host().logEvent(name); }
void GlobalVar::jniHideBannerAds() { kapur::host().hideBanner(); }
void GlobalVar::jniShowBannerAds() { kapur::host().showBanner(); }

void GlobalVar::jniShowInterstitialAds() {
    if (interstitialCounter > 0 && interstitialCounter % 2 == 0) kapur::host().showInterstitial();
    ++interstitialCounter;
}

void GlobalVar::jniShowCloseAds() { kapur::host().showCloseAds(); }
void GlobalVar::jniShowRate() { kapur::host().showRate(); }
void GlobalVar::jniShowMail() { kapur::host().showMail(); }
void GlobalVar::jniShowMore() { kapur::host().showMore(); }
void GlobalVar::jniShowFB() { kapur::host().showFacebook(); }
void GlobalVar::jniShowUrl(std::string url) { kapur::host().showUrl(url); }

void GlobalVar::jniExitApp() {
    kapur::soundEngine().end();
    kapur::Director::get().end();
}
