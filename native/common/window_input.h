// The window's input as engine calls, shared by the desktop program and the browser page:
// touches stay in window pixels (y down; the director converts), Escape is Back, a resize is
// the view's new frame. Each entry point says what going away, coming back and quitting mean.
#pragma once
#include "kapur/desktop_window.h"
#include "kapur/director.h"
#include "kapur/view.h"

namespace entry {

class WindowInput : public kapur::DesktopWindow::Listener {
public:
    void onTouchBegan(int id, float x, float y) override {
        kapur::Director::get().handleTouchesBegan(id, x, y);
    }
    void onTouchMoved(int id, float x, float y) override {
        kapur::Director::get().handleTouchesMoved(1, &id, &x, &y);
    }
    void onTouchEnded(int id, float x, float y) override {
        kapur::Director::get().handleTouchesEnded(id, x, y);
    }
    void onTouchCancelled(int id, float x, float y) override {
        kapur::Director::get().handleTouchesCancelled(1, &id, &x, &y);
    }
    void onBack() override { kapur::Director::get().handleBackKey(); }
    void onResize(int pixelWidth, int pixelHeight) override {
        kapur::View::get().setFrameSize(float(pixelWidth), float(pixelHeight));
    }
};

}  // namespace entry
