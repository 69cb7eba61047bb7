/*
 * Runs the game inside the test process, with recorded services in place of real ones. SetUp()
 * clears the shared director and installs the services, surfaceCreated() launches the game, and
 * the run methods step sound and director together. What happens is kept as text lines, which the
 * tests search by exact event.
 */
#include "game_fixture.h"

#include <cmath>

#include "kapur/application.h"
#include "kapur/assets.h"
#include "kapur/director.h"
#include "kapur/layer.h"
#include "kapur/ref.h"
#include "kapur/scene.h"
#include "kapur/texture.h"
#include "renderer_startup.h"

std::vector<std::string> TraceLines::timesOf(const std::string& event) const {
    std::vector<std::string> times;
    for (const std::string& line : lines) {
        const size_t space = line.find(' ');
        // The whole rest of the line must match: "music play" does not find "music play
        // sfx/theme.ogg once".
        if (line.compare(space + 1, std::string::npos, event) == 0) times.push_back(line.substr(0, space));
    }
    return times;
}

std::vector<std::string> TraceLines::events() const {
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        const std::string event = line.substr(line.find(' ') + 1);
        if (event.rfind("log ", 0) != 0) out.push_back(event);
    }
    return out;
}

void GameFixture::SetUp() {
    kapur::setAssetRoot(MENULIS_TEST_ASSETS);
    kapur::Director::get().purge();
    services.emplace(kapur::Services{&trace, &hostCalls, &sound, &store, nullptr, nullptr});
}

void GameFixture::TearDown() {
    services.reset();
    kapur::drainAutoreleasePool();
}

void GameFixture::surfaceCreated(int width, int height) { entry::surfaceCreated(width, height); }

void GameFixture::runFrames(long long count) {
    for (long long i = 0; i < count; ++i) {
        // The number goes up before the frame runs, so start-up events are stamped 0.000 and those
        // of the first frame 0.017.
        ++trace.frame;
        sound.advance(1.0 / 60.0);
        kapur::Director::get().mainLoop(1.0 / 60.0);
    }
}

// Rounded to the nearest whole frame: 1.9 s runs 114.
void GameFixture::runSeconds(double seconds) { runFrames(std::llround(seconds * 60)); }

std::string GameFixture::runningLayer() const {
    const kapur::Scene* scene = kapur::Director::get().getRunningScene();
    if (!scene || scene->getChildren().empty()) return "";
    const kapur::Node& layer = *scene->getChildren()[0];
    return kapur::demangledClassName(typeid(layer));
}

void GameFixture::background() { kapur::Application::get()->applicationDidEnterBackground(); }
void GameFixture::foreground() { kapur::Application::get()->applicationWillEnterForeground(); }
