#include "engine/ParticleSystemQuad.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "engine/RenderCommands.h"
#include "engine/Renderer.h"
#include "engine/Texture2D.h"

namespace engine {

namespace {

// The variance is a half-width: base 10 with variance 2 gives values from 8 to 12.
float vary(float base, float variance) {
    return base + variance * randomMinus1To1();
}

float clamp01(float v) {
    return std::min(1.0f, std::max(0.0f, v));
}

Color4F varyColor(const Color4F& base, const Color4F& variance) {
    return Color4F(clamp01(vary(base.r, variance.r)), clamp01(vary(base.g, variance.g)),
                   clamp01(vary(base.b, variance.b)), clamp01(vary(base.a, variance.a)));
}

// Each channel clamped to [0, 1] and rounded half up to 0..255, as std::lround rounds these
// non-negative values, without its library call and without a branch (the fractions of particle
// colours are anyone's guess): the fraction of a float below 256 is exact. The four channels go
// through the same steps side by side, so that the compiler can take them together.
Color4B toBytes(const Color4F& color) {
    const float channels[4] = {color.r, color.g, color.b, color.a};
    int bytes[4];
    for (int i = 0; i < 4; ++i) {
        const float v = clamp01(channels[i]) * 255.0f;
        const int whole = static_cast<int>(v);
        bytes[i] = whole + static_cast<int>(v - static_cast<float>(whole) >= 0.5f);
    }
    return Color4B(static_cast<uint8_t>(bytes[0]), static_cast<uint8_t>(bytes[1]), static_cast<uint8_t>(bytes[2]),
                   static_cast<uint8_t>(bytes[3]));
}

// Emission counts owed particles, and elapsed time, in doubles; this slack (a ten-thousandth of a
// particle) absorbs the rounding of the float rate so that a burst at rate = total / duration still
// emits its last particle in the update where its duration runs out.
constexpr double kEmitSlack = 1e-4;

}  // namespace

ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(int totalParticles) {
    auto* system = new ParticleSystemQuad();
    if (!system->initWithTotalParticles(totalParticles)) {
        // The system is not in the autorelease pool yet, so it can be deleted directly.
        delete system;
        return nullptr;
    }
    system->autorelease();
    return system;
}

ParticleSystemQuad::~ParticleSystemQuad() {
    safeRelease(m_texture);
}

bool ParticleSystemQuad::initWithTotalParticles(int totalParticles) {
    // A total of 0 is accepted and gives a system that emits nothing.
    if (totalParticles < 0 || !Node::init()) return false;
    m_totalParticles = totalParticles;
    m_particles.reserve(static_cast<size_t>(totalParticles));
    return true;
}

void ParticleSystemQuad::setTotalParticles(int totalParticles) {
    m_totalParticles = std::max(0, totalParticles);
    if (m_particles.size() > static_cast<size_t>(m_totalParticles)) {
        // Cuts from the back, which need not be the youngest particles, because update fills freed
        // slots with the last one.
        m_particles.resize(static_cast<size_t>(m_totalParticles));
    }
}

void ParticleSystemQuad::setTexture(Texture2D* texture) {
    assignRetained(m_texture, texture);
}

// Ends emission only; particles already alive keep moving until their life runs out.
void ParticleSystemQuad::stopSystem() {
    m_active = false;
}

// Restarts emission even after stopSystem. The counter is cleared too, so no owed fraction carries
// over into the new run.
void ParticleSystemQuad::resetSystem() {
    m_active = true;
    m_elapsed = 0;
    m_emitCounter = 0;
    m_particles.clear();
}

void ParticleSystemQuad::update(float dt) {
    if (m_active) {
        const size_t capacity = static_cast<size_t>(m_totalParticles);
        if (m_emissionRate > 0) {
            // Nothing is owed while the system is full, otherwise the debt would burst out as soon
            // as slots became free. Fractions carry over: at rate 100 and dt 0.016 the counter
            // reaches 1.6, one particle is emitted and 0.6 stays.
            if (m_particles.size() < capacity) m_emitCounter += static_cast<double>(dt) * m_emissionRate;
            while (m_particles.size() < capacity && m_emitCounter + kEmitSlack >= 1.0) {
                emitParticle();
                m_emitCounter -= 1.0;
            }
        }
        m_elapsed += dt;
        // Checked after emitting, so the update that passes the duration still gives out its
        // share.
        if (m_duration != DURATION_INFINITY && m_elapsed > m_duration) stopSystem();
    }

    // Age and move; a dead particle's slot takes the last one (order does not matter for drawing).
    for (size_t i = 0; i < m_particles.size();) {
        Particle& p = m_particles[i];
        p.timeToLive -= dt;
        if (p.timeToLive > 0) {
            moveParticle(p, dt);
            ++i;
        } else {
            // The index stays put so that the particle moved into this slot is aged in the same
            // pass. If the dead particle is itself the last, it is copied onto itself and popped.
            p = m_particles.back();
            m_particles.pop_back();
        }
    }

    // Both conditions matter: an active system can be empty between emissions, and a stopped one
    // may still have particles to show.
    if (m_autoRemoveOnFinish && !m_active && m_particles.empty() && getParent()) {
        // May free this system: nothing touches a member after it.
        removeFromParentAndCleanup(true);
    }
}

void ParticleSystemQuad::emitParticle() {
    Particle p;
    p.timeToLive = std::max(0.0f, vary(m_life, m_lifeVar));
    const float ttl = p.timeToLive;
    // Per-second rates over the life; a particle without life dies in this update anyway.
    auto perSecond = [ttl](float delta) { return ttl > 0 ? delta / ttl : 0.0f; };

    p.origin = convertToWorldSpace(Vec2::ZERO);
    p.offset = Vec2(m_posVar.x * randomMinus1To1(), m_posVar.y * randomMinus1To1());

    const Color4F start = varyColor(m_startColor, m_startColorVar);
    const Color4F end = varyColor(m_endColor, m_endColorVar);
    p.color = start;
    // A channel going from 1 to 0 over a life of 2 seconds changes by -0.5 per second.
    p.deltaColor = Color4F(perSecond(end.r - start.r), perSecond(end.g - start.g), perSecond(end.b - start.b),
                           perSecond(end.a - start.a));

    const float startSize = std::max(0.0f, vary(m_startSize, m_startSizeVar));
    p.size = startSize;
    // With the sentinel, the size keeps its start value and m_endSizeVar has no effect.
    if (m_endSize != START_SIZE_EQUAL_TO_END_SIZE) {
        const float endSize = std::max(0.0f, vary(m_endSize, m_endSizeVar));
        p.deltaSize = perSecond(endSize - startSize);
    }

    const float startSpin = vary(m_startSpin, m_startSpinVar);
    const float endSpin = vary(m_endSpin, m_endSpinVar);
    p.rotation = startSpin;
    p.deltaRotation = perSecond(endSpin - startSpin);

    // In gravity mode this is the launch direction, counterclockwise from the x axis; in the other
    // mode it is the starting angle on the circle.
    const float angle = degreesToRadians(vary(m_angle, m_angleVar));
    if (m_mode == Mode::Gravity) {
        const float speed = vary(m_speed, m_speedVar);
        p.direction = Vec2(std::cos(angle), std::sin(angle)) * speed;
        p.radialAccel = vary(m_radialAccel, m_radialAccelVar);
        p.tangentialAccel = vary(m_tangentialAccel, m_tangentialAccelVar);
    } else {
        const float startRadius = vary(m_startRadius, m_startRadiusVar);
        // The sentinel reuses the already varied start radius, so deltaRadius is exactly 0 and the
        // particle stays on its circle.
        const float endRadius =
            m_endRadius == START_RADIUS_EQUAL_TO_END_RADIUS ? startRadius : vary(m_endRadius, m_endRadiusVar);
        p.radius = startRadius;
        p.deltaRadius = perSecond(endRadius - startRadius);
        p.angle = angle;
        p.radiansPerSecond = degreesToRadians(vary(m_rotatePerSecond, m_rotatePerSecondVar));
    }
    m_particles.push_back(p);
}

void ParticleSystemQuad::moveParticle(Particle& p, float dt) const {
    if (m_mode == Mode::Gravity) {
        Vec2 accel = m_gravity;
        // Without radial and tangential parts the sum below is the gravity exactly: skip its root.
        if (p.radialAccel != 0 || p.tangentialAccel != 0) {
            Vec2 radial;
            const float distance = p.offset.length();
            if (distance > 0) radial = p.offset / distance;
            const Vec2 tangential(-radial.y, radial.x);
            accel = radial * p.radialAccel + tangential * p.tangentialAccel + m_gravity;
        }
        p.direction += accel * dt;
        p.offset += p.direction * dt;
    } else {
        p.angle += p.radiansPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        p.offset = Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
    }
    p.color.r += p.deltaColor.r * dt;
    p.color.g += p.deltaColor.g * dt;
    p.color.b += p.deltaColor.b * dt;
    p.color.a += p.deltaColor.a * dt;
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
}

void ParticleSystemQuad::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystemQuad::onExit() {
    // No update runs outside the scene, so the particles freeze as they are and continue from
    // there after the next onEnter.
    unscheduleUpdate();
    Node::onExit();
}

void ParticleSystemQuad::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    if (m_particles.empty()) return;
    // Particles live in world space; sizes and spins are in node units. The quads are built where they
    // are drawn: each centre carried from world space into the space of the visit (the identity
    // unless a parent draws with an extra transform, a camera or a transition), each corner offset
    // through the node's transform, so the renderer has nothing left to transform.
    const Mat4 worldToDrawn = transform * getWorldToNodeTransform();
    const bool affine = worldToDrawn.isAffine();
    // Copies the stores into the quads cannot alias, so that they stay in registers.
    const Mat4 nodeToDrawn = transform;
    const float* m = nodeToDrawn.m;
    // As a stage's backdrop is drawn: centres in place (a visit in world space) and node axes along
    // the drawn ones (the node only moved). Then the products below are the coordinates themselves
    // and the sums of their zero terms add nothing (but to the sign of a zero coordinate).
    const bool centresInPlace = worldToDrawn.isIdentity();
    const bool axesInPlace = m[0] == 1 && m[1] == 0 && m[2] == 0 && m[4] == 0 && m[5] == 1 && m[6] == 0;
    m_quads.resize(m_particles.size());
    for (size_t i = 0; i < m_particles.size(); ++i) {
        const Particle& p = m_particles[i];
        const Vec2 world = p.worldPosition();
        const Vec3 at{world.x, world.y, 0};
        const Vec3 c = centresInPlace ? at
                       : affine       ? worldToDrawn.transformAffinePoint(at)
                                      : worldToDrawn.transformPoint(at);
        const float h = p.size * 0.5f;
        // A corner at offset (u, v) from the centre, in node units.
        auto corner = [&](float u, float v) {
            if (axesInPlace) return Vec3{c.x + u, c.y + v, c.z};
            return Vec3{c.x + m[0] * u + m[4] * v, c.y + m[1] * u + m[5] * v, c.z + m[2] * u + m[6] * v};
        };
        const Color4B color = toBytes(p.color);
        V3F_C4B_T2F_Quad& q = m_quads[i];
        // The four corners from the offsets (±h, ±h) as `offset` places them.
        auto fill = [&](auto offset) {
            q.tl = {offset(-h, h), color, {0, 0}};
            q.bl = {offset(-h, -h), color, {0, 1}};
            q.tr = {offset(h, h), color, {1, 0}};
            q.br = {offset(h, -h), color, {1, 1}};
        };
        if (p.rotation == 0) {
            // Unturned, the offsets stand as they are: what the turn below gives with its cosine of
            // exactly 1 and sine of exactly 0, without asking the library for them.
            fill(corner);
            continue;
        }
        // Clockwise rotation of the corner offsets (y up).
        const float r = degreesToRadians(p.rotation);
        const float cr = std::cos(r);
        const float sr = std::sin(r);
        fill([&](float x, float y) { return corner(x * cr + y * sr, -x * sr + y * cr); });
    }
    QuadCommand command;
    command.globalZ = getGlobalZOrder();
    command.texture = m_texture;
    command.blend = m_blendAdditive ? BlendFunc::ADDITIVE : BlendFunc::ALPHA_NON_PREMULTIPLIED;
    command.quads = m_quads.data();
    command.quadCount = m_quads.size();
    command.transform = Mat4::IDENTITY;
    renderer->addCommand(command);
}

}  // namespace engine
