#include "engine/SpriteFrameCache.h"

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

// The numbers of a brace-and-comma text such as "{{1,2},{3,4}}"; false unless it holds exactly `count`.
bool parseNumbers(const std::string& text, size_t count, float* out) {
    size_t found = 0;
    const char* p = text.c_str();
    while (*p) {
        if (*p == '{' || *p == '}' || *p == ',' || *p == ' ') {
            ++p;
            continue;
        }
        char* end = nullptr;
        const float v = std::strtof(p, &end);
        if (end == p || found == count) return false;
        out[found++] = v;
        p = end;
    }
    return found == count;
}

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
    static SpriteFrameCache* instance = new SpriteFrameCache();
    return instance;
}

bool SpriteFrameCache::addAtlas(const std::string& plist) {
    return addAtlas(plist, std::string());
}

bool SpriteFrameCache::addAtlas(const std::string& plist, const std::string& textureFile) {
    const ValueMap root = FileUtils::getInstance()->readValueMap(plist);
    auto framesIt = root.find("frames");
    if (framesIt == root.end() || framesIt->second.getType() != Value::Type::Map) {
        reportProblem("atlas '" + plist + "' has no frames");
        return false;
    }
    std::string page = textureFile;
    if (page.empty()) {
        auto metaIt = root.find("metadata");
        if (metaIt != root.end()) {
            const ValueMap& meta = metaIt->second.asValueMap();
            auto nameIt = meta.find("textureFileName");
            if (nameIt != meta.end()) page = nameIt->second.asString();
        }
        if (page.empty()) {
            reportProblem("atlas '" + plist + "' names no texture");
            return false;
        }
        page = pagePath(plist, page);
    }
    TextureCache* textures = Director::getInstance()->getTextureCache();
    Texture2D* texture = textures ? textures->addImage(page) : nullptr;
    if (!texture) {
        reportProblem("atlas '" + plist + "': texture '" + page + "' cannot be loaded");
        return false;
    }

    for (const auto& entry : framesIt->second.asValueMap()) {
        if (m_frames.count(entry.first)) continue;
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
        if (!parseNumbers(text("rect"), 4, rect) || (!offsetText.empty() && !parseNumbers(offsetText, 2, offset)) ||
            rect[2] < 0 || rect[3] < 0) {
            reportProblem("atlas '" + plist + "': frame '" + entry.first + "' cannot be read");
            continue;
        }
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
    if (!frame || m_frames.count(name)) return;
    frame->retain();
    m_frames[name] = frame;
    m_reportedMissing.erase(name);
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) {
    auto it = m_frames.find(name);
    if (it != m_frames.end()) return it->second;
    if (m_reportedMissing.insert(name).second) reportProblem("sprite frame '" + name + "' not found");
    return nullptr;
}

void SpriteFrameCache::removeUnusedFrames() {
    for (auto it = m_frames.begin(); it != m_frames.end();) {
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = m_frames.erase(it);
        } else {
            ++it;
        }
    }
}

void SpriteFrameCache::removeAllSpriteFrames() {
    for (auto& entry : m_frames) entry.second->release();
    m_frames.clear();
    m_reportedMissing.clear();
}

}  // namespace engine
