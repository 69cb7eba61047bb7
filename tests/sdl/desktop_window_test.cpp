// The desktop window under a virtual X display: a frame drawn and read back, and SDL events
// turned into the listener's calls.
#include <gtest/gtest.h>

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "kapur/desktop_window.h"
#include "kapur/gl_renderer.h"

namespace kapur {
namespace {

// Synthetic events go onto SDL's own queue, window.pollEvents turns them into listener calls, and
// the recorder keeps each call as a line of text. A test can then compare the whole sequence,
// order included, with a list of strings. The fixture opens a 640x480 window for each test and
// drains the start-up events first, as they would otherwise turn up in those lists. Its poll()
// uses a new recorder each time, so it returns the calls of that one poll.
class RecordingListener : public DesktopWindow::Listener {
public:
    void onTouchBegan(int id, float x, float y) override { add("begin", id, x, y); }
    void onTouchMoved(int id, float x, float y) override { add("move", id, x, y); }
    void onTouchEnded(int id, float x, float y) override { add("end", id, x, y); }
    void onTouchCancelled(int id, float x, float y) override { add("cancel", id, x, y); }
    void onBack() override { calls.push_back("back"); }
    void onBackground() override { calls.push_back("background"); }
    void onForeground() override { calls.push_back("foreground"); }
    void onResize(int w, int h) override { calls.push_back("resize " + std::to_string(w) + "x" + std::to_string(h)); }
    void onQuit() override { calls.push_back("quit"); }

    std::vector<std::string> calls;

private:
    // The stream prints a whole float without decimals, so 100.0f at 50.0f becomes "begin 0
    // 100,50", the form the expected lists use.
    void add(const char* what, int id, float x, float y) {
        std::ostringstream line;
        line << what << " " << id << " " << x << "," << y;
        calls.push_back(line.str());
    }
};

// Zeroing the event leaves `which` at 0, so it does not pass for a mouse event that SDL made from
// a touch. SDL_PushEvent copies the event, so the local may go out of scope.
void pushMouseButton(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

// The event's button state stays 0, so a drag can only be recognised from the button press that
// came before it.
void pushMouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

// SDL gives finger positions as fractions of the window, 0 to 1, not in pixels. All fingers share
// one touch device, so only the finger id tells them apart.
void pushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 7;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
}

void pushKey(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

// The size fields stay 0, so this suits only events that carry no data; real resizes go through
// SDL_SetWindowSize.
void pushWindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    SDL_PushEvent(&e);
}

// SDL unloads the GL driver when the window closes, and what Mesa leaves allocated then looks
// like a leak of no known library. Kept mapped, the driver's leftovers stay reachable.
void keepGlDriverLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const std::string path = info->dlpi_name ? info->dlpi_name : "";
            const bool driver = path.find("_dri.so") != std::string::npos ||
                                path.find("libGLX_mesa") != std::string::npos ||
                                path.find("libEGL_mesa") != std::string::npos;
            // RTLD_NOLOAD opens nothing new, it only finds the library already in the process;
            // RTLD_NODELETE then marks it to stay mapped after its last close. The handle is not
            // needed for that.
            if (driver) dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            // Any other value would end the walk before the remaining libraries are seen.
            return 0;
        },
        nullptr);
}

// The program's end: SDL's last shutdown, as the desktop program does it.
class SdlShutdown : public ::testing::Environment {
public:
    void TearDown() override { SDL_Quit(); }
};
// The variable exists only so that registration runs before main; googletest owns the environment
// and deletes it. Its TearDown comes after the last test, when each fixture's window is gone.
const auto* const kSdlShutdown = ::testing::AddGlobalTestEnvironment(new SdlShutdown);

