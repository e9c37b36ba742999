#pragma once
#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace engine {

class SpriteFrame;

// Named sprite frames from atlases. An atlas is a property list whose root dictionary holds
//   "frames":   name → { "rect": "{{x,y},{w,h}}" (pixels, origin top-left of the page),
//                        "offset": "{x,y}", "rotated": bool, "sourceSize": "{w,h}" }
//   "metadata": { "textureFileName": "page.png", "size": "{W,H}" }
// The page goes through the director's texture cache. Its file name is looked up next to the
// property list first, then through the search paths.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    // Adds the frames of an atlas; `textureFile`, when given, replaces the metadata's page name.
    // Idempotent: frames already in the cache stay as they are (the same objects), and loading again
    // after removeUnusedFrames restores the dropped ones. False when the property list or its page
    // cannot be loaded (reported once for each file); entries that cannot be read are reported and
    // skipped.
    bool addAtlas(const std::string& plist);
    bool addAtlas(const std::string& plist, const std::string& textureFile);
    // Adds a frame under `name` unless the name is taken.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    // Null when missing; a missing name is reported once. Once an atlas has failed to load, missing
    // names are no longer reported: they may be that atlas's frames, which its report stands for.
    SpriteFrame* getSpriteFrameByName(const std::string& name);

    // Drops frames that only the cache holds (sprites and animations retain theirs).
    void removeUnusedFrames();
    // Drops every frame and forgets which names and atlases were missing.
    void removeAllSpriteFrames();
    size_t getSpriteFrameCount() const { return m_frames.size(); }

private:
    SpriteFrameCache() = default;
    // Notes that an atlas failed and reports `message` (none when empty); gives false.
    bool failAtlas(const std::string& message);

    std::unordered_map<std::string, SpriteFrame*> m_frames;  // retained
    std::unordered_set<std::string> m_reportedMissing;
    bool m_atlasFailed = false;
};

}  // namespace engine
