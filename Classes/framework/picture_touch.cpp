// A picture's hit test and click callbacks.

#include <optional>
#include <utility>

#include "framework/music.h"
#include "framework/picture.h"

void cPicture::setClickUpDownMoveCancell(ClickCallback callback, ePictureClickStatus status) {
    setTouchEnabled(true);
    if (static_cast<std::size_t>(status) < m_callbacks.size()) m_callbacks[status] = callback;
}

// The point is taken back through the place, turn and scale of the picture's layer and of all that
// holds it, so that a panel answers where it is drawn at any angle: upside down, or midway through
// a turn of the device, when a whole level swings.
bool cPicture::PictureBoundingBox(Vec2 point) const {
    if (!m_active || !m_has_look || !m_sprite->isVisibleInTree()) return false;
    const std::optional<Vec2> on_layer = transformToScene().applyInverse(point);
    if (!on_layer) return false;
    const Rect box = m_sprite->boundingBox();
    return on_layer->x >= box.x && on_layer->x <= box.x + box.width && on_layer->y >= box.y &&
           on_layer->y <= box.y + box.height;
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
