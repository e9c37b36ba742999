/*
 * Runs the same bytes through two readers: first the property-list parser in memory, then, if that
 * succeeds, the sprite-frame cache by way of a scratch file. The parsed tree supplies the frame
 * names to look up in the cache, and each frame found has its numbers checked. The cache and the
 * autorelease pool outlive a call, so both are emptied before the atlas path returns.
 */
#include <cmath>

#include "engine/FileUtils.h"
#include "engine/HeadlessHost.h"
#include "engine/Ref.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Value.h"
#include "fuzz/inputs/FuzzInputs.h"
#include "fuzz/inputs/InputFiles.h"

namespace fuzzinput {

namespace {

// A 2 × 2 RGBA PNG: the page every atlas input is drawn from.
const uint8_t kPagePng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
    0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x72, 0xb6, 0x0d, 0x24, 0x00, 0x00, 0x00, 0x11, 0x49,
    0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xdf, 0xe0, 0xf0, 0x1f, 0x84, 0x19, 0x60, 0x0c, 0x00, 0x63, 0x4a, 0x0a,
    0xf9, 0xb0, 0xa4, 0x4e, 0x31, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// Finiteness comes first because NaN would slip through the comparison with zero below it.
std::string checkFrame(const engine::SpriteFrame& frame, const std::string& name) {
    const engine::Rect& r = frame.getRect();
    const engine::Size& source = frame.getOriginalSize();
    const float numbers[] = {r.origin.x,          r.origin.y,          r.size.width, r.size.height,
                             frame.getOffset().x, frame.getOffset().y, source.width, source.height};
    for (float v : numbers) {
        if (!std::isfinite(v)) return "frame '" + name + "' was taken with a number that is not finite";
    }
    if (r.size.width < 0 || r.size.height < 0) return "frame '" + name + "' was taken with a negative size";
    return {};
}

}  // namespace

std::string checkPlist(const uint8_t* data, size_t size) {
    // The engine's services (director, texture cache) for the atlas, once. No diagnostic handler is
    // installed, so reports go nowhere and none is remembered.
    static const std::string page = [] {
        // Held by a static pointer and never deleted, so the services last for all later inputs in
        // the process.
        static engine::HeadlessHost* host = new engine::HeadlessHost();
        (void)host;
        return writeInput("page.png", kPagePng, sizeof kPagePng);
    }();

    bool ok = false;
    std::string error;
    const engine::ValueMap root =
        engine::FileUtils::parseValueMap(reinterpret_cast<const char*>(data), size, &ok, &error);
    if (!ok) {
        // A refusal has to give both an empty map and a reason; half-read values count as a
        // problem.
        if (!root.empty()) return "a property list that failed to parse gave values";
        if (error.empty()) return "a property list failed to parse without saying why";
        return {};
    }

    // The same bytes as an atlas file: once with its own page name, once with the known page.
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    const std::string atlas = writeInput("input.plist", data, size);
    // The result is ignored: the page named by the input may well not exist, and this call only
    // has to return.
    cache->addAtlas(atlas);
    // Without this, frames from the first load could be mistaken for frames of the second.
    cache->removeAllSpriteFrames();
    const bool added = cache->addAtlas(atlas, page);
    std::string problem;
    auto frames = root.find("frames");
    // A property list need not be an atlas, so one that was not added or has no "frames" entry
    // passes.
    if (added && frames != root.end()) {
        for (const auto& entry : frames->second.asValueMap()) {
            const engine::SpriteFrame* frame = cache->getSpriteFrameByName(entry.first);
            // The cache may leave out an entry it cannot use; only frames it took are checked, and
            // the first problem ends the loop.
            if (frame) problem = checkFrame(*frame, entry.first);
            if (!problem.empty()) break;
        }
    }
    // Leaves the shared cache empty for the next input, also when a problem was found.
    cache->removeAllSpriteFrames();
    // Releases the autoreleased objects of this input, which would otherwise pile up from one call
    // to the next.
    engine::AutoreleasePool::getInstance()->drain();
    return problem;
}

}  // namespace fuzzinput
