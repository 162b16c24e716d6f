#include "framework/dialog.h"

#include "engine/engine.h"
#include "framework/screen_builder.h"

namespace {

constexpr float kLightDegreesPerSecond = 14;

}  // namespace

void cDialog::update(float dt) {
    if (!isVisible()) return;
    cPicture::update(dt);
    if (m_light) m_light->turnBy(kLightDegreesPerSecond * dt);
    updateVisible(dt);
}

// The frame's middle is the middle of what the player sees in every turn, and a panel turns about
// its own middle, so it stays there all through a turn.
void cDialog::updateOrient(float angle) {
    if (!isVisible()) return;
    const Vec2 middle = engine::view().visibleSize().half();
    sprite().setRotation(angle);
    sprite().setPosition(middle);
    if (m_light) m_light->sprite().setPosition(middle);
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
