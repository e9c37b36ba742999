/*
 * Animates a perspective turn by rebuilding the target's additional transform on each update. The
 * two angles and the radius are interpolated from the action's time t, and transformFor turns them
 * into one matrix from the node's current size, scale and anchor, so no state is carried between
 * updates.
 */
#include "engine/OrbitCamera.h"

#include <cmath>

#include "engine/Node.h"

namespace engine {

OrbitCamera* OrbitCamera::create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                                 float angleX, float deltaAngleX) {
    OrbitCamera* a = new OrbitCamera();
    a->initWithDuration(duration);
    a->m_radius = radius;
    a->m_deltaRadius = deltaRadius;
    a->m_angleZ = angleZ;
    a->m_deltaAngleZ = deltaAngleZ;
    a->m_angleX = angleX;
    a->m_deltaAngleX = deltaAngleX;
    a->autorelease();
    return a;
}

OrbitCamera* OrbitCamera::clone() const {
    return create(m_duration, m_radius, m_deltaRadius, m_angleZ, m_deltaAngleZ, m_angleX, m_deltaAngleX);
}

void OrbitCamera::update(float t) {
    const float angleZ = m_angleZ + m_deltaAngleZ * t;
    const float angleX = m_angleX + m_deltaAngleX * t;
    if (angleZ == 0 && angleX == 0) {
        m_target->setAdditionalTransform(nullptr);
        return;
    }
    const Mat4 m = transformFor(m_target, m_radius + m_deltaRadius * t, angleZ, angleX);
    m_target->setAdditionalTransform(&m);
}

Mat4 OrbitCamera::transformFor(const Node* node, float radius, float angleZ, float angleX) {
    // Coordinates here are relative to the anchor point, in the parent's units.
    const float height = node->getContentSize().height * node->getScaleY();
    // Height of the node's middle above the anchor: for a scaled height of 100, an anchor y of 0
    // gives 50 and 0.5 gives 0.
    const float centreY = (height / 2 - node->getAnchorPointInPoints().y * node->getScaleY());
    // With height 100 and radius 1 this is 50 / tan 30°, about 86.6.
    const float eye = radius * height / 2 / std::tan(degreesToRadians(30));

    const Mat4 turn = Mat4::rotationX(degreesToRadians(angleX)) * Mat4::rotationY(degreesToRadians(angleZ));
    // Projection towards the eye at (0, centreY, eye), flattened onto z = 0.
    Mat4 project;
    project.m[10] = 0;
    // This makes w = 1 - z / eye, so a point at z = -eye gets w = 2 and is drawn at half size.
    // Without the check, an eye distance of 0 would divide by zero.
    if (eye > 0) project.m[11] = -1 / eye;
    // Applied right to left: turn about the anchor, shift the middle height to y = 0, project,
    // shift back. The shifts make the perspective converge on the middle height instead of the
    // anchor.
    return Mat4::translation(0, centreY) * project * Mat4::translation(0, -centreY) * turn;
}

}  // namespace engine
