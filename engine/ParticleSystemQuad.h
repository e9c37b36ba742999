#pragma once
#include <vector>

#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/RenderTypes.h"

namespace engine {

class Texture2D;

// A particle emitter built in code, drawn as one textured quad per particle (sized, rotated by its
// spin, coloured). Emission, ageing and motion follow the rules below; every random value is
// base + variance × r with r in [-1, 1] from the engine's generator (engine/Random.h), never the
// C library's.
//
// Position type: particles keep the world position they were emitted at; moving the emitter (or its
// parents) afterwards moves only new particles. Particle colours are used as set; the node's colour and
// opacity do not tint them.
//
// Defaults for properties a system does not set: zero for every number, vector and variance, gravity
// mode, normal (non-additive) blending, no texture (plain coloured quads), endless duration, emission
// rate 0, no auto-remove. Start and end colours default to zero (transparent black) like every other
// value. A new system is active.
class ParticleSystemQuad : public Node {
public:
    enum class Mode { Gravity, Radius };
    // Duration of a system that never stops emitting.
    static constexpr float DURATION_INFINITY = -1;
    // End size or end radius equal to the start value.
    static constexpr float START_SIZE_EQUAL_TO_END_SIZE = -1;
    static constexpr float START_RADIUS_EQUAL_TO_END_RADIUS = -1;

    struct Particle {
        Vec2 origin;  // world position of the emitter at emission
        Vec2 offset;  // from origin: the particle's world position is origin + offset
        Color4F color;
        Color4F deltaColor;  // per second
        float size = 0;
        float deltaSize = 0;
        float rotation = 0;  // degrees, clockwise
        float deltaRotation = 0;
        float timeToLive = 0;
        // Gravity mode
        Vec2 direction;  // velocity
        float radialAccel = 0;
        float tangentialAccel = 0;
        // Radius mode
        float angle = 0;             // radians
        float radiansPerSecond = 0;
        float radius = 0;
        float deltaRadius = 0;

        Vec2 worldPosition() const { return origin + offset; }
    };

    static ParticleSystemQuad* createWithTotalParticles(int totalParticles);
    ParticleSystemQuad() = default;
    ~ParticleSystemQuad() override;
    bool initWithTotalParticles(int totalParticles);

    // Capacity: at most this many particles are alive at once. Shrinking drops those beyond it.
    void setTotalParticles(int totalParticles);
    int getTotalParticles() const { return m_totalParticles; }
    size_t getParticleCount() const { return m_particles.size(); }
    const std::vector<Particle>& getParticles() const { return m_particles; }

    void setEmitterMode(Mode mode) { m_mode = mode; }
    Mode getEmitterMode() const { return m_mode; }
    // Additive: (SrcAlpha, One); otherwise the normal non-premultiplied blend.
    void setBlendAdditive(bool additive) { m_blendAdditive = additive; }
    bool isBlendAdditive() const { return m_blendAdditive; }
    // Retained; null draws untextured quads.
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return m_texture; }

    void setDuration(float seconds) { m_duration = seconds; }
    float getDuration() const { return m_duration; }
    void setEmissionRate(float perSecond) { m_emissionRate = perSecond; }
    float getEmissionRate() const { return m_emissionRate; }
    void setLife(float seconds) { m_life = seconds; }
    float getLife() const { return m_life; }
    void setLifeVar(float seconds) { m_lifeVar = seconds; }
    float getLifeVar() const { return m_lifeVar; }
    void setPosVar(const Vec2& variance) { m_posVar = variance; }
    const Vec2& getPosVar() const { return m_posVar; }
    // Degrees counter-clockwise from +x: 90 is up.
    void setAngle(float degrees) { m_angle = degrees; }
    float getAngle() const { return m_angle; }
    void setAngleVar(float degrees) { m_angleVar = degrees; }
    float getAngleVar() const { return m_angleVar; }

    // Gravity mode
    void setGravity(const Vec2& gravity) { m_gravity = gravity; }
    const Vec2& getGravity() const { return m_gravity; }
    void setSpeed(float speed) { m_speed = speed; }
    float getSpeed() const { return m_speed; }
    void setSpeedVar(float variance) { m_speedVar = variance; }
    float getSpeedVar() const { return m_speedVar; }
    void setRadialAccel(float accel) { m_radialAccel = accel; }
    float getRadialAccel() const { return m_radialAccel; }
    void setRadialAccelVar(float variance) { m_radialAccelVar = variance; }
    float getRadialAccelVar() const { return m_radialAccelVar; }
    void setTangentialAccel(float accel) { m_tangentialAccel = accel; }
    float getTangentialAccel() const { return m_tangentialAccel; }
    void setTangentialAccelVar(float variance) { m_tangentialAccelVar = variance; }
    float getTangentialAccelVar() const { return m_tangentialAccelVar; }

