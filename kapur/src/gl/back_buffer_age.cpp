/*
 * Tells the renderer how old the pixels in the EGL back buffer are. SwapChainAge brackets a frame:
 * beforeFrame must run first, as it notes the frame counter and passes on the age, and afterFrame
 * compares that counter to see whether anything was drawn. An age of 0 means the contents cannot
 * be relied on, and every failed lookup ends there.
 */
#include "kapur/back_buffer_age.h"

#include "kapur/gl_renderer.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>

#ifndef EGL_BUFFER_AGE_EXT
#define EGL_BUFFER_AGE_EXT 0x313D
#endif

namespace kapur {
namespace {

// The extension list names whole words: "EGL_EXT_buffer_age" must not match a longer name.
bool listsExtension(const char* extensions, const char* name) {
    if (!extensions) return false;
    const size_t length = std::strlen(name);
    // Searching on from at + 1 keeps a longer name from hiding the exact one: in
    // "EGL_EXT_buffer_age2 EGL_EXT_buffer_age" the first hit fails on the '2', the second passes.
    for (const char* at = std::strstr(extensions, name); at; at = std::strstr(at + 1, name)) {
        const bool starts = at == extensions || at[-1] == ' ';
        const bool ends = at[length] == '\0' || at[length] == ' ';
        if (starts && ends) return true;
    }
    return false;
}

}  // namespace

int currentBackBufferAge() {
    if (eglGetCurrentContext() == EGL_NO_CONTEXT) return 0;
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return 0;
    // Asked once per display: the list does not change while it is initialised.
    static EGLDisplay asked = EGL_NO_DISPLAY;
    static bool says = false;
    if (display != asked) {
        asked = display;
        says = listsExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_EXT_buffer_age");
    }
    if (!says) return 0;
    EGLint age = 0;
    if (!eglQuerySurface(display, surface, EGL_BUFFER_AGE_EXT, &age) || age < 0) return 0;
    return int(age);
}

}  // namespace kapur

namespace kapur {

void SwapChainAge::beforeFrame() {
    framesBefore_ = renderer_.framesDrawn();
    renderer_.setTargetAge(currentBackBufferAge());
}

void SwapChainAge::afterFrame() {
    // An unchanged counter means the renderer drew no frame since beforeFrame.
    if (renderer_.framesDrawn() == framesBefore_) renderer_.forgetTarget();
}

}  // namespace kapur
