/*
 * Shows the atlases of a content folder as scenes, one atlas to a page. The atlas names are
 * collected once by load, and show picks one by page number, builds a scene for it and hands that
 * to the director. Input listeners on the scene lead back into next, which calls show again, so
 * paging continues from the stored page index. The scenes hold a pointer to the gallery, which
 * therefore has to outlive them.
 */
#include "desktop/ContentGallery.h"

#include <dirent.h>

#include <algorithm>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/FileUtils.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Value.h"

namespace desktop {

namespace {

constexpr float kCell = 128;

std::vector<std::string> atlasNames(const std::string& dir) {
    std::vector<std::string> names;
    if (DIR* d = ::opendir(dir.c_str())) {
        while (dirent* e = ::readdir(d)) {
            const std::string name = e->d_name;
            // The length test keeps a file named just ".plist" out and makes the subtraction
            // valid.
            if (name.size() > 6 && name.compare(name.size() - 6, 6, ".plist") == 0 && name != "config_app.plist")
                names.push_back(name);
        }
        ::closedir(d);
    }
    // readdir gives no particular order; sorting keeps page numbers the same from run to run.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

bool ContentGallery::load(const std::string& contentDir) {
    m_atlases = atlasNames(contentDir);
    m_page = 0;
    return !m_atlases.empty();
}

void ContentGallery::show(size_t page) {
    if (m_atlases.empty()) return;
    // The modulo does the wrapping for next and previous. With 5 atlases, previous on page 0 asks
    // for 0 + 5 - 1 = 4, and next on page 4 asks for 5, which becomes 0.
    m_page = page % m_atlases.size();
    engine::Scene* scene = makePage(m_atlases[m_page]);
    engine::Director* director = engine::Director::getInstance();
    if (director->getRunningScene()) director->replaceScene(scene);
    else director->runWithScene(scene);
}

engine::Scene* ContentGallery::makePage(const std::string& atlas) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create(engine::Color4B(40, 44, 52, 255)));
    m_framesShown = 0;
    const engine::ValueMap plist = engine::FileUtils::getInstance()->readValueMap(atlas);
    const auto framesIt = plist.find("frames");
    if (framesIt != plist.end() && engine::SpriteFrameCache::getInstance()->addAtlas(atlas)) {
        std::vector<std::string> frames;
        for (const auto& entry : framesIt->second.asValueMap()) frames.push_back(entry.first);
        std::sort(frames.begin(), frames.end());
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        // A width of 540 gives 4 columns. At least one is kept for narrow windows, since the count
        // is a divisor below.
        const int columns = std::max(1, static_cast<int>(win.width / kCell));
        for (const std::string& name : frames) {
            engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name);
            if (!sprite) continue;
            // The cell index counts sprites placed so far, so a frame without a sprite leaves no
            // gap in the grid.
            const int i = static_cast<int>(m_framesShown);
            const engine::Size s = sprite->getContentSize();
            // Large frames shrink to 120 units, leaving a margin in the cell: 240x60 gets scale
            // 0.5. Small ones keep their size, and the inner maximum prevents division by zero.
            sprite->setScale(std::min(1.0f, (kCell - 8) / std::max(1.0f, std::max(s.width, s.height))));
            sprite->setPosition(kCell * static_cast<float>(i % columns) + kCell / 2,
                                win.height - kCell * static_cast<float>(i / columns) - kCell / 2);
            scene->addChild(sprite);
            ++m_framesShown;
        }
    }
    auto* touch = engine::EventListenerTouchOneByOne::create();
    touch->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    touch->onTouchEnded = [this](engine::Touch*, engine::Event*) { next(); };
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::EventKeyboard::KeyCode code, engine::Event*) {
        if (code == engine::EventKeyboard::KeyCode::Back && m_onBack) m_onBack();
    };
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithSceneGraphPriority(touch, scene);
    dispatcher->addEventListenerWithSceneGraphPriority(keys, scene);
    return scene;
}

}  // namespace desktop
