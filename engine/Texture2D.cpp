/*
 * Turns a PNG, a pixel buffer or a bare size into a texture on the renderer's backend, and builds
 * it again when the backend's handles have died. An init checks its input, attaches to the
 * director's renderer, frees earlier handles, records size, format and source, and uploads last.
 * The source it keeps (file path, pixel copy or render-target flag) is what recreateOnBackend
 * later reads to choose how to rebuild. A null renderer pointer means there is nothing on a
 * backend to free.
 */
#include "engine/Texture2D.h"

#include "engine/Diagnostics.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Renderer.h"

namespace engine {

namespace {

template <typename Init>
Texture2D* createWith(Init init) {
    auto* texture = new Texture2D();
    if (init(texture)) {
        texture->autorelease();
        return texture;
    }
    // Nobody else has seen the object yet, so it is deleted outright; its destructor unregisters
    // it if attach had already succeeded.
    delete texture;
    return nullptr;
}

}  // namespace

Texture2D* Texture2D::createWithFile(const std::string& path) {
    return createWith([&](Texture2D* t) { return t->initWithFile(path); });
}

Texture2D* Texture2D::createWithData(const uint8_t* pixels, PixelFormat format, int width, int height) {
    return createWith([&](Texture2D* t) { return t->initWithData(pixels, format, width, height); });
}

Texture2D* Texture2D::createRenderTarget(int width, int height) {
    return createWith([&](Texture2D* t) { return t->initAsRenderTarget(width, height); });
}

// The handles go first, while the renderer is still known. After detachFromRenderer both steps do
// nothing.
Texture2D::~Texture2D() {
    releaseBackendObjects();
    if (m_renderer) m_renderer->unregisterTexture(this);
}

// Registers with the renderer only once, however often the texture is initialised again.
bool Texture2D::attach() {
    if (m_renderer) return true;
    m_renderer = Director::getInstance()->getRenderer();
    if (!m_renderer) {
        reportProblem("texture created without a renderer");
        return false;
    }
    m_renderer->registerTexture(this);
    return true;
}

void Texture2D::releaseBackendObjects() {
    if (!m_renderer) return;
    RenderBackend* backend = m_renderer->getBackend();
    // The render target was built on the texture, so it goes before it.
    if (m_targetId) backend->deleteRenderTarget(m_targetId);
    if (m_textureId) backend->deleteTexture(m_textureId);
    // Zeroed handles make a second call harmless and leave 0 behind if the next upload fails.
    m_targetId = 0;
    m_textureId = 0;
}

// Reads size, format and render-target flag from the members, so they must be set first. It
// overwrites the handles, so old ones must already be released or forgotten.
bool Texture2D::upload(const uint8_t* pixels) {
    RenderBackend* backend = m_renderer->getBackend();
    m_textureId = backend->createTexture(m_width, m_height, m_format, pixels);
    if (!m_textureId) {
        reportProblem("texture of " + std::to_string(m_width) + " x " + std::to_string(m_height) +
                      " cannot be created");
        return false;
    }
    // A new backend texture knows nothing of an earlier setSmoothFilter, so the stored choice is
    // applied on every upload.
    backend->setTextureFilter(m_textureId, m_smooth);
    if (m_renderTarget) {
        m_targetId = backend->createRenderTarget(m_textureId, m_width, m_height);
        if (!m_targetId) {
            reportProblem("render target of " + std::to_string(m_width) + " x " + std::to_string(m_height) +
                          " cannot be created");
            // The texture handle stays set here; the destructor or the next init frees it.
            return false;
        }
    }
    return true;
}

bool Texture2D::initWithFile(const std::string& path) {
    const std::string fullPath = FileUtils::getInstance()->fullPath(path);
    Image image;
    // Decoding comes before releaseBackendObjects, so a failed load leaves the texture's earlier
    // content in place.
    if (!image.initWithFile(fullPath.empty() ? path : fullPath) || !attach()) return false;
    releaseBackendObjects();
    m_width = image.getWidth();
    m_height = image.getHeight();
    m_format = PixelFormat::RGBA8888;
    m_renderTarget = false;
    m_filePath = fullPath;
    m_pixels.clear();
    m_opaqueTexels = OpaqueTexels(image.getData().data(), m_format, m_width, m_height);
    return upload(image.getData().data());
}

bool Texture2D::initWithData(const uint8_t* pixels, PixelFormat format, int width, int height) {
    if (!pixels || width <= 0 || height <= 0 || !attach()) return false;
    releaseBackendObjects();
    m_width = width;
    m_height = height;
    m_format = format;
    m_renderTarget = false;
    m_filePath.clear();
    // The casts make the product size_t, so a large picture does not overflow int. A 2 × 3
    // RGBA8888 picture copies 24 bytes.
    m_pixels.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * bytesPerPixel(format));
    m_opaqueTexels = OpaqueTexels(m_pixels.data(), format, width, height);
    return upload(m_pixels.data());
}

bool Texture2D::initAsRenderTarget(int width, int height) {
    if (width <= 0 || height <= 0 || !attach()) return false;
    releaseBackendObjects();
    m_width = width;
    m_height = height;
    m_format = PixelFormat::RGBA8888;
    m_renderTarget = true;
    m_filePath.clear();
    m_pixels.clear();
    m_opaqueTexels = OpaqueTexels();
    return upload(nullptr);
}

void Texture2D::setSmoothFilter(bool smooth) {
    m_smooth = smooth;
    if (m_renderer && m_textureId) m_renderer->getBackend()->setTextureFilter(m_textureId, smooth);
}

void Texture2D::recreateOnBackend() {
    // The old handles died with the context: forget them without deleting.
    m_textureId = 0;
    // Zero also matters if the file no longer loads: a later release then has no dead handle to
    // delete.
    m_targetId = 0;
    if (!m_filePath.empty()) {
        Image image;
        if (image.initWithFile(m_filePath)) {
            m_width = image.getWidth();
            m_height = image.getHeight();
            m_opaqueTexels = OpaqueTexels(image.getData().data(), m_format, m_width, m_height);
            upload(image.getData().data());
        }
    } else if (!m_pixels.empty()) {
        upload(m_pixels.data());
    } else if (m_renderTarget) {
        upload(nullptr);
    }
}

// Leaves the handles undeleted; a later init can attach to a new renderer.
void Texture2D::detachFromRenderer() {
    m_renderer = nullptr;
    m_textureId = 0;
    m_targetId = 0;
}

}  // namespace engine
