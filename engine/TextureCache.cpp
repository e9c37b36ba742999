/*
 * Keeps one retained texture per resolved path, so different spellings that resolve alike share
 * it. Failed loads are not stored and are tried again on the next request.
 */
#include "engine/TextureCache.h"

#include "engine/FileUtils.h"
#include "engine/Texture2D.h"

namespace engine {

TextureCache::~TextureCache() {
    removeAllTextures();
}

Texture2D* TextureCache::addImage(const std::string& file) {
    const std::string fullPath = FileUtils::getInstance()->fullPath(file);
    auto it = m_textures.find(fullPath);
    if (it != m_textures.end()) return it->second;
    Texture2D* texture = Texture2D::createWithFile(file);
    if (!texture) return nullptr;
    // The cache's own reference, given back by either removal method.
    texture->retain();
    m_textures[fullPath] = texture;
    return texture;
}

void TextureCache::removeUnusedTextures() {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            // erase returns the next valid iterator, so this branch must not advance it again.
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAllTextures() {
    for (auto& entry : m_textures) entry.second->release();
    m_textures.clear();
}

}  // namespace engine