class DesktopWindowTest : public ::testing::Test {
protected:
    // A skip or a failed assertion here keeps the test body from running, so the tests can rely on
    // an open window.
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display (run under xvfb-run)";
        ASSERT_TRUE(window.open("menulis test", 640, 480, false)) << window.error();
        // Must follow open(), because only libraries already loaded are found.
        keepGlDriverLoaded();
        // Let the window manager's own first events (focus, exposure) pass.
        RecordingListener settle;
        for (int i = 0; i < 5; ++i) {
            window.pollEvents(settle);
            SDL_Delay(10);
        }
    }
    std::vector<std::string> poll() {
        RecordingListener listener;
        window.pollEvents(listener);
        return listener.calls;
    }
    // Each test gets a new fixture and so a new window: no held touch, size or full-screen state
    // carries over.
    DesktopWindow window;
};

TEST_F(DesktopWindowTest, FrameIsDrawnOverTheWholeWindowAndReadBack) {
    const DesktopWindow::PixelSize size = window.pixelSize();
    ASSERT_EQ(size.width, 640);
    ASSERT_EQ(size.height, 480);
    Image frame;
    {
        // The inner scope destroys the renderer before the pixel checks, while the window's GL
        // context still exists.
        GlRenderer renderer;
        // The 1024x768 design area maps onto 640x480 at 0.625, so the seam between the quads at x
        // = 512 falls on pixel column 320.
        renderer.beginFrame(size.width, size.height, {1024, 768});
        const Vertex red[4] = {{0, 0, 0, 0, 255, 0, 0, 255}, {512, 0, 0, 0, 255, 0, 0, 255},
                               {512, 768, 0, 0, 255, 0, 0, 255}, {0, 768, 0, 0, 255, 0, 0, 255}};
        const Vertex blue[4] = {{512, 0, 0, 0, 0, 0, 255, 255}, {1024, 0, 0, 0, 0, 0, 255, 255},
                                {1024, 768, 0, 0, 0, 0, 255, 255}, {512, 768, 0, 0, 0, 0, 255, 255}};
        renderer.drawColourQuad(red);
        renderer.drawColourQuad(blue);
        renderer.endFrame();
        // Read before the swap, since the back buffer's contents are undefined after it.
        ASSERT_TRUE(renderer.readPixels(frame));
        window.swap();
    }
    ASSERT_EQ(frame.width, 640);
    auto at = [&](int x, int y) { return &frame.pixels[(size_t(y) * 640 + size_t(x)) * 4]; };
    // Opposite corners and both sides of the seam: column 319 is still red, 320 already blue. A
    // wrong scale or an offset would move one of them.
    EXPECT_EQ(at(0, 0)[0], 255);
    EXPECT_EQ(at(319, 479)[0], 255);
    EXPECT_EQ(at(320, 0)[2], 255);
    EXPECT_EQ(at(639, 479)[2], 255);
    EXPECT_EQ(at(320, 240)[0], 0);
}

// Six events give three calls: the hover, the right button and the motion after the release leave
// no trace.
TEST_F(DesktopWindowTest, MouseIsTouchZeroWhileTheLeftButtonIsDown) {
    pushMouseMotion(5, 5);  // hovering is no touch
    pushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1);
    pushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50);
    pushMouseMotion(110, 60);
    pushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 120, 70);
    pushMouseMotion(130, 80);
    const std::vector<std::string> expected = {"begin 0 100,50", "move 0 110,60", "end 0 120,70"};
    EXPECT_EQ(poll(), expected);
}

// Ids start at 1, as 0 is the mouse. Finger 900 gets 1 and 901 gets 2; once 900 lifts, 902 takes 1
// again. Positions are scaled by the window: 0.5 x 640 = 320 and 0.25 x 480 = 120.
TEST_F(DesktopWindowTest, FingersAreTouchesWithTheirOwnIdsInWindowPixels) {
    pushFinger(SDL_FINGERDOWN, 900, 0.5f, 0.25f);
    pushFinger(SDL_FINGERDOWN, 901, 0.25f, 0.5f);
    pushFinger(SDL_FINGERMOTION, 900, 0.75f, 0.25f);
    pushFinger(SDL_FINGERUP, 900, 0.75f, 0.5f);
    pushFinger(SDL_FINGERMOTION, 555, 0.1f, 0.1f);  // never went down
    pushFinger(SDL_FINGERDOWN, 902, 0.0f, 0.0f);    // takes the freed id
    pushFinger(SDL_FINGERUP, 901, 0.25f, 0.75f);
    const std::vector<std::string> expected = {"begin 1 320,120", "begin 2 160,240", "move 1 480,120",
                                               "end 1 480,240",   "begin 1 0,0",     "end 2 160,360"};
    EXPECT_EQ(poll(), expected);
}

