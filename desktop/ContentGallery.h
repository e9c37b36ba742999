#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace desktop {

// The default scene until the game's scenes exist: the content pack's atlases, one page each, every
// frame of the page's atlas laid out in cells. A tap turns to the next page; the host turns pages
// with the arrow keys; the back key calls `onBack`.
class ContentGallery {
public:
    // False when the pack at `contentDir` has no atlases.
    bool load(const std::string& contentDir);
    size_t getPageCount() const { return m_atlases.size(); }
    size_t getPage() const { return m_page; }
    const std::string& getAtlas() const { return m_atlases[m_page]; }

    void setBackHandler(std::function<void()> onBack) { m_onBack = std::move(onBack); }
    // Runs or replaces the director's scene with page `page` (wrapping around).
    void show(size_t page);
    void next() { show(m_page + 1); }
    void previous() { show(m_page + m_atlases.size() - 1); }
    // Frames on the page shown last.
    size_t getFramesShown() const { return m_framesShown; }

private:
    engine::Scene* makePage(const std::string& atlas);

    std::vector<std::string> m_atlases;
    size_t m_page = 0;
    size_t m_framesShown = 0;
    std::function<void()> m_onBack;
};

}  // namespace desktop
