#pragma once
#include "engine/Action.h"
#include "engine/Math.h"

namespace engine {

// A cube-like turn of the target about the vertical line through its anchor point (an edge, for an
// anchor x of 0 or 1), seen in perspective. Drawing only: it sets the node's additional transform.
//
// The look: the node is turned by angle z about that vertical axis and tilted by angle x about the
// horizontal axis through the anchor, then projected from an eye in front of the axis, level with the
// middle of the node's height, like a door seen from its hinge. A positive angle z moves the side away
// from the axis backwards; the far side shrinks towards the middle height and the node narrows onto
// the axis, reaching a line at ±90 (so a turn out to 90 ends invisible before a Hide, and a turn in
// from -90 starts from nothing). A node anchored on its left edge turns out with +90, one anchored on
// its right edge turns in from -90, as faces of a cube turning left. The eye distance is the radius
// times the distance at which a 60° field of view spans the node's height; a node without a height,
// or a radius of 0, turns without perspective.
//
// Angles (degrees) and radius go linearly from their start to start + change. Whenever both angles
// are 0 the node carries no additional transform at all, so a turn ending at (0, 0) leaves the node
// drawing exactly as if it had never turned. A turn that ends elsewhere keeps its last transform.
class OrbitCamera : public ActionInterval {
public:
    static OrbitCamera* create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                               float angleX, float deltaAngleX);
    OrbitCamera* clone() const override;
    void update(float t) override;

private:
    // The additional transform for the given angles and radius on `node`.
    static Mat4 transformFor(const Node* node, float radius, float angleZ, float angleX);

    float m_radius = 1;
    float m_deltaRadius = 0;
    float m_angleZ = 0;
    float m_deltaAngleZ = 0;
    float m_angleX = 0;
    float m_deltaAngleX = 0;
};

}  // namespace engine
