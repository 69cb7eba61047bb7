#include "kapur/desktop_window.h"

#include <SDL.h>
#if KAPUR_WINDOW_X11
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#endif

#include "kapur/log.h"

namespace kapur {
namespace {

// Frames shown closer together than this were not held back by the display's refresh.
constexpr double kShortestVsyncFrameSeconds = 0.008;
// This many short frames in a row and the driver is taken to ignore the swap interval.
constexpr int kShortSwapsBeforePacing = 10;

double secondsBetween(uint64_t from, uint64_t to) {
    return double(to - from) / double(SDL_GetPerformanceFrequency());
}

}  // namespace

DesktopWindow::~DesktopWindow() { close(); }

bool DesktopWindow::open(const std::string& title, int width, int height, bool fullscreen) {
    close();
    error_.clear();
    // Touches and the mouse stay apart: no mouse events made from fingers, nor the reverse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = std::string("SDL video: ") + SDL_GetError();
        log("window: %s", error_.c_str());
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) {
        error_ = std::string("window: ") + SDL_GetError();
        log("%s", error_.c_str());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error_ = std::string("OpenGL ES 2 context: ") + SDL_GetError();
        log("window: %s", error_.c_str());
        close();
        return false;
    }
    vsync_ = SDL_GL_SetSwapInterval(1) == 0;
    fullscreen_ = fullscreen;
    windowedWidth_ = width;
    windowedHeight_ = height;
    windowedX_ = windowedY_ = int(SDL_WINDOWPOS_CENTERED);
    filledByHand_ = false;
    reported_ = pixelSize();
    inBackground_ = false;
    mouseDown_ = false;
    for (Finger& finger : fingers_) finger = Finger{};
    shortSwaps_ = 0;
    nextDeadline_ = lastSwap_ = SDL_GetPerformanceCounter();
    return true;
}

void DesktopWindow::close() {
    if (context_) SDL_GL_DeleteContext(context_);
    context_ = nullptr;
    if (window_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

DesktopWindow::PixelSize DesktopWindow::pixelSize() const {
    PixelSize size;
    if (window_) SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    return size;
}

namespace {

// The window's size as the X server has it, in screen points; false where that cannot be asked
// (not X11). SDL's own idea of the size follows what it asked the window manager for.
bool serverWindowSize(SDL_Window* window, int* width, int* height) {
#if KAPUR_WINDOW_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes)) return false;
    *width = attributes.width;
    *height = attributes.height;
    return true;
#else
    (void)window;
    (void)width;
    (void)height;
    return false;
#endif
}

}  // namespace

void DesktopWindow::toggleFullscreen() {
    if (!window_) return;
    if (fullscreen_) {
        leaveFullscreen();
        return;
    }
    SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
    SDL_GetWindowPosition(window_, &windowedX_, &windowedY_);
    if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        log("window: full screen refused: %s", SDL_GetError());
        return;
    }
    fullscreen_ = true;
    // SDL asks the window manager and has waited for it. Where none answered (a bare X server,
    // a kiosk) the window kept its size while SDL counts the desktop's: the frame would be drawn
    // for a size the window does not have. Then the window fills the screen by itself instead.
    SDL_Rect desktop;
    int width = 0, height = 0;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetDisplayBounds(display, &desktop) != 0) return;
    if (!serverWindowSize(window_, &width, &height) || (width == desktop.w && height == desktop.h)) return;
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, desktop.x, desktop.y);
    SDL_SetWindowSize(window_, desktop.w, desktop.h);
    SDL_RaiseWindow(window_);
    filledByHand_ = true;
    log("window: no window manager took the full screen; the window fills the screen itself");
}

void DesktopWindow::leaveFullscreen() {
    fullscreen_ = false;
    if (filledByHand_) {
        filledByHand_ = false;
        SDL_SetWindowBordered(window_, SDL_TRUE);
    } else if (SDL_SetWindowFullscreen(window_, 0) != 0) {
        log("window: leaving full screen refused: %s", SDL_GetError());
    }
    // Without a window manager nothing gives the window back its size: ask for it ourselves
    // (with one, the window already has it and this changes nothing).
    if (windowedWidth_ > 0 && windowedHeight_ > 0) {
        SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
        SDL_SetWindowPosition(window_, windowedX_, windowedY_);
    }
}

int DesktopWindow::fingerSlot(int64_t sdlId, bool claim) {
    for (int i = 0; i < kMaxFingers; ++i)
        if (fingers_[i].down && fingers_[i].sdlId == sdlId) return i;
    if (!claim) return -1;
    for (int i = 0; i < kMaxFingers; ++i) {
        if (!fingers_[i].down) {
            fingers_[i].down = true;
            fingers_[i].sdlId = sdlId;
            return i;
        }
    }
    return -1;  // more fingers than we follow: the extra ones are ignored
}

