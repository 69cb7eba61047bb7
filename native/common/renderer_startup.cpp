#include "renderer_startup.h"

#include "AppDelegate.h"
#include "kapur/director.h"
#include "kapur/notification_center.h"
#include "kapur/renderer.h"
#include "kapur/texture.h"
#include "kapur/view.h"

namespace entry {
namespace {

void restoreAfterLostContext() {
    kapur::Renderer* renderer = kapur::Director::get().renderer();
    if (renderer) {
        renderer->invalidateDeviceObjects();
        renderer->reloadShaders();
    }
    // Dots are drawn by the renderer itself, so there is no separate primitive drawer to
    // re-initialise here.
    kapur::TextureCache::get().reloadAllTextures();
    // Dot-drawing nodes and other owners of GL buffers rebuild them on this.
    kapur::NotificationCenter::get().postNotification("event_come_to_foreground");
    if (renderer) renderer->restoreDefaultState();
}

}  // namespace

void surfaceCreated(int pixelWidth, int pixelHeight) {
    if (kapur::Director::get().hasView()) {
        restoreAfterLostContext();
        return;
    }
    kapur::View::get().setFrameSize(float(pixelWidth), float(pixelHeight));
    // Lives for the rest of the process; kapur::Application::get() finds it.
    static AppDelegate* const delegate = new AppDelegate;
    (void)delegate;
    kapur::Application::get()->run();
}

}  // namespace entry
