/*
 * Opens an off-screen OpenGL ES 2 context through EGL and gives it a texture-backed framebuffer to
 * draw into. create() closes whatever was open, tries openSurfaceless(), falls back to
 * openPbuffer(), and ends in createRenderTarget(), which needs the context current. The openers
 * share the EGL handles in the members: a failed surfaceless attempt tears down its own, whereas
 * later failures go through fail(), which keeps the reason in error_ and leaves the cleanup to
 * destroy().
 */
#include "kapur/headless_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kapur/log.h"

namespace kapur {
namespace {

// Picks Mesa's software rasteriser unless the caller chose a driver: a GPU driver would make
// screenshots differ from machine to machine. Must run before the first EGL call.
void preferSoftwareRasteriser() {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    setenv("GALLIUM_DRIVER", "llvmpipe", 0);
}

// Matches whole names in a space-separated list: searching for EGL_A in "EGL_AB EGL_A" first hits
// position 0, where B follows, goes on, and accepts the hit at 7. A null list, which EGL returns
// when the query fails, counts as having no extensions.
bool hasExtension(const char* list, const char* name) {
    if (!list) return false;
    const size_t length = std::strlen(name);
    for (const char* p = list; (p = std::strstr(p, name)) != nullptr; p += length) {
        const bool startsWord = p == list || p[-1] == ' ';
        const bool endsWord = p[length] == '\0' || p[length] == ' ';
        if (startsWord && endsWord) return true;
    }
    return false;
}

// Reading the EGL error also resets it, so this is called once per failure and before any cleanup
// call that would replace the code.
std::string eglErrorText() {
    char text[32];
    std::snprintf(text, sizeof text, "EGL error 0x%04x", unsigned(eglGetError()));
    return text;
}

const EGLint kContextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};

}  // namespace

HeadlessGlContext::~HeadlessGlContext() { destroy(); }

// destroy() leaves error_ alone, so the reason outlives the teardown, and half-built state is gone
// by the time false is returned.
bool HeadlessGlContext::fail(const std::string& why) {
    error_ = why;
    log("headless GL: %s", why.c_str());
    destroy();
    return false;
}

bool HeadlessGlContext::create(int pixelWidth, int pixelHeight) {
    destroy();
    error_.clear();
    if (pixelWidth <= 0 || pixelHeight <= 0) return fail("render target size must be positive");
    preferSoftwareRasteriser();
    width_ = pixelWidth;
    height_ = pixelHeight;
    if (!openSurfaceless() && !openPbuffer(pixelWidth, pixelHeight)) {
        if (error_.empty()) error_ = "no EGL display offers an OpenGL ES 2 context";
        return fail(error_);
    }
    return createRenderTarget();
}

bool HeadlessGlContext::openSurfaceless() {
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) return false;
    // An extension function has to be looked up at run time, and a non-null address alone does not
    // prove support, hence the extension check before it.
    auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) return false;
    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) return false;
    display_ = display;
    // Display extensions can be queried only once the display is initialised. Without this one,
    // making a context current with no surface would be an error.
    if (!hasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context")) {
        eglTerminate(display);
        display_ = nullptr;
        return false;
    }
    eglBindAPI(EGL_OPENGL_ES_API);
    // The surface type defaults to windows, which a surfaceless display has none of.
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_ES2_BIT, EGL_NONE};
    EGLConfig config;
    EGLint count = 0;
    // The call can succeed while matching nothing, so the count is checked too before config is
    // used.
    if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count == 0) {
        error_ = "surfaceless display has no ES 2 config";
        eglTerminate(display);
        display_ = nullptr;
        return false;
    }
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, kContextAttributes);
    if (context == EGL_NO_CONTEXT) {
        error_ = "surfaceless ES 2 context creation failed: " + eglErrorText();
        eglTerminate(display);
        display_ = nullptr;
        return false;
    }
    context_ = context;
    platform_ = "surfaceless";
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        error_ = "surfaceless make-current failed: " + eglErrorText();
        // The members are reset along with the handles, since openPbuffer() runs next and stores
        // its own display and context in them.
        eglDestroyContext(display, context);
        eglTerminate(display);
        context_ = nullptr;
        display_ = nullptr;
        return false;
    }
    return true;
}

bool HeadlessGlContext::openPbuffer(int pixelWidth, int pixelHeight) {
    EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) {
        if (error_.empty()) error_ = "no EGL display: " + eglErrorText();
        return false;
    }
    display_ = display;
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_ES2_BIT, EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8,
                                       EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_NONE};
    EGLConfig config;
    EGLint count = 0;
    if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count == 0) {
        error_ = "no EGL config with ES 2 pbuffers";
        return false;
    }
    const EGLint surfaceAttributes[] = {EGL_WIDTH, pixelWidth, EGL_HEIGHT, pixelHeight, EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(display, config, surfaceAttributes);
    if (surface == EGL_NO_SURFACE) {
        error_ = "pbuffer creation failed: " + eglErrorText();
        return false;
    }
    surface_ = surface;
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, kContextAttributes);
    if (context == EGL_NO_CONTEXT) {
        error_ = "ES 2 context creation failed: " + eglErrorText();
        return false;
    }
    context_ = context;
    platform_ = "pbuffer";
    if (!eglMakeCurrent(display, surface, surface, context)) {
        error_ = "pbuffer make-current failed: " + eglErrorText();
        return false;
    }
    return true;
}

bool HeadlessGlContext::createRenderTarget() {
    GLuint texture = 0, framebuffer = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // ES 2 samples a texture whose sides are not powers of two only with a filter that needs no
    // mipmaps and with clamped edges; the defaults are neither, and sizes such as 800 x 600 are
    // accepted here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    // Recorded before the status check so that fail() deletes both when the framebuffer is
    // incomplete.
    colourTexture_ = texture;
    framebuffer_ = framebuffer;
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        char text[64];
        std::snprintf(text, sizeof text, "render target incomplete (status 0x%04x)", unsigned(status));
        return fail(text);
    }
    // The initial viewport comes from the surface first made current, and a surfaceless context
    // has none to take it from.
    glViewport(0, 0, width_, height_);
    return true;
}

bool HeadlessGlContext::makeCurrent() {
    if (!context_) return false;
    auto surface = static_cast<EGLSurface>(surface_);
    if (!eglMakeCurrent(display_, surface ? surface : EGL_NO_SURFACE, surface ? surface : EGL_NO_SURFACE,
                        context_)) {
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return true;
}

void HeadlessGlContext::destroy() {
    if (display_) {
        // GL deletes names in whichever context is current, so with another one bound these calls
        // could remove that context's objects. The names are then left to go with their own
        // context.
        if (context_ && eglGetCurrentContext() == context_) {
            if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
            if (colourTexture_) glDeleteTextures(1, &colourTexture_);
        }
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (context_) eglDestroyContext(display_, context_);
        if (surface_) eglDestroySurface(display_, surface_);
        // The display stays initialised: EGL hands the same one to the next create(), and
        // terminating it would unload the driver, whose leftovers at exit could then no
        // longer be told apart from ours.
        eglReleaseThread();
    }
    // With the handles null a second destroy() does nothing to EGL, which lets the destructor,
    // create() and fail() call it in any state.
    display_ = context_ = surface_ = nullptr;
    framebuffer_ = colourTexture_ = 0;
    width_ = height_ = 0;
    platform_.clear();
}

}  // namespace kapur
