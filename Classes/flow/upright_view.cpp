/*
 * Maps points and nodes from a turned view into the fixed frame by turning offsets about their
 * common centre.
 */
#include "flow/upright_view.h"

#include <cmath>

#include "engine/engine.h"

namespace {

Vec2 turned(Vec2 direction, float degrees) {
    return engine::Affine::place({}, degrees, {1, 1}).applyToDirection(direction);
}

}  // namespace

// At 90 the quotient rounds to 1 and at 180 to 2. At -90 the remainder is -1, hence the test
// against 0.
cUprightView::cUprightView(float angle)
    : m_angle(angle), m_portrait(std::lround(angle / 90) % 2 != 0) {
    const Size frame = engine::view().visibleSize();
    m_size = m_portrait ? Size{frame.height, frame.width} : frame;
}

Vec2 cUprightView::toFrame(Vec2 point) const {
    const Vec2 centre = engine::view().visibleSize().half();
    return centre + turned(point - m_size.half(), m_angle);
}

void cUprightView::place(engine::Node& node, Vec2 drawn_at, Vec2 point, float scale) const {
    node.setRotation(m_angle);
    node.setScale(scale);
    node.setPosition(toFrame(point) - turned(drawn_at * scale, m_angle));
}
