#pragma once

#include "engine/node.h"
#include "framework/basics.h"

/// The screen as the player sees it while the interface is turned by `angle`: landscape at 0 and
/// 180 degrees, portrait at 90 and -90, and during a turn whichever of the two is nearer. The frame
/// itself never turns, so a screen that should read upright turns its parts into this view.
class cUprightView {
public:
    explicit cUprightView(float angle);

    bool isPortrait() const { return m_portrait; }
    /// In design units: the frame's, or the frame's turned on its side.
    Size size() const { return m_size; }
    /// Where a point of the view, counted from its bottom-left corner, lies in the frame.
    Vec2 toFrame(Vec2 point) const;
    /// Turns a node with the view, so that what it draws at `drawn_at`, at `scale`, stands at the
    /// view's `point`. For a node of no size: a widget's layer or a text.
    void place(engine::Node& node, Vec2 drawn_at, Vec2 point, float scale = 1) const;

private:
    float m_angle;
    bool m_portrait;
    Size m_size;
};
