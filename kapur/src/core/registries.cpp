// The process-wide backends: font rasterizer, sound engine and preferences store, with
// silent and in-memory stand-ins until real ones are installed.
#include <map>
#include <string>

#include "kapur/audio.h"
#include "kapur/font.h"
#include "kapur/preferences.h"

namespace kapur {

namespace {

// Lets callers use the sound engine without a null check: calls do nothing, music never counts as
// playing and effects get id 0.
class SilentSoundEngine : public SoundEngine {
public:
    void playBackgroundMusic(const std::string&, bool) override {}
    void stopBackgroundMusic(bool) override {}
    void pauseBackgroundMusic() override {}
    void resumeBackgroundMusic() override {}
    bool isBackgroundMusicPlaying() const override { return false; }
    unsigned playEffect(const std::string&, bool) override { return 0; }
    void stopAllEffects() override {}
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
    void end() override {}
};

// Integers and bools sit in separate maps, so one key can hold both at once, and a key stored as
// one type reads as the default through the other getter.
class InMemoryPreferences : public Preferences {
public:
    int getInteger(const std::string& key, int defaultValue) const override {
        auto it = integers_.find(key);
        return it == integers_.end() ? defaultValue : it->second;
    }
    bool getBool(const std::string& key, bool defaultValue) const override {
        auto it = bools_.find(key);
        return it == bools_.end() ? defaultValue : it->second;
    }
    void setInteger(const std::string& key, int value) override { integers_[key] = value; }
    void setBool(const std::string& key, bool value) override { bools_[key] = value; }

private:
    std::map<std::string, int> integers_;
    std::map<std::string, bool> bools_;
};

// Nothing here deletes these, so an installed backend must stay alive until it is replaced or
// reset to null.
FontRasterizer* g_rasterizer = nullptr;
SoundEngine* g_soundEngine = nullptr;
Preferences* g_preferences = nullptr;

}  // namespace

void setFontRasterizer(FontRasterizer* rasterizer) { g_rasterizer = rasterizer; }
FontRasterizer* fontRasterizer() { return g_rasterizer; }

SoundEngine& soundEngine() {
    static SilentSoundEngine silent;
    return g_soundEngine ? *g_soundEngine : silent;
}
void setSoundEngine(SoundEngine* engine) { g_soundEngine = engine; }

// Values written to the fallback are not copied into a store installed later; they show again once
// the store is reset to null.
Preferences& preferences() {
    static InMemoryPreferences memory;
    return g_preferences ? *g_preferences : memory;
}
void setPreferences(Preferences* store) { g_preferences = store; }

}  // namespace kapur
