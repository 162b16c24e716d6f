/*
 * Fits the turned frame into the window and converts between the two. The constructor settles the
 * viewport once, and both conversions work from its centre, so they agree on the turn and the
 * borders.
 */
#include "desktop/placement.h"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

using engine::Affine;
using engine::Size;
using engine::Vec2;

constexpr float kQuarterTurn = 90;

Size turned(Size size, int quarter_turns) {
    return quarter_turns % 2 == 0 ? size : Size{size.height, size.width};
}

}  // namespace

Placement::Placement(Size frame, Size window, int quarter_turns)
    : m_frame(frame), m_window(window), m_quarter_turns(quarter_turns) {
    const Size shape = turned(frame, quarter_turns);
    // The tighter side decides. A 1280x720 frame turned once is 720x1280; in a 1000x1000 window
    // the zoom is 0.78125, which gives a viewport of 563x1000 with its left edge at 218.
    const float zoom = std::min(window.width / shape.width, window.height / shape.height);
    const float width = std::max(std::round(shape.width * zoom), 1.0F);
    const float height = std::max(std::round(shape.height * zoom), 1.0F);
    m_viewport = {std::floor((window.width - width) / 2), std::floor((window.height - height) / 2),
                  width, height};
}

Size Placement::unturned() const { return turned(m_viewport.size(), m_quarter_turns); }

Affine Placement::toViewport(Size design) const {
    // Taken for each axis, since rounding the viewport may have changed its shape a little.
    const Vec2 zoom{unturned().width / design.width, unturned().height / design.height};
    return Affine::place(m_viewport.size().half(), kQuarterTurn * m_quarter_turns, zoom) *
           Affine{.origin = design.half() * -1};
}

Vec2 Placement::toFrame(Vec2 pixel) const {
    const Vec2 from_centre = Vec2{pixel.x, m_window.height - pixel.y} - m_viewport.centre();
    const Vec2 upright =
        Affine::place({}, -kQuarterTurn * m_quarter_turns, {1, 1}).apply(from_centre);
    return m_frame.half() + Vec2{upright.x * m_frame.width / unturned().width,
                                 -upright.y * m_frame.height / unturned().height};
}

}  // namespace desktop
