// Textures: decoded images the renderer may upload. The cache decodes each file once.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kapur/image.h"
#include "kapur/ref.h"
#include "kapur/types.h"

namespace kapur {

class Texture : public Ref {
public:
    // Takes the decoded pixels; `source` is the asset path to reload from ("" for generated
    // textures such as label text, which keep their pixels for reloading).
    Texture(Image image, std::string source);
    ~Texture() override;

    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    // One pixel is one design point: content size of a sprite showing the whole texture.
    Size size() const { return {float(width_), float(height_)}; }
    const std::string& source() const { return source_; }

    // CPU copy of the pixels while the renderer still needs them (dropped after upload for
    // file textures, kept for generated ones). Never null; may be empty.
    const Image& pixels() const { return image_; }
    // Replaces the pixels (label text re-rendered); the renderer re-uploads.
    void setPixels(Image image);
    // Re-decodes from source() after a lost GL context and marks for upload.
    void reloadFromSource();
    void dropPixelsAfterUpload();

    // Renderer-owned handle (0 = not uploaded). The renderer sets it and reads `dirty`.
    unsigned deviceHandle = 0;
    bool dirty = true;  // pixels changed since the last upload
    int generation = 0;  // bumped on every setPixels / reload

private:
    Image image_;
    std::string source_;
    int width_ = 0, height_ = 0;
};

// Hook a renderer installs to learn that a texture is going away (to free its GL object).
class TextureReleaseListener {
public:
    virtual ~TextureReleaseListener() = default;
    virtual void textureReleased(Texture& texture) = 0;
};
void setTextureReleaseListener(TextureReleaseListener* listener);

class TextureCache {
public:
    static TextureCache& get();
    // Decodes "relative asset path" once and keeps it. A missing or broken file gives a
    // 0 x 0 texture (shows nothing) rather than null. The cache holds one reference.
    Texture* addImage(const std::string& relativePath);
    // addImage for each, and the director's renderer puts them on the device now: for images
    // a scene shows only later, so that nothing uploads while it runs. The caller retains them
    // for as long as it may show them (the cache frees images nobody else holds at the next
    // scene switch).
    std::vector<Texture*> prepareImages(const std::vector<std::string>& relativePaths);
    // Frees textures that only the cache still holds (called when a scene is replaced).
    void removeUnusedTextures();
    void removeAll();
    // After a lost GL context: every cached texture re-decodes from its source and is
    // marked for upload.
    void reloadAllTextures();
    size_t count() const { return textures_.size(); }

private:
    std::map<std::string, Texture*> textures_;
};

}  // namespace kapur
