#pragma once
#include <functional>

class CxScene;

// The scenes one screen opens of another. The title, the game and the ending do not know each
// other: each asks the router for the scene to go to, and the application fills the router at
// start-up with the makers the screens' own code provides. A maker the router was not given makes
// nothing. One program-wide instance, m_thisGlobal.
class CxSceneRouter {
public:
    // The page a new title scene shows first.
    enum class TitlePage {
        kMenu,    // the title menu: after the splash
        kSelect,  // the stage select of the world of the last stage played: after a tour game, the ending
        kWorld,   // the world select: after a Dura game
    };

    struct Makers {
        // A new title scene showing `page`.
        std::function<CxScene*(TitlePage page)> title;
        // A new game scene started on the stage of play-order index `stage` in the game kind the
        // progress model has started, with the how-to page the stage calls for first.
        std::function<CxScene*(unsigned stage)> play;
        // A new ending scene of the game kind `kind` (CxGameEntity::kGameKind…).
        std::function<CxScene*(int kind)> ending;
    };

    static CxSceneRouter m_thisGlobal;

    virtual ~CxSceneRouter() = default;

    // Replaces every maker.
    void setMakers(const Makers& makers);

    // Each is null when the router holds no such maker or the maker fails; the scene comes back
    // under the engine's reference counting.
    CxScene* makeTitle(TitlePage page) const;
    CxScene* makePlay(unsigned stage) const;
    CxScene* makeEnding(int kind) const;

private:
    Makers m_makers;
};
