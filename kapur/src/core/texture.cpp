/*
 * Loads textures from asset files, shares them by path and restores their pixels on request. The
 * cache holds one reference to each texture it creates and gives it up in removeUnusedTextures or
 * removeAll. Changing or reloading pixels sets dirty and raises generation, which marks them as
 * needing another upload.
 */
#include "kapur/texture.h"

#include <vector>

#include "kapur/assets.h"
#include "kapur/director.h"
#include "kapur/renderer.h"

namespace kapur {

namespace {
TextureReleaseListener* g_releaseListener = nullptr;
}

void setTextureReleaseListener(TextureReleaseListener* listener) { g_releaseListener = listener; }

Texture::Texture(Image image, std::string source)
    : image_(std::move(image)), source_(std::move(source)) {
    if (image_.empty()) image_ = Image{};
    width_ = image_.width;
    height_ = image_.height;
}

Texture::~Texture() {
    // Runs before the members are destroyed, so the listener can still read the texture.
    if (g_releaseListener) g_releaseListener->textureReleased(*this);
}

void Texture::setPixels(Image image) {
    image_ = image.empty() ? Image{} : std::move(image);
    width_ = image_.width;
    height_ = image_.height;
    dirty = true;
    ++generation;
}

void Texture::reloadFromSource() {
    if (source_.empty()) {
        dirty = true;  // generated pixels are kept; upload them again
        ++generation;
        return;
    }
    setPixels(decodePngFile(assetPath(source_)));
}

void Texture::dropPixelsAfterUpload() {
    // Only pixels with a source path can be decoded again, so generated ones must stay in memory.
    if (!source_.empty()) image_ = Image{};  // size stays known through width_ / height_
}

TextureCache& TextureCache::get() {
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::addImage(const std::string& relativePath) {
    auto found = textures_.find(relativePath);
    if (found != textures_.end()) return found->second;
    Image image = relativePath.empty() ? Image{} : decodePngFile(assetPath(relativePath));
    Texture* texture = new Texture(std::move(image), relativePath);
    // A failed load is stored too, so later requests for that path get the same empty texture
    // without another try.
    textures_[relativePath] = texture;
    return texture;
}

std::vector<Texture*> TextureCache::prepareImages(const std::vector<std::string>& relativePaths) {
    std::vector<Texture*> images;
    images.reserve(relativePaths.size());
    for (const std::string& path : relativePaths) images.push_back(addImage(path));
    if (Renderer* renderer = Director::get().renderer()) renderer->prepareTextures(images);
    return images;
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 means only the cache still holds the texture.
        if (it->second->referenceCount() == 1) {
            it->second->release();
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAll() {
    // The map is emptied before any release, so code run by a destructor finds the cache already
    // clear. Textures retained elsewhere survive, but a later addImage for the same path makes a
    // new one.
    std::map<std::string, Texture*> dropped;
    dropped.swap(textures_);
    for (auto& entry : dropped) entry.second->release();
}

void TextureCache::reloadAllTextures() {
    // A file that was missing or broken has nothing to restore (and would only log again).
    for (auto& entry : textures_)
        if (entry.second->pixelWidth() > 0) entry.second->reloadFromSource();
}

}  // namespace kapur
