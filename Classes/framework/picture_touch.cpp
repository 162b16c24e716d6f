// A picture's hit test and click callbacks.

#include <cmath>
#include <utility>

#include "framework/music.h"
#include "framework/picture.h"

void cPicture::setClickUpDownMoveCancell(ClickCallback callback, ePictureClickStatus status) {
    setTouchEnabled(true);
    if (static_cast<std::size_t>(status) < m_callbacks.size()) m_callbacks[status] = callback;
}

// Only the parent is taken into account, so it must itself be placed in design coordinates: a
// panel's sprite or a screen's layer. The point is taken back through the parent's place, turn and
// scale, so that a panel answers where it is drawn at any angle: upside down, or midway through a
// turn of the device.
bool cPicture::PictureBoundingBox(Vec2 point) const {
    if (!m_active || !m_has_look || !m_sprite->isVisibleInTree()) return false;

    const Vec2 half = m_sprite->boundingBox().size().half();
    const Vec2 centre = m_sprite->position() + position();
    Vec2 on_holder = point;
    if (const Node* const holder = parent()) {
        const float scale = holder->scale().x;
        if (scale == 0) return false;
        const auto back = engine::Affine::place({}, -holder->rotation(), Vec2{1, 1} / scale);
        on_holder = back.apply(point - holder->position()) + holder->size().half();
    }
    return std::abs(on_holder.x - centre.x) <= half.x && std::abs(on_holder.y - centre.y) <= half.y;
}

void cPicture::onTouchesBegan(engine::TouchEvent& touch) {
    if (!takePress(touch)) return;
    runCallback(ePictureClickDown, touch);
    playClickSound();
}

void cPicture::onTouchesMoved(engine::TouchEvent& touch) {
    if (PictureBoundingBox(touch.location()) && runCallback(ePictureClickMove, touch)) {
        touch.stopPropagation();
    }
}

// A finger that went down elsewhere, perhaps before this picture was on screen, clicks nothing.
void cPicture::onTouchesEnded(engine::TouchEvent& touch) {
    const bool was_pressed = std::exchange(m_press, std::nullopt) == touch.id();
    if (was_pressed && PictureBoundingBox(touch.location()) &&
        runCallback(ePictureClickUp, touch)) {
        touch.stopPropagation();
    }
}

bool cPicture::takePress(const engine::TouchEvent& touch) {
    m_press = PictureBoundingBox(touch.location()) ? std::optional(touch.id()) : std::nullopt;
    return m_press.has_value();
}

bool cPicture::runCallback(ePictureClickStatus status, engine::TouchEvent& touch) {
    const ClickCallback callback = m_callbacks[status];
    if (callback) callback({status, *this, touch});
    return callback != nullptr;
}

void cPicture::playClickSound() const {
    if (m_click_sound) m_click_sound->Play();
}
