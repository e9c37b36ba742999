#pragma once
#include "engine/Scene.h"

namespace engine {

class LayerColor;

// A scene that runs while the director switches from the running scene (the out scene) to a new one
// (the in scene). The in scene enters when the transition starts, so its actions and updates run
// meanwhile; the out scene keeps running until the end. At the end the director makes the in scene
// the running scene and gives it onEnterTransitionDidFinish; the out scene gets onExit and is
// released. Both scenes are drawn by the transition, not as its children.
class TransitionScene : public Scene {
public:
    ~TransitionScene() override;

    Scene* getInScene() const { return m_inScene; }
    Scene* getOutScene() const { return m_outScene; }
    float getDuration() const { return m_duration; }

    void onEnter() override;
    // Exits and releases the out scene (and the in scene if the transition never finished).
    void onExit() override;
    void update(float dt) override;
    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

    // Director side: the scene being left, taken when the transition becomes the running scene.
    void setOutScene(Scene* scene);
    // True once the duration has passed; the director then ends the transition at its scene-switch step.
    bool isFinished() const { return m_finished; }
    // Director side: ends the transition now, handing its (retained) in scene to the caller.
    Scene* takeInScene();

protected:
    TransitionScene() = default;
    bool initWithDuration(float duration, Scene* scene);
    // Progress of the transition, 0 at its start and 1 at its end.
    virtual void onProgress(float progress) = 0;
    // Draws the two scenes at the current progress; by default the out scene, then the in scene.
    virtual void drawScenes(Renderer* renderer, const Mat4& transform, uint32_t flags);
    static void visitScene(Scene* scene, Renderer* renderer, const Mat4& transform, uint32_t flags);
    float getProgress() const { return m_progress; }

private:
    Scene* m_inScene = nullptr;
    Scene* m_outScene = nullptr;
    float m_duration = 0;
    double m_elapsed = 0;
    float m_progress = 0;
    bool m_finished = false;
};

// The out scene fades to black over the first half, then the in scene fades in from black.
class TransitionFade : public TransitionScene {
public:
    // Null when `scene` is null.
    static TransitionFade* create(float duration, Scene* scene);
    ~TransitionFade() override;

protected:
    void onProgress(float progress) override;
    void drawScenes(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

private:
    TransitionFade() = default;
    bool initFade(float duration, Scene* scene);

    LayerColor* m_cover = nullptr;
};

// The in scene slides in from the right (x = window width → 0) over the still out scene.
class TransitionSlideInFromRight : public TransitionScene {
public:
    // Null when `scene` is null.
    static TransitionSlideInFromRight* create(float duration, Scene* scene);

protected:
    void onProgress(float progress) override;

private:
    TransitionSlideInFromRight() = default;
};

}  // namespace engine
