#pragma once

#include "engine/geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One phase of a finger's touch, on its way through the listeners from front to back.
class TouchEvent {
public:
    TouchEvent(Vec2 location, unsigned id) : m_location(location), m_id(id) {}

    /// In design units, y up.
    Vec2 location() const { return m_location; }
    /// The same in every phase of one touch, and new for each touch that begins.
    unsigned id() const { return m_id; }
    void stopPropagation() { m_stopped = true; }
    bool isStopped() const { return m_stopped; }

private:
    Vec2 m_location;
    unsigned m_id;
    bool m_stopped = false;
};

}  // namespace engine
