// An owning, reference-counted handle to one decoded image with pixel access: the mask image
// of the tracing canvas. Copies share the image; the last handle to let go frees it.
#pragma once
#include <memory>
#include <utility>

#include "kapur/image.h"
#include "kapur/log.h"

class ImageHandle {
public:
    ImageHandle() = default;
    explicit ImageHandle(kapur::Image image) : image_(std::make_shared<const kapur::Image>(std::move(image))) {}

    // Keeps `image` and releases the one held before.
    ImageHandle& operator=(kapur::Image image) {
        image_ = std::make_shared<const kapur::Image>(std::move(image));
        return *this;
    }
    void reset() { image_.reset(); }

    // True when the handle holds an image (which may still be 0 x 0 if its file was bad).
    explicit operator bool() const { return image_ != nullptr; }
    long useCount() const { return image_.use_count(); }
    // The image, or null when none is held.
    const kapur::Image* get() const { return image_.get(); }

    // An empty handle logs the fault and yields a 0 x 0 image instead of crashing.
    const kapur::Image& operator*() const {
        if (!image_) {
            kapur::log("ImageHandle: dereferencing a null pointer");
            kapur::log("Assertion failed: image held (ImageHandle.h)");
            return noImage();
        }
        return *image_;
    }
    const kapur::Image* operator->() const { return &**this; }

private:
    static const kapur::Image& noImage() {
        static const kapur::Image none;
        return none;
    }

    std::shared_ptr<const kapur::Image> image_;
};
