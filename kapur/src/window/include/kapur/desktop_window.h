// The desktop program's window: SDL2 with an OpenGL ES 2 context, resizable, F11 for full
// screen. The renderer stretches the 1024 x 768 design area over the whole drawable, so the
// window only reports its size in pixels. Input arrives as touches in window pixels (origin
// top-left, y down): the mouse is touch 0, touch-screen fingers get ids from 1.
#pragma once
#include <cstdint>
#include <string>

struct SDL_Window;

namespace kapur {

class DesktopWindow {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void onTouchBegan(int id, float x, float y) = 0;
        virtual void onTouchMoved(int id, float x, float y) = 0;
        virtual void onTouchEnded(int id, float x, float y) = 0;
        virtual void onTouchCancelled(int id, float x, float y) = 0;
        virtual void onBack() = 0;        // Escape, or a device's Back key
        virtual void onBackground() = 0;  // minimised or lost focus
        virtual void onForeground() = 0;  // restored or focused again
        virtual void onResize(int pixelWidth, int pixelHeight) = 0;
        virtual void onQuit() = 0;
    };

    struct PixelSize {
        int width = 0, height = 0;
    };

    DesktopWindow() = default;
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;
    ~DesktopWindow();

    // Opens the window (width x height in screen points) with a current ES 2 context and vsync
    // if the system offers it. False with error() saying why.
    bool open(const std::string& title, int width, int height, bool fullscreen);
    // Hands every pending event to the listener; never blocks. A size change that came without
    // an event of its own (no window manager to answer a full-screen change) is reported too.
    void pollEvents(Listener& listener);
    // Shows the frame. Without vsync it sleeps to the next 1/60 s deadline instead.
    void swap();
    // The drawable's size in pixels (what the renderer's frame is).
    PixelSize pixelSize() const;
    // Into full screen on the desktop's size, or back to the window's size before it.
    void toggleFullscreen();
    bool isFullscreen() const { return fullscreen_; }
    bool hasVsync() const { return vsync_; }
    void close();
    bool isOpen() const { return window_ != nullptr; }
    const std::string& error() const { return error_; }

private:
    static constexpr int kMaxFingers = 10;
    struct Finger {
        int64_t sdlId = 0;
        bool down = false;
        float x = 0, y = 0;  // last position, window pixels
    };

    int fingerSlot(int64_t sdlId, bool claim);
    void cancelActiveTouches(Listener& listener);
    void enterBackground(Listener& listener);
    void enterForeground(Listener& listener);
    void waitForFrameDeadline();
    void leaveFullscreen();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;  // SDL_GLContext
    bool fullscreen_ = false;
    bool filledByHand_ = false;  // full screen made by sizing the window (no window manager took it)
    int windowedWidth_ = 0, windowedHeight_ = 0;  // screen points, the size to leave full screen to
    int windowedX_ = 0, windowedY_ = 0;          // screen points, where it stood
    PixelSize reported_;                          // the size the listener last heard
    bool vsync_ = false;
    bool inBackground_ = false;
    bool mouseDown_ = false;
    float mouseX_ = 0, mouseY_ = 0;
    Finger fingers_[kMaxFingers];  // finger ids are slot + 1
    uint64_t nextDeadline_ = 0;    // performance-counter ticks
    uint64_t lastSwap_ = 0;        // performance-counter ticks
    int shortSwaps_ = 0;           // frames in a row shown far too soon for vsync
    std::string error_;
};

}  // namespace kapur
