#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/OpaqueTexels.h"
#include "engine/Ref.h"
#include "engine/RenderBackend.h"
#include "engine/RenderTypes.h"

namespace engine {

class Renderer;

// A picture on the renderer's backend. Made from a PNG file, from raw pixels, or as a render target.
// Texture coordinate (0, 0) is the first pixel of row 0: the top-left pixel of a PNG, design point
// (0, 0) of a render target. Filtering is linear (smooth) unless setSmoothFilter(false).
// Textures survive renderer recreation: file textures are reloaded from their file, pixel textures
// re-uploaded from a copy kept here, render targets re-created empty.
class Texture2D : public Ref {
public:
    // The PNG at `path` (resolved through FileUtils); null when it is missing or cannot be decoded
    // (reported). The texture cache is the usual way to get file textures.
    static Texture2D* createWithFile(const std::string& path);
    // `width` × `height` pixels of `format`, rows tightly packed, row 0 first; the bytes are copied.
    static Texture2D* createWithData(const uint8_t* pixels, PixelFormat format, int width, int height);
    // An RGBA8888 texture with a render target; its content is undefined until drawn into (RenderTexture
    // clears it at every begin).
    static Texture2D* createRenderTarget(int width, int height);

    Texture2D() = default;
    ~Texture2D() override;

    bool initWithFile(const std::string& path);
    bool initWithData(const uint8_t* pixels, PixelFormat format, int width, int height);
    bool initAsRenderTarget(int width, int height);

    int getPixelsWide() const { return m_width; }
    int getPixelsHigh() const { return m_height; }
    Size getContentSize() const { return Size(static_cast<float>(m_width), static_cast<float>(m_height)); }
    PixelFormat getPixelFormat() const { return m_format; }
    // The resolved path of a file texture; empty otherwise.
    const std::string& getFilePath() const { return m_filePath; }
    bool isRenderTarget() const { return m_renderTarget; }

    // Which of its texels are opaque, as uploaded; nothing for a render target.
    const OpaqueTexels& getOpaqueTexels() const { return m_opaqueTexels; }

    void setSmoothFilter(bool smooth);
    bool isSmoothFilter() const { return m_smooth; }

    // Backend handles; 0 when the texture has none (failed upload, renderer gone).
    TextureId getBackendId() const { return m_textureId; }
    RenderTargetId getRenderTargetId() const { return m_targetId; }

    // Called by the renderer: build the backend objects again on its current backend, the old handles
    // being dead; and forget the renderer when it goes.
    void recreateOnBackend();
    void detachFromRenderer();

private:
    bool upload(const uint8_t* pixels);
    bool attach();
    void releaseBackendObjects();

    Renderer* m_renderer = nullptr;
    TextureId m_textureId = 0;
    RenderTargetId m_targetId = 0;
    int m_width = 0;
    int m_height = 0;
    PixelFormat m_format = PixelFormat::RGBA8888;
    bool m_smooth = true;
    bool m_renderTarget = false;
    std::string m_filePath;
    std::vector<uint8_t> m_pixels;  // kept for textures made from pixels
    OpaqueTexels m_opaqueTexels;
};

}  // namespace engine
