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

    // Scene changes. A new scene opens a generation before it loads its atlases: every frame that an
    // atlas brings from then on, new or already cached, belongs to that generation. When the old scene
    // has gone, removeUnusedFramesBefore(generation) drops the frames that only the cache holds and
    // that belong to an older generation, so the old scene keeps every frame it may still ask for
    // while it fades out, and the new one keeps the frames it loaded but does not show yet.
    unsigned openGeneration();
    void removeUnusedFramesBefore(unsigned generation);

    // Drops every frame and forgets which names and atlases were missing.
    void removeAllSpriteFrames();
    size_t getSpriteFrameCount() const { return m_frames.size(); }

private:
    SpriteFrameCache() = default;
    // Notes that an atlas failed and reports `message` (none when empty); gives false.
    bool failAtlas(const std::string& message);

    struct Entry {
        SpriteFrame* frame;   // retained
        unsigned generation;  // the last generation whose atlases brought it
    };
    std::unordered_map<std::string, Entry> m_frames;
    unsigned m_generation = 0;
    std::unordered_set<std::string> m_reportedMissing;
    bool m_atlasFailed = false;
};

}  // namespace engine
