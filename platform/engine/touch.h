#pragma once

#include "engine/geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One phase of a finger's touch, on its way through the listeners from front to back.
class TouchEvent {
public:
    explicit TouchEvent(Vec2 location) : m_location(location) {}

    /// In design units, y up.
    Vec2 location() const { return m_location; }
    void stopPropagation() { m_stopped = true; }
    bool isStopped() const { return m_stopped; }

private:
    Vec2 m_location;
    bool m_stopped = false;
};

}  // namespace engine
