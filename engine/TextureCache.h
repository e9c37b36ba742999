#pragma once
#include <cstddef>
#include <string>
#include <unordered_map>

namespace engine {

class Texture2D;

// File textures shared by path. The Director owns one (`new TextureCache()`, created after the
// renderer; deleted before the renderer, after the sprite frame cache has been emptied).
class TextureCache {
public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of a PNG file, loaded on first request and cached by its resolved path; null when the
    // file is missing or is not a valid PNG (reported). A name asked for before, with the search paths
    // unchanged, is not looked up on disk again.
    Texture2D* addImage(const std::string& file);
    // Drops the textures that only the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();
    size_t getTextureCount() const { return m_textures.size(); }

private:
    // Where a name as asked for resolved, while the search paths stayed as they were.
    struct Resolved {
        unsigned searchPathsVersion;
        std::string fullPath;
    };

    std::unordered_map<std::string, Texture2D*> m_textures;  // retained, by resolved path
    std::unordered_map<std::string, Resolved> m_resolved;    // by the name as asked for
};

}  // namespace engine
