// The process-wide backends: font rasterizer, sound engine and preferences store, with the
// silent engine and the in-memory store until real ones are installed; and the scope that
// installs them all.
#include "kapur/services.h"

#include <cassert>
#include <string>

#include "kapur/audio.h"
#include "kapur/director.h"
#include "kapur/font.h"
#include "kapur/host.h"
#include "kapur/memory_preferences.h"
#include "kapur/preferences.h"
#include "kapur/texture.h"
#include "kapur/trace.h"

namespace kapur {

namespace {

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

FontRasterizer* g_rasterizer = nullptr;
SoundEngine* g_soundEngine = nullptr;
Preferences* g_preferences = nullptr;
bool g_scopeOpen = false;  // one scope at a time: a second would take down the first's services

}  // namespace

void setFontRasterizer(FontRasterizer* rasterizer) { g_rasterizer = rasterizer; }
FontRasterizer* fontRasterizer() { return g_rasterizer; }

SoundEngine& soundEngine() {
    static SilentSoundEngine silent;
    return g_soundEngine ? *g_soundEngine : silent;
}
void setSoundEngine(SoundEngine* engine) { g_soundEngine = engine; }

Preferences& preferences() {
    static MemoryPreferences memory;
    return g_preferences ? *g_preferences : memory;
}
void setPreferences(Preferences* store) { g_preferences = store; }

ServiceScope::ServiceScope(const Services& services) {
    assert(!g_scopeOpen && "a ServiceScope is already installed");
    g_scopeOpen = true;
    setTraceSink(services.trace);
    setHost(services.host);
    setSoundEngine(services.sound);
    setPreferences(services.preferences);
    setFontRasterizer(services.fonts);
    if (services.renderer) Director::get().setRenderer(services.renderer);
}

ServiceScope::~ServiceScope() {
    Director::get().purge();  // also lets go of the renderer
    TextureCache::get().removeAll();
    setFontRasterizer(nullptr);
    setPreferences(nullptr);
    setSoundEngine(nullptr);
    setHost(nullptr);
    setTraceSink(nullptr);
    g_scopeOpen = false;
}

void ServiceScope::setRenderer(Renderer* renderer) { Director::get().setRenderer(renderer); }

}  // namespace kapur