void DesktopWindow::cancelActiveTouches(Listener& listener) {
    if (mouseDown_) listener.onTouchCancelled(0, mouseX_, mouseY_);
    mouseDown_ = false;
    for (int i = 0; i < kMaxFingers; ++i) {
        if (fingers_[i].down) listener.onTouchCancelled(i + 1, fingers_[i].x, fingers_[i].y);
        fingers_[i].down = false;
    }
}

// Minimising usually also takes the focus: the game hears one background per absence.
void DesktopWindow::enterBackground(Listener& listener) {
    if (inBackground_) return;
    inBackground_ = true;
    cancelActiveTouches(listener);
    listener.onBackground();
}

void DesktopWindow::enterForeground(Listener& listener) {
    if (!inBackground_) return;
    inBackground_ = false;
    nextDeadline_ = SDL_GetPerformanceCounter();
    listener.onForeground();
}

void DesktopWindow::pollEvents(Listener& listener) {
    if (!window_) return;
    int windowWidth = 1, windowHeight = 1;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    const PixelSize pixels = pixelSize();
    // Mouse positions come in screen points; on high-density screens a point is several pixels.
    const float pointToPixelX = windowWidth > 0 ? float(pixels.width) / float(windowWidth) : 1.0f;
    const float pointToPixelY = windowHeight > 0 ? float(pixels.height) / float(windowHeight) : 1.0f;

    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            listener.onQuit();
            break;
        case SDL_KEYDOWN:
            if (event.key.repeat) break;
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) listener.onBack();
            else if (event.key.keysym.sym == SDLK_F11) toggleFullscreen();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            if (mouseDown_) break;
            mouseDown_ = true;
            mouseX_ = float(event.button.x) * pointToPixelX;
            mouseY_ = float(event.button.y) * pointToPixelY;
            listener.onTouchBegan(0, mouseX_, mouseY_);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            mouseX_ = float(event.motion.x) * pointToPixelX;
            mouseY_ = float(event.motion.y) * pointToPixelY;
            listener.onTouchMoved(0, mouseX_, mouseY_);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            if (!mouseDown_) break;
            mouseDown_ = false;
            mouseX_ = float(event.button.x) * pointToPixelX;
            mouseY_ = float(event.button.y) * pointToPixelY;
            listener.onTouchEnded(0, mouseX_, mouseY_);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            const int slot = fingerSlot(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            if (slot < 0) break;
            Finger& finger = fingers_[slot];
            // Finger positions are fractions of the window.
            finger.x = event.tfinger.x * float(pixels.width);
            finger.y = event.tfinger.y * float(pixels.height);
            if (event.type == SDL_FINGERDOWN) {
                listener.onTouchBegan(slot + 1, finger.x, finger.y);
            } else if (event.type == SDL_FINGERMOTION) {
                listener.onTouchMoved(slot + 1, finger.x, finger.y);
            } else {
                finger.down = false;
                listener.onTouchEnded(slot + 1, finger.x, finger.y);
            }
            break;
        }
        case SDL_APP_WILLENTERBACKGROUND:
            enterBackground(listener);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            enterForeground(listener);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_FOCUS_LOST:
                enterBackground(listener);
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                enterForeground(listener);
                break;
            default:
                break;
            }
            break;
        default:
            break;
        }
    }
    // Every size change, with its event or without one (no window manager answered a full-screen
    // change), is heard once, after the events that came with it.
    const PixelSize now = pixelSize();
    if (now.width != reported_.width || now.height != reported_.height) {
        reported_ = now;
        listener.onResize(now.width, now.height);
    }
}

void DesktopWindow::waitForFrameDeadline() {
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    const uint64_t frame = frequency / 60;
    uint64_t now = SDL_GetPerformanceCounter();
    nextDeadline_ += frame;
    // More than a frame late (a stall, a breakpoint): start counting again from now.
    if (now > nextDeadline_ + frame) nextDeadline_ = now + frame;
    if (now < nextDeadline_) SDL_Delay(Uint32((nextDeadline_ - now) * 1000 / frequency));
}

void DesktopWindow::swap() {
    if (!window_) return;
    SDL_GL_SwapWindow(window_);
    const uint64_t now = SDL_GetPerformanceCounter();
    if (vsync_) {
        const bool shortFrame = secondsBetween(lastSwap_, now) < kShortestVsyncFrameSeconds;
        lastSwap_ = now;
        shortSwaps_ = shortFrame ? shortSwaps_ + 1 : 0;
        // Swaps that wait for the display pace the loop by themselves.
        if (shortSwaps_ < kShortSwapsBeforePacing) {
            nextDeadline_ = now;
            return;
        }
        log("window: the display does not hold frames back; pacing to 60 frames a second");
        vsync_ = false;
    }
    waitForFrameDeadline();
    lastSwap_ = SDL_GetPerformanceCounter();
}

}  // namespace kapur
