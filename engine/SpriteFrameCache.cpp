/*
 * Loads sprite frames from atlas lists and keeps them by name, holding one reference to each.
 * addAtlas() parses the list, settles which texture page it uses, loads that page and registers
 * the frames one by one. Each entry carries the generation in which it was last added or listed by
 * an atlas; together with the reference count this decides what the removal functions drop. A
 * failed atlas sets a flag that silences reports of missing frames until removeAllSpriteFrames()
 * clears it.
 */
#include "engine/SpriteFrameCache.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/Diagnostics.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/Value.h"

namespace engine {

namespace {

// The numbers of a brace-and-comma text such as "{{1,2},{3,4}}"; false unless it holds exactly `count`,
// all finite.
bool parseNumbers(const std::string& text, size_t count, float* out) {
    // `out` is filled as numbers are read, so after a false result it may hold some of them and
    // must not be used.
    size_t found = 0;
    const char* p = text.c_str();
    while (*p) {
        // Separators are skipped wherever they stand and nesting is not checked: "1 2,{3}4" reads
        // as four numbers.
        if (*p == '{' || *p == '}' || *p == ',' || *p == ' ') {
            ++p;
            continue;
        }
        char* end = nullptr;
        const float v = std::strtof(p, &end);
        // Rejects text that is not a number, a number beyond `count` before it could be written
        // past `out`, and the infinities and NaNs that strtof accepts.
        if (end == p || found == count || !std::isfinite(v)) return false;
        out[found++] = v;
        p = end;
    }
    return found == count;
}

// Prefers a page lying beside its list: for a list at "art/ui/a.plist" the page "a.png" becomes
// "art/ui/a.png" if that file exists. Otherwise the name is returned unchanged for the texture
// cache to resolve.
std::string pagePath(const std::string& plist, const std::string& page) {
    const std::string listPath = FileUtils::getInstance()->fullPath(plist);
    const size_t slash = listPath.find_last_of('/');
    if (slash != std::string::npos && !FileUtils::isAbsolutePath(page)) {
        const std::string beside = listPath.substr(0, slash + 1) + page;
        if (FileUtils::getInstance()->fileExists(beside)) return beside;
    }
    return page;
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    // Created on first use and not destroyed at exit, so it stays usable from the destructors of
    // other static objects.
    static SpriteFrameCache* instance = new SpriteFrameCache();
    return instance;
}

bool SpriteFrameCache::addAtlas(const std::string& plist) {
    return addAtlas(plist, std::string());
}

// Returns false so that addAtlas can fail in one statement. An empty message means the cause has
// been reported elsewhere; the flag is set either way.
bool SpriteFrameCache::failAtlas(const std::string& message) {
    if (!message.empty()) reportProblemOnce(message);
    m_atlasFailed = true;
    return false;
}

bool SpriteFrameCache::addAtlas(const std::string& plist, const std::string& textureFile) {
    FileUtils* files = FileUtils::getInstance();
    const std::string listPath = files->fullPath(plist);
    if (listPath.empty()) return failAtlas("atlas '" + plist + "' not found");
    const Data listData = files->readData(listPath);
    bool parsed = false;
    std::string error;
    const ValueMap root = FileUtils::parseValueMap(reinterpret_cast<const char*>(listData.getBytes()),
                                                   listData.getSize(), &parsed, &error);
    if (!parsed) return failAtlas("atlas '" + plist + "' cannot be read: " + error);
    auto framesIt = root.find("frames");
    if (framesIt == root.end() || framesIt->second.getType() != Value::Type::Map) {
        return failAtlas("atlas '" + plist + "' has no frames");
    }
    // A texture given by the caller takes precedence over the list's metadata and is used as it
    // stands, without the search beside the list.
    std::string page = textureFile;
    if (page.empty()) {
        auto metaIt = root.find("metadata");
        if (metaIt != root.end()) {
            const ValueMap& meta = metaIt->second.asValueMap();
            auto nameIt = meta.find("textureFileName");
            if (nameIt != meta.end()) page = nameIt->second.asString();
        }
        if (page.empty()) return failAtlas("atlas '" + plist + "' names no texture");
        page = pagePath(plist, page);
    }
    TextureCache* textures = Director::getInstance()->getTextureCache();
    if (!textures) return failAtlas("atlas '" + plist + "': no texture cache for its page '" + page + "'");
    // A page that cannot be loaded has been reported by the texture's loader.
    Texture2D* texture = textures->addImage(page);
    if (!texture) return failAtlas(std::string());

    for (const auto& entry : framesIt->second.asValueMap()) {
        if (auto cached = m_frames.find(entry.first); cached != m_frames.end()) {
            // A name already cached keeps its frame, even if this atlas describes it differently.
            // Renewing its generation protects it from a later removeUnusedFramesBefore().
            cached->second.generation = m_generation;
            continue;
        }
        const ValueMap& fields = entry.second.asValueMap();
        const auto text = [&](const char* key) {
            auto it = fields.find(key);
            return it == fields.end() ? std::string() : it->second.asString();
        };
        float rect[4];
        float offset[2] = {0, 0};
        float source[2];
        const std::string offsetText = text("offset");
        const std::string sourceText = text("sourceSize");
        // An absent offset means (0, 0), but a malformed one rejects the frame, as does a bad or
        // negative rectangle. Only that frame is skipped; the rest of the atlas still loads.
        if (!parseNumbers(text("rect"), 4, rect) || (!offsetText.empty() && !parseNumbers(offsetText, 2, offset)) ||
            rect[2] < 0 || rect[3] < 0) {
            reportProblemOnce("atlas '" + plist + "': frame '" + entry.first + "' cannot be read");
            continue;
        }
        // Without a readable source size the frame counts as untrimmed: the rectangle
        // "{{2,4},{30,20}}" gives an original size of 30 × 20.
        if (sourceText.empty() || !parseNumbers(sourceText, 2, source)) {
            source[0] = rect[2];
            source[1] = rect[3];
        }
        auto rotatedIt = fields.find("rotated");
        const bool rotated = rotatedIt != fields.end() && rotatedIt->second.asBool();
        addSpriteFrame(SpriteFrame::create(texture, Rect(rect[0], rect[1], rect[2], rect[3]), rotated,
                                           Vec2(offset[0], offset[1]), Size(source[0], source[1])),
                       entry.first);
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    // The first frame under a name wins; later ones are ignored without taking a reference.
    if (!frame || m_frames.count(name)) return;
    frame->retain();
    m_frames[name] = Entry{frame, m_generation};
    // Should the name go missing again later, it is reported anew.
    m_reportedMissing.erase(name);
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) {
    auto it = m_frames.find(name);
    // The caller gets no reference of its own and has to retain the frame to keep it past a
    // removal.
    if (it != m_frames.end()) return it->second.frame;
    // The insertion succeeds only the first time, which limits the report to one for each name.
    // While the atlas flag is set the name is not even recorded, so it can still be reported once
    // the flag is cleared.
    if (!m_atlasFailed && m_reportedMissing.insert(name).second) reportProblem("sprite frame '" + name + "' not found");
    return nullptr;
}

void SpriteFrameCache::removeUnusedFrames() {
    // A limit above the current generation lets every entry pass the age test, leaving the
    // reference count to decide.
    removeUnusedFramesBefore(m_generation + 1);
}

unsigned SpriteFrameCache::openGeneration() {
    // Entries added or listed again from now on carry the returned number. If it is 4,
    // removeUnusedFramesBefore(4) later drops unused frames from generation 3 and earlier and
    // keeps those loaded since.
    return ++m_generation;
}

void SpriteFrameCache::removeUnusedFramesBefore(unsigned generation) {
    for (auto it = m_frames.begin(); it != m_frames.end();) {
        // A count of 1 means that the cache holds the only reference.
        if (it->second.frame->getReferenceCount() == 1 && it->second.generation < generation) {
            it->second.frame->release();
            it = m_frames.erase(it);
        } else {
            ++it;
        }
    }
}

void SpriteFrameCache::removeAllSpriteFrames() {
    // Frames still retained elsewhere survive this, but can no longer be found by name.
    for (auto& entry : m_frames) entry.second.frame->release();
    m_frames.clear();
    m_reportedMissing.clear();
    m_atlasFailed = false;
}

}  // namespace engine