// Escape and the Android back key both mean back, and the letter is ignored. The held touch is
// cancelled at its last position before the background call, so the listener has no open touch
// while away.
TEST_F(DesktopWindowTest, KeysAndWindowChangesReachTheListener) {
    pushKey(SDLK_ESCAPE);
    pushKey(SDLK_AC_BACK);
    pushKey(SDLK_a);
    pushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20);
    pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);  // the same absence: no second background
    pushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 20);  // the touch was cancelled already
    pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    const std::vector<std::string> expected = {"back",       "back",       "begin 0 10,20", "cancel 0 10,20",
                                               "background", "foreground", "quit"};
    EXPECT_EQ(poll(), expected);
}

TEST_F(DesktopWindowTest, ResizingAndFullScreenReportTheNewPixelSize) {
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 800, 500);
    std::vector<std::string> calls;
    // X answers a resize asynchronously, so this polls every 10 ms, for about a second at most,
    // until something is heard.
    for (int i = 0; i < 100 && calls.empty(); ++i) {
        SDL_Delay(10);
        calls = poll();
    }
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), "resize 800x500");
    EXPECT_EQ(window.pixelSize().width, 800);

    // Full screen and back: the listener hears each new size (the game's frame follows it),
    // also where no window manager answers the change with a resize event of its own.
    SDL_Rect desktop;
    ASSERT_EQ(SDL_GetDisplayBounds(0, &desktop), 0);
    // The full-screen size depends on the display in use, so the expected call is built from its
    // bounds.
    const std::string fullSize = "resize " + std::to_string(desktop.w) + "x" + std::to_string(desktop.h);
    // Collects calls until the latest is the wanted one, so sizes passed through on the way do no
    // harm. It gives up after 100 rounds without failing; the caller's checks on the returned list
    // decide.
    const auto pollUntil = [&](const std::string& wanted) {
        std::vector<std::string> heard;
        for (int i = 0; i < 100 && (heard.empty() || heard.back() != wanted); ++i) {
            for (const std::string& call : poll()) heard.push_back(call);
            SDL_Delay(10);
        }
        return heard;
    };
    pushKey(SDLK_F11);
    std::vector<std::string> heard = pollUntil(fullSize);
    EXPECT_TRUE(window.isFullscreen());
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), fullSize);
    EXPECT_EQ(window.pixelSize().width, desktop.w);
    EXPECT_EQ(window.pixelSize().height, desktop.h);

    // The same key leaves full screen and must bring back the 800x500 set above, not the 640x480
    // the window opened with.
    pushKey(SDLK_F11);
    heard = pollUntil("resize 800x500");
    EXPECT_FALSE(window.isFullscreen());
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), "resize 800x500");
    EXPECT_EQ(window.pixelSize().width, 800);
}

TEST_F(DesktopWindowTest, FrameLoopWaitsInsteadOfRunningFlatOut) {
    // Xvfb has no vertical blank: either the swap interval is refused or swaps return at once;
    // in both cases the window must sleep to the 1/60 s deadline.
    const Uint64 start = SDL_GetPerformanceCounter();
    for (int i = 0; i < 40; ++i) window.swap();
    const double seconds = double(SDL_GetPerformanceCounter() - start) / double(SDL_GetPerformanceFrequency());
    // Forty frames at 1/60 s take about 0.67 s; the bound of 25 frames, about 0.42 s, leaves room
    // for uneven timing, yet a loop that never sleeps would end far sooner.
    EXPECT_GT(seconds, 25 / 60.0) << "40 frames";
    // False is expected in both cases, also where the swap interval was accepted but swaps do not
    // wait.
    EXPECT_FALSE(window.hasVsync());
}

}  // namespace
}  // namespace kapur
