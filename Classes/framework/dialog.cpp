/*
 * Steps, turns and hides a modal panel together with its shadow and optional light.
 */
#include "framework/dialog.h"

#include "engine/engine.h"
#include "framework/screen_builder.h"

namespace {

constexpr float kLightDegreesPerSecond = 14;

}  // namespace

void cDialog::update(float dt) {
    if (!isVisible()) return;
    cPicture::update(dt);
    // A full turn takes about 26 seconds.
    if (m_light) m_light->turnBy(kLightDegreesPerSecond * dt);
    updateVisible(dt);
}

void placeInTheMiddle(engine::Node& panel, float angle) {
    panel.setRotation(angle);
    panel.setPosition(engine::view().visibleSize().half());
}

void cDialog::updateOrient(float angle) {
    // A turn made while hidden is not remembered, so the angle must be given again once the dialog
    // is visible.
    if (!isVisible()) return;
    placeInTheMiddle(sprite(), angle);
    // Only the position follows the panel; the light keeps its own rotation.
    if (m_light) m_light->sprite().setPosition(sprite().position());
}

void cDialog::loadPanel(const cScreenBuilder& screen) {
    screen.loadPanel(*this);
    m_shadow = screen.picture("Shadow", *this).hidden();
}

void cDialog::loadPanelWithLight(const cScreenBuilder& screen) {
    m_light = screen.picture("Light", *this);
    loadPanel(screen);
}

void cDialog::hidePanel() {
    hidePicture();
    m_shadow->hidePicture();
    if (m_light) m_light->setVisible(false);
}
