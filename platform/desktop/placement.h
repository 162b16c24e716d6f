#pragma once

#include "engine/geometry.h"

namespace desktop {

/// Where the device's frame lies in a window: turned clockwise by some quarters, as large as fits,
/// and centred between borders.
class Placement {
public:
    /// `window` is in pixels.
    Placement(engine::Size frame, engine::Size window, int quarter_turns);

    /// The part of the window that shows the frame, in whole pixels, y up.
    const engine::Rect& viewport() const { return m_viewport; }
    /// Maps a design area that fills the frame to pixels from the viewport's corner.
    engine::Affine toViewport(engine::Size design) const;
    /// The frame's pixel under a window's pixel. Both are y down.
    engine::Vec2 toFrame(engine::Vec2 pixel) const;

private:
    /// The viewport's size before the turn.
    engine::Size unturned() const;

    engine::Size m_frame;
    engine::Size m_window;
    int m_quarter_turns;
    engine::Rect m_viewport;
};

}  // namespace desktop
