#pragma once
#include <map>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

// Follows the scene changes and checks that each one leaves nothing behind. When a new scene has
// become the running one (its transition over, the old scene gone), the nodes alive outside its
// tree and the bodies in its physics worlds must come back to what they were the first time the
// same kind of scene was entered (the same page kind, the same stage with or without its how-to).
class SoakSceneCheck {
public:
    // Call after every frame with the running scene. True when a scene change ended in this frame;
    // what it left behind is then checked.
    bool afterFrame(engine::Scene* running, std::vector<std::string>& violations);
    // Call once the run is over: a game that never got past its splash, or past its title into a
    // stage, is stuck, however clean each frame was.
    void atEnd(std::vector<std::string>& violations) const;
    // The kind of the scene the last change entered ("title", "stage 12", ...).
    const std::string& current() const { return m_current; }
    bool isStage() const { return m_isStage; }

private:
    struct Counts {
        size_t detached;  // live nodes not in the running scene's tree
        size_t bodies;
    };
    static std::string kindOf(engine::Scene* scene, bool& isStage);

    std::map<std::string, Counts> m_baselines;
    engine::Scene* m_last = nullptr;
    bool m_inTransition = false;
    std::string m_current;
    bool m_isStage = false;
    bool m_enteredTitle = false;
    bool m_enteredStage = false;
};
