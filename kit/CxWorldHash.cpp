/*
 * Folds the motion state of a Box2D world into one number, feeding each body's floats byte by byte
 * through an XOR and a multiply, so the result depends on the order of the bodies as well as on
 * their values.
 */
#include "kit/CxWorldHash.h"

#include <cstring>

#include <box2d/box2d.h>

namespace {

constexpr uint64_t kFnvOffsetBasis = 14695981039346656037ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

void mixByte(uint64_t& hash, unsigned char byte) {
    hash = (hash ^ byte) * kFnvPrime;
}

void mixFloat(uint64_t& hash, float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    // Shifting takes the lowest byte first whatever the machine's byte order, so hashes from
    // different CPUs stay comparable.
    for (int shift = 0; shift < 32; shift += 8) mixByte(hash, static_cast<unsigned char>(bits >> shift));
}

}  // namespace

uint64_t worldHash(const b2World& world) {
    uint64_t hash = kFnvOffsetBasis;
    for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        mixFloat(hash, body->GetPosition().x);
        mixFloat(hash, body->GetPosition().y);
        mixFloat(hash, body->GetAngle());
        mixFloat(hash, body->GetLinearVelocity().x);
        mixFloat(hash, body->GetLinearVelocity().y);
        mixFloat(hash, body->GetAngularVelocity());
        mixByte(hash, body->IsAwake() ? 1 : 0);
    }
    return hash;
}
