// An off-screen OpenGL ES 2 context for the headless runner and the tests: EGL without a
// display (Mesa's surfaceless platform, else a pbuffer on the default display), rendering into
// a framebuffer object of a fixed pixel size. Mesa's software rasteriser is forced so that the
// same frame always gives the same pixels.
#pragma once
#include <string>

namespace kapur {

class HeadlessGlContext {
public:
    HeadlessGlContext() = default;
    HeadlessGlContext(const HeadlessGlContext&) = delete;
    HeadlessGlContext& operator=(const HeadlessGlContext&) = delete;
    ~HeadlessGlContext();

    // Opens the context with a render target of width x height pixels and makes it current
    // with the target bound. False when EGL or ES 2 is missing; error() then says why.
    bool create(int pixelWidth, int pixelHeight);
    // Deletes the render target and the context (the GL names of everything made in it are gone).
    void destroy();
    // Makes the context current on this thread and binds the render target.
    bool makeCurrent();

    bool isOpen() const { return context_ != nullptr; }
    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    // GL name of the render target's framebuffer object (0 when closed).
    unsigned framebuffer() const { return framebuffer_; }
    // "surfaceless" or "pbuffer": which way the context was opened.
    const std::string& platform() const { return platform_; }
    const std::string& error() const { return error_; }

private:
    bool fail(const std::string& why);
    bool openSurfaceless();
    bool openPbuffer(int pixelWidth, int pixelHeight);
    bool createRenderTarget();

    void* display_ = nullptr;  // EGLDisplay
    void* context_ = nullptr;  // EGLContext
    void* surface_ = nullptr;  // EGLSurface; only for the pbuffer fallback
    unsigned framebuffer_ = 0;
    unsigned colourTexture_ = 0;
    int width_ = 0, height_ = 0;
    std::string platform_;
    std::string error_;
};

}  // namespace kapur
