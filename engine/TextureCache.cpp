/*
 * Shares one retained texture per resolved path, and remembers how requested names resolved so
 * that repeated requests skip the path lookup.
 */
#include "engine/TextureCache.h"

#include "engine/FileUtils.h"
#include "engine/Texture2D.h"

namespace engine {

TextureCache::~TextureCache() {
    removeAllTextures();
}

Texture2D* TextureCache::addImage(const std::string& file) {
    FileUtils* files = FileUtils::getInstance();
    const unsigned version = files->getSearchPathsVersion();
    auto resolved = m_resolved.find(file);
    // An entry can outlive its texture after removeUnusedTextures; the request then falls through
    // to the full lookup and loads again.
    if (resolved != m_resolved.end() && resolved->second.searchPathsVersion == version) {
        auto it = m_textures.find(resolved->second.fullPath);
        if (it != m_textures.end()) return it->second;
    }
    const std::string fullPath = files->fullPath(file);
    auto it = m_textures.find(fullPath);
    Texture2D* texture = it != m_textures.end() ? it->second : Texture2D::createWithFile(file);
    if (!texture) return nullptr;
    // Two names that resolve to one file share its texture, retained once.
    if (it == m_textures.end()) {
        texture->retain();
        m_textures[fullPath] = texture;
    }
    // Recorded only on success, so a failed name is tried afresh next time.
    m_resolved[file] = Resolved{version, fullPath};
    return texture;
}

void TextureCache::removeUnusedTextures() {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        // A count of 1 is the cache's own retain.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAllTextures() {
    for (auto& entry : m_textures) entry.second->release();
    m_textures.clear();
    m_resolved.clear();
}

}  // namespace engine
