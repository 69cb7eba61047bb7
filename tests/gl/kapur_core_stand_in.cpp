// The few kapur_core pieces the renderer calls, for builds where kapur_core is absent.
#include <cstdarg>
#include <cstdio>

#include "kapur/log.h"
#include "kapur/ref.h"
#include "kapur/texture.h"

namespace kapur {

namespace {
// Provides plain logging to stderr, reference counting and texture bookkeeping. The last release()
// deletes the object, and a dying texture tells the one registered listener, if any, while its
// fields are still intact.
TextureReleaseListener* g_listener = nullptr;
}

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputc('\n', stderr);
}

Ref::~Ref() = default;
void Ref::retain() { ++refCount_; }
void Ref::release() {
    if (--refCount_ == 0) delete this;
}

void setTextureReleaseListener(TextureReleaseListener* listener) { g_listener = listener; }

Texture::Texture(Image image, std::string source) : image_(std::move(image)), source_(std::move(source)) {
    // Read from image_, because the parameter has been moved from.
    width_ = image_.width;
    height_ = image_.height;
}
Texture::~Texture() {
    if (g_listener) g_listener->textureReleased(*this);
}
void Texture::setPixels(Image image) {
    image_ = std::move(image);
    width_ = image_.width;
    height_ = image_.height;
    dirty = true;
    ++generation;
}
void Texture::reloadFromSource() { dirty = true; }
// Only a texture with a source gives up its pixels. The width and height stay, so its size remains
// known.
void Texture::dropPixelsAfterUpload() {
    if (!source_.empty()) image_ = Image{};
}

}  // namespace kapur
