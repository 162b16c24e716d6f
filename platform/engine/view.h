#pragma once

#include "engine/geometry.h"

namespace engine {

enum class ResolutionPolicy {
    FixedHeight,  ///< the design height fills the frame, and the width follows its shape
    ExactFit,     ///< the design size is stretched over the frame
};

/// Maps the device's frame (pixels, y down) to the design area (units, y up).
class View {
public:
    explicit View(Size frame) : m_frame(frame), m_visible(frame) {}

    void setDesignResolution(Size design, ResolutionPolicy policy) {
        m_visible = design;
        if (policy == ResolutionPolicy::FixedHeight) {
            m_visible.width = m_frame.width * design.height / m_frame.height;
        }
    }
    void setContentScale(float pixels_per_unit) { m_content_scale = pixels_per_unit; }

    Size frameSize() const { return m_frame; }
    /// The design area that is on screen. It starts at (0, 0).
    Size visibleSize() const { return m_visible; }
    /// Frame pixels to the unit, by axis.
    Vec2 scale() const {
        return {m_frame.width / m_visible.width, m_frame.height / m_visible.height};
    }
    /// Image pixels to the unit.
    float contentScale() const { return m_content_scale; }

    bool contains(Vec2 pixel) const {
        return pixel.x >= 0 && pixel.y >= 0 && pixel.x <= m_frame.width &&
               pixel.y <= m_frame.height;
    }
    Vec2 toDesign(Vec2 pixel) const {
        return {pixel.x / scale().x, (m_frame.height - pixel.y) / scale().y};
    }
    Vec2 toFrame(Vec2 point) const {
        return {point.x * scale().x, m_frame.height - point.y * scale().y};
    }

private:
    Size m_frame;
    Size m_visible;
    float m_content_scale = 1;
};

}  // namespace engine
