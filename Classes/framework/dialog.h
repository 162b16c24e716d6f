#pragma once

#include "framework/picture.h"

class cScreenBuilder;

/// Turns a dialog's panel to `angle` in the middle of the screen. The frame's middle is the middle
/// of what the player sees in every turn, and a panel turns about its own middle, so it stays there
/// all through a turn.
void placeInTheMiddle(engine::Node& panel, float angle);

/// A modal menu: a panel that turns with the device, over a shadow and perhaps a turning light.
/// It steps only while it is visible.
class cDialog : public cPicture {
public:
    void update(float dt) final;
    /// Turns the panel to `angle` in the middle of the screen, with its light behind it. Does
    /// nothing while the dialog is invisible.
    void updateOrient(float angle);

protected:
    /// Loads the panel and its "Shadow", hidden.
    void loadPanel(const cScreenBuilder& screen);
    /// The same, with "Light".
    void loadPanelWithLight(const cScreenBuilder& screen);
    /// Hides the panel and the shadow, and puts the light out.
    void hidePanel();
    /// The dialog's own work of a frame.
    virtual void updateVisible(float /*dt*/) {}

    cPicture* m_shadow = nullptr;
    cPicture* m_light = nullptr;  ///< null for a dialog without one
};