    // Radius mode: position = origin − radius × (cos θ, sin θ), θ = angle + rotation per second × age.
    void setStartRadius(float radius) { m_startRadius = radius; }
    float getStartRadius() const { return m_startRadius; }
    void setStartRadiusVar(float variance) { m_startRadiusVar = variance; }
    float getStartRadiusVar() const { return m_startRadiusVar; }
    void setEndRadius(float radius) { m_endRadius = radius; }
    float getEndRadius() const { return m_endRadius; }
    void setEndRadiusVar(float variance) { m_endRadiusVar = variance; }
    float getEndRadiusVar() const { return m_endRadiusVar; }
    void setRotatePerSecond(float degrees) { m_rotatePerSecond = degrees; }
    float getRotatePerSecond() const { return m_rotatePerSecond; }
    void setRotatePerSecondVar(float degrees) { m_rotatePerSecondVar = degrees; }
    float getRotatePerSecondVar() const { return m_rotatePerSecondVar; }

    // Spin in degrees, clockwise, from start to end over the particle's life.
    void setStartSpin(float degrees) { m_startSpin = degrees; }
    float getStartSpin() const { return m_startSpin; }
    void setStartSpinVar(float degrees) { m_startSpinVar = degrees; }
    float getStartSpinVar() const { return m_startSpinVar; }
    void setEndSpin(float degrees) { m_endSpin = degrees; }
    float getEndSpin() const { return m_endSpin; }
    void setEndSpinVar(float degrees) { m_endSpinVar = degrees; }
    float getEndSpinVar() const { return m_endSpinVar; }

    void setStartSize(float size) { m_startSize = size; }
    float getStartSize() const { return m_startSize; }
    void setStartSizeVar(float variance) { m_startSizeVar = variance; }
    float getStartSizeVar() const { return m_startSizeVar; }
    void setEndSize(float size) { m_endSize = size; }
    float getEndSize() const { return m_endSize; }
    void setEndSizeVar(float variance) { m_endSizeVar = variance; }
    float getEndSizeVar() const { return m_endSizeVar; }

    void setStartColor(const Color4F& color) { m_startColor = color; }
    const Color4F& getStartColor() const { return m_startColor; }
    void setStartColorVar(const Color4F& variance) { m_startColorVar = variance; }
    const Color4F& getStartColorVar() const { return m_startColorVar; }
    void setEndColor(const Color4F& color) { m_endColor = color; }
    const Color4F& getEndColor() const { return m_endColor; }
    void setEndColorVar(const Color4F& variance) { m_endColorVar = variance; }
    const Color4F& getEndColorVar() const { return m_endColorVar; }

    // Once the system has stopped emitting and no particle is alive, it removes itself from its parent
    // with cleanup, at the end of its own update.
    void setAutoRemoveOnFinish(bool autoRemove) { m_autoRemoveOnFinish = autoRemove; }
    bool isAutoRemoveOnFinish() const { return m_autoRemoveOnFinish; }

    // Emitting; false once the duration has passed or after stopSystem.
    bool isActive() const { return m_active; }
    void stopSystem();
    // Starts emitting again from elapsed time 0 and clears the particles.
    void resetSystem();

    // One simulation step: emit, then age and move every particle. Runs every frame while the system is
    // in a running scene, and may be called by hand at any time (pre-warming before it enters).
    void update(float dt) override;

    void onEnter() override;
    void onExit() override;
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

private:
    void emitParticle();
    void moveParticle(Particle& p, float dt) const;

    int m_totalParticles = 0;
    std::vector<Particle> m_particles;
    std::vector<V3F_C4B_T2F_Quad> m_quads;
    Texture2D* m_texture = nullptr;

    Mode m_mode = Mode::Gravity;
    bool m_blendAdditive = false;
    bool m_autoRemoveOnFinish = false;
    bool m_active = true;
    double m_elapsed = 0;
    double m_emitCounter = 0;  // particles owed

    float m_duration = DURATION_INFINITY;
    float m_emissionRate = 0;
    float m_life = 0;
    float m_lifeVar = 0;
    Vec2 m_posVar;
    float m_angle = 0;
    float m_angleVar = 0;

    Vec2 m_gravity;
    float m_speed = 0;
    float m_speedVar = 0;
    float m_radialAccel = 0;
    float m_radialAccelVar = 0;
    float m_tangentialAccel = 0;
    float m_tangentialAccelVar = 0;

    float m_startRadius = 0;
    float m_startRadiusVar = 0;
    float m_endRadius = 0;
    float m_endRadiusVar = 0;
    float m_rotatePerSecond = 0;
    float m_rotatePerSecondVar = 0;

    float m_startSpin = 0;
    float m_startSpinVar = 0;
    float m_endSpin = 0;
    float m_endSpinVar = 0;
    float m_startSize = 0;
    float m_startSizeVar = 0;
    float m_endSize = 0;
    float m_endSizeVar = 0;

    Color4F m_startColor{0, 0, 0, 0};
    Color4F m_startColorVar{0, 0, 0, 0};
    Color4F m_endColor{0, 0, 0, 0};
    Color4F m_endColorVar{0, 0, 0, 0};
};

}  // namespace engine
